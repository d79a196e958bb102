/*
 * Resolves every program folder from one application folder (ORVEL_APP_DIR or the executable's
 * folder), and moves user data to the XDG data folder when the installed marker lies beside the
 * program. Nothing is cached: each getter calls GetAppFolder or GetUserDataFolder again, so a
 * changed environment shows at the next call. Small path and file helpers follow.
 */
#include "AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvel {

QString GetAppFolder() {
    QString folder = qEnvironmentVariable("ORVEL_APP_DIR");
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    // cleanPath drops a trailing slash except on the root, so "/opt/orvel/" becomes "/opt/orvel"
    // and gets it back, while "/" stays "/" and never becomes "//".
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool IsInstalledCopy() {
    return QFileInfo::exists(GetAppFolder() + QLatin1String(kInstalledMarker));
}

QString GetUserDataFolder() {
    // A portable copy keeps user data in the application folder itself.
    if (!IsInstalledCopy()) return GetAppFolder();
    // GenericDataLocation is $XDG_DATA_HOME, or ~/.local/share when it is unset.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(base + QStringLiteral("/orvel")) + QLatin1Char('/');
}

QString GetPackagesFolder() {
    return GetUserDataFolder() + QStringLiteral("Packages");
}
QString GetShippedPackagesFolder() {
    return GetAppFolder() + QStringLiteral("Packages");
}
QString GetUserCollectionsFolder() {
    return IsInstalledCopy() ? GetUserDataFolder() + QStringLiteral("Collections") : GetDemosFolder();
}
QString GetDemosFolder() { return GetAppFolder() + QStringLiteral("Demos"); }
QString GetHtmlTemplatesFolder() { return GetAppFolder() + QStringLiteral("HTML Templates"); }
QString GetHelpFolder() { return GetAppFolder() + QStringLiteral("Help"); }
QString GetClipArtFolder() { return GetAppFolder() + QStringLiteral("ClipArt"); }
QString GetAboutPicturePath() { return GetAppFolder() + QStringLiteral("About.bmp"); }
QString GetConfigFilePath() {
    return GetUserDataFolder() + QStringLiteral("ovcfg.ini");
}

QString FileNameWithoutExt(const QString& path) {
    // The later of either separator is used, so both path styles work; with none, -1 makes mid
    // take the whole path. For "a.b/c" the name "c" has no dot, so "a.b/c" comes back.
    const int slash = int(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))));
    const QString name = path.mid(slash + 1);
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    return dot < 0 ? path : name.left(dot);
}

QString RemoveFirstOccurrence(const QString& text, const QString& part) {
    // An empty part would match at 0, so it leaves the text unchanged.
    const qsizetype at = part.isEmpty() ? -1 : text.indexOf(part);
    if (at < 0) return text;
    QString result = text;
    return result.remove(at, part.size());
}

int64_t FileSizeOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.size() : 0;
}

QString FindFileIgnoringCase(const QString& folder, const QString& name) {
    // A name with a separator is refused, so the search never leaves the folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return {};
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

} // namespace orvel
