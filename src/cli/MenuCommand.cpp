// "menu": a menu of buttons made from one template, with their captions and
// links, written as images plus a page (or script) from a menu template, the
// way an export of a collection writes them. "menu --list" describes the menu
// templates the program ships.
#include "CliSupport.h"

#include "export/HTMLFunc.h"
#include "export/HtmlLayer.h"
#include "shell/AppFolders.h"
#include "templates/PictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace orvel::cli {

namespace {

QJsonArray AttributesJson(const THtmlLayer& layer) {
    QJsonArray attributes;
    for (const auto& item : layer.Attributes) {
        QString kind = QStringLiteral("text");
        if (dynamic_cast<const TItemRGBColor*>(item.get()))
            kind = QStringLiteral("color");
        else if (dynamic_cast<const TItemNumber*>(item.get()))
            kind = QStringLiteral("number");
        else if (dynamic_cast<const TItemStringList*>(item.get()))
            kind = QStringLiteral("list");
        QJsonObject attribute{{"name", item->Name}, {"kind", kind}, {"value", item->GetDocumentValue()}};
        if (const auto* list = dynamic_cast<const TItemStringList*>(item.get()))
            attribute[QStringLiteral("values")] = QJsonArray::fromStringList(list->SL);
        attributes.append(attribute);
    }
    return attributes;
}

QJsonArray LayersJson(const THtmlLayers& layers) {
    QJsonArray list;
    for (const auto& layer : layers)
        list.append(QJsonObject{{"name", layer->Name},
                                {"file", layer->FileName},
                                {"description", layer->Description},
                                {"sample", layer->SampleIMGName},
                                {"supportFolder", !layer->IncludeDir.isEmpty()},
                                {"targetSubdir", layer->TargetSubdir},
                                {"attributes", AttributesJson(*layer)}});
    return list;
}

int ListTemplates() {
    const QString folder = GetHtmlTemplatesFolder();
    const TTemplateDefinitions definitions = LoadTemplateDefinitions(folder);
    QJsonArray scripts;
    for (const QString& file : {kVerticalScriptTemplate, kHorizontalScriptTemplate})
        scripts.append(
            QJsonObject{{"file", file}, {"attributes", AttributesJson(*LoadScriptLayer(folder, file))}});
    const QJsonObject all{{"folder", folder},
                          {"normal", LayersJson(definitions.Normal)},
                          {"tab", LayersJson(definitions.Tab)},
                          {"scripts", scripts}};
    std::fputs(QJsonDocument(all).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

TPictureFormat FormatOption(const QString& value) {
    const QStringList names = {QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("jpg"),
                               QStringLiteral("bmp")};
    const int index = int(names.indexOf(value.toLower()));
    if (index < 0) throw CliError(QStringLiteral("menu: --format is gif, png, jpg or bmp"));
    return TPictureFormat(index);
}

// A file name of the output folder: no folders, no "..".
QString PlainName(const QString& option, const QString& value) {
    if (value.isEmpty() || value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\')) ||
        value == QLatin1String(".."))
        throw CliError(QStringLiteral("menu: %1 must be a plain file name").arg(option));
    return value;
}

} // namespace

int RunMenu(const QStringList& args) {
    if (args.size() == 1 && args.first() == QLatin1String("--list")) return ListTemplates();

    QStringList positional, buttons, settings;
    QString outDir, templateFile, script, name = QStringLiteral("menubutton"), page;
    TPictureFormat format = pfrGIF;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QLatin1String("--")) && arg != QLatin1String("-o")) {
            positional << arg;
            continue;
        }
        if (i + 1 >= args.size()) throw CliError(QStringLiteral("menu: %1 needs a value").arg(arg));
        const QString value = args[++i];
        if (arg == QLatin1String("-o") || arg == QLatin1String("--dir"))
            outDir = value;
        else if (arg == QLatin1String("--template"))
            templateFile = value;
        else if (arg == QLatin1String("--script"))
            script = value;
        else if (arg == QLatin1String("--button"))
            buttons << value;
        else if (arg == QLatin1String("--set"))
            settings << value;
        else if (arg == QLatin1String("--name"))
            name = PlainName(arg, value);
        else if (arg == QLatin1String("--page"))
            page = PlainName(arg, value);
        else if (arg == QLatin1String("--format"))
            format = FormatOption(value);
        else
            throw CliError(QStringLiteral("menu: unknown option ") + arg);
    }
    if (positional.size() != 2) throw CliError(QStringLiteral("menu needs FILE and INDEX (or --list)"));
    if (outDir.isEmpty()) throw CliError(QStringLiteral("menu needs -o DIR"));
    if (templateFile.isEmpty() == script.isEmpty())
        throw CliError(QStringLiteral("menu needs --template FILE or --script v|h"));
    if (buttons.isEmpty()) buttons << QStringLiteral("Home|index.html|");

    // The chosen template with its declared attributes, as the chooser holds them.
    const QString folder = GetHtmlTemplatesFolder();
    TTemplateDefinitions definitions = LoadTemplateDefinitions(folder);
    std::unique_ptr<THtmlLayer> scriptLayer;
    THtmlLayer* layer = nullptr;
    if (!script.isEmpty()) {
        if (script != QLatin1String("v") && script != QLatin1String("h"))
            throw CliError(QStringLiteral("menu: --script is v or h"));
        scriptLayer = LoadScriptLayer(folder, script == QLatin1String("v") ? kVerticalScriptTemplate
                                                                           : kHorizontalScriptTemplate);
        layer = scriptLayer.get();
    } else {
        for (THtmlLayers* layers : {&definitions.Normal, &definitions.Tab})
            for (const auto& candidate : *layers)
                if (!layer && candidate->FileName.compare(templateFile, Qt::CaseInsensitive) == 0)
                    layer = candidate.get();
        if (!layer)
            throw CliError(
                QStringLiteral("menu: no template %1 in %2/TemplateDef.ini").arg(templateFile, folder));
    }
    for (const QString& setting : settings) {
        const int eq = int(setting.indexOf(QLatin1Char('=')));
        if (eq <= 0) throw CliError(QStringLiteral("menu: --set takes NAME=VALUE"));
        bool found = false;
        for (const auto& item : layer->Attributes)
            if (item->Name.compare(setting.left(eq), Qt::CaseInsensitive) == 0) {
                item->SetNewValue(setting.mid(eq + 1));
                found = true;
            }
        if (!found) throw CliError(QStringLiteral("menu: the template has no attribute ") + setting.left(eq));
    }

    CliMessages messages;
    TPackage package;
    TEasyButon& button = LoadTemplate(package, positional[0], positional[1], messages);
    if (!QDir().mkpath(outDir)) throw CliError(outDir + QStringLiteral(": can not create folder"));

    // Each button: its caption on both stages, its link and target.
    TURLAtributes links;
    QStringList written;
    for (int k = 1; k <= buttons.size(); ++k) {
        const QStringList parts = buttons[k - 1].split(QLatin1Char('|'));
        const QString caption = parts.value(0);
        links.push_back({parts.value(1), parts.value(2), caption});
        button.SetTextPasive(caption);
        button.SetTextActive(caption);
        for (TStage stage : {stPasive, stActive}) {
            Bitmap image(button.Width(), button.Height());
            button.DrawMeAt(0, 0, image, stage);
            if (image.isEmpty())
                throw CliError(QStringLiteral("menu: template %1 has no material").arg(positional[1]));
            const QString stem =
                QDir(outDir).filePath((stage == stPasive ? QStringLiteral("p_") : QStringLiteral("a_")) +
                                      name + QString::number(k));
            QString result, error;
            if (!SaveBitmapAs(image, stem, format, result, clWhite, false, 8, 7, 90, &error))
                throw CliError(stem + QStringLiteral(": ") + error);
            written << result;
        }
    }

    const bool isScript = !script.isEmpty();
    if (page.isEmpty()) page = isScript ? QStringLiteral("mainmenu") : QStringLiteral("Sample");
    const QString outFile =
        QDir(outDir).filePath(page + (isScript ? QStringLiteral(".js") : QStringLiteral(".html")));
    const int count = 2 * int(buttons.size());
    if (!ProcessHtmlTemplate(outFile, QStringLiteral("p_") + name, QStringLiteral("a_") + name,
                             PictureFormatExtension(format), count, TemplatePath(folder, layer->FileName),
                             &layer->Attributes, layer->IncludeDir, layer->TargetSubdir, links,
                             isScript ? page : QStringLiteral("m01_")))
        throw CliError(outFile + QStringLiteral(": can not write the page"));
    written << outFile;
    for (const QString& file : written)
        std::printf("%s\n", QDir::toNativeSeparators(file).toLocal8Bit().constData());
    return 0;
}

} // namespace orvel::cli
