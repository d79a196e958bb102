#pragma once

// Writing a button, or a menu of buttons, to a folder: the base and mouse-over
// image of each button, and optionally a page made from a menu template or a
// script that draws the menu inside an existing page. The export wizard and
// the command line both save through here; questions go back to the caller.

#include "HTMLFunc.h"
#include "HtmlLayer.h"
#include "templates/PictureFiles.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace orvel {

class TEasyButon;

enum TWhatCreate { wcImagesOnly = 0, wcWeb = 1, wcJavascript = 2 };

struct TExportImageSettings {
    TPictureFormat Format = pfrGIF;
    int Quality = 100;
    int CompressLevel = 7;
    int GifColorsBit = 8;    // 3..8 colours bits, 9 = the 216 web-safe colours, 0 = automatic
    int OptimizeOptions = 0; // TGIFOptimizeOptions
    // True alpha, WebP and the matte. Edges.Matte counts only without
    // MatteFromTemplate, or when the export uses no template.
    TEdgeSettings Edges;
    // A page or script export blends the edges with the template's own matte
    // attribute (THtmlLayer::MatteAttribute) as the user set it.
    bool MatteFromTemplate = true;
    // Each image is written a second time at twice the size, named with "@2x"
    // before the extension (p_menubutton1@2x.png), for high-density screens.
    bool Write2x = false;
};

// The edge settings an export with `layer` (none: images only) writes with.
TEdgeSettings EffectiveEdges(const TExportImageSettings& settings, const THtmlLayer* layer);

struct TExportRequest {
    QString Folder;
    QString PictureName = QStringLiteral("menubutton");
    TExportImageSettings Image;
    TWhatCreate What = wcWeb;
    QString PageName = QStringLiteral("Sample");     // without ".html"
    QString ScriptName = QStringLiteral("mainmenu"); // without ".js"; also the script's menu id
    // The page template (wcWeb) or the script template (wcJavascript) with the
    // attribute values the user chose; its support folder is copied for pages.
    const THtmlLayer* Layer = nullptr;
    QString TemplateFile; // full path of the template file
};

enum TOverwriteReply { orYes, orNo, orYesToAll, orCancel };
// Asked before an existing file is replaced; the caption is "Overwrite?" or
// "Overwrite", untranslated.
using TOverwriteQuestion = std::function<TOverwriteReply(const QString& fullPath, const QString& caption)>;

struct TExportOutcome {
    // Cancel was answered (or, for one button, No to the page): the export
    // stopped there, and what was written before stays.
    bool Stopped = false;
    QStringList Written; // in the order written, images first
    QStringList Failed;  // every file that could not be written
    // One button: both images were written or skipped with No.
    bool ImagesDone = false;
    QString ResultText; // the text for the result dialog, once the export ran to its end
};

// The extension of exported images: ".gif", ".png", ".jpg", ".bmp" or ".webp".
QString GetPictureFileExt(TPictureFormat format);
// A script name of ASCII letters, digits, "-" and "_"; not blank.
bool IsValidScriptName(const QString& name);
// A name that can only name a file of the chosen folder: not blank, no path
// separator, no "..", no control character.
bool IsPlainFileName(const QString& name);
// Why `request` cannot be exported (names that would leave the folder, a bad
// script name); empty when it can.
QString ExportNameProblem(const TExportRequest& request);

// Full paths of the files an export of `buttonCount` buttons writes, images
// of button 1 first (each 1x image followed by its 2x image when asked), the
// page or script last.
QStringList PlannedExportFiles(const TExportRequest& request, int buttonCount);

// The link table of a menu: each button's address, target and base caption.
TURLAtributes LinksOf(const std::vector<TEasyButon*>& buttons);

// The translated text shown when the export is done.
QString ExportResultText(const TExportRequest& request, const QString& templateName);

// One button, as "Save now" does it: images asked about with "Overwrite?", an
// existing page or script asked about too (No stops as Cancel does).
TExportOutcome ExportButton(TEasyButon& button, const TExportRequest& request, const QString& templateName,
                            const TOverwriteQuestion& ask);
// A menu: No to a button's base image skips that button entirely; an existing
// page or script is replaced without a question.
TExportOutcome ExportMenu(const std::vector<TEasyButon*>& buttons, const TExportRequest& request,
                          const QString& templateName, const TOverwriteQuestion& ask);

} // namespace orvel
