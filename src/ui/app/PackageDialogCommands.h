#pragma once

#include "packages/PackageSaveForm.h"

namespace orvel::ui {

class TFormMain;
class TFormPackageDesc;
class TFWizard;

// The commands of the main window that go through the package dialog or the
// save template wizard, and deleting a template.

// "New...": a new, empty package under the typed name.
void NewPackage(TFormMain& main, TFormPackageDesc& dialog);
// "Properties...": the shown package's author, contact, description and tag.
void EditPackageProperties(TFormMain& main, TFormPackageDesc& dialog);
// "Save as...": a copy of the shown package under the typed name.
void SavePackageAs(TFormMain& main, TFormPackageDesc& dialog);
// What the save template wizard offers from the main window: its packages,
// the shown one chosen, with its texts.
TSaveTemplateOffer SaveTemplateOffer(TFormMain& main, const QString& templateDescription, bool canChoose);
// "Save template to...": the selected template into a package of the user's choice.
void SaveSelectedTemplateTo(TFormMain& main, TFormPAckageSave& wizard);
// The designer's "Save template...": its template, in its mode.
void SaveDesignerTemplate(TFormMain& main, TFWizard& designer, TFormPAckageSave& wizard);
// "Delete template...": asks, then removes the selected template from its package file.
void DeleteSelectedTemplate(TFormMain& main);

} // namespace orvel::ui
