#pragma once

// Runs a program of ours as a user runs it, for the tests of the command line
// tools: its exit code and everything it printed.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace orvel::test {

struct ProcessRun {
    int exitCode = -1; // -1 when the program crashed or did not end within a minute
    QByteArray out;
    QByteArray err;
};

// `childSetup` runs in the child just before the program starts (limits, signals).
inline ProcessRun
RunProgram(const QString& program, const QStringList& args,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
           const std::function<void()>& childSetup = {}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (childSetup) process.setChildProcessModifier(childSetup);
    process.start(program, args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

#ifdef ORVEL_CLI
inline ProcessRun RunCli(const QStringList& args,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    return RunProgram(QStringLiteral(ORVEL_CLI), args, environment);
}
#endif

#ifdef ORVEL_MAKE_SAMPLE
// Writes the sample package (three templates) to `file`; its exit code.
inline int MakeSamplePackage(const QString& file) {
    return RunProgram(QStringLiteral(ORVEL_MAKE_SAMPLE), {file}).exitCode;
}
#endif

} // namespace orvel::test
