#include "StarterContent.h"

#include <QDir>

namespace orvel::starter {

bool WritePackages(const QString& folder, const std::vector<TStarterPackage>& packages, QString* error) {
    const QString target = QDir(folder).filePath(QStringLiteral("Packages"));
    if (!QDir().mkpath(target)) {
        if (error) *error = target + QStringLiteral(": can not create the folder");
        return false;
    }
    for (const TStarterPackage& p : packages) {
        const QString path = QDir(target).filePath(p.Name + QStringLiteral(".bpk"));
        // Written with the header as set (tags included), not with the new-file
        // rule, so every build writes the same bytes.
        if (!p.Package->WritePackageFile(path, false)) {
            if (error) *error = path + QStringLiteral(": can not write");
            return false;
        }
    }
    return true;
}

bool WriteStarterContent(const QString& folder, QString* error) {
    const std::vector<TStarterPackage> packages = StarterPackages();
    return WritePackages(folder, packages, error) && WriteClipArt(folder, error) &&
           WriteDemos(folder, packages, error) && WriteAboutPicture(folder, packages, error);
}

} // namespace orvel::starter
