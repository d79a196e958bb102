#pragma once

#include "packages/PackageTypes.h"

#include <QStringList>

namespace orvel::ui {

class TFormMain;
class TFWizard;

// The package commands of the main window that work on package files.

// Connects the package commands to the main window's menus and tool bar.
void WirePackageCommands(TFormMain& main, TFWizard& designer);

// Copies the chosen package files into the packages folder ("name-2.bpk",
// "name-3.bpk", ... when a name is taken), refreshes the list and reports
// what was installed. Files chosen from the packages folder itself abort.
void InstallPackages(TFormMain& main, const QStringList& files);
// Asks, then deletes the selected package file and opens the first remaining one.
void DeleteSelectedPackage(TFormMain& main);
// Tags the shown package, saves it and redraws the list (the thumbnails stay).
void TagSelectedPackage(TFormMain& main, TPackageTag tag);
// The file dialog of "Install...": several .bpk files.
QStringList ChoosePackagesToInstall(QWidget* parent);

} // namespace orvel::ui
