// orvel-cli sheet, run as a user runs it: the sheet shows every template's
// two stages exactly as "render" draws them.
#include "ProcessRun.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace {

// Returns only the exit code, which is -1 after a crash or a run past a minute, and hands stderr
// to the caller only when a buffer is passed.
int RunProgram(const QString& program, const QStringList& args, QByteArray* err = nullptr) {
    const orvel::test::ProcessRun run = orvel::test::RunProgram(program, args);
    if (err) *err = run.err;
    return run.exitCode;
}

// Whether `part` appears pixel for pixel somewhere in `whole`.
bool Contains(const QImage& whole, const QImage& part) {
    // Both images are brought to 32-bit RGB so pixels compare as plain QRgb words, whatever format
    // each PNG was loaded in.
    const QImage w = whole.convertToFormat(QImage::Format_RGB32),
                 p = part.convertToFormat(QImage::Format_RGB32);
    // Every top-left corner where part fits wholly inside whole is tried in turn; a part wider or
    // taller than whole has no such corner, so the result is false.
    for (int y = 0; y + p.height() <= w.height(); ++y)
        for (int x = 0; x + p.width() <= w.width(); ++x) {
            bool same = true;
            // Rows are compared until one differs, each as p.width() words of part against the
            // same span of whole starting at column x of row y + row.
            for (int row = 0; same && row < p.height(); ++row)
                same = std::equal(reinterpret_cast<const QRgb*>(p.constScanLine(row)),
                                  reinterpret_cast<const QRgb*>(p.constScanLine(row)) + p.width(),
                                  reinterpret_cast<const QRgb*>(w.constScanLine(y + row)) + x);
            if (same) return true;
        }
    return false;
}

} // namespace

// The sample package is rendered as one sheet, then each template's base and over stages are
// rendered on their own with render, and each single image must appear pixel for pixel somewhere
// in the sheet.
TEST(SheetCommand, ShowsBothStagesOfEveryTemplate) {
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("sample.bpk"));
    ASSERT_EQ(RunProgram(QStringLiteral(ORVEL_MAKE_SAMPLE), {package}), 0);
    const QString sheetFile = dir.filePath(QStringLiteral("sheet.png"));
    QByteArray err;
    ASSERT_EQ(RunProgram(QStringLiteral(ORVEL_CLI),
                         {QStringLiteral("sheet"), package, QStringLiteral("-o"), sheetFile}, &err),
              0)
        << err.constData();
    const QImage sheet(sheetFile);
    ASSERT_FALSE(sheet.isNull());
    // The sample holds three templates, so indices 0 to 2 cover all of them.
    for (int index = 0; index < 3; ++index) {
        for (const char* stage : {"base", "over"}) {
            SCOPED_TRACE(std::to_string(index) + stage);
            const QString stageFile =
                dir.filePath(QStringLiteral("%1-%2.png").arg(index).arg(QLatin1String(stage)));
            ASSERT_EQ(RunProgram(QStringLiteral(ORVEL_CLI),
                                 {QStringLiteral("render"), package, QString::number(index),
                                  QStringLiteral("--stage"), QLatin1String(stage), QStringLiteral("-o"),
                                  stageFile}),
                      0);
            EXPECT_TRUE(Contains(sheet, QImage(stageFile)));
        }
    }
}
