#include "PackageDialogCommands.h"

#include "FormMain.h"
#include "base/Translation.h"
#include "base/UserMessages.h"
#include "designer/FWizard.h"
#include "packages/PackageDescFrame.h"
#include "packages/PackageNames.h"
#include "packages/PackageSaveForm.h"
#include "shell/AppFolders.h"
#include "shell/PackageFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace orvel::ui {

namespace {

// The package file for the name typed into the dialog, or empty (and the
// user told why) when the name would not stay in the packages folder.
QString TypedPackageFile(const TFormPackageDesc& dialog, QString& name) {
    name = PackageNameFromDialog(dialog.EDName->text());
    if (name.isEmpty()) {
        ShowUnsafePackageName(dialog.EDName->text().trimmed());
        return {};
    }
    return PackageFileForName(name);
}

void ShowCannotCreate(const QString& file) {
    Messages().showMessage(Translate(QStringLiteral("Can not create package file")),
                           Translate(QStringLiteral("Can not create file ")) + QFileInfo(file).fileName() +
                               QStringLiteral(" !"),
                           UserMessages::Icon::Error);
}

bool ConfirmPartialCopy(const TPackage& package, const QString& file) {
    // The dictionaries key on the whole text, so it stays one literal.
    // clang-format off
    const QString notReadWhole = Translate(QStringLiteral("The package was not read whole (it is damaged or comes from a newer version of the program)."));
    // clang-format on
    const QString text = notReadWhole + QLatin1Char('\r') + Translate(QStringLiteral("Package ")) +
                         QFileInfo(file).fileName() + Translate(QStringLiteral(" will hold only ")) +
                         QString::number(package.Count()) +
                         Translate(QStringLiteral(" templates. Save it anyway?"));
    return Messages().askYesNo(Translate(QStringLiteral("Package not read whole")), text) ==
           UserMessages::Answer::Yes;
}

// Shows the new package (or the copy) in the main window.
void ShowSavedPackage(TFormMain& main, const QString& name) {
    main.RefreshPackageList(name);
    main.LoadPackageFile(main.GetSelectedPackageFileName());
    main.SetControls();
}

} // namespace

void NewPackage(TFormMain& main, TFormPackageDesc& dialog) {
    dialog.NewPackage = true;
    dialog.Package = nullptr;
    dialog.setWindowTitle(QStringLiteral("New Package"));
    dialog.SetChosenTag(ptNew);
    dialog.SetTagEnabled(false);
    dialog.EDName->setEnabled(true);
    if (dialog.exec() != QDialog::Accepted) return;

    QString name;
    const QString file = TypedPackageFile(dialog, name);
    if (file.isEmpty()) return;
    if (QFileInfo::exists(file)) {
        Messages().showMessage(Translate(QStringLiteral("Can not create package file")),
                               Translate(QStringLiteral("Package ")) + QFileInfo(file).fileName() +
                                   Translate(QStringLiteral(" allready exist or file name not valid!")),
                               UserMessages::Icon::Error);
        return;
    }
    TPackage package;
    package.SetDescription(dialog.MemoDescription->toPlainText());
    package.SetAuthor(dialog.EDAuthor->text());
    package.SetContact(dialog.EDContact->text());
    QDir().mkpath(GetPackagesFolder());
    // A new file is tagged New by the save itself.
    if (!package.SavePackageToFile(file, false)) {
        ShowCannotCreate(file);
        return;
    }
    main.RefreshPackageList(name);
    main.LoadPackageFile(file);
    main.SetControls();
}

void EditPackageProperties(TFormMain& main, TFormPackageDesc& dialog) {
    TPackage* package = main.ActualPackage();
    const QString file = main.GetSelectedPackageFileName();
    if (!package || file.isEmpty()) return;
    if (!package->CanWriteInPlace()) {
        ShowPackageNotWritable(file);
        return;
    }
    dialog.NewPackage = false;
    dialog.Package = package;
    dialog.setWindowTitle(QStringLiteral("Edit Package Properties"));
    dialog.SetTagEnabled(true);
    dialog.SetChosenTag(package->Tag());
    dialog.EDName->setText(main.SelectedPackageName());
    dialog.EDName->setEnabled(false);
    dialog.EDAuthor->setText(package->Author());
    dialog.EDContact->setText(package->Contact());
    dialog.MemoDescription->setPlainText(package->Description());
    if (dialog.exec() != QDialog::Accepted) return;

    package->SetAuthor(dialog.EDAuthor->text());
    package->SetContact(dialog.EDContact->text());
    package->SetDescription(dialog.MemoDescription->toPlainText());
    package->SetTag(dialog.ChosenTag());
    // The one save in the marked form.
    if (!SavePackageChange(*package, file, true))
        ShowTranslatedError(QStringLiteral("Error write package file"),
                            QStringLiteral("Error!, can not write package file!"));
    main.RefreshPackageList(main.SelectedPackageName()); // the tag mark follows; the thumbnails stay
}

void SavePackageAs(TFormMain& main, TFormPackageDesc& dialog) {
    TPackage* package = main.ActualPackage();
    if (!package) return;
    dialog.NewPackage = false;
    dialog.Package = package;
    dialog.setWindowTitle(QStringLiteral("Save package as"));
    // The copy is a new file and so tagged New, whatever the group would say.
    dialog.SetChosenTag(ptNew);
    dialog.SetTagEnabled(false);
    dialog.EDName->clear();
    dialog.EDName->setEnabled(true);
    dialog.EDAuthor->setText(package->Author());
    dialog.EDContact->setText(package->Contact());
    dialog.MemoDescription->setPlainText(package->Description());
    if (dialog.exec() != QDialog::Accepted) return;

    // The copy is the package as it is: edits to author, contact and description are not applied.
    QString name;
    const QString file = TypedPackageFile(dialog, name);
    if (file.isEmpty()) return;
    if (QFileInfo::exists(file)) {
        Messages().showMessage(Translate(QStringLiteral("Can not create package file")),
                               Translate(QStringLiteral("Package ")) + QFileInfo(file).fileName() +
                                   Translate(QStringLiteral(" allready exist or file name is not valid!")),
                               UserMessages::Icon::Error);
        return;
    }
    // A copy of a package not read whole holds only what was read: the user says whether that will do.
    if (!package->CanWriteInPlace() && !ConfirmPartialCopy(*package, file)) return;
    // Saving to a new file tags the package object New as well as the copy.
    if (!package->SavePackageToFile(file, false)) {
        ShowCannotCreate(file);
        return;
    }
    ShowSavedPackage(main, name);
}

void SaveSelectedTemplateTo(TFormMain& main, TFormPAckageSave& wizard) {
    if (!main.LastSelectedThumb || !main.LastSelectedThumb->Template()) return;
    wizard.FTemplate = main.LastSelectedThumb->Template();
    wizard.FMode = mdNewTemplate; // appended to the package the user chooses
    wizard.DoNotCopyPackegeDesc = true;
    wizard.exec();
    wizard.FTemplate = nullptr;
}

void SaveDesignerTemplate(TFWizard& designer, TFormPAckageSave& wizard) {
    if (!designer.TemplateButton()) return;
    wizard.FTemplate = designer.TemplateButton();
    wizard.FMode = designer.Mode;
    wizard.DoNotCopyPackegeDesc = false;
    wizard.exec();
    wizard.FTemplate = nullptr;
}

void DeleteSelectedTemplate(TFormMain& main) {
    if (!main.LastSelectedThumb || !main.LastSelectedThumb->Template()) return;
    if (const TPackage* shown = main.ActualPackage(); shown && !shown->CanWriteInPlace()) {
        ShowPackageNotWritable(main.GetSelectedPackageFileName());
        return;
    }
    if (Messages().askYesNoCancel(Translate(QStringLiteral("Delete template")),
                                  Translate(QStringLiteral("Are you sure delete template from package?"))) ==
        UserMessages::Answer::Yes) {
        TPackage* package = main.ActualPackage();
        const QString file = main.GetSelectedPackageFileName();
        if (package && package->Count() > 0 && !file.isEmpty()) {
            // The thumbnail lets go of the template first: a message box of the save
            // could repaint it. Reopening the file then replaces the thumbnails.
            const TEasyButon* selected = main.LastSelectedThumb->Template();
            main.LastSelectedThumb->SetTemplate(nullptr);
            package->DeleteTemplateByObject(selected);
            QString written;
            SavePackageChange(*package, file, false, &written);
            if (written != file) main.RefreshPackageList(main.SelectedPackageName());
            main.LoadPackageFile(written);
        }
    }
    main.SetControls();
}

} // namespace orvel::ui
