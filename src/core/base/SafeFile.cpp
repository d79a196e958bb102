#include "SafeFile.h"

namespace orvel {

bool OpenSafeFile(QSaveFile& file) { return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

bool WriteFileSafely(const QString& fileName, const QByteArray& bytes, QString* error) {
    QSaveFile file(fileName);
    bool written = OpenSafeFile(file) && file.write(bytes) == bytes.size();
    if (written) {
        written = file.commit();
    } else {
        file.cancelWriting();
    }
    if (!written && error) {
        *error = QStringLiteral("Cannot write %1: %2")
                     .arg(fileName, file.errorString().isEmpty() ? QStringLiteral("write failed") : file.errorString());
    }
    return written;
}

} // namespace orvel
