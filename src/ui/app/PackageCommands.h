#pragma once

#include "packages/PackageTypes.h"

#include <QStringList>

namespace orvel::ui {

class TFormMain;
class TFormPackageDesc;
class TFormPAckageSave;
class TFWizard;

// The package commands of the main window that work on package files.

// Creates the package dialog and the save template wizard and connects the
// package and template commands to the main window's menus, tool bar and
// context menus, and the designer's "Save template..." to the wizard.
void WirePackageCommands(TFormMain& main, TFWizard& designer);
// The two windows WirePackageCommands made for `main`.
TFormPackageDesc* PackageDialog(TFormMain& main);
TFormPAckageSave* PackageSaveWizard(TFormMain& main);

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
