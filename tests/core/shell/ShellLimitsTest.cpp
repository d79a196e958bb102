// Limits on the settings and dictionary files: a file beyond its limit reads
// as absent (defaults, English) and is never rewritten, so nothing in it is lost.
#include "shell/Configuration.h"
#include "TestSupport.h"
#include "shell/IniFile.h"
#include "shell/Translate_NQ.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace orvel {
namespace {

using orvel::test::ReadAll;

// An ovcfg.ini that is a real settings file followed by padding up to `size`
// bytes (comment lines), or a folder in its place.
class ShellLimits : public ::testing::Test {
protected:
    void SetUp() override { qputenv("ORVEL_APP_DIR", dir.path().toUtf8()); }
    void TearDown() override { qunsetenv("ORVEL_APP_DIR"); }
    QString config() const { return dir.filePath(QStringLiteral("ovcfg.ini")); }
    void WriteConfig(qint64 size) {
        QByteArray bytes = "[GLOBAL PARAMS]\r\nDEFAULTPACKAGE=Mine\r\n";
        while (bytes.size() < size)
            bytes += QByteArray(";").append(QByteArray(std::min<qint64>(1000, size - bytes.size() - 3), 'x')) + "\r\n";
        bytes.truncate(size);
        QFile f(config());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(ShellLimits, SettingsFileAtTheLimitIsRead) {
    WriteConfig(kMaxIniFileBytes);
    EXPECT_EQ(ReadDefaultPackage(), QStringLiteral("Mine"));
    EXPECT_NE(ReadMaxButtonWidth(), 0);
}

// Before the limit, a file that could not be read was rewritten holding only
// the one new line.
TEST_F(ShellLimits, SettingsFileBeyondTheLimitReadsAsDefaultsAndIsKept) {
    WriteConfig(kMaxIniFileBytes + 1);
    const QByteArray before = ReadAll(config());
    EXPECT_EQ(ReadDefaultPackage(), QStringLiteral("Miravo buttons"));
    EXPECT_EQ(ReadMaxButtonWidth(), 0); // unreadable, as the rule for this value says
    EXPECT_FALSE(WriteDefaultPackage(QStringLiteral("Other")));
    EXPECT_EQ(ReadAll(config()), before);
}

TEST_F(ShellLimits, SettingsPathThatIsNotAFileIsNeverReplaced) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ovcfg.ini")));
    EXPECT_EQ(ReadRegion(), QStringLiteral("US"));
    EXPECT_FALSE(WriteDefaultPackage(QStringLiteral("Other")));
    EXPECT_TRUE(QFileInfo(config()).isDir());
}

TEST_F(ShellLimits, DictionaryBeyondTheLimitIsNotRead) {
    const QString file = dir.filePath(QStringLiteral("DICT_BIG.LNG"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("&File;&Soubor\r\n");
    ASSERT_TRUE(f.resize(kMaxDictionaryBytes + 1)); // sparse
    f.close();
    TDictionary dictionary;
    EXPECT_FALSE(dictionary.LoadFromFile(file));
    EXPECT_TRUE(dictionary.isEmpty());
    ASSERT_TRUE(QFile(file).resize(kMaxDictionaryBytes));
    EXPECT_TRUE(dictionary.LoadFromFile(file));
    EXPECT_FALSE(dictionary.isEmpty());
}

} // namespace
} // namespace orvel
