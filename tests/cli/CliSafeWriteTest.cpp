// The command line as a user meets a failing disk: a write cut short half-way
// (a file size limit on the program, as a full disk does) leaves the old file
// whole, and the user is told in one line on stderr with exit code 1.
#include "ProcessRun.h"
#include "TestSupport.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace {

// Runs orvel-cli with every file it writes limited to `maxFileBytes`.
orvel::test::ProcessRun CliWithFileLimit(const QStringList& args, rlim_t maxFileBytes) {
    return orvel::test::RunProgram(QStringLiteral(ORVEL_CLI), args, QProcessEnvironment::systemEnvironment(),
                                   [maxFileBytes] {
                                       std::signal(SIGXFSZ, SIG_IGN);
                                       rlimit limit{};
                                       getrlimit(RLIMIT_FSIZE, &limit);
                                       limit.rlim_cur = maxFileBytes;
                                       setrlimit(RLIMIT_FSIZE, &limit);
                                   });
}

using orvel::test::ReadAll;
using orvel::test::WriteAll;

TEST(CliSafeWrite, AFailedWriteKeepsTheOldFileAndTellsTheUser) {
    QTemporaryDir dir;
    const QString sample = dir.filePath(QStringLiteral("Sample buttons.bpk"));
    ASSERT_EQ(orvel::test::MakeSamplePackage(sample), 0);
    const QDir exported(dir.filePath(QStringLiteral("out")));
    ASSERT_TRUE(exported.mkpath(QStringLiteral(".")));

    const QByteArray old = "the user's own file, which must survive";
    const struct {
        const char* what;
        QString file;
        QStringList args;
    } cases[] = {
        {"package", dir.filePath(QStringLiteral("Mine.bpk")),
         {QStringLiteral("resave"), sample, dir.filePath(QStringLiteral("Mine.bpk"))}},
        {"exported image", exported.filePath(QStringLiteral("p_menubutton1.bmp")),
         {QStringLiteral("export"), sample, QStringLiteral("0"), QStringLiteral("--dir"), exported.path(),
          QStringLiteral("--format"), QStringLiteral("bmp")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(c.file, old);
        // Enough for the file it reads, far too little for the one it writes.
        const orvel::test::ProcessRun run = CliWithFileLimit(c.args, 512);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_EQ(ReadAll(c.file), old);
    }
}

} // namespace
