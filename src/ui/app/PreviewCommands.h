#pragma once

namespace orvel::ui {

class TFormMain;
class TFormMenuPreview;
struct TAppWindows;

// Connects browser previews and the export wizard to the main window and the
// designer, and registers their dialogs' translators.
void WirePreviewAndExport(TAppWindows& windows);

// The preview of the main window's selected template, by the preview mode of
// the "Button Preview" menu.
void PreviewSelectedTemplate(TAppWindows& windows);
// The designer's "Preview in browser" for the button being designed.
void PreviewDesignerButton(TAppWindows& windows);
// The designer's "Export my button...": the wizard for the designer's button.
void ExportDesignerButton(TAppWindows& windows);
// The collection's "Preview in browser": the whole menu through a chosen template.
void PreviewCollection(TAppWindows& windows);
// The collection's "Export my buttons...": the wizard for the whole menu.
void ExportCollection(TAppWindows& windows);

} // namespace orvel::ui
