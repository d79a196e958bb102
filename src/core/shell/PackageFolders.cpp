/*
 * Lists, finds and places package files across the user's packages folder and, when it is a
 * different folder, the shipped one. PackageFolders() fixes the search order for every lookup,
 * user's folder first, so a user file hides a shipped file of the same name in both
 * ListPackageFiles and FindPackageFile. SavePackageChange asks WritablePackageFile for the target
 * and picks its write call by whether that target moved away from the file it was given.
 */
#include "PackageFolders.h"

#include "AppFolders.h"
#include "packages/PackageTypes.h"

#include <QDir>
#include <QFileInfo>

namespace orvel {

namespace {

QStringList PackageFolders() {
    // The shipped folder is added only when its cleaned path differs, so a copy where both names
    // lead to one folder does not list every package twice.
    QStringList folders{GetPackagesFolder()};
    if (QDir::cleanPath(GetShippedPackagesFolder()) != QDir::cleanPath(GetPackagesFolder()))
        folders << GetShippedPackagesFolder();
    return folders;
}

bool SameFolder(const QString& a, const QString& b) {
    // Both sides are made absolute and cleaned, so "pkgs/", "./pkgs" and "x/../pkgs" all count as
    // the same folder.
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
            // Names are case-folded before the duplicate check, so a user's "Buttons.bpk" hides a
            // shipped "BUTTONS.BPK", because the user's folder is read first.
            const QString name = FileNameWithoutExt(file).toCaseFolded();
            if (names.contains(name)) continue;
            names << name;
            files << dir.filePath(file);
        }
    }
    return files;
}

QString FindPackageFile(const QString& name) {
    // An empty name would otherwise search for a file called just ".bpk".
    if (name.isEmpty()) return {};
    for (const QString& folder : PackageFolders()) {
        const QString file = FindFileIgnoringCase(folder, name + QStringLiteral(".bpk"));
        if (!file.isEmpty()) return file;
    }
    return {};
}

bool IsInPackagesFolders(const QString& file) {
    // Only the file's own folder is compared, so a file in a subfolder of a packages folder does
    // not count.
    const QString folder = QFileInfo(file).absolutePath();
    for (const QString& packages : PackageFolders())
        if (SameFolder(folder, packages)) return true;
    return false;
}

bool IsShippedPackageOfInstalledCopy(const QString& file) {
    return IsInstalledCopy() && SameFolder(QFileInfo(file).absolutePath(), GetShippedPackagesFolder());
}

QString WritablePackageFile(const QString& file) {
    if (!IsShippedPackageOfInstalledCopy(file)) return file;
    // The user's packages folder is made before the path is handed out, so the first redirected
    // write has a folder to land in.
    QDir().mkpath(GetPackagesFolder());
    return QDir(GetPackagesFolder()).filePath(QFileInfo(file).fileName());
}

bool SavePackageChange(TPackage& package, const QString& file, bool AntiHAckerFormat, QString* writtenTo) {
    const QString target = WritablePackageFile(file);
    const bool redirected = target != file; // decided before writtenTo, which may be `file` itself
    if (writtenTo) *writtenTo = target;
    // Both writes get the same format flag; the choice rests only on whether the target was moved
    // to the user's folder.
    return redirected ? package.WritePackageFile(target, AntiHAckerFormat)
                      : package.SavePackageToFile(target, AntiHAckerFormat);
}

} // namespace orvel
