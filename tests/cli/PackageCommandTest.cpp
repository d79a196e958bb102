// orvel-cli save-template, delete-template and tag, run as a user runs them.
#include "ProcessRun.h"
#include "TestSupport.h"
#include "base/Extended80.h"
#include "packages/PackageTypes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace orvel {
namespace {

using test::ProcessRun;
using test::ReadAll;
using test::RunCli;

// Collects the button name of each template in package order; comparing these lists is how the
// tests see which templates a command added, replaced or removed.
QStringList Names(const TPackage& p) {
    QStringList names;
    for (int i = 0; i < p.Count(); ++i)
        names << p.Templates(i)->ButtonName();
    return names;
}

// Each test gets a fresh temporary folder holding the sample package and a byte-for-byte copy
// named target, so commands may change target while sample stays the source of templates and of
// the original names.
class PackageCommand : public ::testing::Test {
protected:
    void SetUp() override {
        sample = dir.filePath(QStringLiteral("sample.bpk"));
        ASSERT_EQ(test::MakeSamplePackage(sample), 0);
        target = dir.filePath(QStringLiteral("target.bpk"));
        ASSERT_TRUE(QFile::copy(sample, target));
        // The three names of the untouched sample are recorded once, and later checks build their
        // expected lists from them by index.
        original = Names(Read(sample));
        ASSERT_EQ(original.size(), 3);
    }
    // A load failure is only an EXPECT, so the test goes on with whatever the package holds and
    // reports which file failed.
    TPackage Read(const QString& file) {
        TPackage p;
        EXPECT_TRUE(p.LoadPackageFromFile(file)) << file.toStdString();
        return p;
    }
    // The folder and every file a test wrote in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    QString sample, target;
    QStringList original;
};

} // namespace

TEST_F(PackageCommand, SaveTemplateAppendsOrReplacesAndPrintsTheFile) {
    // With no --position the copy of template 2 is appended as the fourth template; on success the
    // only output is the target path in native separators and a newline.
    ProcessRun run = RunCli({"save-template", sample, "2", target, "--description", "A copy"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, QDir::toNativeSeparators(target).toUtf8() + '\n');
    TPackage after = Read(target);
    ASSERT_EQ(after.Count(), 4);
    EXPECT_EQ(after.Templates(3)->ButtonName(), original[2]);
    EXPECT_EQ(after.Templates(3)->ButtonDesc(), QStringLiteral("A copy"));
    // The copy must carry a later update time than the template before it, which is itself a copy
    // of the same source, so saving stamps the template anew rather than keeping the source's
    // time.
    EXPECT_GT(after.Templates(3)->TimeUpdated(), after.Templates(2)->TimeUpdated());

    // With --position 0 the copy replaces template 0 instead of being inserted: [o0, o1, o2, o2]
    // becomes [o2, o1, o2, o2], four long, and --author sets the package author.
    run = RunCli({"save-template", sample, "2", target, "--position", "0", "--author", "Ann"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    after = Read(target);
    EXPECT_EQ(Names(after), QStringList({original[2], original[1], original[2], original[2]}));
    EXPECT_EQ(after.Author(), QStringLiteral("Ann"));
}

TEST_F(PackageCommand, SaveTemplateMakesAPackageOnlyWithCreate) {
    const QString fresh = dir.filePath(QStringLiteral("fresh.bpk"));
    // The target does not exist yet, so without --create the command refuses with exit code 1, a
    // hint naming --create and no file written.
    ProcessRun run = RunCli({"save-template", sample, "1", fresh, "--author", "Cy"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("--create makes it")) << run.err.constData();
    EXPECT_FALSE(QFile::exists(fresh));

    // With --create the new package holds only the copied template 1, carries the given author and
    // is tagged ptNew.
    run = RunCli({"save-template", sample, "1", fresh, "--author", "Cy", "--create"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const TPackage created = Read(fresh);
    EXPECT_EQ(Names(created), QStringList{original[1]});
    EXPECT_EQ(created.Author(), QStringLiteral("Cy"));
    EXPECT_EQ(created.Tag(), ptNew);
}

TEST_F(PackageCommand, DeleteTemplateAndTagChangeThePackage) {
    // Deleting index 1 of the three leaves the first and last templates, still in order.
    ProcessRun run = RunCli({"delete-template", target, "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(Names(Read(target)), QStringList({original[0], original[2]}));
    // Each tag name is set in turn and read back from disk; "NEW" passing shows the name is
    // matched regardless of case, and each later step changes the tag from the one set before it.
    for (const auto& [name, tag] : {std::pair{"favourite", ptFav}, {"none", ptNone}, {"NEW", ptNew}}) {
        run = RunCli({"tag", target, name});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_EQ(Read(target).Tag(), tag) << name;
    }
}

// Every failure is one line on stderr and exit code 1, and the package stays as it was.
TEST_F(PackageCommand, RefusalsAndBadArgumentsLeaveThePackageAsItWas) {
    // newer is target with its first ten bytes overwritten by 3.05 as an 80-bit extended value,
    // above the 3.0 that package headers carry; every command must refuse to rewrite it and say it
    // was "not read whole".
    QByteArray newer = ReadAll(target);
    WriteExtended(3.05, reinterpret_cast<uint8_t*>(newer.data()));
    const QString newerFile = dir.filePath(QStringLiteral("newer.bpk"));
    test::WriteAll(newerFile, newer);
    // Each case pairs the arguments with a fragment expected on stderr; the sample and target hold
    // templates 0 to 2, so 3 and 7 name none, and --position must name an existing template rather
    // than one past the end.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"save-template", sample, "0", newerFile}, "not read whole"},
        {{"delete-template", newerFile, "0"}, "not read whole"},
        {{"tag", newerFile, "none"}, "not read whole"},
        {{"save-template", sample, "0", target, "--position", "3"}, "no template 3"},
        {{"save-template", sample, "0", target, "--author", "Ann"}, "with --position"},
        {{"save-template", sample, "7", target}, "index 7 is not a template"},
        {{"delete-template", target, "3"}, "no template 3"},
        {{"delete-template", target, "x"}, "x is not an index"},
        {{"tag", target, "old"}, "new, favourite or none"},
        {{"tag", target, "new", "--force"}, "unknown option --force"},
    };
    // Taken once: since every case must fail, target must still equal these bytes after each run,
    // and the newer file must keep its patched bytes too.
    const QByteArray before = ReadAll(target);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProcessRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 1);
        // Exactly one newline means the whole refusal is a single line.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.constData();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(ReadAll(target), before);
        EXPECT_EQ(ReadAll(newerFile), newer);
    }
}

} // namespace orvel
