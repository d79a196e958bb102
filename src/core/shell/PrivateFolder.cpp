#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace orvel {

namespace {

// True when `path` is a folder of this user that nobody else can enter,
// making it so when it is ours but too open. A link is never taken.
bool IsPrivateFolder(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if ((st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) return false;
    return true;
}

// The fresh folder made when the usual name was taken, kept for the run so
// that every file of a preview lands in the same one.
struct TFallback {
    QString usual;
    QByteArray fresh;
};
TFallback& Fallback() {
    static TFallback fallback;
    return fallback;
}

} // namespace

QString PrivateTempFolder(QString* error) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool inRuntime = !runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QDir(runtime).exists();
    const QString base = inRuntime ? runtime : QDir::tempPath();
    const QString name = inRuntime ? QStringLiteral("orvel-preview")
                                   : QStringLiteral("orvel-preview-%1").arg(uint(::geteuid()));
    const QString folder = QDir(base).filePath(name);
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    if (IsPrivateFolder(path)) return folder + QLatin1Char('/');

    // Someone else holds the name (another user's folder, a link): a folder of
    // our own under a name nobody can guess.
    TFallback& fallback = Fallback();
    if (fallback.usual == folder && IsPrivateFolder(fallback.fresh))
        return QFile::decodeName(fallback.fresh) + QLatin1Char('/');
    QByteArray fresh = QFile::encodeName(QDir(base).filePath(name + QStringLiteral("-XXXXXX")));
    if (!::mkdtemp(fresh.data()) || !IsPrivateFolder(fresh)) {
        if (error)
            *error = QStringLiteral("%1 is not a private folder of this user, and no other can be made in %2")
                         .arg(folder, base);
        return {};
    }
    fallback = {folder, fresh};
    return QFile::decodeName(fresh) + QLatin1Char('/');
}

} // namespace orvel
