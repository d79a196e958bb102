#include "PackageNames.h"

#include "base/Translation.h"
#include "base/UserMessages.h"
#include "shell/AppFolders.h"
#include "shell/PackageFolders.h"

#include <QDir>

namespace orvel::ui {

bool IsSafePackageName(const QString& name) {
    // A separator or ".." would let the name reach another folder; both
    // separators count, since packages travel between systems.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String(".."));
}

void ShowUnsafePackageName(const QString& name) {
    Messages().showMessage(
        Translate(QStringLiteral("Can not create package file")),
        Translate(QStringLiteral("Package name is not valid: ")) + name + QLatin1Char('\r') +
            Translate(QStringLiteral("It can not be empty or hold a slash, a backslash or two dots.")),
        UserMessages::Icon::Error);
}

QString PackageFileForName(const QString& name) {
    const QString fileName = name + QStringLiteral(".bpk");
    // The list matches names ignoring letter case, so a package already there
    // in another case is the same package: a second file beside it would let
    // the list select one file while the window shows the other.
    const QString existing = FindPackageFile(name);
    return existing.isEmpty() ? QDir(GetPackagesFolder()).filePath(fileName) : existing;
}

QString PackageNameFromDialog(const QString& typed) {
    const QString trimmed = typed.trimmed();
    // Checked before the extension is dropped: FileNameWithoutExt would quietly
    // cut a folder part away, and the user should hear why instead.
    if (!IsSafePackageName(trimmed)) return {};
    const QString name = FileNameWithoutExt(trimmed);
    return IsSafePackageName(name) ? name : QString();
}

} // namespace orvel::ui
