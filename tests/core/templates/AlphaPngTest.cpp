#include "templates/AlphaPng.h"
#include "templates/WebpFile.h"

#include <QImage>
#include <gtest/gtest.h>
#include <webp/decode.h>

#include <functional>

namespace orvel {
namespace {

TAlphaImage Made(int w, int h, const std::function<void(int x, int y, uint8_t* rgba)>& paint) {
    TAlphaImage image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) paint(x, y, image.Rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4);
    return image;
}

// The worst difference of a channel after a write and a read by a decoder
// that is not ours, in what shows: alpha, and colours weighed by alpha.
int WorstDifference(const TAlphaImage& image, const QImage& read) {
    int worst = 0;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const uint8_t* want = image.at(x, y);
            const QRgb got = read.pixel(x, y);
            const int channels[3] = {qRed(got), qGreen(got), qBlue(got)};
            worst = std::max(worst, std::abs(qAlpha(got) - want[3]));
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs(channels[k] * qAlpha(got) - want[k] * want[3]) / 255);
        }
    return worst;
}

TEST(AlphaPictures, PaletteRgbaAndWebpKeepColoursAndAlpha) {
    const struct {
        const char* name;
        TAlphaImage image;
        int paletteError; // 256 entries for more colours than that
    } pictures[] = {
        // Two entries: a one-bit deep palette.
        {"two colours", Made(9, 5, [](int x, int, uint8_t* p) {
             p[0] = 200, p[1] = 30, p[2] = 40, p[3] = x < 4 ? 0 : 255;
         }),
         0},
        {"alpha ramp", Made(64, 8, [](int x, int y, uint8_t* p) {
             p[0] = uint8_t(x * 4), p[1] = uint8_t(y * 30), p[2] = 128, p[3] = uint8_t(x * 4 + 3);
         }),
         10},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        QByteArray palette, rgba, webp;
        // Each level takes its own way through filters and deflate.
        for (int level : {0, 4, 7, 9}) {
            ASSERT_TRUE(WritePngPaletteAlpha(picture.image, level, palette));
            const QImage fromPalette = QImage::fromData(palette, "PNG").convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(fromPalette.size(), QSize(picture.image.Width, picture.image.Height)) << level;
            EXPECT_LE(WorstDifference(picture.image, fromPalette), picture.paletteError) << level;
        }
        ASSERT_TRUE(WritePngRgba(picture.image, 9, rgba));
        ASSERT_TRUE(WriteWebp(picture.image, {}, webp));
        EXPECT_EQ(WorstDifference(picture.image, QImage::fromData(rgba, "PNG").convertToFormat(QImage::Format_ARGB32)),
                  0);
        int w = 0, h = 0;
        uint8_t* decoded =
            WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(webp.constData()), size_t(webp.size()), &w, &h);
        ASSERT_NE(decoded, nullptr);
        const QImage fromWebp = QImage(decoded, w, h, w * 4, QImage::Format_RGBA8888).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(WorstDifference(picture.image, fromWebp), 0); // lossless
        WebPFree(decoded);
    }
    // Nothing to write is refused, not written.
    QByteArray out;
    EXPECT_FALSE(WritePngPaletteAlpha({}, 9, out));
    EXPECT_FALSE(WriteWebp({}, {}, out));
    EXPECT_FALSE(WriteAnimatedWebp({}, {}, 0, out));
}

} // namespace
} // namespace orvel
