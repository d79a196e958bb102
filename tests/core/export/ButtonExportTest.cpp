/*
 * Tests exporting one button or a menu of buttons into a chosen folder as images, a page made from
 * a template, or a script, including the overwrite questions asked along the way. The ButtonExport
 * fixture sets ORVEL_APP_DIR to a temporary folder, builds three sample buttons, writes a template
 * whose copy block gives one CRLF line per copy, and fills a TExportRequest aimed at an "out"
 * folder. Answering turns a queue of replies into the overwrite callback and records each file and
 * caption asked about in asked, so tests can check which questions were put. Each test calls
 * ExportMenu or ExportButton and checks the TExportOutcome against the files on disk and
 * PlannedExportFiles.
 */
#include "export/ButtonExport.h"
#include "ExportTestSupport.h"
#include "SampleContent.h"
#include "templates/LayerTypes.h"

#include <QImage>
#include <webp/decode.h>

using namespace orvel;
using orvel::test::ReadAll;
using orvel::test::WriteAll;

namespace {

// One copy line per copy: the page's line count is the Count it was made with.
const char* const kCountingTemplate = "<#STARTCOPY>\n<#SHARESEQ>|<#PASIVESHARENAME>\n<#STOPCOPY>\n";

// A picture file's size; WebP through its own decoder (Qt may lack the plugin).
QSize PictureSize(const QString& file) {
    // Other formats are read through QImage; WebPGetInfo reads only the header, and a failed parse
    // gives an empty size, which the caller's isEmpty check catches.
    if (!file.endsWith(QLatin1String(".webp"))) return QImage(file).size();
    const QByteArray bytes = ReadAll(file);
    int w = 0, h = 0;
    if (!WebPGetInfo(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), &w, &h))
        return {};
    return {w, h};
}

class ButtonExport : public ::testing::Test {
protected:
    void SetUp() override {
        // Set for each test and unset again in TearDown.
        qputenv("ORVEL_APP_DIR", dir.path().toUtf8());
        for (int k = 1; k <= 3; ++k)
            buttons.push_back(sample::MakeSampleTemplate(QStringLiteral("b%1").arg(k),
                                                         QStringLiteral("Item %1").arg(k), RGB(0, 0, 128),
                                                         RGB(0, 0, 255), RGB(128, 0, 0), RGB(255, 0, 0)));
        WriteAll(dir.filePath(QStringLiteral("t.htm")), kCountingTemplate);
        layer.Name = QStringLiteral("Counting");
        request.Folder = dir.filePath(QStringLiteral("out"));
        QDir().mkpath(request.Folder);
        request.Layer = &layer;
        request.TemplateFile = dir.filePath(QStringLiteral("t.htm"));
    }
    void TearDown() override { qunsetenv("ORVEL_APP_DIR"); }

    QString Out(const char* name) const { return QDir(request.Folder).filePath(QString::fromUtf8(name)); }
    // Takes the first n of the three buttons, so n must be at most 3.
    std::vector<TEasyButon*> Menu(int n) const {
        std::vector<TEasyButon*> list;
        for (int i = 0; i < n; ++i)
            list.push_back(buttons[size_t(i)].get());
        return list;
    }
    // Answers the questions in turn and records each file and caption asked about.
    TOverwriteQuestion Answering(std::vector<TOverwriteReply> replies) {
        // The lambda is mutable so it can use up its own copy of replies; once that copy is empty,
        // every further question is answered with orYes.
        return [this, replies](const QString& file, const QString& caption) mutable {
            asked << QFileInfo(file).fileName() + QLatin1Char(' ') + caption;
            const TOverwriteReply reply = replies.empty() ? orYes : replies.front();
            if (!replies.empty()) replies.erase(replies.begin());
            return reply;
        };
    }
    static QStringList Names(const QStringList& files) {
        QStringList names;
        for (const QString& file : files)
            names << QFileInfo(file).fileName();
        return names;
    }

    QTemporaryDir dir;
    std::vector<std::unique_ptr<TEasyButon>> buttons;
    THtmlLayer layer;
    TExportRequest request;
    QStringList asked;
};

TEST_F(ButtonExport, MenuOfTwoWritesNumberedImagesAndAPageMadeWithCountFour) {
    // Nothing exists yet, so no question is asked; two buttons give four copy lines and five
    // files, each button's base image before its mouse-over image, then the page.
    const TExportOutcome outcome = ExportMenu(Menu(2), request, layer.Name, Answering({}));
    EXPECT_FALSE(outcome.Stopped);
    EXPECT_TRUE(outcome.Failed.isEmpty());
    EXPECT_EQ(Names(outcome.Written), (QStringList{"p_menubutton1.gif", "a_menubutton1.gif",
                                                   "p_menubutton2.gif", "a_menubutton2.gif", "Sample.html"}));
    EXPECT_EQ(ReadAll(Out("Sample.html")).count("\r\n"), 4);
    EXPECT_EQ(outcome.ResultText, QStringLiteral("Images and Web \"Counting\" successful created"));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(outcome.Written, PlannedExportFiles(request, 2));
}

TEST_F(ButtonExport, TwiceTheSizeFollowsEachImageInEveryFormat) {
    request.What = wcImagesOnly;
    request.Image.Write2x = true;
    for (const auto& [format, ext] : {std::pair{pfrGIF, ".gif"},
                                      {PfrPNG, ".png"},
                                      {pfrJPG, ".jpg"},
                                      {pfrBMP, ".bmp"},
                                      {pfrWEBP, ".webp"}}) {
        request.Image.Format = format;
        const TExportOutcome outcome = ExportMenu(Menu(1), request, QString(), Answering({}));
        const QString e = QString::fromLatin1(ext);
        ASSERT_EQ(Names(outcome.Written), (QStringList{"p_menubutton1" + e, "p_menubutton1@2x" + e,
                                                       "a_menubutton1" + e, "a_menubutton1@2x" + e}))
            << ext;
        EXPECT_EQ(outcome.Written, PlannedExportFiles(request, 1));
        const QSize one = PictureSize(Out("p_menubutton1") + e),
                    two = PictureSize(Out("p_menubutton1@2x") + e);
        ASSERT_FALSE(one.isEmpty()) << ext;
        // The 2x image must be exactly double the 1x image in both width and height.
        EXPECT_EQ(two, 2 * one) << ext;
    }
    // An existing 1x image answered with No keeps its 2x image too.
    WriteAll(Out("p_menubutton1.webp"), "old");
    WriteAll(Out("p_menubutton1@2x.webp"), "old2x");
    ExportMenu(Menu(1), request, QString(), Answering({orNo}));
    EXPECT_EQ(ReadAll(Out("p_menubutton1@2x.webp")), QByteArray("old2x"));
}

TEST_F(ButtonExport, NoToAMenuButtonsBaseImageSkipsBothItsImages) {
    WriteAll(Out("p_menubutton1.gif"), "old");
    const TExportOutcome outcome = ExportMenu(Menu(2), request, layer.Name, Answering({orNo}));
    // Only one question is asked: for a menu button, No to the base image skips its mouse-over
    // image without asking, while the second button is still written. The caption here is
    // "Overwrite", without the "?" used for a single button.
    EXPECT_EQ(asked, QStringList{"p_menubutton1.gif Overwrite"});
    EXPECT_EQ(ReadAll(Out("p_menubutton1.gif")), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(Out("a_menubutton1.gif")));
    EXPECT_TRUE(QFileInfo::exists(Out("a_menubutton2.gif")));
    EXPECT_FALSE(outcome.ResultText.isEmpty());
}

TEST_F(ButtonExport, NoForOneButtonSkipsOnlyThatImageAndStillCountsAsDone) {
    request.What = wcImagesOnly;
    WriteAll(Out("p_menubutton1.gif"), "old");
    const TExportOutcome outcome = ExportButton(*buttons[0], request, QString(), Answering({orNo}));
    // For a single button, No skips only the base image; the mouse-over image is still written and
    // ImagesDone stays true.
    EXPECT_EQ(asked, QStringList{"p_menubutton1.gif Overwrite?"});
    EXPECT_EQ(ReadAll(Out("p_menubutton1.gif")), QByteArray("old"));
    EXPECT_TRUE(outcome.ImagesDone);
    EXPECT_EQ(Names(outcome.Written), QStringList{"a_menubutton1.gif"});
    EXPECT_EQ(outcome.ResultText, QStringLiteral("All Images successful created"));
}

TEST_F(ButtonExport, CancelStopsAtOnceAndLeavesNoResult) {
    WriteAll(Out("a_menubutton1.gif"), "old");
    // Cancel on the only question, about the existing mouse-over image, stops everything: no
    // result text, no page, and the old file keeps its bytes.
    const TExportOutcome one = ExportButton(*buttons[0], request, layer.Name, Answering({orCancel}));
    EXPECT_TRUE(one.Stopped);
    EXPECT_TRUE(one.ResultText.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Out("Sample.html")));
    EXPECT_EQ(ReadAll(Out("a_menubutton1.gif")), QByteArray("old"));

    WriteAll(Out("p_menubutton1.gif"), "old");
    const TExportOutcome menu = ExportMenu(Menu(2), request, layer.Name, Answering({orCancel}));
    EXPECT_TRUE(menu.Stopped);
    EXPECT_TRUE(menu.ResultText.isEmpty());
    // The menu cancels on the first button, so nothing of the second button is written.
    EXPECT_FALSE(QFileInfo::exists(Out("p_menubutton2.gif")));
}

TEST_F(ButtonExport, AnExistingPageIsAskedAboutForOneButtonOnly) {
    WriteAll(Out("Sample.html"), "old page");
    // No to the existing page sets Stopped, but both images written before the question stay
    // listed as written.
    const TExportOutcome one = ExportButton(*buttons[0], request, layer.Name, Answering({orNo}));
    EXPECT_EQ(asked, QStringList{"Sample.html Overwrite?"});
    EXPECT_TRUE(one.Stopped); // the images stay written
    EXPECT_EQ(Names(one.Written), (QStringList{"p_menubutton1.gif", "a_menubutton1.gif"}));
    EXPECT_EQ(ReadAll(Out("Sample.html")), QByteArray("old page"));

    asked.clear();
    QFile::remove(Out("p_menubutton1.gif"));
    QFile::remove(Out("a_menubutton1.gif"));
    // A menu export overwrites the existing page without asking; one button gives two copy lines.
    const TExportOutcome menu = ExportMenu(Menu(1), request, layer.Name, Answering({}));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(ReadAll(Out("Sample.html")).count("\r\n"), 2);
    EXPECT_FALSE(menu.Stopped);
}

TEST_F(ButtonExport, YesToAllAsksOnceForTheRestOfTheSave) {
    // All seven planned files (two images per button for three buttons, plus the page) exist, so
    // orYesToAll on the first question answers every later one and all seven are rewritten.
    for (const QString& file : PlannedExportFiles(request, 3))
        WriteAll(file, "old");
    const TExportOutcome outcome = ExportMenu(Menu(3), request, layer.Name, Answering({orYesToAll}));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(outcome.Written.size(), 7);
    EXPECT_NE(ReadAll(Out("a_menubutton3.gif")), QByteArray("old"));
}

TEST_F(ButtonExport, ScriptExportNamesItsFileAndGivesTheLineToCopy) {
    request.What = wcJavascript;
    request.ScriptName = QStringLiteral("topnav");
    request.Image.Format = pfrBMP;
    const TExportOutcome outcome = ExportButton(*buttons[0], request, QString(), Answering({}));
    EXPECT_EQ(Names(outcome.Written), (QStringList{"p_menubutton1.bmp", "a_menubutton1.bmp", "topnav.js"}));
    // The result text contains a CRLF followed by the exact script tag to copy into the page.
    EXPECT_EQ(
        outcome.ResultText,
        QStringLiteral("Images and script \"topnav.js\" successful created. Copy following line into your "
                       "HTML page: \r\n<script language=\"JavaScript\" src=\"topnav.js\"></script>"));
    EXPECT_TRUE(ReadAll(Out("topnav.js")).contains("p_menubutton1.bmp"));
}

TEST_F(ButtonExport, FilesThatCanNotBeWrittenAreReportedNotCounted) {
    // The folder does not exist, so every write fails: two images and the page for one button, and
    // two images each plus the page (five) for the menu.
    request.Folder = dir.filePath(QStringLiteral("missing/folder"));
    const TExportOutcome one = ExportButton(*buttons[0], request, layer.Name, Answering({}));
    EXPECT_FALSE(one.ImagesDone);
    EXPECT_EQ(Names(one.Failed), (QStringList{"p_menubutton1.gif", "a_menubutton1.gif", "Sample.html"}));
    EXPECT_TRUE(one.Written.isEmpty());
    const TExportOutcome menu = ExportMenu(Menu(2), request, layer.Name, Answering({}));
    EXPECT_EQ(menu.Failed.size(), 5);
}

TEST(ExportNames, ScriptPictureAndPageNamesStayInTheChosenFolder) {
    const struct {
        const char* name;
        bool script, plain;
    } cases[] = {
        {"mainmenu", true, true}, {"main-menu_2", true, true}, {"main menu", false, true},
        {"   ", false, false},    {"", false, false},          {"../up", false, false},
        {"a/b", false, false},    {"a\\b", false, false},      {"men\xC3\xBC", false, true},
        {"x..y", false, false},   {"c:x", false, false},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(IsValidScriptName(name), c.script) << c.name;
        EXPECT_EQ(IsPlainFileName(name), c.plain) << c.name;
    }
    TExportRequest request;
    EXPECT_TRUE(ExportNameProblem(request).isEmpty());
    request.PageName = QStringLiteral("../index");
    EXPECT_FALSE(ExportNameProblem(request).isEmpty());
    // With images only, the page name is not checked, but a bad picture name is still refused.
    request.What = wcImagesOnly; // the page name is not used then
    EXPECT_TRUE(ExportNameProblem(request).isEmpty());
    request.PictureName = QStringLiteral("a/b");
    EXPECT_FALSE(ExportNameProblem(request).isEmpty());
}

} // namespace
