/*
 * Drives the export wizard. A stack of pages runs from the picture settings to a choice of what to
 * create, then to the HTML or Javascript settings when one of those is chosen, and ends at the
 * target folder. SetActivePage is the one place the page changes; it records FActivePage, which
 * the caption, Next, Back and EnableDisableControls all read. Request gathers every control into a
 * fresh TExportRequest that is used for the checks, the matte swatch, the export and the browser
 * preview. Saving exports one button or the whole collection, then lists the written files in the
 * result dialog or reports the ones that failed.
 */
#include "FormWizardSave.h"

#include "FlexiInspectorNQ.h"
#include "FormExportResult.h"
#include "FrSaveDialog.h"
#include "WebMenuParams.h"
#include "WizardPageTab.h"
#include "base/Translation.h"
#include "base/UserMessages.h"
#include "export/PreviewFiles.h"
#include "shell/AppFolders.h"
#include "templates/ColorReduction.h"
#include "templates/GifWriter.h"
#include "templates/LayerTypes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>

namespace orvel::ui {

namespace {

// Indexed by FActivePage, so the entries follow the order of the page values.
const char* const kPageCaptions[] = {" Picture specification ", " What do you wish to create? ",
                                     " HTML parameters ", "Javascript Properties", " Target directory "};
// Indexed by the format id; the empty BMP entry is never read, because ShowPageCaption skips
// pfrBMP.
const char* const kFormatCaptions[] = {"Gif specification", "Png specification", "Jpeg specification", "",
                                       "WebP specification"};
const char* const kExtensionLabels[] = {".Gif", ".Png", ".jpeg", ".Bmp", ".webp"};

// The settings page of each format; BMP has none.
int FormatPageIndex(int format) {
    // WebP is shown on stack page 3, which BMP leaves free since it has no page; every other
    // format uses its own id as the page index.
    return format == pfrWEBP ? 3 : format;
}

} // namespace

void TFormWizardSave::showEvent(QShowEvent* event) {
    // On each show, the two checkboxes are reloaded from the ooCrop and ooMerge bits of
    // OptimizeOptions, and the wizard restarts at the first page whatever page the last run ended
    // on.
    ChBCropFrames->setChecked(OptimizeOptions & ooCrop);
    CHBMergeColor->setChecked(OptimizeOptions & ooMerge);
    SetActivePage(wpPictureSpec);
    QDialog::showEvent(event);
}

void TFormWizardSave::done(int result) {
    // Runs on accept and reject alike, so the folder list stops refreshing however the wizard
    // closes; EnableDisableControls turns refreshing on again at the target page.
    FrSaveDialog->SetCanRefresh(false);
    QDialog::done(result);
}

void TFormWizardSave::SetActivePage(TWizardSavePage page) {
    FActivePage = page;
    // The stack's page index equals the page value.
    Pages->setCurrentIndex(page);
    // Entering the target page rereads the folder list, so it matches the disk at that moment.
    if (page == wpTarget) FrSaveDialog->RefreshList();
    ShowPageCaption();
    // Both calls read FActivePage, so they must come after it is set.
    EnableDisableControls();
}

void TFormWizardSave::ShowPageCaption() {
    const auto shown = [this](const char* english) {
        const QString text = QString::fromUtf8(english);
        // Captions are translated only while the translator is active; otherwise the English text
        // is shown.
        return FTranslator->Active() ? FTranslator->Translate(text) : text;
    };
    PageTab->setText(shown(kPageCaptions[FActivePage]));
    const int format = RGFormat->checkedId();
    // When no format is checked (-1), or BMP is checked, the format tab keeps the text it had.
    if (format >= 0 && format != pfrBMP && format <= pfrWEBP) FormatTab->setText(shown(kFormatCaptions[format]));
}

void TFormWizardSave::Next() {
    switch (FActivePage) {
    case wpPictureSpec:
        SetActivePage(wpWhatCreate);
        break;
    case wpWhatCreate:
        // Web goes to the HTML page and Javascript to its own page; any other choice goes straight
        // to the target folder.
        SetActivePage(RGWhatCreate->checkedId() == wcWeb          ? wpHtmlParams
                      : RGWhatCreate->checkedId() == wcJavascript ? wpJavascript
                                                                  : wpTarget);
        break;
    case wpHtmlParams:
    case wpJavascript:
        SetActivePage(wpTarget);
        break;
    case wpTarget:
        // The last page has no next step; from here the wizard ends through SBSaveNow1.
        break;
    }
}

void TFormWizardSave::Back() {
    switch (FActivePage) {
    case wpPictureSpec:
        break;
    case wpWhatCreate:
        SetActivePage(wpPictureSpec);
        break;
    case wpHtmlParams:
    case wpJavascript:
        SetActivePage(wpWhatCreate);
        break;
    case wpTarget:
        // Back mirrors Next, returning through the same settings page, or to the choice page when
        // none was used.
        SetActivePage(RGWhatCreate->checkedId() == wcWeb          ? wpHtmlParams
                      : RGWhatCreate->checkedId() == wcJavascript ? wpJavascript
                                                                  : wpWhatCreate);
        break;
    }
}

bool TFormWizardSave::IsValidScriptName() const {
    return orvel::IsValidScriptName(EDJsName->text());
}

void TFormWizardSave::EnableDisableControls() {
    const bool named = !EDPictureName->text().isEmpty();
    // Names become file names in the chosen folder: one that would reach
    // elsewhere keeps the wizard from going on, with the reason below.
    QString problem;
    // Built fresh from the controls, so the checks always see the current text.
    const TExportRequest request = Request();
    // Only the first problem found is shown: the picture name first, then the page name on the
    // HTML page only, then the script name on the Javascript page only. An empty problem clears
    // the label.
    if (named && !IsPlainFileName(request.PictureName))
        problem = ExportNameProblem(request);
    else if (FActivePage == wpHtmlParams && !request.PageName.isEmpty() && !IsPlainFileName(request.PageName))
        problem = ExportNameProblem(request);
    else if (FActivePage == wpJavascript && !IsValidScriptName())
        problem = Translate(QStringLiteral("A script name has only letters, digits, \"-\" and \"_\""));
    LBNameProblem->setText(problem);

    // Next needs a page other than the last and a non-empty, plain picture name; the HTML and
    // Javascript pages add their own name checks below.
    bool next = FActivePage != wpTarget && named && IsPlainFileName(request.PictureName);
    if (FActivePage == wpHtmlParams && !IsPlainFileName(HTmlFileName->text())) next = false;
    if (FActivePage == wpJavascript && !IsValidScriptName()) next = false;
    SBNext->setEnabled(next);
    SBBack->setEnabled(FActivePage != wpPictureSpec);
    // Saving is offered only on the target page, with a valid picture name and a selected folder
    // that exists as a directory.
    SBSaveNow1->setEnabled(FActivePage == wpTarget && named && IsPlainFileName(request.PictureName) &&
                           QFileInfo(FrSaveDialog->SelectedFolder()).isDir());
    if (FActivePage == wpTarget) FrSaveDialog->SetCanRefresh(true);

    // The animation options can be used only when CanBeAnimated is set.
    ChBCropFrames->setEnabled(CanBeAnimated);
    CHBMergeColor->setEnabled(CanBeAnimated);
    CHBAnimatedWebp->setEnabled(CanBeAnimated);
    // The quality slider applies only to lossy WebP.
    TBQWebp->setEnabled(RBWebpLossy->isChecked());

    // When no format is checked, id -1 becomes 0, so the GIF page and the ".Gif" label are shown.
    const int format = std::max(RGFormat->checkedId(), 0);
    PGFormat->setVisible(format != pfrBMP);
    if (format != pfrBMP) FormatPages->setCurrentIndex(FormatPageIndex(format));
    ShowMatte(request);
    LBExtension->setText(QString::fromUtf8(kExtensionLabels[format]));
    ShowPageCaption();
}

void TFormWizardSave::ShowMatte(const TExportRequest& request) {
    // Only formats with one see-through colour blend their edges with a matte.
    const bool oneBit = request.Image.Format == pfrGIF ||
                        (request.Image.Format == PfrPNG && request.Image.Edges.PngAlpha == paOneBit);
    PNMatte->setVisible(oneBit);
    // Images-only exports pass no layer, so only the image settings decide the matte; a negative
    // result means there is none.
    const TColor matte = EffectiveEdges(request.Image, request.What == wcImagesOnly ? nullptr : request.Layer).Matte;
    if (matte < 0) {
        SBMatteColor->setText(Translate(QStringLiteral("None")));
        SBMatteColor->setStyleSheet(QString());
        return;
    }
    const QColor shown(GetRValue(matte), GetGValue(matte), GetBValue(matte));
    SBMatteColor->setText(shown.name());
    SBMatteColor->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                                    .arg(shown.name(), qGray(shown.rgb()) < 128 ? "white" : "black"));
}

void TFormWizardSave::JscriptLayerChanged() {
    // Clearing first keeps rows of the other layout's layer from staying; the attribute items stay
    // owned by the layer.
    JSAttrInspector->ClearAll();
    for (const auto& item : GetJSLayerProperty()->Attributes)
        JSAttrInspector->AddItem(item.get());
}

QString TFormWizardSave::GetJSTemplateName() const {
    return TemplatePath(GetHtmlTemplatesFolder(),
                        RBTab->isChecked() ? kHorizontalScriptTemplate : kVerticalScriptTemplate);
}

THtmlLayer* TFormWizardSave::GetJSLayerProperty() const {
    return RBTab->isChecked() ? JS_Layer_Horizontal.get() : JS_Layer_Vertical.get();
}

TExportRequest TFormWizardSave::Request() const {
    TExportRequest request;
    request.Folder = FrSaveDialog->SelectedFolder();
    request.PictureName = EDPictureName->text();
    request.Image.Format = TPictureFormat(std::max(RGFormat->checkedId(), 0));
    request.Image.Quality = TBQJpeg->value();
    request.Image.CompressLevel = TBCompressLevel->value();
    const int reduction = RGColorReduction->checkedId();
    // Id 7 stands for automatic; any other id gives id + 3, so id 0 gives 3 and id 5 gives 8.
    request.Image.GifColorsBit = reduction == 7 ? kGifColorsAutomatic : reduction + 3;
    request.Image.OptimizeOptions = OptimizeOptions;
    request.Image.Edges.PngAlpha = TPngAlpha(std::max(RGPngAlpha->checkedId(), 0));
    request.Image.Edges.WebpLossless = RBWebpLossless->isChecked();
    request.Image.Edges.WebpQuality = TBQWebp->value();
    request.Image.Edges.AnimatedWebp = CHBAnimatedWebp->isChecked();
    request.Image.MatteFromTemplate = CHBMatteFromTemplate->isChecked();
    // The matte comes from the MatteColor member, not from a control.
    request.Image.Edges.Matte = MatteColor;
    request.Image.Write2x = CHBWrite2x->isChecked();
    request.What = TWhatCreate(std::max(RGWhatCreate->checkedId(), 0));
    request.PageName = HTmlFileName->text();
    request.ScriptName = EDJsName->text();
    // Layer and TemplateFile are set only for web and Javascript output; for images only they keep
    // their defaults.
    if (request.What == wcWeb) {
        request.Layer = MenuParams->GetHtmlLayerProperty();
        request.TemplateFile = MenuParams->GetHtmlTemplateName();
    } else if (request.What == wcJavascript) {
        request.Layer = GetJSLayerProperty();
        request.TemplateFile = GetJSTemplateName();
    }
    return request;
}

void TFormWizardSave::SBSaveNow1Click() {
    // Does nothing when there are no buttons or while Save is disabled.
    if (Buttons.empty() || !SBSaveNow1->isEnabled()) return;
    // Clears the rows of any earlier save before this export adds new ones.
    FormExportResult->ClearResult();
    const TExportRequest request = Request();
    const THtmlLayer* page = MenuParams->GetHtmlLayerProperty();
    // The template name comes from the HTML menu layer whatever is being created; it is empty when
    // there is no such layer.
    const QString templateName = page ? page->Name : QString();
    // FMulti chooses between exporting the whole collection and exporting only the first button;
    // both receive AskOverwrite.
    const TExportOutcome outcome = FMulti
                                       ? ExportMenu(Buttons, request, templateName, AskOverwrite)
                                       : ExportButton(*Buttons.front(), request, templateName, AskOverwrite);
    if (outcome.Stopped) {
        // One button: the user may change the settings and save again. A
        // collection stops without a result.
        if (FMulti) reject();
        return;
    }
    ReportOutcome(outcome);
    // This line is also reached when files failed: the error message then takes the place of the
    // result dialog, and the wizard closes either way.
    accept();
}

void TFormWizardSave::ReportOutcome(const TExportOutcome& outcome) {
    // One message lists every failed path, one per line, and no result dialog is shown.
    if (!outcome.Failed.isEmpty()) {
        QStringList names;
        for (const QString& file : outcome.Failed)
            names << QDir::toNativeSeparators(file);
        Messages().showMessage(Translate(QStringLiteral("Save error")),
                               Translate(QStringLiteral("Error: Can not create file")) +
                                   QStringLiteral(":\n") + names.join(QLatin1Char('\n')),
                               UserMessages::Icon::Error);
        return;
    }
    // Each written file gets its own row, and then the result dialog runs modally.
    for (const QString& file : outcome.Written)
        FormExportResult->AddToList(file);
    FormExportResult->MHowToUseJS->setPlainText(outcome.ResultText);
    FormExportResult->exec();
}

void TFormWizardSave::PreviewInBrowserClick() {
    const THtmlLayer* layer = MenuParams->GetHtmlLayerProperty();
    // A preview needs at least one button and an HTML layer to fill the template.
    if (Buttons.empty() || !layer) return;
    std::vector<TPreviewButton> buttons;
    for (TEasyButon* button : Buttons)
        buttons.push_back({button, button->Transparent()});
    // The wizard's own image settings, unlike every other preview.
    const TExportRequest request = Request();
    WriteTemplatePreview(buttons, *layer, MenuParams->GetHtmlTemplateName(), request.Image);
    // OpenPage is optional; when it is not set, the preview files are written but no page is
    // opened.
    if (OpenPage) OpenPage(PreviewPageFile());
}

} // namespace orvel::ui
