// Every write that replaces a user's file goes through a temporary file that
// takes the old one's place only when complete. Each writer is made to fail
// three ways: its folder is a file, the write is cut short half-way (a file
// size limit, as a full disk does), its folder is read-only. Each time the old
// file must be byte for byte what it was, no temporary file may be left
// behind, and the failure must be reported where the writer reports at all.
#include "TestSupport.h"
#include "base/SafeFile.h"
#include "export/HTMLFunc.h"
#include "packages/PackageTypes.h"
#include "shell/Configuration.h"
#include "shell/IniFile.h"
#include "templates/PictureFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace orvel {
namespace {

using orvel::test::ReadAll;

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

std::unique_ptr<TEasyButon> Button(const QString& name) {
    auto t = std::make_unique<TEasyButon>();
    t->SetButtonName(name);
    t->SetWidth(40);
    t->SetHeight(16);
    t->BitmapPasive = Bitmap(40, 16, RGB(20, 90, 160));
    t->BitmapActive = Bitmap(40, 16, RGB(160, 90, 20));
    t->SetTextPasive(name);
    return t;
}

// Far more than the size limit below allows, with no two rows alike.
Bitmap Noise() {
    Bitmap b(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            b.setPixel(x, y, RGB(x * 7 + y, y * 13 + x * 3, (x * y) & 0xFF));
    return b;
}

struct Writer {
    const char* what;
    const char* fileName;
    // Writes the new content to `path`; the result when the writer reports one.
    std::function<std::optional<bool>(const QString& path, QString& error)> write;
};

std::vector<Writer> Writers(const QString& scratch) {
    return {
        {"package", "Mine.bpk",
         [](const QString& path, QString&) -> std::optional<bool> {
             TPackage package;
             package.AddTemplate(Button(QStringLiteral("One")));
             package.AddTemplate(Button(QStringLiteral("Two")));
             return package.SavePackageToFile(path, false);
         }},
        {"collection list", "Menu.bcx",
         [](const QString& path, QString&) -> std::optional<bool> {
             TPackage collection;
             collection.Header.CollctionFlag = kCollectionFlag;
             collection.AddTemplate(Button(QStringLiteral("Home")));
             return collection.WritePackageFile(path, false);
         }},
        {"single template", "button.btn",
         [](const QString& path, QString&) -> std::optional<bool> { return Button("Solo")->SaveToFile(path); }},
        {"ovcfg.ini", "ovcfg.ini",
         [](const QString& path, QString&) -> std::optional<bool> {
             return TIniFile(path).WriteString(QStringLiteral("GLOBAL PARAMS"), QStringLiteral("DEFAULTPACKAGE"),
                                               QString(300, QLatin1Char('p')));
         }},
        {"per-user settings", "user.ini",
         [](const QString& path, QString&) -> std::optional<bool> {
             TUserSettings settings(path);
             settings.WriteString(kDictValue, QString(300, QLatin1Char('d')));
             return settings.Sync();
         }},
        {"exported image", "p_button1.png",
         [](const QString& path, QString& error) -> std::optional<bool> {
             Bitmap picture = Noise();
             QString written;
             QString stem = path;
             stem.chop(4);
             return SaveBitmapAs(picture, stem, PfrPNG, written, clWhite, false, 8, 0, 90, &error);
         }},
        {"exported page", "menu.html",
         [scratch](const QString& path, QString&) -> std::optional<bool> {
             const QString templ = QDir(scratch).filePath(QStringLiteral("menu-template.html"));
             WriteAll(templ, "<html>\r\n<#STARTCOPY>\r\n<a href=\"#\"<#XELID>><img src=\"<#PASIVESHARENAME>\"></a>\r\n"
                             "<#STOPCOPY>\r\n</html>\r\n");
             TMenuPageRequest request;
             request.OutFile = path;
             request.TemplateFile = templ;
             request.PassivePrefix = QStringLiteral("p_button");
             request.ActivePrefix = QStringLiteral("a_button");
             request.Extension = QStringLiteral(".gif");
             request.Count = 40;
             request.MenuId = QStringLiteral("menu");
             return ProcessHtmlTemplate(request);
         }},
    };
}

const QByteArray kOldContent = "[GLOBAL PARAMS]\r\nDEFAULTPACKAGE=Old\r\n";

class SafeWrite : public ::testing::Test {
protected:
    QTemporaryDir scratch, dir;
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
};

// Each writer does write in the ordinary case, so the failures below are the failures asked for.
TEST_F(SafeWrite, EveryWriterReplacesTheFileWhenNothingFails) {
    for (const Writer& w : Writers(scratch.path())) {
        SCOPED_TRACE(w.what);
        const QString path = dir.filePath(QLatin1String(w.fileName));
        ASSERT_TRUE(WriteAll(path, kOldContent));
        QString error;
        EXPECT_NE(w.write(path, error), std::optional<bool>(false)) << error.toStdString();
        EXPECT_NE(ReadAll(path), kOldContent);
        EXPECT_GT(ReadAll(path).size(), 200);
    }
}

TEST_F(SafeWrite, AFileInPlaceOfTheFolderFailsAndCreatesNothing) {
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    ASSERT_TRUE(WriteAll(blocker, "not a folder"));
    for (const Writer& w : Writers(scratch.path())) {
        SCOPED_TRACE(w.what);
        QString error;
        const std::optional<bool> result = w.write(blocker + QLatin1Char('/') + QLatin1String(w.fileName), error);
        EXPECT_NE(result, std::optional<bool>(true));
        if (result.has_value() && w.what == std::string("exported image")) {
            EXPECT_FALSE(error.isEmpty());
        }
        EXPECT_EQ(ReadAll(blocker), QByteArray("not a folder"));
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("blocker")});
    }
}

// A file size limit makes the write fail after its first bytes, as a full
// disk does; the old file must not be cut.
TEST_F(SafeWrite, AWriteCutShortLeavesTheOldFileWhole) {
    for (const Writer& w : Writers(scratch.path())) {
        SCOPED_TRACE(w.what);
        const QString path = dir.filePath(QLatin1String(w.fileName));
        ASSERT_TRUE(WriteAll(path, kOldContent));
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 100;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const std::optional<bool> result = w.write(path, error);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_NE(result, std::optional<bool>(true));
        if (w.what == std::string("exported image")) {
            EXPECT_FALSE(error.isEmpty());
        }
        EXPECT_EQ(ReadAll(path), kOldContent);
        EXPECT_EQ(Entries(), QStringList{QLatin1String(w.fileName)}) << "a temporary file was left behind";
        QFile::remove(path);
    }
}

TEST_F(SafeWrite, AReadOnlyFolderFailsAndKeepsTheOldFile) {
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool writable = QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    QFile::remove(dir.filePath(QStringLiteral("probe")));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (writable) GTEST_SKIP() << "permissions do not bind this user (root)";
    for (const Writer& w : Writers(scratch.path())) {
        SCOPED_TRACE(w.what);
        const QString path = dir.filePath(QLatin1String(w.fileName));
        ASSERT_TRUE(WriteAll(path, kOldContent));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QString error;
        const std::optional<bool> result = w.write(path, error);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_NE(result, std::optional<bool>(true));
        EXPECT_EQ(ReadAll(path), kOldContent);
        QFile::remove(path);
    }
}

// A link standing at the name is replaced by the new file and the file it
// points to is left alone. Packages are saved under names the user chose and
// keep following links.
TEST_F(SafeWrite, ALinkAtTheNameIsReplacedAndWhatItPointsToIsLeftAlone) {
    for (const Writer& w : Writers(scratch.path())) {
        if (w.what == std::string("package") || w.what == std::string("collection list")) continue;
        SCOPED_TRACE(w.what);
        const QString victim = scratch.filePath(QStringLiteral("victim"));
        ASSERT_TRUE(WriteAll(victim, kOldContent));
        const QString path = dir.filePath(QLatin1String(w.fileName));
        ASSERT_TRUE(QFile::link(victim, path));
        QString error;
        EXPECT_NE(w.write(path, error), std::optional<bool>(false)) << error.toStdString();
        EXPECT_EQ(ReadAll(victim), kOldContent);
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_GT(ReadAll(path).size(), 200);
        EXPECT_EQ(Entries(), QStringList{QLatin1String(w.fileName)}) << "a temporary file was left behind";
        QFile::remove(path);
    }
}

TEST_F(SafeWrite, ANewFileTakesTheUmaskAndAnOldOneKeepsItsPermissions) {
    const QString fresh = dir.filePath(QStringLiteral("fresh"));
    ASSERT_TRUE(WriteFileSafely(fresh, "new"));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

    ASSERT_TRUE(::chmod(QFile::encodeName(fresh).constData(), 0640) == 0);
    ASSERT_TRUE(WriteFileSafely(fresh, "newer"));
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadAll(fresh), QByteArray("newer"));
}

// A name the user chose in a file dialog may be a link on purpose: then the file it points to is written.
TEST_F(SafeWrite, FollowingWritesThroughTheLinkTheUserChose) {
    const QString real = scratch.filePath(QStringLiteral("real.png"));
    ASSERT_TRUE(WriteAll(real, kOldContent));
    const QString chosen = dir.filePath(QStringLiteral("chosen.png"));
    ASSERT_TRUE(QFile::link(real, chosen));
    ASSERT_TRUE(WriteFileSafely(chosen, "through the link", nullptr, TLinkAtName::Follow));
    EXPECT_EQ(ReadAll(real), QByteArray("through the link"));
    EXPECT_TRUE(QFileInfo(chosen).isSymLink());
}

} // namespace
} // namespace orvel
