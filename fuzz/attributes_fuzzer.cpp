// The attribute declarations of a menu template (<#XEL_RGB, <#XEL_NUM,
// <#XEL_LIST, <#XEL_STRING with NAME, DEFAULT and VALUES) and the values a
// user then types into the inspector rows they become, or gives on the
// command line (--attr NAME=VALUE, checked before it is taken), and how a
// text is escaped for each place in a page. The input is the template text,
// then after each NUL byte the value typed into the next row.
#include "FuzzInspectorHost.h"
#include "FuzzSupport.h"
#include "export/AttributeValues.h"
#include "export/HtmlLayer.h"
#include "export/TextContext.h"

using namespace orvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    return 0;
}

namespace {

// A value given as NAME=VALUE is taken exactly when it fits (for a name only
// this item has), a refusal is one line, and a refused value changes nothing.
void CheckSetting(const TInspectorItemList& attributes, TInspectoredItems& item, const QString& value) {
    if (item.Name.isEmpty() || item.Name.contains(QLatin1Char('='))) return;
    int sameName = 0;
    for (const auto& other : attributes)
        if (other->Name.compare(item.Name, Qt::CaseInsensitive) == 0) ++sameName;
    const QString before = item.GetDocumentValue();
    const bool fits = AttributeValueFits(item, value);
    const QString refusal = SetAttributeFromSetting(attributes, item.Name + QLatin1Char('=') + value);
    if (refusal.contains(QLatin1Char('\n')) || refusal.contains(QLatin1Char('\r')))
        fuzz::Fail("a refusal of more than one line");
    if (!refusal.isEmpty() && item.GetDocumentValue() != before)
        fuzz::Fail("a refused value changed the item");
    if (sameName == 1 && refusal.isEmpty() != fits)
        fuzz::Fail("a setting taken or refused against the check");
}

// Whatever the text, an escaped one cannot end the place it stands in.
void CheckEscapes(const QString& text) {
    const QString html = EscapeForContext(text, TTextContext::HtmlText);
    for (const char c : {'<', '>', '"', '\''})
        if (html.contains(QLatin1Char(c))) fuzz::Fail("markup characters left in page text");
    const QString unquoted = EscapeForContext(text, TTextContext::HtmlUnquotedAttribute);
    for (const char c : {' ', '>', '"', '\'', '=', '\t', '\n'})
        if (unquoted.contains(QLatin1Char(c))) fuzz::Fail("an unquoted attribute value can end");
    const QString css = EscapeForContext(text, TTextContext::CssText);
    for (const char c : {';', '}', '{', '<', '"', '\'', '\n'})
        if (css.contains(QLatin1Char(c))) fuzz::Fail("a style sheet text can end");
    const QString script = EscapeForContext(text, TTextContext::ScriptString);
    for (const char c : {'<', '"', '\'', '\n', '\r', '/'})
        if (script.contains(QLatin1Char(c))) fuzz::Fail("a script string can end");
    if (script.contains(QChar(0x2028)) || script.contains(QChar(0x2029)))
        fuzz::Fail("a line separator in a script string");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> parts = fuzz::SplitInput(data, size, 17);
    TInspectorItemList attributes;
    for (const QString& line : QString::fromUtf8(parts[0]).split(QLatin1Char('\n'))) {
        const size_t before = attributes.size();
        ParseAttributeDeclarations(line, attributes);
        if (attributes.size() > before + 4) fuzz::Fail("more than one declaration of a kind on a line");
        SplitDelimitedText(line);
    }
    const QString templateText = QString::fromUtf8(parts[0]);
    TextContextsAt(templateText, {templateText.size(), 0, templateText.size() / 2, templateText.size() + 5},
                   false);
    fuzz::FuzzInspectorHost host;
    for (size_t i = 0; i < attributes.size(); ++i) {
        TInspectoredItems& item = *attributes[i];
        item.OwnerInspector = &host;
        const QString typed =
            qsizetype(i) + 1 < parts.size() ? QString::fromUtf8(parts[qsizetype(i) + 1]) : QString();
        CheckSetting(attributes, item, typed);
        CheckEscapes(typed);
        if (qsizetype(i) + 1 < parts.size()) item.SetValueAsString(typed);
        item.GetPresentValue();
        item.GetDocumentValue();
        item.ValueAsString();
        item.OwnerInspector = nullptr;
    }
    return 0;
}
