#include "templates/PngFile.h"
#include "templates/PngPaletteOrder.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace orvel {
namespace {

// The chunk types of a PNG in file order.
std::vector<std::string> Chunks(const QByteArray& png) {
    std::vector<std::string> types;
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const auto* p = reinterpret_cast<const uint8_t*>(png.constData()) + at;
        const uint32_t length = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
        types.emplace_back(png.constData() + at + 4, 4);
        at += 12 + qsizetype(length);
    }
    return types;
}

// A picture of `entries` colours in bands, with a gradient and noise so that
// filters and palette orders make a difference.
TIndexedImage Banded(int width, int height, int entries, bool transparent) {
    TIndexedImage image;
    image.Width = width;
    image.Height = height;
    for (int i = 0; i < entries; ++i)
        image.Palette.push_back(RGB((i * 37) % 256, (i * 91) % 256, 255 - (i * 53) % 256));
    if (transparent) image.TransparentIndex = entries / 2;
    uint32_t seed = 7;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int noise = (seed >> 16) % 9 == 0 ? int(seed >> 20) % entries : 0;
            image.Pixels.push_back(uint8_t((x / 5 + y / 3 + noise) % entries));
        }
    return image;
}

// Every level writes a PNG that reads back to the same colours, with the
// transparent entry marked and nothing but the chunks a viewer needs, and a
// higher level is never larger than a lower one's best.
TEST(PngWriter, EveryLevelReadsBackExactlyWithOnlyTheNeededChunks) {
    struct Case {
        int width, height, entries;
        bool transparent;
    };
    const Case cases[] = {
        {33, 7, 2, true}, {30, 20, 4, false}, {61, 40, 16, true}, {120, 80, 200, true}, {1, 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.entries << " colours");
        const TIndexedImage image = Banded(c.width, c.height, c.entries, c.transparent);
        std::vector<qsizetype> sizes;
        for (int level = 0; level <= 9; ++level) {
            SCOPED_TRACE(level);
            QByteArray png;
            QString error;
            ASSERT_TRUE(WritePng(image, level, png, &error)) << error.toStdString();
            sizes.push_back(png.size());
            const std::vector<std::string> expected =
                c.transparent ? std::vector<std::string>{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"}
                              : std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"};
            EXPECT_EQ(Chunks(png), expected);
            Bitmap read;
            TColor marked = clInvalid;
            bool hasTransparency = false;
            ASSERT_TRUE(ReadPng(png, read, &marked, &hasTransparency, &error)) << error.toStdString();
            EXPECT_EQ(hasTransparency, c.transparent);
            if (c.transparent) {
                EXPECT_EQ(marked, image.Palette[size_t(image.TransparentIndex)]);
            }
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) {
                    // The reader blends see-through pixels over white.
                    const bool clear = c.transparent && image.index(x, y) == image.TransparentIndex;
                    ASSERT_EQ(read.pixel(x, y), clear ? clWhite : image.color(x, y)) << x << "," << y;
                }
        }
        EXPECT_LE(sizes[9], sizes[7]);
        EXPECT_LE(sizes[7], sizes[1]);
        EXPECT_LE(sizes[1], sizes[0]);
        if (c.width * c.height >= 1000) {
            EXPECT_LT(sizes[7], sizes[0]);
        }
    }
}

// Every palette order gives each entry exactly one new index and the kept
// (transparent) entry index 0, with or without one kept: an order one entry
// short made the writer read and write past it.
TEST(PngWriter, EveryPaletteOrderIsAWholePermutation) {
    const TIndexedImage image = Banded(10, 10, 7, false);
    const std::vector<uint64_t> use{5, 1, 9, 0, 3, 3, 2};
    for (int keep : {-1, 0, 3, 6}) {
        SCOPED_TRACE(keep);
        for (const std::vector<uint8_t>& order :
             {OrderAsGiven(image.Palette.size(), keep), OrderByLuma(image.Palette, keep),
              OrderByNearestChain(image.Palette, use, keep)}) {
            ASSERT_EQ(order.size(), image.Palette.size());
            std::vector<uint8_t> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            for (size_t i = 0; i < sorted.size(); ++i)
                EXPECT_EQ(sorted[i], i);
            if (keep >= 0) {
                EXPECT_EQ(order[size_t(keep)], 0);
            }
        }
    }
}

} // namespace
} // namespace orvel
