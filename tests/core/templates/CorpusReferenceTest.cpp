// Pictures of the public corpora compared with the reference decodes kept
// beside them: the JPEG sets and the 16-bit images of the PNG suite (the
// 8-bit ones, the GIF and BMP suites are compared in their readers' tests).
#include "PictureTestSupport.h"
#include "TestSupport.h"
#include "templates/JpegFile.h"
#include "templates/PngFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace orvel {
namespace {

struct Difference {
    int largest = 0;   // the largest difference of one channel
    double mean = 0;   // over every channel of every pixel
};

Difference Compare(const Bitmap& a, const Bitmap& b) {
    Difference d;
    int64_t total = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uint8_t* p = a.scanLine(y);
        const uint8_t* q = b.scanLine(y);
        for (int i = 0; i < a.width() * 3; ++i) {
            const int e = std::abs(int(p[i]) - int(q[i]));
            d.largest = std::max(d.largest, e);
            total += e;
        }
    }
    d.mean = double(total) / (3.0 * a.width() * a.height());
    return d;
}

bool StartsLikeAJpeg(const QByteArray& bytes) { return bytes.startsWith(QByteArray("\xFF\xD8", 2)); }

// Decodes made by other libjpeg-based decoders: jpeg-decoder's reference
// PNGs (ImageMagick) and the djpeg decodes of wuffs' truncated files. Ours
// may differ by the rounding of the colour conversion (CMYK and YCCK
// included), no more.
TEST(JpegCorpus, MatchesTheReferenceDecodes) {
    const QString root = test::SharedFixture(QStringLiteral("jpeg"));
    if (root.isEmpty()) GTEST_SKIP() << "public corpora not present";
    int compared = 0;
    QDirIterator it(root, {"*.jpg", "*.jpeg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString stem = file.left(file.lastIndexOf(QLatin1Char('.')));
        QString reference = stem + QStringLiteral(".png");
        if (!QFileInfo::exists(reference)) reference = stem + QStringLiteral(".decoded-by-djpeg.png");
        if (!QFileInfo::exists(reference)) continue;
        SCOPED_TRACE(file.mid(root.size()).toStdString());
        const QByteArray bytes = test::ReadFile(file);
        Bitmap read, expected;
        QString error;
        const bool ok = ReadJpeg(bytes, read, &error);
        if (!StartsLikeAJpeg(bytes)) { // one "jpg" of the suite is a PNG in disguise
            EXPECT_FALSE(ok);
            EXPECT_TRUE(read.isEmpty());
            continue;
        }
        ASSERT_TRUE(ok) << error.toStdString();
        ASSERT_TRUE(ReadPng(test::ReadFile(reference), expected));
        ASSERT_EQ(read.width(), expected.width());
        ASSERT_EQ(read.height(), expected.height());
        const Difference d = Compare(read, expected);
        EXPECT_LE(d.largest, 3);
        EXPECT_LE(d.mean, 0.25);
        ++compared;
    }
    EXPECT_GE(compared, 38);
}

// wuffs' peacock encoded many ways (qualities, subsamplings, progressive,
// optimised tables) against the lossless original: what the encoder lost, no
// more. A swapped channel, a misread subsampling or a shifted row would be far
// beyond this.
TEST(JpegCorpus, PeacockEncodingsStayCloseToTheOriginal) {
    const QString folder = test::SharedFixture(QStringLiteral("jpeg/wuffs"));
    if (folder.isEmpty()) GTEST_SKIP() << "public corpora not present";
    Bitmap original;
    ASSERT_TRUE(ReadPng(test::ReadFile(folder + QStringLiteral("/peacock.png")), original));
    int compared = 0;
    for (const QString& name : QDir(folder).entryList({"peacock.*.jpeg"})) {
        // Grey, cut short or holding only the first scans: not the whole picture in colour.
        if (name.contains(QLatin1String("gray")) || name.contains(QLatin1String("truncated")) ||
            name.contains(QLatin1String("scan")))
            continue;
        SCOPED_TRACE(name.toStdString());
        Bitmap read;
        ASSERT_TRUE(ReadJpeg(test::ReadFile(QDir(folder).filePath(name)), read));
        ASSERT_EQ(read.width(), original.width());
        ASSERT_EQ(read.height(), original.height());
        EXPECT_LT(Compare(read, original).mean, 10.0);
        ++compared;
    }
    EXPECT_GE(compared, 10);
}

// The 16-bit images of the PNG suite: the expected samples are 16-bit, ours
// are scaled to 8 bits and then blended over white, so each channel may be off
// by the rounding of both steps.
TEST(PngCorpus, SixteenBitImagesMatchTheSuite) {
    const QString suite = test::SharedFixture(QStringLiteral("png/pngsuite"));
    const QString expected = test::SharedFixture(QStringLiteral("png/pngsuite-expected-rgba-json"));
    if (suite.isEmpty() || expected.isEmpty()) GTEST_SKIP() << "public corpora not present";
    int compared = 0;
    for (const QString& name : QDir(suite).entryList({"*16.png"})) {
        SCOPED_TRACE(name.toStdString());
        const QString json = QDir(expected).filePath(QFileInfo(name).completeBaseName() + ".json");
        if (!QFileInfo::exists(json)) continue;
        Bitmap picture;
        ASSERT_TRUE(ReadPng(test::ReadFile(QDir(suite).filePath(name)), picture));
        const QJsonArray rgba = QJsonDocument::fromJson(test::ReadFile(json)).array();
        ASSERT_EQ(rgba.size(), qsizetype(picture.width()) * picture.height() * 4);
        int largest = 0;
        for (int p = 0; p < picture.width() * picture.height(); ++p) {
            const double alpha = rgba[p * 4 + 3].toInt() / 65535.0;
            const TColor got = picture.pixel(p % picture.width(), p / picture.width());
            const int channels[] = {GetRValue(got), GetGValue(got), GetBValue(got)};
            for (int c = 0; c < 3; ++c) {
                const double want = (rgba[p * 4 + c].toInt() / 65535.0 * alpha + (1 - alpha)) * 255;
                largest = std::max(largest, int(std::lround(std::abs(channels[c] - want))));
            }
        }
        EXPECT_LE(largest, 1);
        ++compared;
    }
    EXPECT_GE(compared, 30);
}

} // namespace
} // namespace orvel
