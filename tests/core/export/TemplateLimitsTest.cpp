// Menu templates and TemplateDef.ini are outside input: a template file
// beyond its limit is not read, and TemplateDef.ini cannot send the reader to
// files outside the templates folder.
#include "ExportTestSupport.h"
#include "TestSupport.h"
#include "export/HTMLFunc.h"
#include "export/HtmlLayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace orvel {
namespace {

using orvel::test::WriteAll;

// A template one byte over kMaxTemplateFileBytes is refused at every step: reading returns false,
// the layer loads no attributes, and page generation fails without touching the existing output
// file.
TEST(TemplateLimits, TemplateFileBeyondTheLimitIsNotRead) {
    QTemporaryDir dir;
    const QString templ = dir.filePath(QStringLiteral("big.html"));
    WriteAll(templ, "<html><#XEL_RGB NAME=\"<#C>\" DEFAULT=\"#FF0000\"></html>\r\n");
    // resize makes a large file without writing its contents.
    ASSERT_TRUE(QFile(templ).resize(kMaxTemplateFileBytes + 1)); // sparse
    QStringList lines;
    EXPECT_FALSE(ReadTemplateLines(templ, lines));
    THtmlLayer layer;
    layer.LoadAtributesToInspector(templ);
    EXPECT_TRUE(layer.Attributes.empty());
    const QString out = dir.filePath(QStringLiteral("menu.html"));
    WriteAll(out, "old page");
    EXPECT_FALSE(ProcessHtmlTemplate(test::PageRequest(out, templ)));
    QFile page(out);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), QByteArray("old page"));

    // At exactly the limit the file is read, so the limit is inclusive.
    ASSERT_TRUE(QFile(templ).resize(kMaxTemplateFileBytes));
    EXPECT_TRUE(ReadTemplateLines(templ, lines));
}

TEST(TemplateLimits, DefinitionsNeverLeaveTheTemplatesFolder) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("HTML Templates"));
    WriteAll(dir.filePath(QStringLiteral("secret.html")), "<#XEL_STRING NAME=\"<#S>\" DEFAULT=\"x\">\r\n");
    WriteAll(folder + QStringLiteral("/menu.html"), "<#XEL_STRING NAME=\"<#T>\" DEFAULT=\"y\">\r\n");
    // Entries that point to a parent folder or an absolute path are dropped; an image path that
    // leaves the folder is cleared while its entry stays; a sample in a subfolder is kept.
    WriteAll(folder + QStringLiteral("/TemplateDef.ini"),
             "[NORMAL]\r\n"
             "File1=..\\secret.html\r\nName1=Outside\r\n"
             "File2=/etc/hostname\r\nName2=Absolute\r\n"
             "File3=menu.html\r\nName3=Inside\r\nImg3=../secret.png\r\n"
             "File4=menu.html\r\nName4=With sample\r\nImg4=samples/menu.png\r\n");
    const TTemplateDefinitions definitions = LoadTemplateDefinitions(folder);
    // Two entries remain in their listed order, and Inside's one attribute comes from menu.html.
    ASSERT_EQ(definitions.Normal.size(), 2u);
    EXPECT_EQ(definitions.Normal[0]->Name, QStringLiteral("Inside"));
    EXPECT_TRUE(definitions.Normal[0]->SampleIMGName.isEmpty());
    EXPECT_EQ(definitions.Normal[0]->Attributes.size(), 1u);
    EXPECT_EQ(definitions.Normal[1]->SampleIMGName, QStringLiteral("samples/menu.png"));
}

} // namespace
} // namespace orvel
