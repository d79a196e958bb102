/*
 * Runs the main window's commands on package files: installing chosen .bpk files by copying them
 * into the packages folder, deleting the selected package, tagging it, and registering these and
 * the dialog commands with TFormMain::SetCommand. Install and delete end by refreshing the package
 * list with a name to select, loading the file the list now selects and calling SetControls, in
 * that order, so the thumbnails and command states follow the list. Tagging only refreshes the
 * list. The package dialog and save wizard are made once by WirePackageCommands and found again
 * with findChild.
 */
#include "PackageCommands.h"

#include "FormMain.h"
#include "PackageDialogCommands.h"
#include "base/Translation.h"
#include "base/UserMessages.h"
#include "designer/FWizard.h"
#include "packages/PackageDescFrame.h"
#include "packages/PackageSaveForm.h"
#include "shell/AppFolders.h"
#include "shell/PackageFileCommands.h"
#include "shell/PackageFolders.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>

namespace orvel::ui {

// Returns an empty list when the dialog is cancelled, which makes InstallPackages return at once.
QStringList ChoosePackagesToInstall(QWidget* parent) {
    QFileDialog dialog(parent, Translate(QStringLiteral("Install packages")), QString(),
                       Translate(QStringLiteral("Orvel buttons package (*.bpk)")));
    dialog.setObjectName(QStringLiteral("InstallPackagesDialog"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDefaultSuffix(QStringLiteral("bpk"));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

void InstallPackages(TFormMain& main, const QStringList& files) {
    if (files.isEmpty()) return;
    const QDir packages(GetPackagesFolder());
    // The check runs before anything is copied, so an abort leaves the packages folder as it was.
    if (IsInPackagesFolders(files.first())) {
        Messages().showMessage(Translate(QStringLiteral("Installation aborted")),
                               Translate(QStringLiteral("This package(s) allready installed")),
                               UserMessages::Icon::Information);
        return;
    }
    // The folder is created before the first copy, since QFile::copy does not create missing
    // folders.
    QDir().mkpath(packages.absolutePath());
    int installed = 0;
    bool renamed = false;
    QStringList failed;
    QString lastName;
    for (const QString& file : files) {
        // Only the file's own name is used, so nothing lands outside the packages folder.
        const QString base = FileNameWithoutExt(QFileInfo(file).fileName());
        QString name = base;
        // The first free name wins: with a.bpk and a-2.bpk present, a file a.bpk goes in as
        // a-3.bpk. Files of one selection with the same name are renamed the same way, as the
        // earlier copies already exist.
        for (int n = 2; QFile::exists(packages.filePath(name + QStringLiteral(".bpk"))); ++n) {
            name = base + QLatin1Char('-') + QString::number(n);
            renamed = true;
        }
        // A copy never overwrites; the count says what really arrived.
        if (QFile::copy(file, packages.filePath(name + QStringLiteral(".bpk")))) {
            ++installed;
            // lastName ends as the last file actually copied and stays empty when none was;
            // RefreshPackageList receives it as the entry to select.
            lastName = name;
        } else {
            failed << QFileInfo(file).fileName();
        }
    }
    main.RefreshPackageList(lastName);
    main.LoadPackageFile(main.GetSelectedPackageFileName());
    main.SetControls();
    QString text = QString::number(installed) + Translate(QStringLiteral(" packages successful installed"));
    // Report lines are joined with a carriage return; with 2 of 3 files copied and one renamed it
    // reads the count line, then the renamed note, then the failed file's name.
    if (renamed) text += QLatin1Char('\r') + Translate(QStringLiteral("One or more packages was renamed"));
    if (!failed.isEmpty())
        text += QLatin1Char('\r') + Translate(QStringLiteral("Could not install: ")) + failed.join(QStringLiteral(", "));
    Messages().showMessage(Translate(QStringLiteral("Packages installed")), text,
                           failed.isEmpty() ? UserMessages::Icon::Information : UserMessages::Icon::Warning);
}

void DeleteSelectedPackage(TFormMain& main) {
    const QString file = main.GetSelectedPackageFileName();
    if (file.isEmpty()) return;
    // A shipped package of an installed copy stays where the installation put it.
    if (IsShippedPackageOfInstalledCopy(file)) {
        Messages().showMessage(Translate(QStringLiteral("Delete package!")),
                               Translate(QStringLiteral("Can not delete package file: ")) + file,
                               UserMessages::Icon::Error);
        return;
    }
    const QString question = Translate(QStringLiteral("Are you sure delete package: ")) + QFileInfo(file).fileName() +
                             QLatin1Char('?');
    if (Messages().askYesNoCancel(Translate(QStringLiteral("Delete package!")), question) != UserMessages::Answer::Yes)
        return;
    // The first entry before the deletion: the first remaining one when the deleted one was first.
    const QString first = main.LBPackages->count() > 0 ? main.LBPackages->item(0)->text() : QString();
    // A failed removal is reported, but the list is still refreshed and the selected package
    // reloaded.
    if (!QFile::remove(file))
        Messages().showMessage(Translate(QStringLiteral("Delete package!")),
                               Translate(QStringLiteral("Can not delete package file: ")) + file,
                               UserMessages::Icon::Error);
    main.RefreshPackageList(first);
    main.LoadPackageFile(main.GetSelectedPackageFileName());
    main.SetControls();
}

void TagSelectedPackage(TFormMain& main, TPackageTag tag) {
    TPackage* package = main.ActualPackage();
    const QString file = main.GetSelectedPackageFileName();
    if (!package || file.isEmpty()) return;
    const TPackageCommandResult result = TagPackage(*package, file, tag);
    if (result.Error == TPackageCommandError::NotWritable) return; // told, nothing changed
    // The writer is silent when the file cannot be written (a full disk, a
    // read-only folder); the tag would seem set while the file keeps the old one.
    if (!result.Ok())
        ShowTranslatedError(QStringLiteral("Error write package file"),
                            QStringLiteral("Error!, can not write package file!"));
    // Only the list is redrawn so the tag mark follows; the package stays loaded, which keeps the
    // thumbnails.
    main.RefreshPackageList(main.SelectedPackageName());
}

// Both return the first child of that type, or null before WirePackageCommands has made them.
TFormPackageDesc* PackageDialog(TFormMain& main) { return main.findChild<TFormPackageDesc*>(); }
TFormPAckageSave* PackageSaveWizard(TFormMain& main) { return main.findChild<TFormPAckageSave*>(); }

// Every lambda captures main, and OnSaveTemplate also designer, by reference, so both must outlive
// the commands; the two windows are children of main and are deleted with it.
void WirePackageCommands(TFormMain& main, TFWizard& designer) {
    // The two package windows live as long as the main window, like every window.
    auto* dialog = new TFormPackageDesc(&main);
    auto* wizard = new TFormPAckageSave(&main);
    main.RegisterTranslator(&dialog->Translator());
    main.RegisterTranslator(&wizard->Translator());

    main.SetCommand(cmInstall, [&main] { InstallPackages(main, ChoosePackagesToInstall(&main)); });
    main.SetCommand(cmNewPackage, [&main, dialog] { NewPackage(main, *dialog); });
    main.SetCommand(cmProperties, [&main, dialog] { EditPackageProperties(main, *dialog); });
    main.SetCommand(cmSaveAs, [&main, dialog] { SavePackageAs(main, *dialog); });
    main.SetCommand(cmSaveTemplateTo, [&main, wizard] { SaveSelectedTemplateTo(main, *wizard); });
    main.SetCommand(cmDeleteTemplate, [&main] { DeleteSelectedTemplate(main); });
    designer.OnSaveTemplate = [&main, &designer, wizard] { SaveDesignerTemplate(main, designer, *wizard); };
    designer.SetControls();
    main.SetCommand(cmDeletePackage, [&main] { DeleteSelectedPackage(main); });
    main.SetCommand(cmClearTag, [&main] { TagSelectedPackage(main, ptNone); });
    main.SetCommand(cmTagNew, [&main] { TagSelectedPackage(main, ptNew); });
    main.SetCommand(cmTagFav, [&main] { TagSelectedPackage(main, ptFav); });
}

} // namespace orvel::ui
