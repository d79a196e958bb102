#pragma once

// The packages the main window lists come from two folders in an installed
// copy: the user's own (new, installed and changed packages) and the shipped
// one, which stays read-only. A user's package hides a shipped one of the same
// name. Unless installed, both are the one packages folder beside the program.

#include <QString>
#include <QStringList>

namespace orvel {
class TPackage;
}

namespace orvel {

// Every listed package file (".bpk" exactly, any letter case), the user's
// first; one file per name, names compared ignoring letter case.
QStringList ListPackageFiles();
// The file of the listed package `name` (without extension), the user's
// copy before the shipped one; empty when there is none.
QString FindPackageFile(const QString& name);
// True when `file` lies directly in the user's or the shipped packages folder.
bool IsInPackagesFolders(const QString& file);
// True for a package that came with an installed copy: it is never written
// over or deleted.
bool IsShippedPackageOfInstalledCopy(const QString& file);
// Where a change to the package in `file` is written: the file itself, or,
// for a shipped package of an installed copy, a file of the same name in the
// user's packages folder (made when missing), which hides the shipped one.
QString WritablePackageFile(const QString& file);
// Saves a change to the package read from `file` where WritablePackageFile
// says (`writtenTo`, when given, names it). The user's first copy of a shipped
// package is a change to that package, not a new one: it keeps its tag
// instead of being tagged New as a newly made file is.
bool SavePackageChange(TPackage& package, const QString& file, bool AntiHAckerFormat,
                       QString* writtenTo = nullptr);

} // namespace orvel
