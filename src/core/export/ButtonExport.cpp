/*
 * Exports a button or a menu of buttons. For each button it writes the passive (p_) and active
 * (a_) image at every scale, then, unless only images were asked for, a page or script made by
 * ProcessHtmlTemplate. TOverwriteRule asks the caller before an existing file is replaced and
 * remembers Yes to all for the length of one export. WriteImage and WriteOutput record each file
 * in the outcome's Written or Failed list. ExportButton and ExportMenu set the order of questions
 * and writes; PlannedExportFiles lists the same names in that order beforehand.
 */
#include "ButtonExport.h"

#include "base/Translation.h"
#include "templates/LayerTypes.h"
#include "templates/RenderScale.h"

#include <QDir>
#include <QFileInfo>

namespace orvel {

namespace {

// Example: Folder "/out", PictureName "menubutton", passive stage and k 3 give
// "/out/p_menubutton3", still without the scale suffix or extension.
QString ImageStem(const TExportRequest& request, TStage stage, int k) {
    return QDir(request.Folder)
        .filePath((stage == stPasive ? QStringLiteral("p_") : QStringLiteral("a_")) + request.PictureName +
                  QString::number(k));
}

// Only page and script exports have an output file; for images only the path is empty.
QString OutputFile(const TExportRequest& request) {
    if (request.What == wcWeb)
        return QDir(request.Folder).filePath(request.PageName + QStringLiteral(".html"));
    if (request.What == wcJavascript)
        return QDir(request.Folder).filePath(request.ScriptName + QStringLiteral(".js"));
    return {};
}

// Tracks "Yes to all" for the rest of one export.
class TOverwriteRule {
public:
    explicit TOverwriteRule(const TOverwriteQuestion& ask) : FAsk(ask) {}
    TOverwriteReply Check(const QString& file, const QString& caption) {
        // Returns Yes without asking once Yes to all was given, when the file does not exist yet,
        // or when the question callback is empty.
        if (FAll || !QFileInfo::exists(file) || !FAsk) return orYes;
        const TOverwriteReply reply = FAsk(file, caption);
        if (reply == orYesToAll) FAll = true;
        // Yes to all is passed on as Yes, so callers handle only Yes, No and Cancel.
        return reply == orYesToAll ? orYes : reply;
    }

private:
    // Held by reference, so the question object must outlive the rule; both callers keep it for
    // the whole export call.
    const TOverwriteQuestion& FAsk;
    bool FAll = false;
};

// The image scales an export writes: 1, and 2 when asked.
std::vector<int> ExportScales(const TExportRequest& request) {
    return request.Image.Write2x ? std::vector<int>{1, 2} : std::vector<int>{1};
}

// Writes the stage's image at each scale; true when the 1x image was written
// (a 2x image that fails is listed as failed all the same).
bool WriteImage(TEasyButon& button, TStage stage, const TExportRequest& request, int k,
                TExportOutcome& outcome) {
    bool first = false;
    for (const int scale : ExportScales(request)) {
        const QString stem = ImageStem(request, stage, k) + ScaledImageSuffix(scale);
        QString written;
        bool ok = false;
        // An exception from rendering or saving counts as a failed image instead of ending the
        // export.
        try {
            const TExportImageSettings& s = request.Image;
            // An images-only export passes no layer, so a set Layer's matte is not used there.
            const TEdgeSettings edges =
                EffectiveEdges(s, request.What == wcImagesOnly ? nullptr : request.Layer);
            ok = button.SaveFinalImage(stage, stem, s.Format, s.Quality, s.CompressLevel, s.GifColorsBit,
                                       button.Transparent(), s.OptimizeOptions, written, edges, scale);
        } catch (...) {
            ok = false;
        }
        if (ok)
            outcome.Written << written;
        else
            outcome.Failed << stem + GetPictureFileExt(request.Image.Format);
        if (scale == 1) first = ok;
    }
    return first;
}

// count is passed to the page as given; both callers give two images per button.
void WriteOutput(const TExportRequest& request, int count, const TURLAtributes& links,
                 TExportOutcome& outcome) {
    const QString file = OutputFile(request);
    const bool script = request.What == wcJavascript;
    bool ok = false;
    // Without a layer nothing is generated, and the output file is listed as failed.
    if (request.Layer) {
        TMenuPageRequest page = ConfiguredMenuPageRequest();
        page.OutFile = file;
        page.TemplateFile = request.TemplateFile;
        page.PassivePrefix = QStringLiteral("p_") + request.PictureName;
        page.ActivePrefix = QStringLiteral("a_") + request.PictureName;
        page.Extension = GetPictureFileExt(request.Image.Format);
        page.Count = count;
        page.Has2x = request.Image.Write2x;
        page.Attributes = &request.Layer->Attributes;
        // Only a page gets the include folder and target subfolder; a script keeps what
        // ConfiguredMenuPageRequest set.
        if (!script) {
            page.IncludeDir = request.Layer->IncludeDir;
            page.TargetSubdir = request.Layer->TargetSubdir;
        }
        page.Links = links;
        // A script uses its own name as the menu id; a page always uses "m01_".
        page.MenuId = script ? request.ScriptName : QStringLiteral("m01_");
        ok = ProcessHtmlTemplate(page);
    }
    (ok ? outcome.Written : outcome.Failed) << file;
}

} // namespace

TEdgeSettings EffectiveEdges(const TExportImageSettings& settings, const THtmlLayer* layer) {
    TEdgeSettings edges = settings.Edges;
    // With MatteFromTemplate and no layer, the matte is set to -1.
    if (settings.MatteFromTemplate) edges.Matte = layer ? layer->MatteColor() : -1;
    return edges;
}

QString GetPictureFileExt(TPictureFormat format) {
    return PictureFormatExtension(format);
}

bool IsValidScriptName(const QString& name) {
    // A blank name fails; otherwise every character must be an ASCII letter, digit, "-" or "_", so
    // "main menu" and "menü" fail.
    if (name.trimmed().isEmpty()) return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                        u == '-' || u == '_';
        if (!ok) return false;
    }
    return true;
}

bool IsPlainFileName(const QString& name) {
    // Any ".." anywhere is refused, so "a..b" fails too, along with separators, ":" and control
    // characters.
    if (name.trimmed().isEmpty() || name.contains(QLatin1String(".."))) return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c == QLatin1Char(':'))
            return false;
    return true;
}

// Checks the picture prefix, then the page name (pages only), then the script name (scripts only),
// and returns the first problem.
QString ExportNameProblem(const TExportRequest& request) {
    const QString why = Translate(QStringLiteral("A name may not be empty, contain / \\ : or \"..\""));
    if (!IsPlainFileName(request.PictureName))
        return Translate(QStringLiteral("Picture prefix name:")) + QLatin1Char(' ') + why;
    if (request.What == wcWeb && !IsPlainFileName(request.PageName))
        return Translate(QStringLiteral("Html file name:")) + QLatin1Char(' ') + why;
    if (request.What == wcJavascript && !IsValidScriptName(request.ScriptName))
        return Translate(QStringLiteral("A script name has only letters, digits, \"-\" and \"_\""));
    return {};
}

QStringList PlannedExportFiles(const TExportRequest& request, int buttonCount) {
    QStringList files;
    const QString ext = GetPictureFileExt(request.Image.Format);
    // Example: two buttons with Write2x give eight image paths (p1, p1@2x, a1, a1@2x, then button
    // 2), followed by the page or script.
    for (int k = 1; k <= buttonCount; ++k)
        for (TStage stage : {stPasive, stActive})
            for (const int scale : ExportScales(request))
                files << ImageStem(request, stage, k) + ScaledImageSuffix(scale) + ext;
    if (request.What != wcImagesOnly) files << OutputFile(request);
    return files;
}

TURLAtributes LinksOf(const std::vector<TEasyButon*>& buttons) {
    TURLAtributes links;
    for (const TEasyButon* button : buttons)
        links.push_back({button->URL(), button->TargetURL(), button->Text(stPasive)});
    return links;
}

QString ExportResultText(const TExportRequest& request, const QString& templateName) {
    const QString done = Translate(QStringLiteral("successful created"));
    switch (request.What) {
    case wcWeb:
        return Translate(QStringLiteral("Images and Web")) + QStringLiteral(" \"") + templateName +
               QStringLiteral("\" ") + done;
    case wcJavascript:
        // A "\r\n" separates the message from the script tag line that the user copies into a
        // page.
        return Translate(QStringLiteral("Images and script")) + QStringLiteral(" \"") + request.ScriptName +
               QStringLiteral(".js\" ") + done + QStringLiteral(". ") +
               Translate(QStringLiteral("Copy following line into your HTML page")) +
               QStringLiteral(": \r\n") + QStringLiteral("<script language=\"JavaScript\" src=\"") +
               request.ScriptName + QStringLiteral(".js\"></script>");
    default:
        return Translate(QStringLiteral("All Images successful created"));
    }
}

TExportOutcome ExportButton(TEasyButon& button, const TExportRequest& request, const QString& templateName,
                            const TOverwriteQuestion& ask) {
    TExportOutcome outcome;
    TOverwriteRule rule(ask);
    const QString ext = GetPictureFileExt(request.Image.Format);
    int done = 0;
    // Only the 1x image of each stage is asked about; its 2x file is replaced without a question.
    for (TStage stage : {stPasive, stActive}) {
        const TOverwriteReply reply =
            rule.Check(ImageStem(request, stage, 1) + ext, QStringLiteral("Overwrite?"));
        if (reply == orCancel) {
            outcome.Stopped = true;
            return outcome;
        }
        // A stage answered No counts as done, so ImagesDone is true when each stage was either
        // skipped or had its 1x image written.
        if (reply == orNo || WriteImage(button, stage, request, 1, outcome)) ++done;
    }
    outcome.ImagesDone = done == 2;
    if (request.What != wcImagesOnly) {
        const TOverwriteReply reply = rule.Check(OutputFile(request), QStringLiteral("Overwrite?"));
        // A stop here returns with ResultText left empty, although both images may already be
        // written.
        if (reply == orCancel || reply == orNo) {
            outcome.Stopped = true;
            return outcome;
        }
        // The count is two: the passive and active image of the one button.
        WriteOutput(request, 2, LinksOf({&button}), outcome);
    }
    outcome.ResultText = ExportResultText(request, templateName);
    return outcome;
}

TExportOutcome ExportMenu(const std::vector<TEasyButon*>& buttons, const TExportRequest& request,
                          const QString& templateName, const TOverwriteQuestion& ask) {
    TExportOutcome outcome;
    TOverwriteRule rule(ask);
    const QString ext = GetPictureFileExt(request.Image.Format);
    // k counts from 1, matching the image names p_<name>1 and a_<name>1.
    for (int k = 1; k <= int(buttons.size()); ++k) {
        TEasyButon& button = *buttons[size_t(k - 1)];
        TOverwriteReply reply =
            rule.Check(ImageStem(request, stPasive, k) + ext, QStringLiteral("Overwrite"));
        if (reply == orCancel) {
            outcome.Stopped = true;
            return outcome;
        }
        if (reply == orNo) continue; // the whole button, both images
        WriteImage(button, stPasive, request, k, outcome);
        // The active image is asked about separately; No here skips only that image.
        reply = rule.Check(ImageStem(request, stActive, k) + ext, QStringLiteral("Overwrite?"));
        if (reply == orCancel) {
            outcome.Stopped = true;
            return outcome;
        }
        if (reply != orNo) WriteImage(button, stActive, request, k, outcome);
    }
    // The links still list every button, including buttons whose images were skipped or failed.
    if (request.What != wcImagesOnly)
        WriteOutput(request, 2 * int(buttons.size()), LinksOf(buttons), outcome);
    outcome.ResultText = ExportResultText(request, templateName);
    return outcome;
}

} // namespace orvel
