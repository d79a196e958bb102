/*
 * Tests BMP reading and writing: exact bytes written, round trips in memory and on disk, decoding
 * of hand-built paletted and RLE files, refusal of malformed headers, and safety on truncated
 * input. MakeBmp builds files field by field at fixed offsets so a test can change any header
 * value, and Render turns a decoded bitmap into rows of letters for compact comparison. When the
 * public bmpsuite corpus is present, its files are also compared against the suite's reference
 * PNGs, and its bad files must be refused with known errors or at least read without harm.
 */
#include "base/BmpCodec.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace orvel {
namespace {

// Relative to the shared fixture folder; every suite test skips when its probe file is absent.
const QString kSuite = QStringLiteral("bmp/bmpsuite-2.8/");

// Writes value little-endian over the four bytes at offset; the bytes must already exist.
void PutU32(QByteArray& bytes, int offset, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (8 * i));
}

// Grows by four zero bytes, then fills them in place.
void AppendU32(QByteArray& bytes, uint32_t value) {
    bytes.append(4, '\0');
    PutU32(bytes, int(bytes.size()) - 4, value);
}

// The palette of every hand-made paletted file: index 0 red, 1 green, 2 blue, 3 white.
const std::vector<uint32_t> kPalette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// A file with a 40-byte header, the four-colour palette when `bits` <= 8, then `pixels`.
QByteArray MakeBmp(int32_t width, int32_t height, int bits, uint32_t compression,
                   const std::vector<uint8_t>& pixels) {
    // Sixteen bytes, four entries of four, for paletted depths; none above 8 bits.
    const uint32_t paletteBytes = bits <= 8 ? uint32_t(kPalette.size() * 4) : 0;
    QByteArray bytes("BM");
    AppendU32(bytes, 0); // file size, which readers must not rely on
    AppendU32(bytes, 0);
    // The pixels start after the 14-byte file header, the 40-byte info header and the palette.
    AppendU32(bytes, 54 + paletteBytes);
    AppendU32(bytes, 40);
    AppendU32(bytes, uint32_t(width));
    AppendU32(bytes, uint32_t(height));
    // Planes, always 1, in the low 16 bits and the bit count in the high 16, the two 16-bit fields
    // packed into one word.
    AppendU32(bytes, 1 | (uint32_t(bits) << 16));
    AppendU32(bytes, compression);
    // Image size and both resolutions stay zero.
    for (int i = 0; i < 3; ++i)
        AppendU32(bytes, 0);
    // Colours used: 4 with a palette, else 0; the important-colour count follows as 0.
    AppendU32(bytes, paletteBytes / 4);
    AppendU32(bytes, 0);
    // Each 0x00RRGGBB entry lands little-endian as blue, green, red, zero, the order BMP palettes
    // use.
    if (bits <= 8)
        for (uint32_t color : kPalette)
            AppendU32(bytes, color);
    // Pixels are appended raw, so each test supplies bottom-up rows with their own padding, or RLE
    // codes.
    bytes.append(reinterpret_cast<const char*>(pixels.data()), qsizetype(pixels.size()));
    return bytes;
}

// Rows top-down, one letter a pixel: R G B W as in kPalette, K black.
std::vector<std::string> Render(const Bitmap& bitmap) {
    // Any colour other than the five named gives '?', so a wrong colour shows up in the row
    // string.
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.width(); ++x) {
            switch (ColorBits(bitmap.pixel(x, y))) {
            case RGB(255, 0, 0):
                row += 'R';
                break;
            case RGB(0, 255, 0):
                row += 'G';
                break;
            case RGB(0, 0, 255):
                row += 'B';
                break;
            case RGB(255, 255, 255):
                row += 'W';
                break;
            case RGB(0, 0, 0):
                row += 'K';
                break;
            default:
                row += '?';
                break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

TColor Pattern(int x, int y) {
    // Varies with both x and y, so a pixel moved to another place or rows stored in the wrong
    // order change the result.
    return RGB(x * 37 + y, y * 53 + 1, (x ^ y) * 11 + 200);
}

TEST(BmpCodec, WriterLayoutIsExact) {
    // Pixel x of row 0 has channels 3x+1 to 3x+3 and of row 1 channels 3x+10 to 3x+12, so each
    // byte of the expected file identifies its pixel and channel.
    Bitmap bitmap(3, 2);
    for (int x = 0; x < 3; ++x) {
        bitmap.setPixel(x, 0, RGB(3 * x + 1, 3 * x + 2, 3 * x + 3));
        bitmap.setPixel(x, 1, RGB(3 * x + 10, 3 * x + 11, 3 * x + 12));
    }
    // File size 78 is 54 header bytes plus 2 rows of 12 (3 pixels × 3 = 9 bytes padded to 12), and
    // the image size field is 24; row 1 comes first, its pixel 0, RGB(10, 11, 12), written as 12
    // 11 10.
    const std::vector<uint8_t> expected = {
        'B', 'M', 78, 0,  0,  0,  0,  0,  0,  0, 54, 0, 0, 0,        // file header
        40,  0,   0,  0,  3,  0,  0,  0,  2,  0, 0,  0, 1, 0, 24, 0, // size, width, height, planes, bits
        0,   0,   0,  0,  24, 0,  0,  0,                             // no compression, image size
        0,   0,   0,  0,  0,  0,  0,  0,  0,  0, 0,  0, 0, 0, 0,  0, // resolutions, colour counts
        12,  11,  10, 15, 14, 13, 18, 17, 16, 0, 0,  0,              // bottom row first, B G R, padded
        3,   2,   1,  6,  5,  4,  9,  8,  7,  0, 0,  0,
    };
    const QByteArray written = WriteBmp(bitmap);
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), expected);
    // An empty bitmap writes nothing at all, not even a header.
    EXPECT_TRUE(WriteBmp(Bitmap()).isEmpty());
}

TEST(BmpCodec, WrittenFilesReadBack) {
    // Widths 1 to 7 at three bytes a pixel give every row padding from 0 to 3 bytes, such as 1 → 3
    // bytes + 1 and 3 → 9 + 3.
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 1}, {7, 5}};
    for (auto [width, height] : sizes) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap.setPixel(x, y, Pattern(x, y));
        Bitmap read;
        QString error;
        ASSERT_TRUE(ReadBmp(WriteBmp(bitmap), read, &error))
            << width << "x" << height << ": " << qPrintable(error);
        EXPECT_TRUE(read == bitmap) << width << "x" << height;
    }
}

TEST(BmpCodec, ReadsFromDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Bitmap bitmap(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            bitmap.setPixel(x, y, Pattern(x, y));
    const QString path = dir.filePath(QStringLiteral("picture.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteBmp(bitmap));
    file.close();

    Bitmap read;
    QString error;
    ASSERT_TRUE(ReadBmpFile(path, read, &error)) << qPrintable(error);
    EXPECT_TRUE(read == bitmap);
    // A missing file fails and fills in an error message.
    EXPECT_FALSE(ReadBmpFile(dir.filePath(QStringLiteral("missing.bmp")), read, &error));
    EXPECT_FALSE(error.isEmpty());
}

// pixels are the raw bytes after the palette; expected gives rows top-down in Render's letters.
struct DecodeCase {
    const char* name;
    int width;
    int height;
    int bits;
    uint32_t compression;
    std::vector<uint8_t> pixels;
    std::vector<std::string> expected; // top-down
};

TEST(BmpCodec, DecodesHandMadePixels) {
    // In RLE a nonzero first byte repeats the next byte's index that many times, 0 0 ends a line,
    // 0 1 ends the bitmap, 0 2 dx dy moves right and up, and 0 n with n ≥ 3 is a literal of n
    // indices padded to an even byte count; rows start at the bottom. For example "RLE8 delta
    // leaves black" draws one G at x = 0, moves 2 right and 1 up to x = 3 and draws one B there;
    // pixels never drawn stay black.
    const DecodeCase cases[] = {
        {"index past the palette is black", 3, 1, 8, 0, {0, 1, 7, 0}, {"RGK"}},
        {"last row may lack padding", 1, 2, 8, 0, {0, 0, 0, 0, 3}, {"W", "R"}},
        {"RLE8 runs and line ends", 4, 2, 8, 1, {2, 0, 2, 1, 0, 0, 4, 2, 0, 1}, {"BBBB", "RRGG"}},
        {"RLE8 literal padded to even", 4, 1, 8, 1, {0, 3, 3, 2, 1, 0, 1, 0, 0, 1}, {"WBGR"}},
        {"RLE8 delta leaves black", 4, 2, 8, 1, {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}, {"KKKB", "GKKK"}},
        {"RLE8 run past the row is clipped", 4, 2, 8, 1, {6, 1, 0, 0, 1, 2, 0, 1}, {"BKKK", "GGGG"}},
        {"RLE8 literal clipped at row end", 2, 2, 8, 1, {0, 4, 1, 1, 1, 1, 0, 0, 1, 2, 0, 1}, {"BK", "GG"}},
        {"RLE8 delta past the top stops", 2, 2, 8, 1, {1, 3, 0, 2, 0, 5, 2, 1, 0, 1}, {"KK", "WK"}},
        {"RLE8 without end code keeps its rows", 4, 2, 8, 1, {4, 3}, {"KKKK", "WWWW"}},
        {"RLE8 literal cut by the end of data", 4, 1, 8, 1, {1, 3, 0, 5, 2, 2}, {"WKKK"}},
        {"RLE8 rows past the top are ignored", 1, 1, 8, 1, {1, 1, 0, 0, 1, 2, 0, 1}, {"G"}},
        {"RLE4 runs alternate nibbles", 5, 1, 4, 2, {5, 0x13, 0, 1}, {"GWGWG"}},
        {"RLE4 literal padded to even", 6, 1, 4, 2, {0, 5, 0x01, 0x23, 0, 0, 1, 0x33, 0, 1}, {"RGBWRW"}},
    };
    // Comparing rendered letters shows the whole wrong picture when a case fails.
    for (const DecodeCase& c : cases) {
        Bitmap bitmap;
        QString error;
        ASSERT_TRUE(ReadBmp(MakeBmp(c.width, c.height, c.bits, c.compression, c.pixels), bitmap, &error))
            << c.name << ": " << qPrintable(error);
        EXPECT_EQ(Render(bitmap), c.expected) << c.name;
    }
}

TEST(BmpCodec, RefusesHostileInput) {
    // A valid 2×2 24-bit file: each row is 6 bytes padded to 8, so 16 bytes of 0x40.
    const QByteArray good = MakeBmp(2, 2, 24, 0, std::vector<uint8_t>(16, 0x40));
    // Copies good and overwrites 32-bit fields at MakeBmp's offsets: 10 pixel offset, 14 header
    // size, 18 width, 22 height, 26 planes and bits, 30 compression, 46 colours used.
    auto patched = [&](std::initializer_list<std::pair<int, uint32_t>> fields) {
        QByteArray bytes = good;
        for (auto [offset, value] : fields)
            PutU32(bytes, offset, value);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;
    };
    // A negative height means top-down rows, but 0x80000000 has no positive counterpart and is
    // reported as too large, and RLE with a negative height is refused; 16384 × 8192 is refused by
    // its pixel count; dropping four bytes leaves the top row 4 of the 6 bytes it needs.
    const Case cases[] = {
        {"empty", QByteArray(), "Not a BMP file"},
        {"wrong magic", QByteArray("BA") + good.mid(2), "Not a BMP file"},
        {"header cut short", good.left(30), "BMP file is truncated"},
        {"unknown header size", patched({{14, 66}}), "Unsupported BMP header"},
        {"zero height", patched({{22, 0}}), "Invalid BMP image size"},
        {"negative width", patched({{18, uint32_t(-2)}}), "Invalid BMP image size"},
        {"huge width", patched({{18, 100000}}), "BMP image is too large"},
        {"too many pixels", patched({{18, 16384}, {22, 8192}}), "BMP image is too large"},
        {"most negative height", patched({{22, 0x80000000u}}), "BMP image is too large"},
        {"absurd bit count", patched({{26, 1 | (30000u << 16)}}), "Unsupported BMP bit depth"},
        {"JPEG inside", patched({{30, 4}}), "Unsupported BMP compression"},
        {"RLE8 on 24 bits", patched({{30, 1}}), "Unsupported BMP compression"},
        {"top-down RLE",
         [] {
             QByteArray bytes = MakeBmp(2, 2, 8, 1, {2, 0, 0, 1});
             PutU32(bytes, 22, uint32_t(-2));
             return bytes;
         }(),
         "Unsupported BMP compression"},
        {"bit field masks missing", MakeBmp(2, 2, 16, 3, {}), "BMP file is truncated"},
        {"palette count past the end", patched({{46, 1000}}), "BMP palette is truncated"},
        {"pixel offset past the end", patched({{10, 5000}}), "BMP file is truncated"},
        {"pixel offset inside the header", patched({{10, 20}}), "Invalid BMP pixel offset"},
        {"pixel rows cut short", good.left(good.size() - 4), "BMP file is truncated"},
    };
    for (const Case& c : cases) {
        // The output starts as 1×1 white so that any change made by a failed read is seen.
        Bitmap bitmap(1, 1, clWhite);
        QString error;
        EXPECT_FALSE(ReadBmp(c.bytes, bitmap, &error)) << c.name;
        EXPECT_EQ(error, QString::fromLatin1(c.error)) << c.name;
        EXPECT_TRUE(bitmap == Bitmap(1, 1, clWhite)) << c.name << ": output changed on failure";
    }
}

TEST(BmpCodec, EveryPrefixIsSafe) {
    Bitmap picture(3, 2, RGB(1, 2, 3));
    const QByteArray plain = WriteBmp(picture);
    // 54 header bytes, then the first stored row with its padding, then the last row's 9 pixel
    // bytes: 75, so prefixes of 0 to 74 bytes must fail and 75 to 78 succeed.
    const int lastPixelEnd = 54 + 12 + 9; // the final row's padding may be missing
    for (int length = 0; length <= plain.size(); ++length) {
        Bitmap bitmap;
        EXPECT_EQ(ReadBmp(plain.left(length), bitmap), length >= lastPixelEnd) << length;
    }
    // For the 4×3 RLE4 file a prefix may decode or fail, but whatever decodes must have the full
    // width, since a cut stream keeps the rows it has drawn.
    const QByteArray rle = MakeBmp(4, 3, 4, 2, {4, 0x12, 0, 0, 0, 3, 0x12, 0x30, 0, 2, 1, 1, 2, 0x33, 0, 1});
    for (int length = 0; length <= rle.size(); ++length) {
        Bitmap bitmap;
        if (ReadBmp(rle.left(length), bitmap)) {
            EXPECT_EQ(bitmap.width(), 4) << length;
        }
    }
}

// Largest difference of any colour channel over the pixels the reference
// does not make fully transparent; -1 when the sizes differ.
int MaxDifference(const Bitmap& bitmap, const QImage& reference) {
    // The bitmap has no alpha, so pixels the reference makes fully transparent carry no colour to
    // compare and are skipped.
    if (bitmap.width() != reference.width() || bitmap.height() != reference.height()) return -1;
    const QImage ref = reference.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int y = 0; y < ref.height(); ++y) {
        for (int x = 0; x < ref.width(); ++x) {
            const QRgb want = ref.pixel(x, y);
            if (qAlpha(want) == 0) continue;
            const TColor got = bitmap.pixel(x, y);
            worst =
                std::max({worst, std::abs(qRed(want) - GetRValue(got)),
                          std::abs(qGreen(want) - GetGValue(got)), std::abs(qBlue(want) - GetBValue(got))});
        }
    }
    return worst;
}

TEST(BmpCodec, SuiteMatchesReferences) {
    // The probe file stands for the whole corpus; without it the test skips.
    if (test::SharedFixture(kSuite + "g/pal8.bmp").isEmpty()) GTEST_SKIP() << "public corpora absent";
    struct Case {
        const char* file;
        const char* reference;
        int tolerance;
    };
    // Every good file, then the questionable ones this reader supports. Where
    // the suite allows several renderings of skipped RLE pixels, the black one
    // applies. The 11-bit channels of rgb32-111110 land one step off the
    // 8-bit reference.
    const Case cases[] = {
        {"g/pal1.bmp", "pal1", 0},
        {"g/pal1bg.bmp", "pal1bg", 0},
        {"g/pal1wb.bmp", "pal1", 0},
        {"g/pal4.bmp", "pal4", 0},
        {"g/pal4gs.bmp", "pal4gs", 0},
        {"g/pal4rle.bmp", "pal4", 0},
        {"g/pal8-0.bmp", "pal8", 0},
        {"g/pal8.bmp", "pal8", 0},
        {"g/pal8gs.bmp", "pal8gs", 0},
        {"g/pal8nonsquare.bmp", "pal8nonsquare-e", 0},
        {"g/pal8os2.bmp", "pal8", 0},
        {"g/pal8rle.bmp", "pal8", 0},
        {"g/pal8topdown.bmp", "pal8", 0},
        {"g/pal8v4.bmp", "pal8", 0},
        {"g/pal8v5.bmp", "pal8", 0},
        {"g/pal8w124.bmp", "pal8w124", 0},
        {"g/pal8w125.bmp", "pal8w125", 0},
        {"g/pal8w126.bmp", "pal8w126", 0},
        {"g/rgb16-565.bmp", "rgb16-565", 0},
        {"g/rgb16-565pal.bmp", "rgb16-565", 0},
        {"g/rgb16.bmp", "rgb16", 0},
        {"g/rgb16bfdef.bmp", "rgb16", 0},
        {"g/rgb24.bmp", "rgb24", 0},
        {"g/rgb24pal.bmp", "rgb24", 0},
        {"g/rgb32.bmp", "rgb24", 0},
        {"g/rgb32bf.bmp", "rgb24", 0},
        {"g/rgb32bfdef.bmp", "rgb24", 0},
        {"q/pal1p1.bmp", "pal1p1", 0},
        {"q/pal2.bmp", "pal2", 0},
        {"q/pal2color.bmp", "pal2color", 0},
        {"q/pal4rlecut.bmp", "pal4rlecut-b", 0},
        {"q/pal4rletrns.bmp", "pal4rletrns-b", 0},
        {"q/pal8offs.bmp", "pal8", 0},
        {"q/pal8os2-hs.bmp", "pal8", 0},
        {"q/pal8os2-sz.bmp", "pal8", 0},
        {"q/pal8os2sp.bmp", "pal8", 0},
        {"q/pal8os2v2.bmp", "pal8", 0},
        {"q/pal8os2v2-16.bmp", "pal8", 0},
        {"q/pal8os2v2-40sz.bmp", "pal8", 0},
        {"q/pal8os2v2-sz.bmp", "pal8", 0},
        {"q/pal8oversizepal.bmp", "pal8", 0},
        {"q/pal8rlecut.bmp", "pal8rlecut-b", 0},
        {"q/pal8rletrns.bmp", "pal8rletrns-b", 0},
        {"q/rgb16-231.bmp", "rgb16-231", 0},
        {"q/rgb16-3103.bmp", "rgb16-3103", 0},
        {"q/rgb16faketrns.bmp", "rgb16", 0},
        {"q/rgb24largepal.bmp", "rgb24", 0},
        {"q/rgb24prof.bmp", "rgb24", 0},
        {"q/rgb24lprof.bmp", "rgb24", 0},
        {"q/rgb32-111110.bmp", "rgb24", 1},
        {"q/rgb32-7187.bmp", "rgb32-7187", 0},
        {"q/rgb32-xbgr.bmp", "rgb24", 0},
        {"q/rgb32fakealpha.bmp", "rgb24", 0},
        {"q/rgb32h52.bmp", "rgb24", 0},
        {"q/rgba16-1924.bmp", "rgba16-1924", 0},
        {"q/rgba16-4444.bmp", "rgba16-4444", 0},
        {"q/rgba16-5551.bmp", "rgba16-5551", 0},
        {"q/rgba32-1.bmp", "rgba32", 0},
        {"q/rgba32-2.bmp", "rgba32", 0},
        {"q/rgba32-1010102.bmp", "rgba32-1010102", 0},
        {"q/rgba32-61754.bmp", "rgba32-61754", 0},
        {"q/rgba32-81284.bmp", "rgba32-81284", 0},
        {"q/rgba32abf.bmp", "rgba32", 0},
        {"q/rgba32h56.bmp", "rgba32", 0},
        {"b/rgb16-880.bmp", "rgb16-880", 0}, // a channel without bits reads as 0
    };
    int good = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Counts the table's entries from g/, adding 1 for each.
        good += QByteArray(c.file).startsWith("g/");
        const QString path = test::SharedFixture(kSuite + QLatin1String(c.file));
        ASSERT_FALSE(path.isEmpty());
        // Several files may share a reference, named without the .png extension in the table.
        const QImage reference(
            test::SharedFixture(kSuite + "reference/" + QLatin1String(c.reference) + ".png"));
        ASSERT_FALSE(reference.isNull());
        Bitmap bitmap;
        QString error;
        ASSERT_TRUE(ReadBmpFile(path, bitmap, &error)) << qPrintable(error);
        const int difference = MaxDifference(bitmap, reference);
        EXPECT_GE(difference, 0) << "size differs";
        EXPECT_LE(difference, c.tolerance);
    }
    // Each .bmp in g/ must be in the table, so a new good file cannot go untested.
    const QStringList goodFiles = QDir(test::SharedFixture(kSuite + "g")).entryList({"*.bmp"}, QDir::Files);
    EXPECT_EQ(goodFiles.size(), good) << "a good file is missing from the table";
}

TEST(BmpCodec, SuiteRefusesWhatItCannotRead) {
    // Each bad or unsupported file must be refused with exactly its expected error text.
    if (test::SharedFixture(kSuite + "b/badwidth.bmp").isEmpty()) GTEST_SKIP() << "public corpora absent";
    const std::pair<const char*, const char*> cases[] = {
        {"b/badbitcount.bmp", "Unsupported BMP bit depth"},
        {"b/badheadersize.bmp", "Unsupported BMP header"},
        {"b/badpalettesize.bmp", "BMP palette is truncated"},
        {"b/badwidth.bmp", "Invalid BMP image size"},
        {"b/reallybig.bmp", "BMP image is too large"},
        {"b/rletopdown.bmp", "Unsupported BMP compression"},
        {"b/shortfile.bmp", "BMP file is truncated"},
        {"q/pal1huffmsb.bmp", "Unsupported BMP compression"},
        {"q/rgb24jpeg.bmp", "Unsupported BMP compression"},
        {"q/rgb24png.bmp", "Unsupported BMP compression"},
        {"q/rgb24rle24.bmp", "Unsupported BMP compression"},
        {"q/rgba64.bmp", "Unsupported BMP bit depth"},
        {"x/ba-bm.bmp", "Not a BMP file"},
    };
    for (const auto& [file, message] : cases) {
        Bitmap bitmap;
        QString error;
        EXPECT_FALSE(ReadBmpFile(test::SharedFixture(kSuite + QLatin1String(file)), bitmap, &error)) << file;
        EXPECT_EQ(error, QString::fromLatin1(message)) << file;
    }
}

TEST(BmpCodec, SuiteBadAndQuestionableFilesAreSafe) {
    // Every .bmp in b/ and q/ is read, whether or not the table above lists it.
    if (test::SharedFixture(kSuite + "b").isEmpty()) GTEST_SKIP() << "public corpora absent";
    for (const char* folder : {"b", "q"}) {
        const QDir dir(test::SharedFixture(kSuite + QLatin1String(folder)));
        const QStringList files = dir.entryList({"*.bmp"}, QDir::Files);
        EXPECT_FALSE(files.isEmpty()) << folder;
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // An exact-size copy, so that a read past the end lands outside the allocation.
            const QByteArray bytes = file.readAll();
            std::vector<uint8_t> exact(bytes.begin(), bytes.end());
            Bitmap bitmap;
            // Uses the pointer-and-size overload; success must give a non-empty bitmap, and a
            // failure needs only to return without reading out of bounds.
            if (ReadBmp(exact.data(), exact.size(), bitmap)) {
                EXPECT_FALSE(bitmap.isEmpty()) << qPrintable(name);
            }
        }
    }
}

} // namespace
} // namespace orvel
