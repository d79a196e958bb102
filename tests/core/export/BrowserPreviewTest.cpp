/*
 * Tests how button and menu previews are written to disk and how a page is opened in a browser.
 * PreviewRun points TMPDIR at a folder inside the test's own directory and unsets XDG_RUNTIME_DIR
 * in SetUp, then restores both in TearDown, so that PreviewPageFile and the preview writers
 * resolve to paths the test can predict. The page tests check the text EasyPreviewPageText builds
 * and the images and CRLF page the writers put beside it. The folder tests check that previews
 * land in a per-user folder of mode 0700 and that links planted at the folder or file names are
 * replaced, not followed. The browser tests check how BROWSER is split into a command and that
 * OpenInBrowser starts it with the target.
 */
#include "ExportTestSupport.h"
#include "SampleContent.h"
#include "export/EasyPreviewPage.h"
#include "export/PreviewFiles.h"
#include "shell/Browser.h"
#include "templates/LayerTypes.h"

#include <QFileInfo>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvel;
using orvel::test::ReadAll;
using orvel::test::TemplateRun;
using orvel::test::WriteAll;

namespace {

// The folders previews go under pointed at folders of the test: the shared
// temporary folder ($TMPDIR) and the user's runtime folder ($XDG_RUNTIME_DIR,
// unset unless a test sets it).
class PreviewRun : public TemplateRun {
protected:
    // The base fixture's setup runs before the environment is changed; the matching TearDown
    // restores the environment first and calls the base TearDown last.
    void SetUp() override {
        TemplateRun::SetUp();
        oldTemp = qgetenv("TMPDIR");
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        // qgetenv returns an empty value both for an unset and for an empty variable, so this flag
        // is what lets TearDown restore "unset" rather than set it to empty.
        hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
        qputenv("TMPDIR", dir.filePath(QStringLiteral("tmp")).toUtf8());
        // With no runtime folder, previews fall back to the shared temporary folder that TMPDIR
        // now names.
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override {
        qputenv("TMPDIR", oldTemp);
        if (hadRuntime)
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        TemplateRun::TearDown();
    }
    QString Shared(const QString& name) const { return dir.filePath(QStringLiteral("tmp/") + name); }
    // The private folder's name carries the effective user id: user 1000 gives
    // "orvel-preview-1000", and Temp places each file inside that folder under the shared
    // temporary folder.
    QString PrivateName() const { return QStringLiteral("orvel-preview-%1").arg(uint(::geteuid())); }
    QString Temp(const QString& name) const { return Shared(PrivateName() + QLatin1Char('/') + name); }

    QByteArray oldTemp, oldRuntime;
    bool hadRuntime = false;
};

std::unique_ptr<TEasyButon> SampleButton(const QString& caption = QStringLiteral("Go")) {
    return sample::MakeSampleTemplate("b", caption, RGB(0, 0, 128), RGB(0, 0, 255), RGB(128, 0, 0),
                                      RGB(255, 0, 0));
}

// Read, write and execute for the owner only, which is mode 0700.
QFile::Permissions Private() {
    return QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
}

// The permission bits of a folder, as the system keeps them.
int ModeOf(const QString& path) {
    struct stat st {};
    // Masking st_mode with 07777 keeps the permission, setuid, setgid and sticky bits and drops
    // the file-type bits; a failed stat gives -1, which never equals 0700.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

TEST_F(PreviewRun, EasyPageHasItsLinesInOrderAndOneMoreInTheCzechRegion) {
    const QString page = EasyPreviewPageText(QStringLiteral("p_Sample.gif"), QStringLiteral("a_Sample.gif"),
                                             QStringLiteral("#"), "US");
    const QStringList lines = page.split(QLatin1Char('\n'));
    // Exactly 55 lines pins the layout, so the zero-based indices checked below stay meaningful.
    ASSERT_EQ(lines.size(), 55);
    EXPECT_EQ(lines[2],
              QStringLiteral("<META HTTP-EQUIV=\"content-type\" CONTENT=\"text/html; charset=iso-1250\">"));
    EXPECT_EQ(lines[5], QStringLiteral("<!-- saved from url=(0022)https://orvel.example.org/ -->"));
    // Image 1 of the script is the mouse-over image, image 2 the base image.
    EXPECT_EQ(lines[8], QStringLiteral("imgsrc[1]=\"a_Sample.gif\";"));
    EXPECT_EQ(lines[9], QStringLiteral("imgsrc[2]=\"p_Sample.gif\";"));
    // The images are 1 and 2: the preload loop starts at 1 (from 0 the browser would load "undefined").
    EXPECT_EQ(lines[11], QStringLiteral("for (i=1; i< imgsrc.length; i++) {"));
    EXPECT_TRUE(lines[22].contains(QLatin1String(" 3.00")));
    EXPECT_EQ(lines[30], QStringLiteral("    <A HREF=\"#\"  TARGET=\"_top\""));
    EXPECT_EQ(lines[31], QStringLiteral("\t      ONMOUSEOVER=\"change('1','m1')\""));
    EXPECT_EQ(lines[32], QStringLiteral("\t      ONMOUSEOUT= \"change('2','m1')\" name=\"m1\">"));
    EXPECT_EQ(lines[33], QStringLiteral("    <IMG NAME=\"m1\" SRC=\"p_Sample.gif\" BORDER=\"0\"></A>"));
    EXPECT_EQ(lines.mid(42, 4), (QStringList{"<br>", "<BR>", "<BR>", "</P>"}));
    EXPECT_EQ(lines.last(), QStringLiteral("</HTML>"));

    const QStringList czech =
        EasyPreviewPageText(QStringLiteral("p.gif"), QStringLiteral("a.gif"), QStringLiteral("#"), "CZ")
            .split(QLatin1Char('\n'));
    ASSERT_EQ(czech.size(), 56);
    EXPECT_EQ(czech.mid(42, 5), (QStringList{"<br>", "<BR>", "<BR>", "", "</P>"}));
}

TEST_F(PreviewRun, EasyPreviewWritesBothImagesAndThePageWithCrLf) {
    auto button = SampleButton();
    ASSERT_TRUE(WriteEasyPreview(*button, false));
    EXPECT_EQ(PreviewPageFile(), Temp(QStringLiteral("sample.html")));
    const QByteArray page = ReadAll(PreviewPageFile());
    // The text is split on '\n' above, but the written file must use CRLF, so line endings are
    // converted when the page is written.
    EXPECT_TRUE(page.startsWith("<HTML>\r\n<HEAD>\r\n"));
    EXPECT_TRUE(page.endsWith("</BODY>\r\n</HTML>\r\n"));
    // The GIF89a signature shows that both a real base image and a real mouse-over image were
    // written.
    EXPECT_TRUE(ReadAll(Temp(QStringLiteral("p_Sample.gif"))).startsWith("GIF89a"));
    EXPECT_TRUE(ReadAll(Temp(QStringLiteral("a_Sample.gif"))).startsWith("GIF89a"));
}

TEST_F(PreviewRun, MenuPreviewOfThreeWritesSixImagesAndOnePageMadeWithCountSix) {
    std::vector<std::unique_ptr<TEasyButon>> owned;
    std::vector<TPreviewButton> buttons;
    // The three buttons come from the same sample, so their images are told apart by the numbers 1
    // to 3 in their names.
    for (int k = 1; k <= 3; ++k) {
        owned.push_back(sample::MakeSampleTemplate("b", QStringLiteral("Item %1").arg(k), RGB(0, 0, 128),
                                                   RGB(0, 0, 255), RGB(128, 0, 0), RGB(255, 0, 0)));
        buttons.push_back({owned.back().get(), false});
    }
    // Each copy of the block yields one CRLF-terminated line, so the six line breaks counted below
    // mean the block was copied six times for three buttons.
    WriteAll(dir.filePath(QStringLiteral("t.htm")), "<#STARTCOPY>\n<#SHARESEQ>\n<#STOPCOPY>\n");
    THtmlLayer layer;
    ASSERT_TRUE(WriteTemplatePreview(buttons, layer, dir.filePath(QStringLiteral("t.htm"))));
    // Sorting by name puts every a_ image before every p_ image.
    QStringList images = QDir(Temp(QString())).entryList({"*.gif"}, QDir::Files, QDir::Name);
    EXPECT_EQ(images, (QStringList{"a_Sample1.gif", "a_Sample2.gif", "a_Sample3.gif", "p_Sample1.gif",
                                   "p_Sample2.gif", "p_Sample3.gif"}));
    EXPECT_EQ(ReadAll(PreviewPageFile()).count("\r\n"), 6);
}

// Previews write fixed names; in the shared temporary folder another user could
// plant links there and have the program overwrite any file its user can write.
TEST_F(PreviewRun, PreviewsGoIntoAFolderOnlyThisUserCanEnter) {
    auto button = SampleButton();
    ASSERT_TRUE(WriteEasyPreview(*button, false));
    EXPECT_EQ(PreviewPageFile(), Temp(QStringLiteral("sample.html")));
    // The per-user folder is made with mode 0700 and nothing is written straight into the shared
    // folder.
    EXPECT_EQ(ModeOf(Temp(QString())), 0700);
    EXPECT_FALSE(QFileInfo::exists(Shared(QStringLiteral("sample.html"))));

    // With a runtime folder the previews go there.
    QDir().mkpath(dir.filePath(QStringLiteral("run")));
    qputenv("XDG_RUNTIME_DIR", dir.filePath(QStringLiteral("run")).toUtf8());
    // No new preview is written here: PreviewPageFile reads the environment at each call, and in
    // the runtime folder the name has no user-id suffix.
    EXPECT_EQ(PreviewPageFile(), dir.filePath(QStringLiteral("run/orvel-preview/sample.html")));
}

TEST_F(PreviewRun, AFolderTooOpenIsClosedAndOneNotOursIsNeverUsed) {
    // Ours but open to others: made private again.
    QDir().mkpath(Temp(QString()));
    // The folder is opened to everyone (0777) so the next write has to close it again.
    QFile::setPermissions(Temp(QString()),
                          Private() | QFile::ReadOther | QFile::ExeOther | QFile::WriteOther);
    auto button = SampleButton();
    ASSERT_TRUE(WriteEasyPreview(*button, false));
    EXPECT_EQ(ModeOf(Temp(QString())), 0700);

    // The usual name planted as a link to another folder: that folder is left
    // alone and the preview goes to a fresh private folder.
    QDir(Temp(QString())).removeRecursively();
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    // A link to an unrelated folder is planted at the per-user folder's usual name.
    ASSERT_TRUE(QFile::link(elsewhere, Shared(PrivateName())));
    ASSERT_TRUE(WriteEasyPreview(*button, false));
    // The linked folder stays empty, so the link was not followed.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    const QString page = PreviewPageFile();
    // The fresh folder's name is the usual name followed by '-' and a suffix.
    EXPECT_TRUE(page.startsWith(Shared(PrivateName() + QLatin1Char('-')))) << page.toStdString();
    EXPECT_TRUE(ReadAll(page).startsWith("<HTML>"));
    // A second call returns the same fallback path, so the page and its images share one folder.
    EXPECT_EQ(PreviewPageFile(), page) << "every file of a run goes to the same folder";
}

// A link at any of the fixed names is replaced by the preview's own file; the
// file it pointed to stays as it was, and the preview still shows.
TEST_F(PreviewRun, ALinkPlantedAtEveryFixedNameIsReplacedNeverFollowed) {
    QDir().mkpath(Temp(QString()));
    // Covers the single-button page and images, the numbered menu images, and htmpl.htm, which the
    // browser probe uses.
    const QStringList names = {"sample.html",   "p_Sample.gif",  "a_Sample.gif",  "p_Sample1.gif",
                               "a_Sample1.gif", "p_Sample2.gif", "a_Sample2.gif", "htmpl.htm"};
    const QByteArray precious = "precious content";
    for (const QString& name : names) {
        const QString victim = dir.filePath(QStringLiteral("victim-") + name);
        WriteAll(victim, precious);
        // Each fixed name starts as a symlink to its own victim file holding known bytes.
        ASSERT_TRUE(QFile::link(victim, Temp(name)));
    }
    auto one = SampleButton(QStringLiteral("One")), two = SampleButton(QStringLiteral("Two"));
    ASSERT_TRUE(WriteEasyPreview(*one, false));
    WriteAll(dir.filePath(QStringLiteral("t.htm")),
             "<html>\n<#STARTCOPY>\n<img src=\"<#PASIVESHARENAME>\">\n<#STOPCOPY>\n</html>\n");
    THtmlLayer layer;
    ASSERT_TRUE(WriteTemplatePreview({{one.get(), false}, {two.get(), false}}, layer,
                                     dir.filePath(QStringLiteral("t.htm"))));
    // Called so that the browser probe also runs while a link is planted at htmpl.htm; the victim
    // check below covers that file as well.
    GetDefaultBrowser();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("victim-") + name)), precious);
        if (name == QLatin1String("htmpl.htm")) continue; // the probe leaves the planted link alone
        // Every name the previews write must now be a regular file rather than the planted link.
        EXPECT_FALSE(QFileInfo(Temp(name)).isSymLink());
    }
    EXPECT_TRUE(ReadAll(Temp(QStringLiteral("p_Sample.gif"))).startsWith("GIF89a"));
    EXPECT_TRUE(ReadAll(Temp(QStringLiteral("p_Sample2.gif"))).startsWith("GIF89a"));
    EXPECT_TRUE(ReadAll(PreviewPageFile()).contains("p_Sample2.gif"));
}

TEST(BrowserCommand, BrowserVariableNamesTheProgramAndItsArguments) {
    const QByteArray old = qgetenv("BROWSER");
    // An empty variable gives no command; ':' separates alternatives and the first is used; "%s"
    // is replaced by the target in place, and otherwise the target is appended as the last
    // argument.
    const struct {
        const char* variable;
        QStringList command;
    } cases[] = {
        {"", {}},
        {"firefox", {"firefox", "/t/a b.html"}},
        {"chromium --new-window:firefox", {"chromium", "--new-window", "/t/a b.html"}},
        {"open-it --page=%s --quiet", {"open-it", "--page=/t/a b.html", "--quiet"}},
        // Quotes group words; nothing is run through a shell.
        {"\"/opt/my browser/run\" ; rm -rf x", {"/opt/my browser/run", ";", "rm", "-rf", "x", "/t/a b.html"}},
    };
    for (const auto& c : cases) {
        qputenv("BROWSER", c.variable);
        EXPECT_EQ(BrowserCommandFromEnvironment(QStringLiteral("/t/a b.html")), c.command) << c.variable;
    }
    // Restored by hand, since BROWSER is not part of the fixture's environment handling.
    qputenv("BROWSER", old);
}

TEST(BrowserCommand, OpenInBrowserStartsTheChosenProgramWithTheTarget) {
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("fake-browser"));
    const QString record = dir.filePath(QStringLiteral("opened.txt"));
    // The fake browser writes its first argument to a ".part" file and then renames it, so the
    // record file never exists half-written while the loop below polls for it.
    WriteAll(script, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part' && mv '%1.part' '%1'\n")
                         .arg(record)
                         .toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray old = qgetenv("BROWSER");
    qputenv("BROWSER", script.toUtf8());
    // The space, quotes and "$HOME" in the target check that it reaches the program as one
    // argument, exactly as given.
    const QString target = dir.filePath(QStringLiteral("page with 'quote' $HOME.html"));
    OpenInBrowser(target);
    qputenv("BROWSER", old);
    // OpenInBrowser does not wait for the program to finish, so the test polls up to 100 times at
    // 50 ms, about 5 seconds in all.
    for (int i = 0; i < 100 && !QFileInfo::exists(record); ++i)
        QThread::msleep(50);
    EXPECT_EQ(QString::fromUtf8(ReadAll(record)), target);
}

} // namespace
