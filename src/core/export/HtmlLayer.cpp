/*
 * Reads attribute declarations out of menu templates and builds the list of templates described by
 * TemplateDef.ini. LoadTemplateDefinitions walks the NORMAL and TAB sections and makes one
 * THtmlLayer for each numbered entry. Each layer reads its template through
 * LoadAtributesToInspector, which hands every line to ParseAttributeDeclarations. Each declaration
 * found becomes an inspector item named by its NAME value and set to its DEFAULT;
 * ReplaceAttributeDeclaration later finds the same names again when a page is written. MatteColor
 * looks up the colour attribute named by the layer's MATTE entry.
 */
#include "HtmlLayer.h"

#include "HTMLFunc.h"
#include "shell/IniFile.h"

#include <QDir>
#include <QRegularExpression>

namespace orvel {

namespace {

enum class TDeclarationKind { Color, Number, List, Text };

struct TDeclarationKeyword {
    const char* keyword;
    TDeclarationKind kind;
};

// The order in which a line is searched, and so the order of attributes within a line.
constexpr TDeclarationKeyword kKeywords[] = {
    {"<#XEL_RGB", TDeclarationKind::Color},
    {"<#XEL_NUM", TDeclarationKind::Number},
    {"<#XEL_LIST", TDeclarationKind::List},
    {"<#XEL_STRING", TDeclarationKind::Text},
};

// The double-quoted value that `opener` (ending in a quote) starts in `text`
// at or after `from`: its start, and the value. False when either is missing.
bool QuotedValue(const QString& text, const QString& opener, qsizetype from, qsizetype& start,
                 QString& value) {
    // The opener is matched with exact case. With the opener 'NAME="' and the text ' NAME="bg"
    // DEFAULT="0"', the value is "bg" and start points just after the opener.
    const qsizetype at = text.indexOf(opener, from);
    if (at < 0) return false;
    start = at + opener.size();
    const qsizetype close = text.indexOf(QLatin1Char('"'), start);
    if (close < 0) return false;
    value = text.mid(start, close - start);
    return true;
}

std::unique_ptr<TInspectoredItems> MakeItem(TDeclarationKind kind, const QStringList& entries) {
    switch (kind) {
    case TDeclarationKind::Color:
        return std::make_unique<TItemRGBColor>();
    case TDeclarationKind::Number: {
        auto number = std::make_unique<TItemNumber>();
        number->AllowSeeker = false;
        number->MinValue = 0;
        number->MaxValue = 0;
        number->MaxDesetinychMist = -1;
        return number;
    }
    case TDeclarationKind::List: {
        auto list = std::make_unique<TItemStringList>();
        // A list can only be set to one of its entries, which come from the VALUES text.
        list->AllowManualEdit = false;
        list->SL = entries;
        return list;
    }
    case TDeclarationKind::Text:
        return std::make_unique<TItemString>();
    }
    // Reached only for a kind outside the four handled above.
    return nullptr;
}

// True when the declaration's tag (from `from` up to its ">") holds the word
// MARKUP outside its quoted values.
bool DeclaresMarkup(const QString& rest, qsizetype from) {
    // Quoted values are dropped, and each quote becomes a space. Scanning stops at the first ">"
    // outside quotes, and the word MARKUP must stand alone and in capitals. 'DEFAULT="MARKUP"
    // MARKUP>' counts, while 'DEFAULT="MARKUP">' does not.
    QString bare;
    bool quoted = false;
    for (qsizetype i = from; i < rest.size(); ++i) {
        const QChar c = rest[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            bare += QLatin1Char(' ');
        } else if (!quoted && c == QLatin1Char('>')) {
            break;
        } else if (!quoted) {
            bare += c;
        }
    }
    return bare.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
        .contains(QLatin1String("MARKUP"));
}

} // namespace

// Entries are runs of characters above the space other than ";". White space separates entries as
// well, and a doubled ";" gives an empty entry. "a; b;c;" gives a, b, c and an empty entry for the
// final ";", "a;;b" gives a, an empty entry and b, and empty text gives none.
QStringList SplitDelimitedText(const QString& text) {
    QStringList entries;
    const auto blank = [&text](qsizetype i) { return i < text.size() && text[i].unicode() <= ' '; };
    qsizetype p = 0;
    while (blank(p))
        ++p;
    while (p < text.size()) {
        const qsizetype start = p;
        while (p < text.size() && text[p].unicode() > ' ' && text[p] != QLatin1Char(';'))
            ++p;
        entries << text.mid(start, p - start);
        while (blank(p))
            ++p;
        if (p < text.size() && text[p] == QLatin1Char(';')) {
            if (p + 1 == text.size()) entries << QString();
            do {
                ++p;
            } while (blank(p));
        }
    }
    return entries;
}

void ParseAttributeDeclarations(const QString& line, TInspectorItemList& attributes) {
    // Each keyword is looked for once, at its first occurrence, so a line yields at most one
    // attribute of each kind, in the order of kKeywords.
    for (const TDeclarationKeyword& keyword : kKeywords) {
        const QString key = QLatin1String(keyword.keyword);
        const qsizetype at = line.indexOf(key);
        if (at < 0) continue;
        const QString rest = line.mid(at + key.size());

        qsizetype nameStart = 0, defaultStart = 0, valuesStart = 0;
        QString name, defaultValue, values;
        // NAME, then DEFAULT after it, then (for a list) VALUES after that.
        if (!QuotedValue(rest, QStringLiteral("NAME=\""), 0, nameStart, name)) continue;
        if (!QuotedValue(rest, QStringLiteral("DEFAULT=\""), nameStart, defaultStart, defaultValue)) continue;
        QStringList entries;
        if (keyword.kind == TDeclarationKind::List &&
            QuotedValue(rest, QStringLiteral("VALUES=\""), defaultStart, valuesStart, values))
            entries = SplitDelimitedText(values);

        std::unique_ptr<TInspectoredItems> item = MakeItem(keyword.kind, entries);
        item->Name = name;
        if (auto* text = dynamic_cast<TItemString*>(item.get())) text->AllowMarkup = DeclaresMarkup(rest, 0);
        // The reference outlives the move into the list, so the default can be set on the item
        // once it has been added.
        TInspectoredItems& added = *item;
        attributes.push_back(std::move(item));
        // A list only ever holds one of its entries: a default that is none of
        // them gives the first entry.
        if (keyword.kind == TDeclarationKind::List && !entries.isEmpty() && !entries.contains(defaultValue))
            defaultValue = entries.first();
        added.SetNewValue(defaultValue);
    }
}

void THtmlLayer::LoadAtributesToInspector(const QString& FileName) {
    QStringList lines;
    // An unreadable file adds nothing. The declarations found are appended to any attributes the
    // layer already holds.
    if (!ReadTemplateLines(FileName, lines)) return;
    for (const QString& line : lines)
        ParseAttributeDeclarations(line, Attributes);
}

QString TemplatePath(const QString& templatesFolder, const QString& fileName) {
    // Backslashes become slashes, so "menus\a.htm" gives the templates folder + "/menus/a.htm".
    QString relative = fileName;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return templatesFolder + QLatin1Char('/') + relative;
}

TTemplateDefinitions LoadTemplateDefinitions(const QString& templatesFolder) {
    TTemplateDefinitions definitions;
    // Up to 1200 keys are asked for: the file is read once.
    const TIniSnapshot ini(TIniFile(QDir(templatesFolder).filePath(QStringLiteral("TemplateDef.ini"))));
    const struct {
        const char* section;
        THtmlLayerType type;
        THtmlLayers* layers;
    } sections[] = {{"NORMAL", hltNormal, &definitions.Normal}, {"TAB", hltTab, &definitions.Tab}};

    for (const auto& section : sections) {
        const QString name = QLatin1String(section.section);
        // The keys File1 to File100 are all read and gaps are skipped. An entry needs both a file
        // and a name.
        for (int n = 1; n <= 100; ++n) {
            const auto read = [&](const char* key) {
                return ini.ReadString(name, QLatin1String(key) + QString::number(n), QString());
            };
            const QString file = read("File");
            const QString caption = read("Name");
            if (file.isEmpty() || caption.isEmpty()) continue;
            // Template files and samples are read from the templates folder only.
            if (!IsSafeRelativeFolder(file)) continue;

            auto layer = std::make_unique<THtmlLayer>();
            layer->FileName = file;
            layer->Name = caption;
            layer->Description = read("Desc");
            const QString sample = read("Img");
            // A sample name that could leave the templates folder is dropped; an empty one counts
            // as safe and stays empty.
            if (IsSafeRelativeFolder(sample)) layer->SampleIMGName = sample;
            layer->HTMLLayerType = section.type;
            layer->LoadAtributesToInspector(TemplatePath(templatesFolder, file));

            // Support files never come from, or go to, a place outside the two folders.
            const QString sourceDir = read("SOURCEDIR");
            const QString targetSubdir = read("TARGETSUBDIR");
            // Empty folders count as safe. When either folder is unsafe, both the source folder
            // and the target subfolder are dropped, so no support files are copied.
            const bool safe = IsSafeRelativeFolder(sourceDir) && IsSafeRelativeFolder(targetSubdir);
            if (!sourceDir.isEmpty() && safe) layer->IncludeDir = TemplatePath(templatesFolder, sourceDir);
            layer->TargetSubdir = safe ? targetSubdir : QString();
            layer->MatteAttribute = read("MATTE");
            section.layers->push_back(std::move(layer));
        }
    }
    return definitions;
}

std::unique_ptr<THtmlLayer> LoadScriptLayer(const QString& templatesFolder, const QString& fileName) {
    auto layer = std::make_unique<THtmlLayer>();
    layer->FileName = fileName;
    layer->LoadAtributesToInspector(TemplatePath(templatesFolder, fileName));
    const TIniFile ini(QDir(templatesFolder).filePath(QStringLiteral("TemplateDef.ini")));
    // A script's matte entry sits in the SCRIPT section under the script's own file name. Such a
    // layer gets no name, description or support folders.
    layer->MatteAttribute = ini.ReadString(QStringLiteral("SCRIPT"), fileName, QString());
    return layer;
}

TColor THtmlLayer::MatteColor() const {
    // Gives -1 when no matte attribute is named, when no colour attribute has that name, or when
    // its value is negative. The first attribute with the name decides.
    if (MatteAttribute.isEmpty()) return -1;
    for (const auto& item : Attributes)
        if (item->Name == MatteAttribute)
            if (const auto* colour = dynamic_cast<const TItemRGBColor*>(item.get()))
                return colour->Value < 0 ? -1 : ColorBits(colour->Value);
    return -1;
}

} // namespace orvel
