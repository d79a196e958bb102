/*
 * Tests that read the attribute tags of templates into inspector items, the template list in
 * TemplateDef.ini, and the check that keeps support and target folders inside their base. Parse
 * wraps ParseAttributeDeclarations for one line. The TemplateDefinitions fixture writes files into
 * a "HTML Templates" folder in a temporary directory for LoadTemplateDefinitions to read.
 */
#include "export/HtmlLayer.h"
#include "ExportTestSupport.h"
#include "TestSupport.h"

using namespace orvel;
using orvel::test::WriteAll;

namespace {

// Starts from an empty list, so each call shows only what one line gives.
TInspectorItemList Parse(const char* line) {
    TInspectorItemList items;
    ParseAttributeDeclarations(QString::fromUtf8(line), items);
    return items;
}

} // namespace

TEST(AttributeDeclarations, KindsOfOneLineComeInFixedOrder) {
    // The tags appear in the order string, list, number, colour.
    const TInspectorItemList items =
        Parse("<#XEL_STRING NAME=\"Title\" DEFAULT=\"Our menu\"> <#XEL_LIST NAME=\"Align\" DEFAULT=\"left\" "
              "VALUES=\"left;center;right\"> <#XEL_NUM NAME=\"Gap\" DEFAULT=\"2,5\"> <#XEL_RGB NAME=\"Back\" "
              "DEFAULT=\"ff8000\">");
    // The items come out in the order colour, number, list, string, whatever their order in the
    // line.
    ASSERT_EQ(items.size(), 4u);
    auto* color = dynamic_cast<TItemRGBColor*>(items[0].get());
    auto* number = dynamic_cast<TItemNumber*>(items[1].get());
    auto* list = dynamic_cast<TItemStringList*>(items[2].get());
    auto* text = dynamic_cast<TItemString*>(items[3].get());
    ASSERT_TRUE(color && number && list && text);
    EXPECT_EQ(color->Name, QStringLiteral("Back"));
    // The colour is written without "#" and in lowercase, yet is read and shown as "#FF8000".
    EXPECT_EQ(color->GetPresentValue(), QStringLiteral("#FF8000"));
    // A decimal comma is accepted: "2,5" reads as 2.5.
    EXPECT_EQ(number->Value, 2.5);
    EXPECT_FALSE(number->AllowSeeker);
    EXPECT_FALSE(number->HasLimits());
    EXPECT_EQ(list->SL, (QStringList{"left", "center", "right"}));
    EXPECT_FALSE(list->AllowManualEdit);
    EXPECT_EQ(list->GetPresentValue(), QStringLiteral("left"));
    EXPECT_EQ(text->GetPresentValue(), QStringLiteral("Our menu"));
}

TEST(AttributeDeclarations, OnlyTheFirstOfAKindPerLineAndNameBeforeDefault) {
    // Two colour tags on one line: only the first is read.
    const TInspectorItemList two =
        Parse("<#XEL_RGB NAME=\"Ink\" DEFAULT=\"#000080\"><#XEL_RGB NAME=\"Paper\" DEFAULT=\"#ffffff\">");
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0]->Name, QStringLiteral("Ink"));

    // DEFAULT before NAME, an unclosed quote, or a lowercase kind give no item at all.
    EXPECT_TRUE(Parse("<#XEL_NUM DEFAULT=\"5\" NAME=\"Gap\">").empty());
    EXPECT_TRUE(Parse("<#XEL_NUM NAME=\"Gap>").empty());
    EXPECT_TRUE(Parse("<#XEL_NUM NAME=\"Gap\" DEFAULT=\"5>").empty());
    EXPECT_TRUE(Parse("<#xel_num NAME=\"Gap\" DEFAULT=\"5\">").empty());
    // VALUES before DEFAULT is not read: the list is empty.
    const TInspectorItemList list = Parse("<#XEL_LIST NAME=\"F\" VALUES=\"a;b\" DEFAULT=\"a\">");
    // The item is still made, but VALUES is read only after DEFAULT, so here the list is empty.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(dynamic_cast<TItemStringList&>(*list[0]).SL.isEmpty());
}

TEST(AttributeDeclarations, SecondColorOfALineStaysInThePage) {
    QTemporaryDir dir;
    const QString templateFile = dir.filePath(QStringLiteral("t.htm"));
    const QByteArray line =
        "<p style=\"color:<#XEL_RGB NAME=\"Ink\" DEFAULT=\"#000080\">;background:<#XEL_RGB NAME=\"Paper\" "
        "DEFAULT=\"#ffffff\">\">";
    WriteAll(templateFile, line);
    // LoadAtributesToInspector takes the same first-of-a-kind rule from the template file, so only
    // Ink is found.
    THtmlLayer layer;
    layer.LoadAtributesToInspector(templateFile);
    ASSERT_EQ(layer.Attributes.size(), 1u);
    const QString page = dir.filePath(QStringLiteral("p.html"));
    TMenuPageRequest request = test::PageRequest(page, templateFile);
    request.Attributes = &layer.Attributes;
    ASSERT_TRUE(ProcessHtmlTemplate(request));
    // Only the Ink tag is filled; the Paper tag stays as literal text in the page, followed by the
    // CR LF line end.
    EXPECT_EQ(
        orvel::test::ReadAll(page),
        QByteArray(
            "<p style=\"color:#000080;background:<#XEL_RGB NAME=\"Paper\" DEFAULT=\"#ffffff\">\">\r\n"));
}

// Spaces split entries as well as semicolons, surrounding spaces are trimmed, and empty entries
// are kept between and after semicolons; an empty string gives no entries.
TEST(AttributeDeclarations, ValuesSplitLikeDelimitedText) {
    const struct {
        const char* values;
        QStringList entries;
    } cases[] = {
        {"Arial;Times New Roman", {"Arial", "Times", "New", "Roman"}},
        {"a;;b", {"a", "", "b"}},
        {"a;", {"a", ""}},
        {"  a ; b  ", {"a", "b"}},
        {"", {}},
        {";", {"", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitDelimitedText(QString::fromUtf8(c.values)), c.entries) << c.values;
}

// RecordingMessages captures anything reported while it lives, so an empty record shows the parser
// reports nothing.
TEST(AttributeDeclarations, BadDefaultsKeepInitialValuesWithoutMessages) {
    orvel::test::RecordingMessages messages;
    const TInspectorItemList items =
        Parse("<#XEL_RGB NAME=\"C\" DEFAULT=\"#12\"><#XEL_NUM NAME=\"N\" DEFAULT=\"wide\">");
    const TInspectorItemList empty = Parse("<#XEL_RGB NAME=\"E\" DEFAULT=\"\">");
    ASSERT_EQ(items.size(), 2u);
    // "#12" is too short to be a colour, so the colour keeps #000000; "wide" is not a number, so
    // the number keeps 0; an empty default keeps #000000 too.
    EXPECT_EQ(items[0]->GetPresentValue(), QStringLiteral("#000000"));
    EXPECT_EQ(items[1]->GetPresentValue(), QStringLiteral("0"));
    EXPECT_EQ(empty[0]->GetPresentValue(), QStringLiteral("#000000"));
    EXPECT_TRUE(messages.entries.empty());
}

class TemplateDefinitions : public ::testing::Test {
protected:
    QString Folder() const { return dir.filePath(QStringLiteral("HTML Templates")); }
    void Write(const char* name, const QByteArray& bytes) {
        WriteAll(Folder() + QLatin1Char('/') + QLatin1String(name), bytes);
    }
    QTemporaryDir dir;
};

TEST_F(TemplateDefinitions, GroupsWithGapsAreReadAndIncompleteOnesSkipped) {
    // Indexes 1, 3, 4 and 5 have a file; 2 has none and 101 is not read. Keys match in any letter
    // case, and the TAB section is read as a second list.
    Write("TemplateDef.ini",
          "[NORMAL]\r\n"
          "File1=vertical.htm\r\nName1=Vertical\r\nDesc1=Buttons in a column\r\nImg1=vertical.png\r\n"
          "SOURCEDIR1=vertical_files\r\nTARGETSUBDIR1=menu\r\n"
          "Name2=No file\r\n"
          "file3=sub\\bar.htm\r\nname3=Bar\r\n"
          "File101=late.htm\r\nName101=Too late\r\n"
          "File4=evil.htm\r\nName4=Evil\r\nSOURCEDIR4=..\\..\\etc\r\n"
          "File5=evil.htm\r\nName5=Evil target\r\nSOURCEDIR5=ok\r\nTARGETSUBDIR5=/var/www\r\n"
          "[TAB]\r\nFile1=tabs.htm\r\nName1=Tabs\r\n");
    Write("vertical.htm",
          "<#XEL_RGB NAME=\"Back\" DEFAULT=\"#FFFFFF\">\r\n<#XEL_NUM NAME=\"Gap\" DEFAULT=\"4\">\r\n");
    Write("sub/bar.htm", "<#XEL_STRING NAME=\"Title\" DEFAULT=\"x\">");

    const TTemplateDefinitions defs = LoadTemplateDefinitions(Folder());
    // Four entries: 1, 3, 4 and 5, in index order.
    ASSERT_EQ(defs.Normal.size(), 4u);
    const THtmlLayer& vertical = *defs.Normal[0];
    EXPECT_EQ(vertical.Name, QStringLiteral("Vertical"));
    EXPECT_EQ(vertical.Description, QStringLiteral("Buttons in a column"));
    EXPECT_EQ(vertical.SampleIMGName, QStringLiteral("vertical.png"));
    EXPECT_EQ(vertical.HTMLLayerType, hltNormal);
    // The support folder is joined to the templates folder.
    EXPECT_EQ(vertical.IncludeDir, Folder() + QStringLiteral("/vertical_files"));
    EXPECT_EQ(vertical.TargetSubdir, QStringLiteral("menu"));
    ASSERT_EQ(vertical.Attributes.size(), 2u);
    EXPECT_EQ(vertical.Attributes[1]->Name, QStringLiteral("Gap"));

    EXPECT_EQ(defs.Normal[1]->Name, QStringLiteral("Bar"));
    // A file in a subfolder, given with a backslash, is still read for its attributes.
    EXPECT_EQ(defs.Normal[1]->Attributes.size(), 1u);
    EXPECT_TRUE(defs.Normal[1]->IncludeDir.isEmpty());
    // Support folders outside the templates folder or targets outside the export folder are refused.
    EXPECT_TRUE(defs.Normal[2]->IncludeDir.isEmpty());
    // Entry 5 has a safe source folder but an absolute target, so both fields are cleared.
    EXPECT_TRUE(defs.Normal[3]->IncludeDir.isEmpty());
    EXPECT_TRUE(defs.Normal[3]->TargetSubdir.isEmpty());

    ASSERT_EQ(defs.Tab.size(), 1u);
    EXPECT_EQ(defs.Tab[0]->HTMLLayerType, hltTab);
    // A missing template file does not drop the entry; it simply has no attributes.
    EXPECT_TRUE(defs.Tab[0]->Attributes.empty()); // its file is missing
}

TEST_F(TemplateDefinitions, MissingListGivesNoTemplates) {
    // Without TemplateDef.ini both lists are empty and nothing fails.
    const TTemplateDefinitions defs = LoadTemplateDefinitions(Folder());
    EXPECT_TRUE(defs.Normal.empty());
    EXPECT_TRUE(defs.Tab.empty());
}

TEST(TemplateFolders, OnlyRelativeFoldersInsideTheirBase) {
    // Empty, either separator, "." segments and a trailing separator are accepted.
    for (const char* safe : {"", "menu_files", "css\\img", "a/./b", "menu_files\\"})
        EXPECT_TRUE(IsSafeRelativeFolder(QString::fromUtf8(safe))) << safe;
    // Anything that climbs out with "..", starts at a root, names a drive or a network share is
    // refused.
    for (const char* unsafe : {"..", "../x", "a\\..\\..\\b", "/etc", "C:\\Windows", "\\\\server\\share"})
        EXPECT_FALSE(IsSafeRelativeFolder(QString::fromUtf8(unsafe))) << unsafe;
}

TEST(AttributeDeclarations, AListDefaultOutsideItsEntriesAndTheMarkupWord) {
    const TInspectorItemList list =
        Parse("<#XEL_LIST NAME=\"Align\" DEFAULT=\"middle\" VALUES=\"left;center\">");
    ASSERT_EQ(list.size(), 1u);
    // A default that is not one of the entries falls back to the first entry.
    EXPECT_EQ(list[0]->GetPresentValue(), QStringLiteral("left"));

    struct {
        const char* line;
        bool markup;
    } const cases[] = {
        {"<#XEL_STRING NAME=\"Note\" DEFAULT=\"<b>hi</b>\" MARKUP>", true},
        {"<#XEL_STRING MARKUP NAME=\"Note\" DEFAULT=\"x\">", true},
        {"<#XEL_STRING NAME=\"Note\" DEFAULT=\"MARKUP\">", false},
        {"<#XEL_STRING NAME=\"Note\" DEFAULT=\"x\" NOMARKUP>", false},
        {"<#XEL_STRING NAME=\"Note\" DEFAULT=\"x\"> MARKUP", false},
        {"<#XEL_STRING NAME=\"Note\" DEFAULT=\"x\" markup>", false},
    };
    // MARKUP counts only as a separate uppercase word before the tag's closing bracket, never
    // inside a value, as part of NOMARKUP, after the bracket or in lowercase.
    for (const auto& c : cases) {
        const TInspectorItemList items = Parse(c.line);
        ASSERT_EQ(items.size(), 1u) << c.line;
        EXPECT_EQ(dynamic_cast<TItemString&>(*items[0]).AllowMarkup, c.markup) << c.line;
    }
}
