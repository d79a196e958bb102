// Free text from a template's attributes lands in a page's text, a tag's
// attribute value, a style sheet or a script string; in each place it must
// stay plain text. Only a declaration marked MARKUP writes it as it stands.
#include "ExportTestSupport.h"
#include "export/HtmlLayer.h"
#include "export/TextContext.h"

using namespace orvel;
using orvel::test::TemplateRun;

namespace {

// Each @ marks a place whose context is expected below, in order of appearance; the cases include
// a comment, unquoted and single-quoted attributes, a tag inside an attribute, and an upper-case
// SCRIPT element closed with a space.
TEST(TextContexts, ThePlaceOfEachDeclarationIsReadFromTheTemplate) {
    const QString page = QStringLiteral(
        "<html><head><title>@</title><style>\n p { content: \"@\"; font-family: @; }\n</style>\n"
        "<script>var a = '@'; if (1 < 2) {}</script></head>\n"
        "<body><!-- @ --><p class=\"@\" title='x @' data-x=@ <#XELID>>@</p>\n"
        "<a href=\"<#MENUID>x\">@</a><SCRIPT type=\"text/javascript\">'@'</SCRIPT ><p>@</p></body></html>");
    // Collects the offset of every @ in the page, left to right.
    std::vector<qsizetype> offsets;
    for (qsizetype at = page.indexOf(QLatin1Char('@')); at >= 0; at = page.indexOf(QLatin1Char('@'), at + 1))
        offsets.push_back(at);
    using C = TTextContext;
    const std::vector<C> expected = {
        C::HtmlText, C::CssText,       C::CssText,       C::ScriptString,
        C::HtmlText, C::HtmlAttribute, C::HtmlAttribute, C::HtmlUnquotedAttribute,
        C::HtmlText, C::HtmlText,      C::ScriptString,  C::HtmlText};
    // Passing false reads the text as an HTML page.
    EXPECT_EQ(TextContextsAt(page, offsets, false), expected);
    // In a script file every place is a script string.
    EXPECT_EQ(TextContextsAt(QStringLiteral("<p>@</p>"), {4}, true), std::vector<C>{C::ScriptString});
}

TEST(TextContexts, EachPlaceGetsItsOwnEscapes) {
    // Text that would close tags, quotes or rules in each context, plus a non-ASCII letter and a
    // character outside the Basic Multilingual Plane.
    const QString hostile = QStringLiteral("a&<b>\"'; }\n</script>é😀");
    // HTML text escapes &, <, > and both quotes, and keeps é and the emoji as they are; attributes
    // use the same escapes.
    EXPECT_EQ(EscapeForContext(hostile, TTextContext::HtmlText),
              QStringLiteral("a&amp;&lt;b&gt;&quot;&#39;; }\n&lt;/script&gt;é😀"));
    EXPECT_EQ(EscapeForContext(hostile, TTextContext::HtmlAttribute),
              EscapeForContext(hostile, TTextContext::HtmlText));
    // Unquoted attribute values also turn the space and > into numeric references.
    EXPECT_EQ(EscapeForContext(QStringLiteral("a b>é"), TTextContext::HtmlUnquotedAttribute),
              QStringLiteral("a&#32;b&#62;é"));
    // CSS uses hex escapes ended by a space, so the semicolon and space in "; " become \3b
    // followed by two spaces.
    EXPECT_EQ(EscapeForContext(QStringLiteral("Fish; }x</style>"), TTextContext::CssText),
              QStringLiteral("Fish\\3b  \\7d x\\3c \\2f style\\3e "));
    EXPECT_EQ(EscapeForContext(QStringLiteral("It's </script> 😀"), TTextContext::ScriptString),
              QStringLiteral("It\\u0027s \\u003c\\u002fscript\\u003e \\ud83d\\ude00"));
}

class TextAttributes : public TemplateRun {};

TEST_F(TextAttributes, HostileTextStaysTextWhereverItLandsUnlessMarkedMarkup) {
    const QString hostile = QStringLiteral("Fish & Chips <Ltd><script>alert(1)</script>'\"");
    const QString templ = QStringLiteral(
        "<style>h1:after { content: \"<#XEL_STRING NAME=\"InCss\" DEFAULT=\"x\">\"; }</style>\n"
        "<p title=\"<#XEL_STRING NAME=\"InAttr\" DEFAULT=\"x\">\">\n<#XEL_STRING NAME=\"InText\" "
        "DEFAULT=\"x\"></p>\n"
        "<script>var s = '<#XEL_STRING NAME=\"InScript\" DEFAULT=\"x\">';</script>\n"
        "<div><#XEL_STRING NAME=\"Raw\" DEFAULT=\"x\" MARKUP></div>");
    // Declarations are parsed line by line, as the template states them.
    TInspectorItemList attributes;
    for (const QString& line : templ.split(QLatin1Char('\n')))
        ParseAttributeDeclarations(line, attributes);
    ASSERT_EQ(attributes.size(), 5u);
    // Raw gets markup, and every other attribute gets the hostile text.
    for (const auto& item : attributes)
        item->SetNewValue(item->Name == QLatin1String("Raw") ? QStringLiteral("<b>bold</b>") : hostile);
    // Run fills the template with these attributes and returns its output lines, with each value
    // escaped for the place where its tag stands.
    const QStringList lines = Run(templ, 1, {}, &attributes);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0],
              QStringLiteral("<style>h1:after { content: \"Fish \\26  Chips \\3c Ltd\\3e \\3c script\\3e "
                             "alert\\28 1\\29 \\3c \\2f script\\3e \\27 \\22 \"; }</style>"));
    const QString asText =
        QStringLiteral("Fish &amp; Chips &lt;Ltd&gt;&lt;script&gt;alert(1)&lt;/script&gt;&#39;&quot;");
    EXPECT_EQ(lines[1], QStringLiteral("<p title=\"") + asText + QStringLiteral("\">"));
    EXPECT_EQ(lines[2], asText + QStringLiteral("</p>"));
    EXPECT_EQ(lines[3],
              QStringLiteral("<script>var s = 'Fish \\u0026 Chips \\u003cLtd\\u003e\\u003cscript\\u003e"
                             "alert\\u00281\\u0029\\u003c\\u002fscript\\u003e\\u0027\\u0022';</script>"));
    EXPECT_EQ(lines[4], QStringLiteral("<div><b>bold</b></div>"));
}

} // namespace
