#include "PackageFolders.h"

#include "AppFolders.h"

#include <QDir>
#include <QFileInfo>

namespace orvel {

namespace {

QStringList PackageFolders() {
    QStringList folders{GetPackagesFolder()};
    if (QDir::cleanPath(GetShippedPackagesFolder()) != QDir::cleanPath(GetPackagesFolder()))
        folders << GetShippedPackagesFolder();
    return folders;
}

bool SameFolder(const QString& a, const QString& b) {
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

} // namespace

QStringList ListPackageFiles() {
    QStringList files, names;
    for (const QString& folder : PackageFolders()) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("*.bpk")}, QDir::Files)) {
            // "*.bpk" also matches longer extensions; only ".bpk" itself counts.
            if (!file.toUpper().endsWith(QLatin1String(".BPK"))) continue;
            const QString name = FileNameWithoutExt(file).toCaseFolded();
            if (names.contains(name)) continue;
            names << name;
            files << dir.filePath(file);
        }
    }
    return files;
}

QString FindPackageFile(const QString& name) {
    if (name.isEmpty()) return {};
    for (const QString& folder : PackageFolders()) {
        const QString file = FindFileIgnoringCase(folder, name + QStringLiteral(".bpk"));
        if (!file.isEmpty()) return file;
    }
    return {};
}

bool IsInPackagesFolders(const QString& file) {
    const QString folder = QFileInfo(file).absolutePath();
    for (const QString& packages : PackageFolders())
        if (SameFolder(folder, packages)) return true;
    return false;
}

QString WritablePackageFile(const QString& file) {
    if (!IsInstalledCopy() || !SameFolder(QFileInfo(file).absolutePath(), GetShippedPackagesFolder()))
        return file;
    QDir().mkpath(GetPackagesFolder());
    return QDir(GetPackagesFolder()).filePath(QFileInfo(file).fileName());
}

} // namespace orvel
