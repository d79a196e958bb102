/*
 * Turns the export options given on the command line into a TCliExport and then writes buttons
 * with it. ExportOptionsFrom only parses single values and throws CliError on a bad one.
 * ResolveExportOptions then checks how the options combine, loads the page template or menu script
 * that was asked for, and applies --attr to that layer. WriteExport checks the buttons and the
 * target files, then calls the core's export. Request.Layer points into the Definitions or
 * ScriptLayer of the same TCliExport, so that object has to stay alive, and stay the same object,
 * from resolving until the write ends.
 */
#include "ExportOptions.h"

#include "CliSupport.h"
#include "export/AttributeValues.h"
#include "shell/AppFolders.h"
#include "templates/GifWriter.h"
#include "templates/LayerTypes.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace orvel::cli {

namespace {

// The name is matched without regard to case, and "jpg" and "jpeg" both select JPEG; any other
// name ends the command.
TPictureFormat FormatOption(const QString& command, const QString& value) {
    const QString name = value.toLower();
    if (name == QLatin1String("gif")) return pfrGIF;
    if (name == QLatin1String("png")) return PfrPNG;
    if (name == QLatin1String("jpg") || name == QLatin1String("jpeg")) return pfrJPG;
    if (name == QLatin1String("bmp")) return pfrBMP;
    if (name == QLatin1String("webp")) return pfrWEBP;
    throw CliError(command + QStringLiteral(": --format is gif, png, jpg, bmp or webp"));
}

// Maps the three option names to the core's PNG alpha modes; "off" selects one-bit transparency.
TPngAlpha AlphaOption(const QString& command, const QString& value) {
    const QString name = value.toLower();
    if (name == QLatin1String("off")) return paOneBit;
    if (name == QLatin1String("palette")) return paPalette;
    if (name == QLatin1String("rgba")) return paRgba;
    throw CliError(command + QStringLiteral(": --alpha is off, palette or rgba"));
}

// "#RRGGBB" (the matte colour) or "none" (the edges as drawn); "template"
// goes back to the menu template's own matte.
void MatteOption(const QString& command, const QString& value, TExportImageSettings& image) {
    // The value is trimmed and lower-cased first, so " #FF8000 " and "None" are accepted.
    const QString name = value.trimmed().toLower();
    if (name == QLatin1String("template")) {
        image.MatteFromTemplate = true;
        return;
    }
    // An explicit colour or "none" overrides the matte of the menu template.
    image.MatteFromTemplate = false;
    if (name == QLatin1String("none")) {
        image.Edges.Matte = -1;
        return;
    }
    // The value needs a '#' followed by six characters that parse as hexadecimal. For example,
    // "#ff8000" gives 0xFF8000, which splits into red 0xFF, green 0x80 and blue 0x00.
    bool ok = name.size() == 7 && name.startsWith(QLatin1Char('#'));
    const uint rgb = ok ? name.mid(1).toUInt(&ok, 16) : 0;
    if (!ok)
        throw CliError(command +
                       QStringLiteral(": --matte is #RRGGBB, none or template, not \"%1\"").arg(value));
    image.Edges.Matte = RGB(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF);
}

int OptimizeOption(const QString& command, const QString& value) {
    int options = 0;
    // Empty parts are skipped and "none" adds nothing, so "none" alone gives 0. For example,
    // "crop, merge" gives ooCrop|ooMerge. The first unknown part ends the command.
    for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed().toLower();
        if (name == QLatin1String("crop"))
            options |= ooCrop;
        else if (name == QLatin1String("merge"))
            options |= ooMerge;
        else if (name != QLatin1String("none"))
            throw CliError(
                QStringLiteral("%1: --optimize takes crop, merge or both, not \"%2\"").arg(command, part));
    }
    return options;
}

// Searches the normal templates first and then the tab templates. A layer matches on its listed
// name or its file name, ignoring case, and the first match wins.
THtmlLayer* FindPageTemplate(TTemplateDefinitions& definitions, const QString& name) {
    for (THtmlLayers* layers : {&definitions.Normal, &definitions.Tab})
        for (const auto& layer : *layers)
            if (layer->Name.compare(name, Qt::CaseInsensitive) == 0 ||
                layer->FileName.compare(name, Qt::CaseInsensitive) == 0)
                return layer.get();
    return nullptr;
}

} // namespace

// Shared by the commands that export; each name here must match the name ExportOptionsFrom reads.
TOptionSpecs ExportOptionSpecs() {
    return {
        {"--dir", "D", "the folder written to"},
        {"--name", "NAME", "the images' name: p_NAME1 and a_NAME1 (default menubutton)"},
        {"--format", "gif|png|jpg|bmp|webp", "the images' format"},
        {"--colors", "3..9|auto", "GIF colour bits; 9: the web palette; auto: few that do, for a small file"},
        {"--quality", "1..100", "JPEG quality"},
        {"--level", "0..9", "PNG compression level"},
        {"--transparent", "0|1", "transparent or not, for every button (default: each its own)"},
        {"--optimize", "crop,merge", "optimise animated GIFs"},
        {"--alpha", "off|palette|rgba", "PNG transparency: one bit, in the palette or real alpha"},
        {"--webp-quality", "1..100", "lossy WebP at this quality (default lossless)"},
        {"--animated-webp", "", "an animated stage as an animated WebP (else its first frame)"},
        {"--2x", "", "also write each image at twice the size, as NAME@2x, for high-density screens"},
        {"--matte", "#RRGGBB|none|template", "the colour GIF and one-bit PNG edges are blended with"},
        {"--html", "\"TEMPLATE NAME\"", "a page from that menu template"},
        {"--html-name", "NAME", "the page's name (default Sample)"},
        {"--attr", "NAME=VALUE", "an attribute of the menu template or script (repeatable)"},
        {"--js", "classic|navbar", "a menu script"},
        {"--js-name", "NAME", "the script's name and menu id (default mainmenu)"},
        {"--force", "", "replace files already there (else the command fails before writing)"},
    };
}

// Most options overwrite the request's default only when they are given. Combinations of options,
// the folder and the templates are checked later, in ResolveExportOptions.
TCliExport ExportOptionsFrom(const TArgs& args) {
    const QString& command = args.Command;
    TCliExport options;
    TExportRequest& r = options.Request;
    const auto given = [&args](const char* name) { return args.Has(QLatin1String(name)); };
    const auto value = [&args](const char* name) { return args.Value(QLatin1String(name)); };
    options.Force = given("--force");
    options.Request.Image.Edges.AnimatedWebp = given("--animated-webp");
    options.Request.Image.Write2x = given("--2x");
    if (given("--dir")) r.Folder = value("--dir");
    if (given("--name")) r.PictureName = value("--name");
    if (given("--format")) r.Image.Format = FormatOption(command, value("--format"));
    // "auto", in any case, selects kGifColorsAutomatic; any other value goes through args.Number
    // with the range 3 to 9.
    if (given("--colors"))
        r.Image.GifColorsBit = value("--colors").compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0
                                   ? kGifColorsAutomatic
                                   : args.Number(QStringLiteral("--colors"), 3, 9, 0);
    // The request's current value is passed as the fallback, so a value outside the range is
    // checked and an absent option keeps the default.
    r.Image.Quality = args.Number(QStringLiteral("--quality"), 1, 100, r.Image.Quality);
    r.Image.CompressLevel = args.Number(QStringLiteral("--level"), 0, 9, r.Image.CompressLevel);
    // The fallback -1 means WriteExport leaves each button's own transparency untouched.
    options.Transparent = args.Number(QStringLiteral("--transparent"), 0, 1, -1);
    if (given("--optimize")) r.Image.OptimizeOptions = OptimizeOption(command, value("--optimize"));
    // These stay empty when the option is absent; ResolveExportOptions tests them with isEmpty.
    options.HtmlTemplate = value("--html");
    if (given("--html-name")) r.PageName = value("--html-name");
    options.Attributes = args.Values(QStringLiteral("--attr"));
    // The script name is lower-cased here, so the exact comparisons with "classic" and "navbar"
    // ignore case.
    options.Script = value("--js").toLower();
    if (given("--js-name")) r.ScriptName = value("--js-name");
    if (given("--alpha")) r.Image.Edges.PngAlpha = AlphaOption(command, value("--alpha"));
    if (given("--matte")) MatteOption(command, value("--matte"), r.Image);
    // Giving a WebP quality switches WebP output from lossless to lossy encoding.
    if (given("--webp-quality")) {
        r.Image.Edges.WebpLossless = false;
        r.Image.Edges.WebpQuality = args.Number(QStringLiteral("--webp-quality"), 1, 100, 0);
    }
    return options;
}

// Runs before any package is loaded or any file is written; the first check that fails throws.
void ResolveExportOptions(const QString& command, TCliExport& options) {
    TExportRequest& r = options.Request;
    if (r.Folder.isEmpty()) throw CliError(command + QStringLiteral(" needs --dir D"));
    // A page template and a menu script cannot both be produced by one export.
    if (!options.HtmlTemplate.isEmpty() && !options.Script.isEmpty())
        throw CliError(command + QStringLiteral(": --html and --js exclude each other"));
    const QString folder = GetHtmlTemplatesFolder();
    THtmlLayer* layer = nullptr;
    // For a page template, all definitions are loaded and kept in options, because the layer that
    // is found lives inside them.
    if (!options.HtmlTemplate.isEmpty()) {
        r.What = wcWeb;
        options.Definitions = LoadTemplateDefinitions(folder);
        layer = FindPageTemplate(options.Definitions, options.HtmlTemplate);
        if (!layer)
            throw CliError(QStringLiteral("%1: no HTML template \"%2\"; orvel-cli menu --list shows them")
                               .arg(command, options.HtmlTemplate));
        options.TemplateName = layer->Name;
        r.TemplateFile = TemplatePath(folder, layer->FileName);
    } else if (!options.Script.isEmpty()) {
        if (options.Script != QLatin1String("classic") && options.Script != QLatin1String("navbar"))
            throw CliError(command + QStringLiteral(": --js is classic or navbar"));
        r.What = wcJavascript;
        const QString file =
            options.Script == QLatin1String("classic") ? kVerticalScriptTemplate : kHorizontalScriptTemplate;
        options.ScriptLayer = LoadScriptLayer(folder, file);
        layer = options.ScriptLayer.get();
        r.TemplateFile = TemplatePath(folder, file);
    } else {
        r.What = wcImagesOnly;
        if (!options.Attributes.isEmpty())
            throw CliError(command + QStringLiteral(": --attr needs --html or --js"));
    }
    r.Layer = layer;
    // Attribute values are set on the chosen layer before the export names are checked.
    if (layer) ApplyAttributeSettings(command, *layer, options.Attributes);
    // ExportNameProblem sees the whole request, including the layer, and returns text only when
    // something is wrong.
    const QString problem = ExportNameProblem(r);
    if (!problem.isEmpty()) throw CliError(command + QStringLiteral(": ") + problem);
    // A folder that does not exist yet is made when the files are written.
    if (QFileInfo::exists(r.Folder) && !QFileInfo(r.Folder).isDir())
        throw CliError(r.Folder + QStringLiteral(": not a folder"));
}

// Stops at the first refused setting; the settings before it stay applied to the layer.
void ApplyAttributeSettings(const QString& command, THtmlLayer& layer, const QStringList& settings) {
    for (const QString& setting : settings) {
        const QString refusal = SetAttributeFromSetting(layer.Attributes, setting);
        if (!refusal.isEmpty()) throw CliError(command + QStringLiteral(": ") + refusal);
    }
}

int WriteExport(const QString& command, const std::vector<TEasyButon*>& buttons, bool menu,
                TCliExport& options) {
    // Every button needs material in both stages. When --transparent is given, each button's own
    // setting is replaced before any file is written.
    for (TEasyButon* button : buttons) {
        if (button->Material(stPasive).isEmpty() || button->Material(stActive).isEmpty())
            throw CliError(command + QStringLiteral(": a button has no material for both stages"));
        if (options.Transparent >= 0) button->SetTransparent(options.Transparent == 1);
    }
    const QString folder = options.Request.Folder;
    // mkpath also creates any missing parent folders; an existing folder is left as it is.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        throw CliError(command + QStringLiteral(": can not create the folder ") +
                       QDir::toNativeSeparators(folder));
    // Without --force, every planned file that already exists is collected, and the command fails
    // naming all of them, before anything is written.
    if (!options.Force) {
        QStringList existing;
        for (const QString& file : PlannedExportFiles(options.Request, int(buttons.size())))
            if (QFileInfo::exists(file)) existing << QDir::toNativeSeparators(file);
        if (!existing.isEmpty())
            throw CliError(command + QStringLiteral(": would overwrite ") +
                           existing.join(QStringLiteral(", ")) + QStringLiteral(" (--force replaces them)"));
    }
    // Overwriting was settled above, so every question from the core's export is answered yes.
    const TOverwriteQuestion yes = [](const QString&, const QString&) { return orYes; };
    // A menu exports all the buttons together; otherwise only the first button is written, so
    // buttons must not be empty here.
    const TExportOutcome outcome =
        menu ? ExportMenu(buttons, options.Request, options.TemplateName, yes)
             : ExportButton(*buttons.front(), options.Request, options.TemplateName, yes);
    // Written paths go to stdout, one per line. stdout is flushed before the failure line goes to
    // stderr, so the two keep their order on a shared terminal.
    for (const QString& file : outcome.Written)
        std::printf("%s\n", QDir::toNativeSeparators(file).toLocal8Bit().constData());
    std::fflush(stdout);
    // One line for every file that failed.
    QStringList failed;
    for (const QString& file : outcome.Failed)
        failed << QDir::toNativeSeparators(file);
    if (!failed.isEmpty())
        std::fprintf(stderr, "orvel-cli: %s: can not write %s\n", qPrintable(command),
                     failed.join(QStringLiteral(", ")).toLocal8Bit().constData());
    // The exit code is 1 when any file failed, even if other files were written.
    return failed.isEmpty() ? 0 : 1;
}

} // namespace orvel::cli
