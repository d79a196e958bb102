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

int NumberOption(const QString& command, const QString& option, const QString& value, int lowest,
                 int highest) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < lowest || number > highest)
        throw CliError(QStringLiteral("%1: %2 must be a number from %3 to %4")
                           .arg(command, option)
                           .arg(lowest)
                           .arg(highest));
    return number;
}

TPictureFormat FormatOption(const QString& command, const QString& value) {
    const QString name = value.toLower();
    if (name == QLatin1String("gif")) return pfrGIF;
    if (name == QLatin1String("png")) return PfrPNG;
    if (name == QLatin1String("jpg") || name == QLatin1String("jpeg")) return pfrJPG;
    if (name == QLatin1String("bmp")) return pfrBMP;
    if (name == QLatin1String("webp")) return pfrWEBP;
    throw CliError(command + QStringLiteral(": --format is gif, png, jpg, bmp or webp"));
}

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
    const QString name = value.trimmed().toLower();
    if (name == QLatin1String("template")) {
        image.MatteFromTemplate = true;
        return;
    }
    image.MatteFromTemplate = false;
    if (name == QLatin1String("none")) {
        image.Edges.Matte = -1;
        return;
    }
    bool ok = name.size() == 7 && name.startsWith(QLatin1Char('#'));
    const uint rgb = ok ? name.mid(1).toUInt(&ok, 16) : 0;
    if (!ok)
        throw CliError(command + QStringLiteral(": --matte is #RRGGBB, none or template, not \"%1\"").arg(value));
    image.Edges.Matte = RGB(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF);
}

int OptimizeOption(const QString& command, const QString& value) {
    int options = 0;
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

THtmlLayer* FindPageTemplate(TTemplateDefinitions& definitions, const QString& name) {
    for (THtmlLayers* layers : {&definitions.Normal, &definitions.Tab})
        for (const auto& layer : *layers)
            if (layer->Name.compare(name, Qt::CaseInsensitive) == 0 ||
                layer->FileName.compare(name, Qt::CaseInsensitive) == 0)
                return layer.get();
    return nullptr;
}

} // namespace

bool TakeExportOption(const QString& command, const QStringList& args, int& i, TCliExport& options) {
    const QString& option = args[i];
    if (option == QLatin1String("--force")) {
        options.Force = true;
        return true;
    }
    if (option == QLatin1String("--animated-webp")) {
        options.Request.Image.Edges.AnimatedWebp = true;
        return true;
    }
    if (option == QLatin1String("--2x")) {
        options.Request.Image.Write2x = true;
        return true;
    }
    static const QStringList withValue = {"--dir",   "--name",        "--format",   "--colors", "--quality",
                                          "--level", "--transparent", "--optimize", "--html",   "--html-name",
                                          "--attr",  "--js",          "--js-name",  "--alpha",  "--matte",     "--webp-quality"};
    if (!withValue.contains(option)) return false;
    if (i + 1 >= args.size()) throw CliError(QStringLiteral("%1: %2 needs a value").arg(command, option));
    const QString value = args[++i];
    TExportRequest& r = options.Request;
    if (option == QLatin1String("--dir"))
        r.Folder = value;
    else if (option == QLatin1String("--name"))
        r.PictureName = value;
    else if (option == QLatin1String("--format"))
        r.Image.Format = FormatOption(command, value);
    else if (option == QLatin1String("--colors"))
        r.Image.GifColorsBit = value.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0
                                   ? kGifColorsAutomatic
                                   : NumberOption(command, option, value, 3, 9);
    else if (option == QLatin1String("--quality"))
        r.Image.Quality = NumberOption(command, option, value, 1, 100);
    else if (option == QLatin1String("--level"))
        r.Image.CompressLevel = NumberOption(command, option, value, 0, 9);
    else if (option == QLatin1String("--transparent"))
        options.Transparent = NumberOption(command, option, value, 0, 1);
    else if (option == QLatin1String("--optimize"))
        r.Image.OptimizeOptions = OptimizeOption(command, value);
    else if (option == QLatin1String("--html"))
        options.HtmlTemplate = value;
    else if (option == QLatin1String("--html-name"))
        r.PageName = value;
    else if (option == QLatin1String("--attr"))
        options.Attributes << value;
    else if (option == QLatin1String("--js"))
        options.Script = value.toLower();
    else if (option == QLatin1String("--js-name"))
        r.ScriptName = value;
    else if (option == QLatin1String("--alpha"))
        r.Image.Edges.PngAlpha = AlphaOption(command, value);
    else if (option == QLatin1String("--matte"))
        MatteOption(command, value, r.Image);
    else if (option == QLatin1String("--webp-quality")) {
        r.Image.Edges.WebpLossless = false;
        r.Image.Edges.WebpQuality = NumberOption(command, option, value, 1, 100);
    }
    return true;
}

void ResolveExportOptions(const QString& command, TCliExport& options) {
    TExportRequest& r = options.Request;
    if (r.Folder.isEmpty()) throw CliError(command + QStringLiteral(" needs --dir D"));
    if (!options.HtmlTemplate.isEmpty() && !options.Script.isEmpty())
        throw CliError(command + QStringLiteral(": --html and --js exclude each other"));
    const QString folder = GetHtmlTemplatesFolder();
    THtmlLayer* layer = nullptr;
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
    if (layer) ApplyAttributeSettings(command, *layer, options.Attributes);
    const QString problem = ExportNameProblem(r);
    if (!problem.isEmpty()) throw CliError(command + QStringLiteral(": ") + problem);
    // A folder that does not exist yet is made when the files are written.
    if (QFileInfo::exists(r.Folder) && !QFileInfo(r.Folder).isDir())
        throw CliError(r.Folder + QStringLiteral(": not a folder"));
}

void ApplyAttributeSettings(const QString& command, THtmlLayer& layer, const QStringList& settings) {
    for (const QString& setting : settings) {
        const QString refusal = SetAttributeFromSetting(layer.Attributes, setting);
        if (!refusal.isEmpty()) throw CliError(command + QStringLiteral(": ") + refusal);
    }
}

int WriteExport(const QString& command, const std::vector<TEasyButon*>& buttons, bool menu,
                TCliExport& options) {
    for (TEasyButon* button : buttons) {
        if (button->Material(stPasive).isEmpty() || button->Material(stActive).isEmpty())
            throw CliError(command + QStringLiteral(": a button has no material for both stages"));
        if (options.Transparent >= 0) button->SetTransparent(options.Transparent == 1);
    }
    const QString folder = options.Request.Folder;
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        throw CliError(command + QStringLiteral(": can not create the folder ") +
                       QDir::toNativeSeparators(folder));
    if (!options.Force) {
        QStringList existing;
        for (const QString& file : PlannedExportFiles(options.Request, int(buttons.size())))
            if (QFileInfo::exists(file)) existing << QDir::toNativeSeparators(file);
        if (!existing.isEmpty())
            throw CliError(command + QStringLiteral(": would overwrite ") +
                           existing.join(QStringLiteral(", ")) + QStringLiteral(" (--force replaces them)"));
    }
    const TOverwriteQuestion yes = [](const QString&, const QString&) { return orYes; };
    const TExportOutcome outcome =
        menu ? ExportMenu(buttons, options.Request, options.TemplateName, yes)
             : ExportButton(*buttons.front(), options.Request, options.TemplateName, yes);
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
    return failed.isEmpty() ? 0 : 1;
}

} // namespace orvel::cli
