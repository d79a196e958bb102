/*
 * Tests that fill HTML and script templates through ProcessHtmlTemplate and check the bytes it
 * writes, plus the helpers it uses for anchors, link targets, colours and attribute tags. Most
 * cases use the TemplateRun fixture. Its SetUp points ORVEL_APP_DIR at a temporary folder and sets
 * an example product address, and TearDown resets both. Run then writes the template as 8-bit
 * text, fills it with Count set to twice the buttons and the p_/a_menubutton prefixes, and splits
 * the result on CR LF. The other cases build a TMenuPageRequest themselves or call the helpers
 * directly.
 */
#include "ExportTestSupport.h"
#include "export/HtmlLayer.h"

using namespace orvel;
using orvel::test::PageRequest;
using orvel::test::ReadAll;
using orvel::test::TemplateRun;
using orvel::test::WithLinks;
using orvel::test::WriteAll;

namespace {

// Joins with a bare LF, so every expected CR LF in the output shows that the engine rewrites line
// ends itself.
QString Lines(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* line : lines)
        list << QString::fromUtf8(line);
    return list.join(QLatin1Char('\n'));
}

} // namespace

TEST_F(TemplateRun, PageWithoutCopyBlockFillsItsTagsAndDropsPerCopyLines) {
    // Replaces the example.org address set by SetUp, because the credit line is dropped for
    // example names.
    AppSettings().ProductAddress = QStringLiteral("https://orvel-software.net/");
    const QStringList page =
        Run(Lines({
                "<html><!-- <#JSFILENAME> -->",
                "<p>[<#TAG_HOWTOENABLESCRIPTS1_CZ>|<#tag_howtoenablescripts2_cz>]</p>",
                "<p><#ORVELPROMOTE><a href=\"<#TAG_PRUDUCT_ADDRESS>\">Orvel</a><#SP2INFO></p>",
                "<img src=\"<#PASIVESHARENAME>\">",
                "<i><#UNIQUESEQ></i> <#STOPCOPY>",
                "<div id=\"<#MENUID>box\"></div>",
                "</html>",
            }),
            3);
    // The expected page has lost the lines holding JSFILENAME-free per-copy tags (PASIVESHARENAME,
    // UNIQUESEQ), while MENUID, JSFILENAME and the credit tags stay filled outside a copy block.
    ASSERT_TRUE(written);
    const QStringList expected = {
        "<html><!-- Sample.html -->",
        "<p>[ | ]</p>",
        "<p>Created with using <a href=\"https://orvel-software.net/\">Orvel</a><br></p>",
        "<div id=\"m01_box\"></div>",
        "</html>",
    };
    // Both script hints become a single space each outside the Czech region, and ORVELPROMOTE
    // gives the English credit text.
    EXPECT_EQ(page, expected);
    // 8-bit text, CR LF after every line including the last, no byte-order mark.
    EXPECT_TRUE(bytes.startsWith("<html>"));
    EXPECT_TRUE(bytes.endsWith("</html>\r\n"));
    // Five CR LF pairs and five LF bytes in all means no bare LF is left from the template's LF
    // line ends.
    EXPECT_EQ(bytes.count("\r\n"), 5);
    EXPECT_EQ(bytes.count("\n"), 5);
}

// The credit line links to the product's site; without an address of the real
// web (none configured, or a name kept for examples) the whole line is left out.
TEST_F(TemplateRun, CreditLineOnlyForARealAddress) {
    // An address is kept only with http or https and a host that is not an example, test or
    // localhost name; an empty address or another scheme drops the line.
    const struct {
        const char* address;
        bool shown;
    } cases[] = {
        {"https://orvel-software.net/", true}, {"http://www.orvel.cz/menus", true},
        {"https://orvel.example.org/", false}, {"https://example.com", false},
        {"http://site.test/", false},          {"https://localhost/", false},
        {"ftp://orvel-software.net/", false},  {"", false},
        {"javascript:alert(1)//x.net", false},
    };
    // The same fixture is reused for every case, so each Run overwrites Sample.html before it is
    // read.
    for (const auto& c : cases) {
        AppSettings().ProductAddress = QString::fromUtf8(c.address);
        const QStringList page =
            Run(QStringLiteral(
                    "<p>a</p>\n<p>Made with <a href=\"<#tag_pruduct_address>\">Orvel</a></p>\n<p>b</p>"),
                1);
        // Three template lines: when the address is refused, only the middle line, which carries
        // the tag, goes.
        EXPECT_EQ(page.size(), c.shown ? 3 : 2) << c.address;
        if (c.shown) {
            EXPECT_TRUE(page[1].contains(QString::fromUtf8(c.address))) << c.address;
        }
    }
}

TEST_F(TemplateRun, CzechRegionDropsTheScriptHintsAndKeepsCzechLettersIntact) {
    // Writes ovcfg.ini into the application folder that SetUp pointed ORVEL_APP_DIR at, so the
    // region is read from there.
    SetRegion("cz");
    const QString text = QStringLiteral(
        "<p>[<#TAG_HOWTOENABLESCRIPTS1_CZ>|<#TAG_HOWTOENABLESCRIPTS2_CZ>] <#ORVELPROMOTE></p>");
    // In the Czech region both hints are empty (no spaces, unlike the default "[ | ]"), and the
    // promotion text keeps its trailing space.
    EXPECT_EQ(Run(text, 1), QStringList{QStringLiteral("<p>[|] Vytvo&#345;eno s pomocí </p>")});
    // The code page has no "ř": a page gets a character reference; a script stays ASCII.
    EXPECT_TRUE(bytes.contains("pomoc\xED "));
    // The .js output name makes the same text come out as JavaScript escapes rather than character
    // references.
    EXPECT_EQ(Run(QStringLiteral("var s = '<#ORVELPROMOTE>';"), 1, {}, nullptr, QStringLiteral("menu.js")),
              QStringList{QStringLiteral("var s = 'Vytvo\\u0159eno s pomoc\\u00ed ';")});
}

// Three buttons give Count 6. With two UNIQUESEQ tags per copy, 6 numbers cover 3 copies, and
// SHARESEQ counts the copies 1, 2, 3.
TEST_F(TemplateRun, TwoUniqueTagsGiveOneCopyPerButton) {
    const QStringList page = Run(Lines({
                                     "<ul>",
                                     "<#STARTCOPY> (start line is left out)",
                                     "<li id=\"<#MENUID>a<#UNIQUESEQ>\" n=\"<#SHARESEQ>\">",
                                     "<img id=\"<#MENUID>i<#UNIQUESEQ>\" src=\"<#PASIVESHARENAME>\" "
                                     "data-over=\"<#activesharename>\"></li>",
                                     "<#STOPCOPY>",
                                     "</ul>",
                                 }),
                                 3);
    // Line one of each copy takes the odd numbers and line two the even ones. The share names use
    // SHARESEQ's copy number, and the lowercase activesharename tag is filled as well.
    const QStringList expected = {
        "<ul>",
        "<li id=\"m01_a1\" n=\"1\">",
        "<img id=\"m01_i2\" src=\"p_menubutton1.gif\" data-over=\"a_menubutton1.gif\"></li>",
        "<li id=\"m01_a3\" n=\"2\">",
        "<img id=\"m01_i4\" src=\"p_menubutton2.gif\" data-over=\"a_menubutton2.gif\"></li>",
        "<li id=\"m01_a5\" n=\"3\">",
        "<img id=\"m01_i6\" src=\"p_menubutton3.gif\" data-over=\"a_menubutton3.gif\"></li>",
        "</ul>",
    };
    EXPECT_EQ(page, expected);
}

// Count is 2 x buttons, so 3 buttons give Count 6; the case comments show how many copies each
// number of UNIQUESEQ tags allows.
TEST_F(TemplateRun, CopyLimitFollowsTheUniqueTagsOfTheBlock) {
    const struct {
        const char* block;
        int buttons;
        int copies;
    } cases[] = {
        {"<#SHARESEQ>", 3, 6},                          // none: Count copies
        {"<#SHARESEQ>:<#UNIQUESEQ>", 3, 5},             // one: (Count - 1) / 1
        {"<#SHARESEQ>:<#UNIQUESEQ><#UNIQUESEQ>", 3, 3}, // two: one per button
        {"<#SHARESEQ>:<#UNIQUESEQ><#UNIQUESEQ><#UNIQUESEQ>", 3, 2},
        {"<#SHARESEQ>:<#UNIQUESEQ><#UNIQUESEQ>", 1, 1},
    };
    // Each copy is one line, so the page length is the number of copies.
    for (const auto& c : cases) {
        const QStringList page =
            Run(QStringLiteral("<#STARTCOPY>\n%1\n<#STOPCOPY>").arg(QString::fromUtf8(c.block)), c.buttons);
        EXPECT_EQ(page.size(), c.copies) << c.block << " with " << c.buttons << " buttons";
        if (!page.isEmpty()) {
            // The text before the colon is SHARESEQ, which counts copies from 1, so the last copy
            // must carry the copy count.
            EXPECT_EQ(page.last().section(QLatin1Char(':'), 0, 0), QString::number(c.copies)) << c.block;
        }
    }
}

TEST_F(TemplateRun, EmptyCopyBlockAndMissingStopLine) {
    // An empty block gives no lines, and the start and stop lines themselves are dropped.
    EXPECT_EQ(Run(QStringLiteral("a\n<#STARTCOPY>\n<#STOPCOPY>\nb"), 2), (QStringList{"a", "b"}));
    // Without a stop line the block runs to the end, and the lines after the
    // start line are read once more as ordinary lines.
    EXPECT_EQ(Run(QStringLiteral("<#STARTCOPY>\n<b><#UNIQUESEQ><#UNIQUESEQ></b>\nplain"), 1),
              (QStringList{"<b>12</b>", "plain", "", "plain"}));
}

TEST_F(TemplateRun, LinksFillAnchorsInOrderAndOnlyWhereTheTableHasAnAddress) {
    // Addresses are trimmed before use. The second entry is only whitespace, so its target and
    // caption are not used either.
    const TURLAtributes links = {
        {QStringLiteral(" home.html "), QStringLiteral("main"), QStringLiteral("Home")},
        {QStringLiteral(" \t"), QStringLiteral("_blank"), QStringLiteral("Blank")},
    };
    const QStringList page = Run(Lines({
                                     "<#STARTCOPY>",
                                     "<A <#XELID> class=\"m\"><#UNIQUESEQ><#UNIQUESEQ></A>",
                                     "<#STOPCOPY>",
                                 }),
                                 3, links);
    // Three buttons but two table entries; each copy takes the entry of its own index.
    const QStringList expected = {
        "<A TARGET=\"main\" HREF=\"home.html\"  class=\"m\">12</A>", // TARGET, then HREF, then the rest
        "<A  class=\"m\">34</A>",                                    // blank address: nothing set
        "<A  class=\"m\">56</A>", // beyond the table: marker removed all the same
    };
    EXPECT_EQ(page, expected);
}

// SetAnchorAttribute works on the anchor tag that holds the XELID marker: it replaces a quoted
// value, adds the attribute right after the tag name, and leaves the text unchanged when there is
// no anchor, no closing bracket or only an unquoted value.
TEST(AnchorAttributes, ExistingValuesAreReplacedAndNestedMarkersAllowed) {
    const struct {
        const char* text;
        const char* attribute;
        const char* value;
        const char* expected;
    } cases[] = {
        {"<a href=\"#\" <#XELID>>x</a>", "HREF", "a.html", "<a href=\"a.html\" <#XELID>>x</a>"},
        {"<A <#xelid>>x</A>", "HREF", "a.html", "<A HREF=\"a.html\" <#xelid>>x</A>"},
        {"<b>before</b><A class=\"z\" <#XELID>>", "TARGET", "_top",
         "<b>before</b><A TARGET=\"_top\" class=\"z\" <#XELID>>"},
        // a name inside another attribute's value is not the attribute
        {"<A HREF=\"p.php?target=1\" <#XELID>>", "TARGET", "f",
         "<A TARGET=\"f\" HREF=\"p.php?target=1\" <#XELID>>"},
        {"<A HREF=x <#XELID>>", "HREF", "y", "<A HREF=x <#XELID>>"}, // no quoted value: left alone
        {"<#XELID> no anchor", "HREF", "y", "<#XELID> no anchor"},
        {"<A <#XELID>", "HREF", "y", "<A <#XELID>"}, // unterminated tag
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetAnchorAttribute(QString::fromUtf8(c.text), QString::fromUtf8(c.attribute),
                                     QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.expected))
            << c.text;
}

TEST(AnchorAttributes, NothingTypedAsALinkCanLeaveTheTag) {
    // The address holds quotes, spaces, angle brackets, a backslash and a newline; the target
    // holds a quote.
    const TUrlAtribute hostile{QStringLiteral("x\" onmouseover='alert(1)' <b>\\\n"),
                               QStringLiteral("_blank\" onclick=\"evil()"), QString()};
    const QString copy = SetLinkAttributes(QStringLiteral("<a <#XELID>>go</a>"), &hostile);
    // The address is percent-encoded and its newline is dropped. The target fails
    // IsValidLinkTarget, so no TARGET is written, and the marker leaves a space before the
    // bracket.
    EXPECT_EQ(copy, QStringLiteral("<a HREF=\"x%22%20onmouseover=%27alert(1)%27%20%3Cb%3E%5C\" >go</a>"));

    const struct {
        const char* target;
        bool kept;
    } targets[] = {{"_blank", true},    {"main-frame_2", true}, {"", false},
                   {"my frame", false}, {"a\"b", false},        {"ž", false}};
    // Only ASCII letters, digits, hyphen and underscore pass; empty, space, quote and non-ASCII
    // letters fail.
    for (const auto& t : targets)
        EXPECT_EQ(IsValidLinkTarget(QString::fromUtf8(t.target)), t.kept) << t.target;
    // Only characters that need it are encoded: the space becomes %20, while an existing %20, the
    // query and the fragment are kept.
    EXPECT_EQ(EncodeLinkAddress(QStringLiteral("https://example.org/a b?q=1&r=%20#top")),
              QStringLiteral("https://example.org/a%20b?q=1&r=%20#top"));
}

// The button whose link names the page being written is marked as the current page.
TEST_F(TemplateRun, CurrentPageMarksTheButtonLinkingToThePage) {
    // Only the second link names this page once trimmed and stripped of "./", query and fragment.
    // A different letter case or a file in another folder does not count, and an empty address
    // never matches.
    const TURLAtributes links = {{QStringLiteral("index.html"), {}, {}},
                                 {QStringLiteral(" ./Sample.html?x=1#top "), {}, {}},
                                 {QStringLiteral("sample.html"), {}, {}},
                                 {QStringLiteral("shop/Sample.html"), {}, {}},
                                 {QString(), {}, {}}};
    const QStringList page = Run(Lines({
                                     "<p><#CURRENTPAGE></p>",
                                     "<#STARTCOPY>",
                                     "<a <#XELID> <#CURRENTPAGE>><#UNIQUESEQ><#UNIQUESEQ></a>",
                                     "<#STOPCOPY>",
                                 }),
                                 5, links);
    // Five buttons with two UNIQUESEQ tags each give five copies. The first template line, holding
    // a per-copy tag outside the block, is dropped, so page[k] is copy k.
    ASSERT_EQ(page.size(), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(page[k].contains(QLatin1String("aria-current=\"page\"")), k == 1) << page[k].toStdString();
    // No marker text survives, even in copies whose link is empty or points elsewhere.
    EXPECT_FALSE(page.join(QString()).contains(QLatin1String("<#")));
}

TEST_F(TemplateRun, MenuIdGetsOneTrailingUnderscore) {
    const QString text = QStringLiteral("<div id=\"<#MENUID>x\" class=\"<#menuid>\"></div>");
    // An id without a trailing underscore gets one, and one that already ends in an underscore is
    // left as is; the lowercase tag is filled too.
    EXPECT_EQ(Run(text, 1, {}, nullptr, QStringLiteral("Sample.html"), QStringLiteral("m01")),
              QStringList{QStringLiteral("<div id=\"m01_x\" class=\"m01_\"></div>")});
    EXPECT_EQ(Run(text, 1, {}, nullptr, QStringLiteral("Sample.html"), QStringLiteral("mainmenu_")),
              QStringList{QStringLiteral("<div id=\"mainmenu_x\" class=\"mainmenu_\"></div>")});
}

// Values declared through ParseAttributeDeclarations replace every matching tag, both outside and
// inside the copy block, whatever DEFAULT the template's own tag carries.
TEST_F(TemplateRun, AttributesAreReplacedEverywhereAndCaptionsEscaped) {
    TInspectorItemList attributes;
    ParseAttributeDeclarations(QStringLiteral("<#XEL_RGB NAME=\"Ink\" DEFAULT=\"#102030\">"), attributes);
    ParseAttributeDeclarations(QStringLiteral("<#XEL_STRING NAME=\"Title\" DEFAULT=\"Menu\">"), attributes);
    // The captions hold every character that HTML escaping touches: ampersand, double quote,
    // less-than and apostrophe.
    const TURLAtributes links = {{QStringLiteral("a.html"), {}, QStringLiteral("Tom & \"Jerry\" <3")},
                                 {QStringLiteral("b.html"), {}, QStringLiteral("It's")}};
    const QString text = Lines({
        "<h1 style=\"color:<#XEL_RGB NAME=\"Ink\" DEFAULT=\"#000000\">\"><#XEL_STRING NAME=\"Title\" "
        "DEFAULT=\"x\"></h1>",
        "<#STARTCOPY>",
        "<a <#XELID> style=\"color:<#XEL_RGB NAME=\"Ink\" DEFAULT=\"#000000\">\"><img "
        "alt=\"<#BUTTONCAPTION>\"></a><#UNIQUESEQ><#UNIQUESEQ>",
        "<#STOPCOPY>",
    });
    // Two buttons give Count 4, so two copies. Each copy gets its own link's HREF and its caption
    // escaped for an attribute value, and the #000000 defaults in the template are ignored.
    EXPECT_EQ(Run(text, 2, links, &attributes),
              (QStringList{
                  "<h1 style=\"color:#102030\">Menu</h1>",
                  "<a HREF=\"a.html\"  style=\"color:#102030\"><img alt=\"Tom &amp; &quot;Jerry&quot; "
                  "&lt;3\"></a>12",
                  "<a HREF=\"b.html\"  style=\"color:#102030\"><img alt=\"It&#39;s\"></a>34",
              }));
    EXPECT_EQ(
        Run(QStringLiteral("<#STARTCOPY>\nadd('<#BUTTONCAPTION>');<#UNIQUESEQ><#UNIQUESEQ>\n<#STOPCOPY>"), 1,
            links, nullptr, QStringLiteral("menu.js")),
        QStringList{QStringLiteral("add('Tom \\u0026 \\u0022Jerry\\u0022 \\u003c3');12")});
}

// ReplaceAttributeDeclaration swaps the whole bracketed tag around the first exact-case occurrence
// of the name for the value. A later copy of that tag, or a name with no enclosing brackets after
// it, is left alone.
TEST(AttributeDeclaration, ReplacesTheTagAroundTheFirstOccurrenceOnly) {
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"a<#XEL_NUM NAME=\"Gap\" DEFAULT=\"1\">b <#XEL_NUM NAME=\"Gap\" DEFAULT=\"1\">",
         "a7b <#XEL_NUM NAME=\"Gap\" DEFAULT=\"1\">"},
        {"Gap without brackets", "Gap without brackets"},
        {"<b>Gap", "<b>Gap"},
        {"gap <x>", "gap <x>"}, // exact letter case
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAttributeDeclaration(QString::fromUtf8(c.line), QStringLiteral("Gap"),
                                              QStringLiteral("7")),
                  QString::fromUtf8(c.expected));
}

// The names of the twice-as-large images: filled when they were written; when
// not, an attribute naming one goes (no srcset pointing at missing files) and
// the tags elsewhere are empty. A template without them is written as before.
TEST_F(TemplateRun, TwiceSizeNamesFillOrDropTheirAttribute) {
    // The 2X and 2x spellings are both read as tags; the last field, after the bar, sits outside
    // any attribute.
    const QString templ = QStringLiteral(
        "<#STARTCOPY>\n"
        "<img src=\"<#PASIVESHARENAME>\" srcset=\"<#PASIVESHARENAME> 1x, <#PASIVESHARENAME2X> 2x\" "
        "data-over='<#ACTIVESHARENAME> 1x, <#ACTIVESHARENAME2x> 2x' alt=\"\">|<#ACTIVESHARENAME2X>\n"
        "<#STOPCOPY>");
    // The fixture's has2x is passed on as the request's Has2x; twice-size names insert @2x before
    // the extension.
    has2x = true;
    EXPECT_EQ(
        Run(templ, 1),
        (QStringList{
            "<img src=\"p_menubutton1.gif\" srcset=\"p_menubutton1.gif 1x, p_menubutton1@2x.gif 2x\" "
            "data-over='a_menubutton1.gif 1x, a_menubutton1@2x.gif 2x' alt=\"\">|a_menubutton1@2x.gif",
            "<img src=\"p_menubutton2.gif\" srcset=\"p_menubutton2.gif 1x, p_menubutton2@2x.gif 2x\" "
            "data-over='a_menubutton2.gif 1x, a_menubutton2@2x.gif 2x' alt=\"\">|a_menubutton2@2x.gif"}));
    // Without twice-size images, the srcset and data-over attributes that name one are removed
    // whole, with their leading space, and the bare tag after the bar becomes empty.
    has2x = false;
    EXPECT_EQ(Run(templ, 1), (QStringList{"<img src=\"p_menubutton1.gif\" alt=\"\">|",
                                          "<img src=\"p_menubutton2.gif\" alt=\"\">|"}));
}

TEST_F(TemplateRun, TemplatesAreReadInTheirEncoding) {
    const QString templateFile = dir.filePath(QStringLiteral("utf8.htm"));
    // A UTF-8 template with a byte-order mark and characters both inside and outside the 8-bit
    // code page.
    WriteAll(templateFile, QByteArray("\xEF\xBB\xBF<p>caf\xC3\xA9 \xE2\x82\xAC \xE2\x86\x92</p>\r\n"));
    const QString page = dir.filePath(QStringLiteral("out.html"));
    ASSERT_TRUE(ProcessHtmlTemplate(PageRequest(page, templateFile)));
    // The byte-order mark is dropped and the page is written in the 8-bit code page. The character
    // the code page lacks becomes a decimal character reference.
    EXPECT_EQ(ReadAll(page), QByteArray("<p>caf\xE9 \x80 &#8594;</p>\r\n"));

    // No byte-order mark and not valid UTF-8, so it is read in the 8-bit code page; the bare LF
    // and the bare CR each become CR LF.
    WriteAll(templateFile, QByteArray("<p>caf\xE9\n</p>\r"));
    ASSERT_TRUE(ProcessHtmlTemplate(PageRequest(page, templateFile)));
    EXPECT_EQ(ReadAll(page), QByteArray("<p>caf\xE9\r\n</p>\r\n"));
}

// A page that declares UTF-8 is written in UTF-8, whatever letters it holds; it
// is read as UTF-8 without a byte-order mark when its bytes are UTF-8.
TEST_F(TemplateRun, PagesDeclaringUtf8AreWrittenInUtf8) {
    // A caption with letters outside the 8-bit code page and a character outside the Basic
    // Multilingual Plane.
    const TURLAtributes links = {{QStringLiteral("a.html"), {}, QStringLiteral("Dvořák 😀")}};
    const struct {
        QByteArray templ;
        QByteArray expected;
    } cases[] = {
        {"<meta charset=\"utf-8\">\n<p>caf\xC3\xA9 \xE2\x86\x92</p>",
         "<meta charset=\"utf-8\">\r\n<p>caf\xC3\xA9 \xE2\x86\x92</p>\r\n"},
        {"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n<p>\xC3\xA9</p>",
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\r\n<p>\xC3\xA9</p>\r\n"},
        // not UTF-8 after all: read in the 8-bit code page, written in UTF-8
        {"<meta charset=utf-8>\n<p>caf\xE9</p>", "<meta charset=utf-8>\r\n<p>caf\xC3\xA9</p>\r\n"},
        {"\xEF\xBB\xBF<meta charset=\"utf-8\">\n<p>\xE2\x82\xAC</p>",
         "<meta charset=\"utf-8\">\r\n<p>\xE2\x82\xAC</p>\r\n"},
        {"<meta charset=\"windows-1252\">\n<p>\xE9 utf-8</p>",
         "<meta charset=\"windows-1252\">\r\n<p>\xE9 utf-8</p>\r\n"},
    };
    // One template and output path are reused, so each case overwrites the last.
    const QString templateFile = dir.filePath(QStringLiteral("t.htm"));
    const QString page = dir.filePath(QStringLiteral("out.html"));
    for (const auto& c : cases) {
        WriteAll(templateFile, c.templ);
        // WithLinks copies the request with the link table set; these templates have no copy
        // block, so the caption is not used until the last case.
        ASSERT_TRUE(ProcessHtmlTemplate(WithLinks(PageRequest(page, templateFile), links)));
        EXPECT_EQ(ReadAll(page), c.expected) << c.templ.constData();
    }
    // A UTF-8 page writes the caption's characters as they are, with no references, including the
    // surrogate pair.
    WriteAll(templateFile, "<meta charset=\"utf-8\">\n<#STARTCOPY>\n<img "
                           "alt=\"<#BUTTONCAPTION>\"><#UNIQUESEQ><#UNIQUESEQ>\n<#STOPCOPY>");
    ASSERT_TRUE(ProcessHtmlTemplate(WithLinks(PageRequest(page, templateFile), links)));
    EXPECT_EQ(QString::fromUtf8(ReadAll(page)),
              QStringLiteral("<meta charset=\"utf-8\">\r\n<img alt=\"Dvořák 😀\">12\r\n"));
}

TEST_F(TemplateRun, FailuresAreReportedAndLeaveOldFilesAlone) {
    const QString page = dir.filePath(QStringLiteral("page.html"));
    WriteAll(page, "old");
    // A missing template returns false before the existing output file is touched.
    EXPECT_FALSE(ProcessHtmlTemplate(PageRequest(page, dir.filePath(QStringLiteral("missing.htm")))));
    EXPECT_EQ(ReadAll(page), QByteArray("old"));
    // An output path in a folder that does not exist is also reported as failure.
    WriteAll(dir.filePath(QStringLiteral("t.htm")), "x");
    EXPECT_FALSE(ProcessHtmlTemplate(PageRequest(dir.filePath(QStringLiteral("no/such/folder/page.html")),
                                                 dir.filePath(QStringLiteral("t.htm")))));
}

TEST_F(TemplateRun, SupportFilesAreCopiedOnlyInsideTheirFolders) {
    const QString templates = dir.filePath(QStringLiteral("HTML Templates"));
    WriteAll(templates + QStringLiteral("/menu.htm"), "<p></p>");
    // A support folder with a nested subfolder, to show that copying goes down into it.
    WriteAll(templates + QStringLiteral("/menu_files/menu.css"), "a{}");
    WriteAll(templates + QStringLiteral("/menu_files/img/dot.gif"), "GIF89a");
    const QString exportDir = dir.filePath(QStringLiteral("export"));
    QDir().mkpath(exportDir);
    const auto run = [&](const QString& includeDir, const QString& subdir) {
        TMenuPageRequest request =
            PageRequest(exportDir + QStringLiteral("/Sample.html"), templates + QStringLiteral("/menu.htm"),
                        2, QStringLiteral("m01_"));
        request.IncludeDir = includeDir;
        request.TargetSubdir = subdir;
        return ProcessHtmlTemplate(request);
    };

    // The backslash in the target subfolder is taken as a folder separator, and nested files keep
    // their relative place.
    ASSERT_TRUE(run(templates + QStringLiteral("/menu_files"), QStringLiteral("support\\css")));
    EXPECT_EQ(ReadAll(exportDir + QStringLiteral("/support/css/menu.css")), QByteArray("a{}"));
    EXPECT_EQ(ReadAll(exportDir + QStringLiteral("/support/css/img/dot.gif")), QByteArray("GIF89a"));

    // An empty target subfolder copies straight into the folder of the page.
    ASSERT_TRUE(run(templates + QStringLiteral("/menu_files"), QString()));
    EXPECT_TRUE(QFile::exists(exportDir + QStringLiteral("/menu.css")));

    QDir(exportDir).removeRecursively();
    QDir().mkpath(exportDir);
    // Each of the next three runs still reports success while copying nothing: a source ending in
    // a separator, a target climbing out with "..", and an absolute target.
    ASSERT_TRUE(run(templates + QStringLiteral("/menu_files/"), QString())); // ends with a separator: nothing
    ASSERT_TRUE(run(templates + QStringLiteral("/menu_files"), QStringLiteral("../outside")));
    ASSERT_TRUE(run(templates + QStringLiteral("/menu_files"), QStringLiteral("/tmp/orvel-outside")));
    // After the three runs the export folder holds only the page, and no file was made outside it.
    EXPECT_EQ(QDir(exportDir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Sample.html"});
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("outside"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/orvel-outside/menu.css")));
}

TEST(HtmlColors, RedGreenBlueOrderInUpperCase) {
    // The input holds red in the lowest byte, so 0x0000FF is printed as FF0000 and 0x0A0B0C as
    // 0C0B0A, with leading zeros kept.
    EXPECT_EQ(ColorToHtmlHex(0x0000FF), QStringLiteral("FF0000"));
    EXPECT_EQ(ColorToHtmlHex(0x00FF00), QStringLiteral("00FF00"));
    EXPECT_EQ(ColorToHtmlHex(0x0A0B0C), QStringLiteral("0C0B0A"));
    EXPECT_EQ(ColorToHtmlHex(0), QStringLiteral("000000"));
    // GetTempFolder is expected to end with a forward slash, ready for a file name to be appended.
    EXPECT_TRUE(GetTempFolder().endsWith(QLatin1Char('/')));
}
