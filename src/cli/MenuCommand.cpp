// "menu": a whole web menu from one template. One button is made per caption
// (with its link and target), each in the template's style as "Apply to all"
// gives it, and the buttons are exported as a menu: images, and a page from a
// menu template or a menu script. "menu --list" describes the menu templates
// the program ships.
#include "CliSupport.h"
#include "ExportOptions.h"
#include "export/LinkField.h"

#include "export/HtmlLayer.h"
#include "packages/CollectionFile.h"
#include "shell/AppFolders.h"
#include "templates/ButtonStyle.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace orvel::cli {

namespace {

// The kind comes from the item's dynamic type: colour, number, string list, or otherwise text. A
// list item also reports the values it allows.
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

// supportFolder is true when the layer names an include folder.
QJsonArray LayersJson(const THtmlLayers& layers) {
    QJsonArray list;
    for (const auto& layer : layers)
        list.append(QJsonObject{{"name", layer->Name},
                                {"file", layer->FileName},
                                {"description", layer->Description},
                                {"sample", layer->SampleIMGName},
                                {"supportFolder", !layer->IncludeDir.isEmpty()},
                                {"targetSubdir", layer->TargetSubdir},
                                {"matte", layer->MatteAttribute},
                                {"attributes", AttributesJson(*layer)}});
    return list;
}

// Prints one indented JSON object to stdout holding the templates folder, the normal and tab page
// templates, and both script templates with their matte and attributes.
int ListTemplates() {
    const QString folder = GetHtmlTemplatesFolder();
    const TTemplateDefinitions definitions = LoadTemplateDefinitions(folder);
    QJsonArray scripts;
    for (const QString& file : {kVerticalScriptTemplate, kHorizontalScriptTemplate}) {
        const auto layer = LoadScriptLayer(folder, file);
        scripts.append(QJsonObject{
            {"file", file}, {"matte", layer->MatteAttribute}, {"attributes", AttributesJson(*layer)}});
    }
    const QJsonObject all{{"folder", folder},
                          {"normal", LayersJson(definitions.Normal)},
                          {"tab", LayersJson(definitions.Tab)},
                          {"scripts", scripts}};
    std::fputs(QJsonDocument(all).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

// One line of a CSV file: fields separated by commas, a field in double
// quotes may hold commas and doubled quotes.
QStringList CsvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Inside quotes, a doubled quote adds one quote and skips the second; a single quote
            // ends the quoted part.
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote outside quotes opens a quoted part even in the middle of a field; the quote
            // characters themselves are dropped.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            // Fields are trimmed, so spaces around commas disappear; for example, the line ` a ,
            // "b,c" ` gives "a" and "b,c".
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is added after the loop, so a line ending in a comma gives an empty last
    // field.
    fields << field.trimmed();
    return fields;
}

struct TMenuItem {
    QString caption, link, target;
};

// Reads the file as UTF-8, drops a leading byte order mark and skips blank lines. Each line gives
// up to three fields, and any missing field is empty.
std::vector<TMenuItem> ReadCaptionsFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw CliError(fileName + QStringLiteral(": can not read the captions file"));
    // A file over 1 MiB (1048576 bytes) is refused before it is read.
    if (file.size() > (qint64(1) << 20))
        throw CliError(fileName + QStringLiteral(": a captions file is at most 1 MiB"));
    std::vector<TMenuItem> items;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Text mode turns CRLF line ends into \n, so splitting at \n alone is enough.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) continue;
        const QStringList fields = CsvFields(line);
        if (fields.size() > 3)
            throw CliError(fileName + QStringLiteral(": a line holds caption, link and target, not more: ") +
                           line);
        // value() returns an empty string for a missing field, so a line of just "Home" has no
        // link and no target.
        items.push_back({fields.value(0), fields.value(1), fields.value(2)});
    }
    return items;
}

// Splits each option at '|' and pairs the parts by position. A link or target option that was not
// given (null) adds none, and shorter lists leave the remaining buttons empty. For example,
// captions "A|B|C" with links "a.html" give the links a.html, empty, empty.
std::vector<TMenuItem> ItemsFromOptions(const QString& captions, const QString& links,
                                        const QString& targets) {
    const QStringList c = captions.split(QLatin1Char('|'));
    const QStringList l = links.isNull() ? QStringList() : links.split(QLatin1Char('|'));
    const QStringList t = targets.isNull() ? QStringList() : targets.split(QLatin1Char('|'));
    if (l.size() > c.size() || t.size() > c.size())
        throw CliError(QStringLiteral("menu: more links or targets than captions"));
    std::vector<TMenuItem> items;
    for (int i = 0; i < c.size(); ++i)
        items.push_back({c[i], l.value(i), t.value(i)});
    return items;
}

// The buttons' captions, links and targets from the options or the captions file.
std::vector<TMenuItem> MenuItems(const TArgs& args) {
    // A null text is an option not given, an empty one an option given empty.
    const auto text = [&args](const char* name) { return args.Value(QLatin1String(name)); };
    const QString captions = text("--captions"), links = text("--links"), targets = text("--targets"),
                  captionsFile = text("--captions-file");
    // Exactly one of --captions and --captions-file must be given; giving both, or neither,
    // throws.
    if (captions.isNull() == captionsFile.isNull())
        throw CliError(QStringLiteral("menu needs --captions \"A|B|C\" or --captions-file FILE.csv"));
    if (!captionsFile.isNull() && (!links.isNull() || !targets.isNull()))
        throw CliError(QStringLiteral("menu: the captions file gives the links and targets"));
    std::vector<TMenuItem> items =
        captionsFile.isNull() ? ItemsFromOptions(captions, links, targets) : ReadCaptionsFile(captionsFile);
    // The menu must have at least 1 and at most 1000 buttons.
    if (items.empty()) throw CliError(QStringLiteral("menu: no captions"));
    if (items.size() > 1000) throw CliError(QStringLiteral("menu: at most 1000 buttons"));
    return items;
}

// A link is kept whole or the user is told, before anything is written.
void CheckLinks(const std::vector<TMenuItem>& items, bool truncateLinks) {
    // Each link's stored byte length is compared with the field size. For example, a 300-byte link
    // in a 255-byte field fails the command, or with --truncate-links only prints a warning to
    // stderr.
    for (size_t k = 0; k < items.size(); ++k) {
        const int bytes = StoredLinkBytes(items[k].link);
        if (bytes <= kLinkFieldBytes) continue;
        const QString what =
            QStringLiteral("menu: the link of button %1 \"%2\" takes %3 bytes; a link keeps %4")
                .arg(k + 1)
                .arg(items[k].caption)
                .arg(bytes)
                .arg(kLinkFieldBytes);
        if (!truncateLinks) throw CliError(what + QStringLiteral(" (--truncate-links cuts it)"));
        std::fprintf(stderr, "orvel-cli: %s: it is cut\n", qPrintable(what));
    }
}

// One button per item in the style of `style`, as "Apply to all" gives it.
void AddMenuButtons(TPackage& collection, TEasyButon& style, const std::vector<TMenuItem>& items) {
    // Each button gets the caption for both stages, the link as StorableLink makes it, and the
    // target. ApplyButtonStyle then gives it the style's look before it is added to the
    // collection.
    for (const TMenuItem& item : items) {
        TEasyButon element;
        element.SetTextPasive(item.caption);
        element.SetTextActive(item.caption);
        element.SetURL(StorableLink(item.link));
        element.SetTargetURL(item.target);
        collection.AddTemplate(ApplyButtonStyle(style, element, true));
    }
}

int RunMenu(const TArgs& args) {
    // --list must be the only option given and takes no files.
    if (args.Has(QStringLiteral("--list"))) {
        if (args.Given.size() > 1 || !args.Positional.isEmpty())
            throw CliError(QStringLiteral("menu --list takes nothing else"));
        return ListTemplates();
    }
    ApplyCodePage(args);
    const QString command = QStringLiteral("menu");
    const QStringList& positional = args.Positional;
    // Options and items are parsed and checked before the package is loaded, so a bad value fails
    // the command before any file is written.
    TCliExport options = ExportOptionsFrom(args);
    if (positional.size() != 2) throw CliError(QStringLiteral("menu needs FILE and INDEX (or --list)"));
    const std::vector<TMenuItem> items = MenuItems(args);
    ResolveExportOptions(command, options);
    // Links are checked before the template is loaded and before anything is written.
    CheckLinks(items, args.Has(QStringLiteral("--truncate-links")));

    CliMessages messages;
    TPackage package;
    TEasyButon& style = LoadTemplate(package, positional[0], positional[1], messages);
    // The new buttons live in a separate package, whose template list provides the pointers that
    // WriteExport takes.
    TPackage collection;
    AddMenuButtons(collection, style, items);
    std::vector<TEasyButon*> buttons;
    for (const auto& button : collection.TemplateList())
        buttons.push_back(button.get());
    // The result is kept rather than returned at once, so the collection is still saved when some
    // images could not be written.
    const int result = WriteExport(command, buttons, true, options);
    // The menu's buttons kept for the designer ("Open buttons collection...").
    if (const QString collectionFile = args.Value(QStringLiteral("--save-collection"));
        !collectionFile.isEmpty()) {
        // CollectionFileName decides the final file name, and that name is the one printed.
        const QString saved = CollectionFileName(collectionFile);
        if (!SaveCollectionFile(collection, saved))
            throw CliError(QStringLiteral("menu: can not save the collection ") + saved);
        std::printf("%s\n", QDir::toNativeSeparators(saved).toLocal8Bit().constData());
    }
    return result;
}

} // namespace

TCommandSpec MenuCommand() {
    TOptionSpecs options = {
        {"--captions", "\"A|B|C\"", "one button per caption"},
        {"--links", "\"a.html|b.html|c.html\"", "each button's link"},
        {"--targets", "\"|_blank|\"", "each button's target"},
        {"--captions-file", "FILE.csv", "caption,link,target per line, in place of the three above"},
        {"--save-collection", "MENU.bcx", "keep the buttons as a collection for the designer"},
        {"--truncate-links", "", "cut a link longer than its 255-byte field (else the command fails)"},
        {"--list", "", "describe the menu templates the program ships, as JSON"},
    };
    // The export options follow the menu's own options, and the code page option comes last.
    for (TOptionSpec& option : ExportOptionSpecs())
        options.push_back(std::move(option));
    options.push_back(CodePageOption());
    return {"menu", "FILE INDEX --dir D",
            "a menu, one button per caption in the template's style, exported as export does", options,
            RunMenu};
}

} // namespace orvel::cli
