#include "PackageDialogCommands.h"

#include "FormMain.h"
#include "base/Translation.h"
#include "base/UserMessages.h"
#include "designer/FWizard.h"
#include "packages/PackageDescFrame.h"
#include "packages/PackageNames.h"
#include "packages/PackageSaveForm.h"
#include "shell/AppFolders.h"
#include "shell/PackageFileCommands.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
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

// `rest` comes translated, so the text list sees each wording where it is used.
void ShowAlreadyExists(const QString& file, const QString& rest) {
    Messages().showMessage(Translate(QStringLiteral("Can not create package file")),
                           Translate(QStringLiteral("Package ")) + QFileInfo(file).fileName() + rest,
                           UserMessages::Icon::Error);
}

TPackageTexts DialogTexts(const TFormPackageDesc& dialog) {
    return {dialog.MemoDescription->toPlainText(), dialog.EDAuthor->text(), dialog.EDContact->text()};
}

void ShowWriteError() {
    ShowTranslatedError(QStringLiteral("Error write package file"),
                        QStringLiteral("Error!, can not write package file!"));
}

// The place of the main window's selected template in the shown package; -1 without one.
int SelectedTemplatePosition(TFormMain& main) {
    const TPackage* current = main.ActualPackage();
    if (!current || !main.LastSelectedThumb) return -1;
    return current->IndexOf(main.LastSelectedThumb->Template());
}

// Asks with the wizard, then stores `templ` where the user chose: in place of
// the selected template when `replace`, else appended. The package's texts
// from page 2 go in only with `takeTexts` (and a replace). A missing package
// is made when the user says so. The saved template is shown selected.
void SaveTemplateWithWizard(TFormMain& main, TFormPAckageSave& wizard, TEasyButon& templ, bool replace,
                            bool takeTexts) {
    wizard.Offer = SaveTemplateOffer(main, templ.ButtonDesc(), !replace);
    if (wizard.exec() != QDialog::Accepted) return;
    const TSaveTemplateChoice choice = wizard.Choice();

    const QString name = choice.PackageName.trimmed();
    if (!IsSafePackageName(name)) {
        ShowUnsafePackageName(name);
        main.SetControls();
        return;
    }
    TSaveTemplateRequest request;
    request.File = PackageFileForName(name); // a typed extension stays part of the name
    request.Position = replace ? SelectedTemplatePosition(main) : -1;
    request.TemplateDescription = choice.TemplateDescription;
    request.Texts = choice.Texts;
    request.ReplaceTexts = takeTexts;
    TPackageCommandResult result = SaveTemplateToPackage(templ, request);
    if (result.Error == TPackageCommandError::NoSuchPackage &&
        Messages().askYesNo(Translate(QStringLiteral("Package file not exists")),
                            Translate(QStringLiteral("Package ")) + name +
                                Translate(QStringLiteral(" not exists, do you wish create it?"))) ==
            UserMessages::Answer::Yes) {
        request.CreateMissing = true;
        result = SaveTemplateToPackage(templ, request);
    }
    if (result.Error == TPackageCommandError::WriteFailed)
        Messages().showMessage(
            Translate(QStringLiteral("Can not create package file")),
            request.CreateMissing
                ? Translate(QStringLiteral("Package ")) + choice.PackageName + QStringLiteral(".bpk") +
                      Translate(QStringLiteral(" - file name not valid or disc error !"))
                : Translate(QStringLiteral("Package ")) + name + QStringLiteral(".bpk") +
                      Translate(QStringLiteral(" - file name is not valid or disc error!")),
            UserMessages::Icon::Error);
    if (result.Ok()) {
        main.RefreshPackageList(FileNameWithoutExt(result.WrittenFile));
        main.LoadPackageFile(result.WrittenFile);
        main.SelectTemplateByDateTime(result.Stamp);
        main.RescrollToSelected();
    }
    main.SetControls();
}

} // namespace

TSaveTemplateOffer SaveTemplateOffer(TFormMain& main, const QString& templateDescription, bool canChoose) {
    TSaveTemplateOffer offer;
    for (int i = 0; i < main.LBPackages->count(); ++i)
        offer.Packages << main.LBPackages->item(i)->text();
    offer.Current = main.LBPackages->currentRow();
    offer.CanChoose = canChoose;
    offer.TemplateDescription = templateDescription;
    if (const TPackage* current = main.ActualPackage())
        offer.Texts = {current->Description(), current->Author(), current->Contact()};
    return offer;
}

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
    const TPackageCommandResult result = CreatePackage(file, DialogTexts(dialog));
    if (result.Error == TPackageCommandError::PackageExists) {
        ShowAlreadyExists(file, Translate(QStringLiteral(" allready exist or file name not valid!")));
        return;
    }
    if (!result.Ok()) {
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

    if (!SetPackageProperties(*package, file, DialogTexts(dialog), dialog.ChosenTag()).Ok()) ShowWriteError();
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
    TPackageCommandResult result = SavePackageCopy(*package, file, false);
    // A copy of a package not read whole holds only what was read: the user says whether that will do.
    if (result.Error == TPackageCommandError::PartialCopy && ConfirmPartialCopy(*package, file))
        result = SavePackageCopy(*package, file, true);
    if (result.Error == TPackageCommandError::PackageExists)
        ShowAlreadyExists(file, Translate(QStringLiteral(" allready exist or file name is not valid!")));
    else if (result.Error == TPackageCommandError::WriteFailed)
        ShowCannotCreate(file);
    else if (result.Ok())
        ShowSavedPackage(main, name);
}

void SaveSelectedTemplateTo(TFormMain& main, TFormPAckageSave& wizard) {
    if (!main.LastSelectedThumb || !main.LastSelectedThumb->Template()) return;
    // Appended to the package the user chooses, whose texts stay.
    SaveTemplateWithWizard(main, wizard, *main.LastSelectedThumb->Template(), false, false);
}

void SaveDesignerTemplate(TFormMain& main, TFWizard& designer, TFormPAckageSave& wizard) {
    if (!designer.TemplateButton()) return;
    // A template being edited replaces its original in its own package.
    SaveTemplateWithWizard(main, wizard, *designer.TemplateButton(), designer.Mode == mdEditTemplate, true);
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
            const int index = SelectedTemplatePosition(main);
            main.LastSelectedThumb->SetTemplate(nullptr);
            const TPackageCommandResult result = DeleteTemplateFromPackage(*package, file, index);
            if (result.Error == TPackageCommandError::WriteFailed) ShowWriteError();
            const QString written = result.WrittenFile.isEmpty() ? file : result.WrittenFile;
            if (written != file) main.RefreshPackageList(main.SelectedPackageName());
            main.LoadPackageFile(written);
        }
    }
    main.SetControls();
}

} // namespace orvel::ui
