// The command line as a user meets a failing disk: a write cut short half-way
// (a file size limit on the program, as a full disk does) leaves the old file
// whole, and the user is told in one line on stderr with exit code 1.
#include <gtest/gtest.h>
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace {

struct Result {
    int exitCode;
    QByteArray err;
};

// Runs orvel-cli with every file it writes limited to `maxFileBytes`.
Result CliWithFileLimit(const QStringList& args, rlim_t maxFileBytes) {
    QProcess process;
    process.setChildProcessModifier([maxFileBytes] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = maxFileBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(ORVEL_CLI), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

using orvel::test::ReadAll;
using orvel::test::WriteAll;

TEST(CliSafeWrite, AFailedWriteKeepsTheOldFileAndTellsTheUser) {
    QTemporaryDir dir;
    const QString sample = dir.filePath(QStringLiteral("Sample buttons.bpk"));
    QProcess make;
    make.start(QStringLiteral(ORVEL_MAKE_SAMPLE), {sample});
    ASSERT_TRUE(make.waitForFinished(60000));
    ASSERT_EQ(make.exitCode(), 0);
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
        const Result run = CliWithFileLimit(c.args, 512);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_EQ(ReadAll(c.file), old);
    }
}

} // namespace
