#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvel {

namespace {

QString CannotWrite(const QString& fileName, const QString& why) {
    return QStringLiteral("Cannot write %1: %2")
        .arg(fileName, why.isEmpty() ? QStringLiteral("write failed") : why);
}

// The mode a new file gets from the process's umask (0666 minus it).
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteFollowingLinks(const QString& fileName, const QByteArray& bytes, QString* error) {
    QSaveFile file(fileName);
    bool written = OpenSafeFile(file) && file.write(bytes) == bytes.size();
    if (written) {
        written = file.commit();
    } else {
        file.cancelWriting();
    }
    if (!written && error) *error = CannotWrite(fileName, file.errorString());
    return written;
}

// A temporary file beside the name, renamed onto it when complete. rename()
// replaces the directory entry, so a link there is replaced and never followed;
// the temporary name is made with O_EXCL, so nothing planted is opened either.
bool WriteReplacingLinks(const QString& fileName, const QByteArray& bytes, QString* error) {
    const QByteArray target = QFile::encodeName(fileName);
    const QFileInfo info(fileName);
    QByteArray temp =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error) *error = CannotWrite(fileName, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // An existing file keeps its permissions, as QSaveFile keeps them; a new one gets the umask's.
    struct stat old {};
    const mode_t mode = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777)
                                                                                       : NewFileMode();
    int failure = 0;
    for (qsizetype done = 0; done < bytes.size() && !failure;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            failure = errno;
        else if (n == 0)
            failure = EIO;
    }
    if (!failure && ::fchmod(fd, mode) != 0) failure = errno;
    if (!failure && ::fdatasync(fd) != 0 && errno != EINVAL) failure = errno;
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure && ::rename(temp.constData(), target.constData()) != 0) failure = errno;
    if (failure) {
        ::unlink(temp.constData());
        if (error) *error = CannotWrite(fileName, QString::fromLocal8Bit(std::strerror(failure)));
        return false;
    }
    return true;
}

} // namespace

bool OpenSafeFile(QSaveFile& file) {
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool WriteFileSafely(const QString& fileName, const QByteArray& bytes, QString* error, TLinkAtName links) {
    return links == TLinkAtName::Follow ? WriteFollowingLinks(fileName, bytes, error)
                                        : WriteReplacingLinks(fileName, bytes, error);
}

} // namespace orvel
