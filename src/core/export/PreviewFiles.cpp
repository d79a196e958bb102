/*
 * Writes browser previews into the private temporary folder. WriteStage renders one stage of a
 * button to an image file there. WriteEasyPreview writes the passive and active image of one
 * button and then the fixed easy page. WriteTemplatePreview writes numbered images for several
 * buttons and then runs the template to build the page. Once the folder exists, every file is
 * attempted even after another has failed, and the result is false when any of them failed.
 */
#include "PreviewFiles.h"

#include "EasyPreviewPage.h"
#include "templates/LayerTypes.h"

namespace orvel {

namespace {

bool WriteStage(TEasyButon& button, TStage stage, const QString& stem, const TExportImageSettings& s,
                bool transparent, const THtmlLayer* layer = nullptr) {
    const QString folder = GetTempFolder();
    if (folder.isEmpty()) return false;
    QString written;
    // An exception from the image writer counts as one failed file, so it does not stop the
    // remaining files.
    try {
        return button.SaveFinalImage(stage, folder + stem, s.Format, s.Quality, s.CompressLevel,
                                     s.GifColorsBit, transparent, s.OptimizeOptions, written,
                                     EffectiveEdges(s, layer));
    } catch (...) {
        return false;
    }
}

} // namespace

QString PreviewPageFile() {
    const QString folder = GetTempFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("sample.html");
}

bool WriteEasyPreview(TEasyButon& button, bool transparent) {
    const TExportImageSettings fixed;
    if (PreviewPageFile().isEmpty()) return false;
    bool ok = WriteStage(button, stPasive, QStringLiteral("p_Sample"), fixed, transparent);
    // WriteStage is evaluated before `&& ok`, so the active image is still written after the
    // passive one failed.
    ok = WriteStage(button, stActive, QStringLiteral("a_Sample"), fixed, transparent) && ok;
    return WriteEasyPreviewPage(PreviewPageFile(), QStringLiteral("p_Sample.gif"),
                                QStringLiteral("a_Sample.gif"), QStringLiteral("#")) &&
           ok;
}

bool WriteTemplatePreview(const std::vector<TPreviewButton>& buttons, const THtmlLayer& layer,
                          const QString& templateFile, const TExportImageSettings& images) {
    if (PreviewPageFile().isEmpty()) return false;
    bool ok = true;
    std::vector<TEasyButon*> list;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Image names count from 1: the second button gives p_Sample2 and a_Sample2.
        const QString k = QString::number(i + 1);
        TEasyButon& button = *buttons[i].Button;
        ok = WriteStage(button, stPasive, QStringLiteral("p_Sample") + k, images, buttons[i].Transparent,
                        &layer) &&
             ok;
        ok = WriteStage(button, stActive, QStringLiteral("a_Sample") + k, images, buttons[i].Transparent,
                        &layer) &&
             ok;
        list.push_back(&button);
    }
    TMenuPageRequest page = ConfiguredMenuPageRequest();
    page.OutFile = PreviewPageFile();
    page.TemplateFile = templateFile;
    page.PassivePrefix = QStringLiteral("p_Sample");
    page.ActivePrefix = QStringLiteral("a_Sample");
    page.Extension = GetPictureFileExt(images.Format);
    // Two images per button: three buttons give Count 6.
    page.Count = 2 * int(buttons.size());
    page.Attributes = &layer.Attributes;
    page.IncludeDir = layer.IncludeDir;
    page.TargetSubdir = layer.TargetSubdir;
    page.Links = LinksOf(list);
    page.MenuId = QStringLiteral("m01_");
    return ProcessHtmlTemplate(page) && ok;
}

} // namespace orvel
