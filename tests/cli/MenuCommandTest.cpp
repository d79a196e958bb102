// orvel-cli menu and the export of saved collections, run as a user runs them.
#include "ProcessRun.h"
#include "TestSupport.h"
#include "packages/PackageTypes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orvel {
namespace {

// Unlike test::ProcessRun, which keeps raw bytes, this holds the output decoded from UTF-8 as
// text.
struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

Outcome Cli(const QStringList& args) {
    const test::ProcessRun run = test::RunCli(args);
    return {run.exitCode, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
}

using orvel::test::ReadAll;

// Each test starts with the package built by MakeSamplePackage and empty folders a and b inside a
// fresh temporary folder.
class MenuCommand : public ::testing::Test {
protected:
    void SetUp() override {
        package = dir.filePath(QStringLiteral("sample.bpk"));
        test::MakeSamplePackage(package);
        ASSERT_TRUE(QFile::exists(package));
        for (const char* folder : {"a", "b"})
            QDir().mkpath(dir.filePath(QString::fromUtf8(folder)));
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList Files(const QString& folder) const {
        return QDir(Path(folder)).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    QString package;
};

TEST_F(MenuCommand, CaptionsFileGivesEachButtonItsCaptionLinkAndTarget) {
    QFile csv(Path("menu.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // The data has a blank line, a quoted caption containing a comma, a quote doubled inside
    // quotes, an optional third column for the target, and a CRLF line end. Three buttons must
    // come from it.
    csv.write("\xEF\xBB\xBFHome,index.html\n\n\"Products, services\",\"shop.html?a=1\",_blank\n"
              "\"Say \"\"hi\"\"\",contact.html,main\r\n");
    csv.close();
    const Outcome run = Cli({"menu", package, "0", "--dir", Path("a"), "--captions-file", csv.fileName(),
                             "--js", "classic", "--save-collection", Path("menu.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Files("a"),
              (QStringList{"a_menubutton1.gif", "a_menubutton2.gif", "a_menubutton3.gif", "mainmenu.js",
                           "p_menubutton1.gif", "p_menubutton2.gif", "p_menubutton3.gif"}));
    // The collection asked for as menu.txt is saved as menu.bcx, and that path is the last line of
    // output.
    EXPECT_TRUE(run.out.endsWith(Path("menu.bcx") + QLatin1Char('\n'))) << run.out.toStdString();

    TPackage saved;
    ASSERT_TRUE(saved.LoadPackageFromFile(Path("menu.bcx")));
    ASSERT_TRUE(saved.IsCollection());
    ASSERT_EQ(saved.Count(), 3);
    EXPECT_EQ(saved.Templates(1)->TextPasive(), QStringLiteral("Products, services"));
    EXPECT_EQ(saved.Templates(1)->TextActive(), QStringLiteral("Products, services"));
    EXPECT_EQ(saved.Templates(1)->TargetURL(), QStringLiteral("_blank"));
    EXPECT_EQ(saved.Templates(2)->TextPasive(), QStringLiteral("Say \"hi\""));
    EXPECT_EQ(saved.Templates(2)->URL(), QStringLiteral("contact.html"));
    // The first row has no third column, so its target stays empty.
    EXPECT_EQ(saved.Templates(0)->TargetURL(), QString());

    // The saved collection exports to the same files.
    const Outcome again = Cli({"export", Path("menu.bcx"), "--dir", Path("b"), "--js", "classic"});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    for (const QString& name : Files("a"))
        EXPECT_EQ(ReadAll(Path("b/" + name)), ReadAll(Path("a/" + name))) << name.toStdString();
}

// A link the 255-byte field cannot keep whole stops the command, naming the
// button, unless cutting it is asked for; letters the code page lacks are kept
// percent-encoded instead of turning into "?".
TEST_F(MenuCommand, LinksAreKeptWholeOrTheCommandSaysWhichIsNot) {
    // A 20-character prefix, 300 x's and ".html" make 325 characters, each one byte in code page
    // 1252.
    const QString longLink =
        QStringLiteral("https://example.org/") + QString(300, QLatin1Char('x')) + ".html";
    ASSERT_EQ(longLink.size(), 325);
    const QStringList args = {"menu",
                              package,
                              "0",
                              "--dir",
                              Path("a"),
                              "--html",
                              "Vertical menu",
                              "--captions",
                              "Home|Far away",
                              "--links",
                              "index.html|" + longLink,
                              "--codepage",
                              "1252"};
    Outcome run = Cli(args);
    // Without --truncate-links, the second button's link stops the whole command before any image
    // is written.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              QByteArray("orvel-cli: menu: the link of button 2 \"Far away\" takes 325 bytes; a link "
                         "keeps 255 (--truncate-links cuts it)\n"));
    EXPECT_TRUE(Files("a").isEmpty());

    // With cutting asked for, the command succeeds, warns about button 2 on standard error, and
    // keeps the first 255 characters.
    run = Cli(args + QStringList{"--truncate-links", "--save-collection", Path("cut.bcx")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("button 2")) << run.err.toStdString();
    TPackage cut;
    ASSERT_TRUE(cut.LoadPackageFromFile(Path("cut.bcx")));
    EXPECT_EQ(cut.Templates(1)->URL(), longLink.left(255));

    // The first letter of the link is outside code page 1252 and is kept percent-encoded from its
    // UTF-8 bytes. The ü, which 1252 has, stays as is in the saved link, and the page encodes
    // both.
    run = Cli({"menu", package, "0", "--dir", Path("b"), "--html", "Vertical menu", "--captions", "River",
               "--links", QStringLiteral("\u0159eka/m\u00FCnchen.html"), "--codepage", "1252",
               "--save-collection", Path("river.bcx")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    TPackage river;
    ASSERT_TRUE(river.LoadPackageFromFile(Path("river.bcx")));
    EXPECT_EQ(river.Templates(0)->URL(), QStringLiteral("%C5%99eka/m\u00FCnchen.html"));
    EXPECT_TRUE(ReadAll(Path("b/Sample.html")).contains("href=\"%C5%99eka/m%C3%BCnchen.html\""))
        << ReadAll(Path("b/Sample.html")).constData();
}

TEST_F(MenuCommand, BadRequestsGiveOneLineAndWriteNothing) {
    // These cover no captions, more links than captions, two caption sources, a missing captions
    // file, a path as page template or name, a file as --dir, and an index with no template.
    const QStringList cases[] = {
        {"menu", package, "0", "--dir", Path("a")},
        {"menu", package, "0", "--dir", Path("a"), "--captions", "A|B", "--links", "a|b|c"},
        {"menu", package, "0", "--dir", Path("a"), "--captions", "A", "--captions-file", Path("none.csv")},
        {"menu", package, "0", "--dir", Path("a"), "--captions-file", Path("none.csv")},
        {"menu", package, "0", "--dir", Path("a"), "--captions", "A", "--html", "../escape"},
        {"menu", package, "0", "--dir", Path("a"), "--captions", "A", "--name", "../p"},
        {"menu", package, "0", "--dir", package, "--captions", "A"},         // a file, not a folder
        {"menu", package, "9", "--dir", Path("missing"), "--captions", "A"}, // a refusal makes no folder
        {"export", package, "--dir", Path("a")}, // an ordinary package needs its INDEX
    };
    for (const QStringList& args : cases) {
        const Outcome run = Cli(args);
        EXPECT_EQ(run.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
    EXPECT_TRUE(Files("a").isEmpty());
    // A refused command must not create the --dir it was given.
    EXPECT_FALSE(QFileInfo::exists(Path("missing")));
}

} // namespace
} // namespace orvel
