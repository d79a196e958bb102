/*
 * Tests the application-folder helpers against a temporary folder named by ORVEL_APP_DIR: paths
 * built from it, file name helpers, settings files read and written in place, user settings with
 * the first-run language choice, the language menu mapping, and file copying. The fixture sets the
 * variable and resets the shared AppSettings before each test, so values loaded by one test cannot
 * leak into the next. Tests written with TEST rather than TEST_F use no folder.
 */
#include "shell/AppFolders.h"
#include "TestSupport.h"
#include "shell/Configuration.h"
#include "shell/IniFile.h"
#include "shell/ShellCopy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orvel;

namespace {

using orvel::test::ReadAll;
using orvel::test::WriteAll;

// An application folder of its own for each test, with a clean process-wide state.
class AppFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("ORVEL_APP_DIR", dir.path().toUtf8());
        // LoadConfiguration stores the dictionary name in this shared object, so it is reset for
        // every test.
        AppSettings() = TAppSettings();
    }
    void TearDown() override { qunsetenv("ORVEL_APP_DIR"); }
    QString inApp(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

// Only the last extension is removed, and both kinds of slash end the folder part. A name that
// starts with a dot loses all of itself.
TEST(FileNames, WithoutExtension) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/opt/Orvel/Packages/Miravo buttons.bpk", "Miravo buttons"},
        {"/opt/my.folder/README", "/opt/my.folder/README"}, // no dot in the name: unchanged
        {"archive.tar.gz", "archive.tar"},
        {"C:\\Pack.ages\\Blue.bpk", "Blue"},
        {".hidden", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FileNameWithoutExt(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected)) << c.path;

    // Only the first match is removed, and the match is case-sensitive.
    EXPECT_EQ(RemoveFirstOccurrence(QStringLiteral("Home Home"), QStringLiteral("Home")), QStringLiteral(" Home"));
    EXPECT_EQ(RemoveFirstOccurrence(QStringLiteral("Home"), QStringLiteral("home")), QStringLiteral("Home"));
}

TEST_F(AppFolderTest, FoldersHangOffTheApplicationFolder) {
    const QString app = GetAppFolder();
    EXPECT_TRUE(app.endsWith(QLatin1Char('/')));
    // The application folder ends with a slash; the paths built from it do not.
    EXPECT_EQ(GetPackagesFolder(), app + "Packages");
    EXPECT_EQ(GetHtmlTemplatesFolder(), app + "HTML Templates");
    EXPECT_EQ(GetConfigFilePath(), app + "ovcfg.ini");
    // A missing file reads as size 0, the same as an empty file.
    EXPECT_EQ(FileSizeOf(inApp("missing")), 0);
    WriteAll(inApp("five"), "12345");
    EXPECT_EQ(FileSizeOf(inApp("five")), 5);

    WriteAll(inApp("DICT_CZ.LNG"), "x");
    // The match ignores case but returns the name as it is spelled on disk.
    EXPECT_EQ(FindFileIgnoringCase(app, "Dict_cz.lng"), inApp("DICT_CZ.LNG"));
    EXPECT_EQ(FindFileIgnoringCase(app, "../DICT_CZ.LNG"), QString()); // names never leave the folder
    EXPECT_EQ(FindFileIgnoringCase(app, "DICT_GER.LNG"), QString());
}

TEST_F(AppFolderTest, ConfigurationFileDefaultsAndValues) {
    // With no settings file, every value is its default.
    EXPECT_EQ(ReadDefaultPackage(), QStringLiteral("Miravo buttons"));
    EXPECT_EQ(ReadMaxButtonWidth(), 500);
    EXPECT_EQ(ReadRegion(), QStringLiteral("US"));

    // Section and key names match in any letter case, spaces around '=' are tolerated, and the
    // region comes back in capitals.
    WriteAll(GetConfigFilePath(), "; settings\r\n[global params]\r\nMax_Button_Width = wide\r\n[Url]\r\nregion=cz\r\n");
    EXPECT_EQ(ReadMaxButtonWidth(), 500); // not a number
    EXPECT_EQ(ReadRegion(), QStringLiteral("CZ"));
    // Lines ending in a bare LF are read too.
    WriteAll(GetConfigFilePath(), "[GLOBAL PARAMS]\nMAX_BUTTON_WIDTH=640\n");
    EXPECT_EQ(ReadMaxButtonWidth(), 640);
}

TEST_F(AppFolderTest, IniWritesKeepTheRestOfTheFile) {
    const QString path = inApp("test.ini");
    WriteAll(path, "; my notes\r\n[GLOBAL PARAMS]\r\nMAX_BUTTON_WIDTH=640\r\n\r\n[URL]\r\nREGION=CZ\r\n");
    TIniFile ini(path);
    // A key added to an existing section goes after that section's last key and before its blank
    // line, spelled as given. An existing key is changed in place, and a new section is added at
    // the end after a blank line. The comment line survives.
    ASSERT_TRUE(ini.WriteString("global params", "defaultpackage", "Blue"));
    ASSERT_TRUE(ini.WriteString("URL", "REGION", "US"));
    ASSERT_TRUE(ini.WriteString("NEW", "Key", "v"));
    EXPECT_EQ(ReadAll(path), QByteArray("; my notes\r\n[GLOBAL PARAMS]\r\nMAX_BUTTON_WIDTH=640\r\ndefaultpackage=Blue\r\n"
                                        "\r\n[URL]\r\nREGION=US\r\n\r\n[NEW]\r\nKey=v\r\n"));
    EXPECT_EQ(ini.ReadString("Global Params", "DEFAULTPACKAGE", ""), QStringLiteral("Blue"));

    // A file in UTF-8 with its mark stays UTF-8.
    WriteAll(path, "\xEF\xBB\xBF[A]\r\nname=Žluť\r\n");
    // The byte order mark is kept and the new value is written as UTF-8.
    ASSERT_TRUE(ini.WriteString("A", "other", "ř"));
    EXPECT_EQ(ReadAll(path), QByteArray("\xEF\xBB\xBF[A]\r\nname=Žluť\r\nother=ř\r\n"));

    EXPECT_FALSE(TIniFile(dir.path()).WriteString("A", "b", "c")); // a folder is no file
}

TEST_F(AppFolderTest, IniSnapshotAnswersAsTheFileDoes) {
    const QString path = inApp("snap.ini");
    // The file mixes awkward cases: a key before any section, a commented key, duplicate keys in
    // two cases, a line with no '=', an empty key, a section that appears twice, a value
    // containing '=', and a section name with spaces.
    WriteAll(path, "orphan=1\r\n[Normal]\r\nFile1 = a.html \r\n; File2=commented\r\nname1=First\r\n"
                   "NAME1=Second\r\nnot a key\r\n=nokey\r\n[TAB]\r\nFile1=t.html\r\n[normal]\r\nFile1=again\r\n"
                   "File3=x=y\r\n[ Spaced ]\r\nk=v\r\n");
    const TIniFile ini(path);
    const TIniSnapshot snapshot(ini);
    const char* const keys[][2] = {{"NORMAL", "file1"}, {"Normal", "File2"}, {"normal", "Name1"}, {"Tab", "FILE1"},
                                   {"normal", "File3"}, {"Spaced", "k"}, {"", "orphan"}, {"Missing", "File1"},
                                   {"Normal", "not a key"}, {"Normal", ""}};
    for (const auto& [section, key] : keys)
        EXPECT_EQ(snapshot.ReadString(section, key, "-"), ini.ReadString(section, key, "-")) << section << "/" << key;
    // Values are trimmed, and the first [Normal] section answers before the later [normal] one.
    EXPECT_EQ(snapshot.ReadString("normal", "file1", "-"), QStringLiteral("a.html"));
    // Only the first '=' separates the key from its value.
    EXPECT_EQ(snapshot.ReadString("normal", "file3", "-"), QStringLiteral("x=y"));
}

TEST_F(AppFolderTest, UserSettingsBooleansAndFirstRunLanguage) {
    TUserSettings settings(inApp("user.ini"));
    const TConfiguration defaults = LoadConfiguration(settings);
    EXPECT_TRUE(defaults.AdvancedToolbar);
    EXPECT_TRUE(defaults.PreviewMode);
    // A fresh user file means no translation.
    EXPECT_EQ(defaults.Dict, kNoTranslate);
    EXPECT_FALSE(NeedTranslate());

    settings.WriteString(kAdvancedToolbarValue, "yes");   // not a number: the default
    settings.WriteString(kPreviewModeValue, "7");         // any non-zero number is true
    settings.WriteBool(kSModeValue, false);
    EXPECT_TRUE(settings.ReadBool(kAdvancedToolbarValue, true));
    EXPECT_TRUE(settings.ReadBool(kPreviewModeValue, false));
    EXPECT_FALSE(settings.ReadBool(kSModeValue, true));
    // WriteBool stores false as "0".
    EXPECT_EQ(settings.ReadString(kSModeValue, ""), QStringLiteral("0"));

    // The fields are, in order, the advanced toolbar, the preview mode and the dictionary, as the
    // reloaded values show.
    SaveConfiguration(settings, {false, true, "DICT_GER.LNG"});
    TUserSettings reopened(inApp("user.ini"));
    const TConfiguration back = LoadConfiguration(reopened);
    EXPECT_FALSE(back.AdvancedToolbar);
    EXPECT_TRUE(back.PreviewMode);
    EXPECT_EQ(AppSettings().DictionaryName, QStringLiteral("DICT_GER.LNG"));
    EXPECT_TRUE(NeedTranslate());

    // First run: the region decides, in any letter case.
    for (const char* region : {"cz", "Cz", "CZ"}) {
        // Each region gets a new settings file, so an earlier run's dictionary cannot decide the
        // result.
        TUserSettings fresh(inApp(QStringLiteral("first-%1.ini").arg(region)));
        WriteAll(GetConfigFilePath(), QByteArray("[URL]\nREGION=") + region + "\n");
        InitDictionarySetting(fresh);
        EXPECT_EQ(fresh.ReadString(kDictValue, ""), QStringLiteral("Dict_cz.lng")) << region;
        LoadConfiguration(fresh);
        EXPECT_EQ(AppSettings().DictionaryName, QStringLiteral("Dict_cz.lng"));
    }
    // Without a settings file the region is the default "US", which gives no translation.
    QFile::remove(GetConfigFilePath());
    TUserSettings elsewhere(inApp("first-us.ini"));
    InitDictionarySetting(elsewhere);
    EXPECT_EQ(elsewhere.ReadString(kDictValue, ""), kNoTranslate);
}

TEST(Languages, DictValuesMapToMenuItems) {
    // Dictionary names match in any letter case. Index 0 stands for English, both for NoTranslate
    // and for any name not in the list.
    EXPECT_EQ(LanguageIndexForDict("dict_ger.lng"), 3);
    EXPECT_EQ(LanguageIndexForDict("DICT_HU.LNG"), 8);
    EXPECT_EQ(LanguageIndexForDict("NoTranslate"), 0);
    EXPECT_EQ(LanguageIndexForDict("DICT_FR.LNG"), 0); // not ours: English
    EXPECT_STREQ(kLanguages[1].caption, "Brasilian Portuguese");
}

TEST_F(AppFolderTest, CopyFilesAndFolders) {
    // WriteAll creates the missing src and src/sub folders.
    WriteAll(inApp("src/a.gif"), "a");
    WriteAll(inApp("src/b.gif"), "b");
    WriteAll(inApp("src/c.txt"), "c");
    WriteAll(inApp("src/sub/d.gif"), "d");
    int error = -1;

    // The wildcard takes only the .gif files directly in src, leaving out c.txt and sub/d.gif, and
    // the nested destination is created.
    ASSERT_TRUE(ShellCopyFiles(inApp("src/*.gif"), inApp("out/deep"), false, error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(QDir(inApp("out/deep")).entryList(QDir::Files, QDir::Name), QStringList({"a.gif", "b.gif"}));

    // Silent copies overwrite; copies with progress take a free name.
    WriteAll(inApp("src/a.gif"), "A2");
    ASSERT_TRUE(ShellCopyFiles(inApp("src/a.gif"), inApp("out/deep"), false, error));
    EXPECT_EQ(ReadAll(inApp("out/deep/a.gif")), "A2");
    int calls = 0;
    // Returning true from the progress callback lets the copy go on. Because progress is shown,
    // the file takes the free name "a (2).gif" rather than overwriting.
    ASSERT_TRUE(ShellCopyFiles(inApp("src/a.gif"), inApp("out/deep"), true, error, [&](int, int) { return ++calls > 0; }));
    EXPECT_EQ(ReadAll(inApp("out/deep/a (2).gif")), "A2");
    EXPECT_GT(calls, 0);

    // A folder given without a wildcard is copied whole, under its own name, into the destination.
    ASSERT_TRUE(ShellCopyFiles(inApp("src"), inApp("tree"), false, error)); // a whole folder
    EXPECT_EQ(ReadAll(inApp("tree/src/sub/d.gif")), "d");

    // No file matches the pattern, so the copy fails with scNothingToCopy.
    EXPECT_FALSE(ShellCopyFiles(inApp("src/*.png"), inApp("out"), false, error));
    EXPECT_EQ(error, scNothingToCopy);
    // A callback that returns false stops the copy, and the error is scCancelled.
    EXPECT_FALSE(ShellCopyFiles(inApp("src/*.gif"), inApp("out/deep"), true, error, [](int, int) { return false; }));
    EXPECT_EQ(error, scCancelled);
}
