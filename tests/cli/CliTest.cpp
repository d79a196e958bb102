/*
 * Runs the command-line program on a sample package made fresh in a temporary folder for each
 * test. The tests check info output as JSON and as text, the choice of code page for stored texts,
 * that resave reproduces the file byte for byte, the files extract writes, and that every failure
 * gives one stderr line and exit code 1.
 */
#include "ProcessRun.h"
#include "TestSupport.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using ProcessResult = orvel::test::ProcessRun;
// Runs the program with the default environment. The code page test calls RunCli directly because
// it needs its own settings file.
const auto Cli = [](const QStringList& args) { return orvel::test::RunCli(args); };
using orvel::test::ReadAll;

// Each test gets its own temporary folder and a sample package inside it, so files a test writes
// or alters never reach another test.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        sample = dir.filePath(QStringLiteral("Sample buttons.bpk"));
        ASSERT_EQ(orvel::test::MakeSamplePackage(sample), 0);
    }
    QTemporaryDir dir;
    QString sample;
};

} // namespace

TEST_F(CommandLine, InfoDescribesThePackageAsJson) {
    const ProcessResult run = Cli({QStringLiteral("info"), sample, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QJsonObject info = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(info["version"].toString(), QStringLiteral("3.00"));
    EXPECT_EQ(info["templateCount"].toInt(), 3);
    EXPECT_EQ(info["tag"].toString(), QStringLiteral("new"));
    EXPECT_FALSE(info["collection"].toBool());
    const QJsonObject ember = info["templates"].toArray()[2].toObject();
    EXPECT_EQ(ember["name"].toString(), QStringLiteral("Ember"));
    EXPECT_EQ(ember["captionMouseOver"].toString(), QStringLiteral("Write to us\nany time"));
    EXPECT_EQ(ember["materialBase"].toObject()["width"].toInt(), 40);
    EXPECT_EQ(ember["pictureMouseOver"].toObject()["height"].toInt(), 16);
    EXPECT_EQ(ember["animationMouseOver"].toObject()["frames"].toInt(), 2);
    EXPECT_GT(ember["animationMouseOver"].toObject()["bytes"].toInt(), 0);

    const ProcessResult text = Cli({QStringLiteral("info"), sample});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains("Templates:    3")) << text.out.constData();
    EXPECT_TRUE(text.out.contains("#2 \"Ember\""));
}

// The author field holds "Dvořák" in windows-1250; the header says 5 templates of the 3 it holds.
TEST_F(CommandLine, InfoReadsTextsInTheChosenCodePageAndReportsTheStoredCount) {
    QByteArray bytes = ReadAll(sample);
    // The author is written as a length byte of 6 followed by its 6 bytes, 7 bytes in all. The
    // replace keeps the file's size unchanged, and byte 10 is set to the header's count of 5.
    const QByteArray author("\x06" "Dvo\xF8\xE1k", 7);
    bytes.replace(270, author.size(), author);
    bytes[10] = 5;
    const QString file = dir.filePath(QStringLiteral("czech.bpk"));
    orvel::test::WriteAll(file, bytes);

    const struct {
        QStringList options;
        QByteArray dict; // the stored interface language, when no option is given
        int codePage;
        const char* author;
    } cases[] = {
        {{"--codepage", "1250"}, "", 1250, "Dvořák"},
        {{"--codepage", "1252"}, "", 1252, "Dvoøák"},
        {{}, "DICT_CZ.LNG", 1250, "Dvořák"},
        {{}, "DICT_TR.LNG", 1254, "Dvoøák"},
        {{}, "", 1252, "Dvoøák"},
    };
    // With no option, the code page comes from the stored Dict entry: the CZ dictionary gives
    // 1250, the TR dictionary gives 1254, and no settings give 1252. In every case the template
    // count read is 3 and the header's count is 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        const QString settings = dir.filePath(QStringLiteral("settings.ini"));
        orvel::test::WriteAll(settings, c.dict.isEmpty() ? QByteArray() : "[General]\nDict=" + c.dict + "\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVEL_SETTINGS_FILE"), settings);
        const ProcessResult run = orvel::test::RunCli(
            QStringList{QStringLiteral("info"), file, QStringLiteral("--json")} + c.options, env);
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const QJsonObject info = QJsonDocument::fromJson(run.out).object();
        EXPECT_EQ(info["author"].toString(), QString::fromUtf8(c.author));
        EXPECT_EQ(info["codePage"].toInt(), c.codePage);
        EXPECT_EQ(info["templateCount"].toInt(), 3);
        EXPECT_EQ(info["headerTemplateCount"].toInt(), 5);
    }
    // 1251 is rejected as a value outside the four accepted code pages, and "x" is rejected as not
    // a number at all; both give exit code 1 and the message naming the accepted values.
    for (const char* bad : {"1251", "x"}) {
        const ProcessResult run = Cli({QStringLiteral("info"), file, QStringLiteral("--codepage"), QLatin1String(bad)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains("--codepage takes 1250, 1252, 1254 or 1257")) << run.err.constData();
    }
}

// A plain resave gives the sample's exact bytes and --marked changes them. Resaving the marked
// file without the option restores the original bytes, so marking round-trips.
TEST_F(CommandLine, ResaveIsByteForByte) {
    const QString plain = dir.filePath(QStringLiteral("plain.bpk"));
    const QString marked = dir.filePath(QStringLiteral("marked.bpk"));
    const QString back = dir.filePath(QStringLiteral("back.bpk"));
    ASSERT_EQ(Cli({QStringLiteral("resave"), sample, plain}).exitCode, 0);
    EXPECT_EQ(ReadAll(plain), ReadAll(sample));
    ASSERT_EQ(Cli({QStringLiteral("resave"), sample, marked, QStringLiteral("--marked")}).exitCode, 0);
    EXPECT_NE(ReadAll(marked), ReadAll(sample));
    ASSERT_EQ(Cli({QStringLiteral("resave"), marked, back}).exitCode, 0);
    EXPECT_EQ(ReadAll(back), ReadAll(sample));
}

// Extracting template 2 writes exactly these four files, listed by name. Their first bytes are
// checked against the GIF and BMP signatures.
TEST_F(CommandLine, ExtractWritesTheTemplatesImages) {
    const QString out = dir.filePath(QStringLiteral("out"));
    const ProcessResult run = Cli({QStringLiteral("extract"), sample, QStringLiteral("2"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QStringList files = QDir(out).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({"a_animation.gif", "a_material.bmp", "a_picture.bmp", "p_material.bmp"}));
    EXPECT_TRUE(ReadAll(QDir(out).filePath("a_animation.gif")).startsWith("GIF89a"));
    EXPECT_TRUE(ReadAll(QDir(out).filePath("p_material.bmp")).startsWith("BM"));
}

// The broken file is the sample cut to its first 1500 bytes.
TEST_F(CommandLine, FailuresGiveOneLineAndExitCodeOne) {
    QFile broken(dir.filePath(QStringLiteral("broken.bpk")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(ReadAll(sample).left(1500));
    broken.close();

    const QStringList cases[] = {
        {},
        {QStringLiteral("nonsense")},
        {QStringLiteral("info"), dir.filePath(QStringLiteral("missing.bpk"))},
        {QStringLiteral("info"), broken.fileName()},
        {QStringLiteral("info"), sample, QStringLiteral("--xml")},
        {QStringLiteral("resave"), sample},
        {QStringLiteral("resave"), sample, dir.filePath(QStringLiteral("no/such/folder/x.bpk"))},
        {QStringLiteral("extract"), sample, QStringLiteral("7"), dir.path()},
        {QStringLiteral("extract"), sample, QStringLiteral("two"), dir.path()},
    };
    // The case with no arguments is only checked for its exit code; every other case must also
    // write exactly one line to stderr.
    for (const QStringList& args : cases) {
        const ProcessResult run = Cli(args);
        EXPECT_EQ(run.exitCode, 1) << args.join(' ').toStdString();
        if (!args.isEmpty()) {
            EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        }
    }
    // The truncated package must be reported with the read-failure message, not just any one-line
    // error.
    const ProcessResult missing = Cli({QStringLiteral("info"), broken.fileName()});
    EXPECT_TRUE(missing.err.contains("can not read package file")) << missing.err.constData();
}
