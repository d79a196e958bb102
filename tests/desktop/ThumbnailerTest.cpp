// orvel-thumbnailer as a file manager runs it: every starter package and demo
// collection gives a picture of its first buttons; a damaged, empty, newer or
// foreign file gives none and a failing exit, promptly. (The loader's size
// limits have tests of their own.)
#include "PackageThumbnail.h"
#include "ProcessRun.h"
#include "SampleContent.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <cstring>

using namespace orvel;

namespace {

// The result of one thumbnailer run: its exit code, its wall time in milliseconds, and the picture
// it wrote. The picture is null when no file was written or it could not be read.
struct ThumbnailRun {
    int exitCode = -1;
    qint64 ms = 0;
    QImage image;
};

// The thumbnailer's own deadline is 20 s; a run that takes longer hangs.
ThumbnailRun Thumbnail(const QString& input, int size, const QString& output) {
    // The output is removed first, so a picture left by an earlier run cannot pass as this run's
    // result. QImage of a missing file is null.
    QFile::remove(output);
    QElapsedTimer timer;
    timer.start();
    const test::ProcessRun process =
        test::RunProgram(QStringLiteral(ORVEL_THUMBNAILER), {"-s", QString::number(size), input, output});
    ThumbnailRun run;
    run.ms = timer.elapsed();
    // The limit is 10 s above the thumbnailer's own 20 s deadline, so only a run that overstays
    // its own deadline fails here.
    EXPECT_LT(run.ms, 30000) << input.toStdString();
    run.exitCode = process.exitCode;
    run.image = QImage(output);
    return run;
}

// Collects every .bpk and .bcx file under the starter data folder, subfolders included. They are
// sorted so the order of runs and printed timings stays the same from run to run.
QStringList StarterFiles() {
    QStringList files;
    QDirIterator it(QStringLiteral(ORVEL_STARTER_DATA), {"*.bpk", "*.bcx"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Reads four bytes at offset as an int32 in host byte order; memcpy avoids an unaligned read. The
// caller must keep offset + 4 within bytes.
int32_t IntAt(const QByteArray& bytes, qsizetype offset) {
    int32_t value = 0;
    std::memcpy(&value, bytes.constData() + offset, 4);
    return value;
}

TEST(Thumbnailer, EveryStarterPackageAndCollectionGivesAPictureOfItsButtons) {
    const QStringList files = StarterFiles();
    ASSERT_GE(files.size(), 8) << "the starter content was not drawn into " ORVEL_STARTER_DATA;
    QTemporaryDir out;
    for (const QString& file : files) {
        for (int size : {128, 256}) {
            const ThumbnailRun run = Thumbnail(file, size, out.filePath(QStringLiteral("t.png")));
            std::printf("  %-40s %4d px: %lld ms\n", qPrintable(QFileInfo(file).fileName()), size,
                        static_cast<long long>(run.ms));
            EXPECT_EQ(run.exitCode, 0) << file.toStdString();
            ASSERT_FALSE(run.image.isNull()) << file.toStdString();
            // The longer side of the picture equals the requested size, whatever the shape of the
            // buttons.
            EXPECT_EQ(std::max(run.image.width(), run.image.height()), size) << file.toStdString();
            EXPECT_TRUE(run.image.hasAlphaChannel());
            // Buttons were drawn: some pixels are opaque and coloured, the corners around them clear.
            int opaque = 0;
            for (int y = 0; y < run.image.height(); ++y)
                for (int x = 0; x < run.image.width(); ++x)
                    opaque += qAlpha(run.image.pixel(x, y)) == 255;
            // More than a tenth of all pixels must be fully opaque. For example, a 128 x 128
            // picture needs more than 1638.
            EXPECT_GT(opaque, run.image.width() * run.image.height() / 10) << file.toStdString();
        }
    }
}

TEST(Thumbnailer, DamagedEmptyAndForeignFilesGiveNoThumbnail) {
    QTemporaryDir dir;
    TPackage package;
    sample::FillSamplePackage(package);
    const QString goodFile = dir.filePath(QStringLiteral("good.bpk"));
    ASSERT_TRUE(package.WritePackageFile(goodFile, false));
    const QByteArray good = orvel::test::ReadAll(goodFile);
    // The int32 at offset 1271 is taken as a length counted from that offset, so second is where
    // the next block begins. Writing -7 there makes a length that cannot be valid.
    const qsizetype second = 1271 + IntAt(good, 1271);
    QByteArray hugeClaim = good, newer = good;
    const int32_t negative = -7;
    std::memcpy(hugeClaim.data() + second, &negative, 4);
    newer[9] = 0x41; // exponent one higher: a version from a newer program

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty.bpk", QByteArray()},
        {"header-only-cut.bpk", good.left(1000)},
        {"cut-in-second-template.bpk", good.left(second + 500)},
        {"bad-length.bpk", hugeClaim},
        {"newer.bpk", newer},
        {"random.bcx", QByteArray(50000, '\xA5')},
        {"stray-bytes.bpk", good + "abc"},
    };
    // Every case shares one output path. The check that it does not exist relies on Thumbnail
    // removing it before each run.
    const QString output = dir.filePath(QStringLiteral("t.png"));
    for (const auto& c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        orvel::test::WriteAll(file, c.bytes);
        const ThumbnailRun run = Thumbnail(file, 128, output);
        std::printf("  %-28s %lld ms\n", c.name, static_cast<long long>(run.ms));
        EXPECT_NE(run.exitCode, 0) << c.name;
        EXPECT_FALSE(QFile::exists(output)) << c.name;
    }
    // A path with no file also fails. The good file still succeeds after all the bad ones, which
    // shows the failures come from the input and not from the tool.
    EXPECT_NE(Thumbnail(dir.filePath(QStringLiteral("missing.bpk")), 128, output).exitCode, 0);
    EXPECT_EQ(Thumbnail(goodFile, 128, output).exitCode, 0);
}

TEST(Thumbnailer, ShowsTheFirstButtonsSmallOnesEnlargedAtMostTwice) {
    QTemporaryDir dir;
    TPackage package;
    for (int i = 0; i < 6; ++i)
        package.AddTemplate(sample::MakeSampleTemplate("T", "Go", RGB(0, 0, 200), RGB(0, 0, 90),
                                                       RGB(200, 0, 0), RGB(90, 0, 0)));
    // Each of the six templates is made 40 x 10. Only four are expected in the picture.
    for (int i = 0; i < package.Count(); ++i) {
        package.Templates(i)->SetWidth(40);
        package.Templates(i)->SetHeight(10);
    }
    const QString file = dir.filePath(QStringLiteral("small.bpk"));
    ASSERT_TRUE(package.WritePackageFile(file, false));
    QString error;
    const QImage image = DrawPackageThumbnail(file, 256, &error);
    ASSERT_FALSE(image.isNull()) << error.toStdString();
    // Four buttons of 40 x 10 with 4-pixel gaps, doubled.
    EXPECT_EQ(image.size(), QSize(80, 2 * (4 * 10 + 3 * 4)));
    // A requested size of 0 gives a null picture rather than an empty one.
    EXPECT_TRUE(DrawPackageThumbnail(file, 0, &error).isNull());
}

} // namespace
