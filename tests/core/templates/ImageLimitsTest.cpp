// The picture readers refuse sizes beyond the bitmap limits (kMaxImageSide a
// side, kMaxImagePixels in all) before they allocate anything, and a JPEG with
// more scans than kMaxJpegScans before it is decoded for minutes.
#include "PictureTestSupport.h"
#include "TestSupport.h"
#include "templates/GifFile.h"
#include "templates/GifWriter.h"
#include "templates/JpegFile.h"
#include "templates/PngFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

namespace orvel {
namespace {

// Stores the low 16 bits of v big-endian, high byte first, at offset at; the two bytes must
// already exist in b.
void PutBig16(QByteArray& b, qsizetype at, int v) {
    b[at] = char(v >> 8);
    b[at + 1] = char(v);
}
// Writes v as two big-endian halves, high half first, so 0x00002001 becomes the bytes 00 00 20 01,
// as PNG header fields are stored.
void PutBig32(QByteArray& b, qsizetype at, uint32_t v) {
    PutBig16(b, at, int(v >> 16));
    PutBig16(b, at + 2, int(v & 0xFFFF));
}
// Stores the low 16 bits of v low byte first, as GIF stores its sizes: 8193 (0x2001) becomes 01
// 20.
void PutLittle16(QByteArray& b, qsizetype at, int v) {
    b[at] = char(v);
    b[at + 1] = char(v >> 8);
}

// The reflected CRC-32 that PNG chunks carry: it starts from all ones, takes bits low first and
// inverts the result at the end.
uint32_t Crc32(const char* data, qsizetype size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= uint8_t(data[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// A 1 x 1 indexed image with a two-colour palette whose single pixel is index 0, red.
TIndexedImage OnePixel() {
    TIndexedImage image;
    image.Width = image.Height = 1;
    image.Palette = {RGB(255, 0, 0), RGB(0, 0, 255)};
    image.Pixels = {0};
    return image;
}

// A 1 x 1 PNG whose header claims width x height (its checksum made right).
QByteArray PngClaiming(int width, int height) {
    QByteArray png;
    EXPECT_TRUE(WritePng(OnePixel(), 6, png));
    // After the 8-byte signature, the IHDR length sits at 8 and its type at 12, so width is at 16
    // and height at 20. The 13 header bytes end at 29, where the checksum over type and data (17
    // bytes from 12) goes.
    PutBig32(png, 16, uint32_t(width));
    PutBig32(png, 20, uint32_t(height));
    PutBig32(png, 29, Crc32(png.constData() + 12, 17));
    return png;
}

// Patches the first baseline frame header (marker FF C0): after the marker come a 2-byte length
// and 1-byte precision, so height is at +5 and width at +7; only the claimed size changes, the
// coded data stays one pixel.
QByteArray JpegClaiming(int width, int height) {
    QByteArray jpeg;
    EXPECT_TRUE(WriteJpeg(Bitmap(1, 1, RGB(255, 0, 0)), 90, jpeg));
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    // The start-of-image marker fills offset 0, so a frame header must lie beyond it.
    EXPECT_GT(sof, 0);
    PutBig16(jpeg, sof + 5, height);
    PutBig16(jpeg, sof + 7, width);
    return jpeg;
}

// Where the first image descriptor of a GIF starts.
qsizetype GifImageDescriptor(const QByteArray& gif) {
    // Byte 10 is the screen's packed flags; bit 0x80 announces a global table of 2 << (flags & 7)
    // colours, 3 bytes each, after the 13-byte header. With flags & 7 == 1 that is 3 * 4 = 12
    // bytes, so p starts at 25.
    const auto flags = uint8_t(gif[10]);
    qsizetype p = 13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
    while (p < gif.size() && gif[p] == '\x21') { // extensions: label, then sub-blocks
        p += 2;
        // Each sub-block is a length byte and that many bytes; a zero length ends the extension,
        // and the ++p below steps over it.
        while (p < gif.size() && gif[p] != 0)
            p += 1 + uint8_t(gif[p]);
        ++p;
    }
    EXPECT_EQ(gif[p], '\x2C');
    return p;
}

QByteArray GifClaiming(int screenWidth, int screenHeight, int frameWidth, int frameHeight) {
    QByteArray gif;
    EXPECT_TRUE(WriteGif(GifFromIndexed(OnePixel()), gif));
    PutLittle16(gif, 6, screenWidth);
    PutLittle16(gif, 8, screenHeight);
    const qsizetype image = GifImageDescriptor(gif);
    // The descriptor is separator, left, top, width, height; width is at +5, height at +7, each
    // two bytes.
    PutLittle16(gif, image + 5, frameWidth);
    PutLittle16(gif, image + 7, frameHeight);
    return gif;
}

bool ReadsPng(const QByteArray& bytes, Bitmap& out, QString& error) { return ReadPng(bytes, out, nullptr, nullptr, &error); }
bool ReadsJpeg(const QByteArray& bytes, Bitmap& out, QString& error) { return ReadJpeg(bytes, out, &error); }
// Only the document is read; on success out gets a blank bitmap of the screen size, and on failure
// out is never touched.
bool ReadsGif(const QByteArray& bytes, Bitmap& out, QString& error) {
    TGifDocument gif;
    if (!ReadGif(bytes, gif, {}, &error)) return false;
    out = Bitmap(gif.Width, gif.Height);
    return true;
}

TEST(ImageLimits, EveryReaderRefusesSizesBeyondTheBitmapLimits) {
    using Reader = std::function<bool(const QByteArray&, Bitmap&, QString&)>;
    const int side = kMaxImageSide + 1;
    const int square = 8193; // 8193 x 8193 passes kMaxImagePixels with sides in range
    const struct {
        const char* name;
        Reader read;
        QByteArray sound, tooWide, tooMany;
    } cases[] = {
        {"PNG", ReadsPng, PngClaiming(1, 1), PngClaiming(side, 1), PngClaiming(square, square)},
        {"JPEG", ReadsJpeg, JpegClaiming(1, 1), JpegClaiming(side, 1), JpegClaiming(square, square)},
        {"GIF screen", ReadsGif, GifClaiming(1, 1, 1, 1), GifClaiming(side, 1, 1, 1), GifClaiming(square, square, 1, 1)},
        {"GIF frame", ReadsGif, GifClaiming(1, 1, 1, 1), GifClaiming(1, 1, side, 1), GifClaiming(1, 1, square, square)},
    };
    // Each reader must first accept its one-pixel sample, so a later refusal comes from the
    // claimed size and not from the patching.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap out;
        QString error;
        ASSERT_TRUE(c.read(c.sound, out, error)) << error.toStdString();
        for (const QByteArray* claim : {&c.tooWide, &c.tooMany}) {
            // A prefilled green target shows whether a refused read wrote anything into it.
            Bitmap kept(2, 2, RGB(0, 255, 0));
            error.clear();
            EXPECT_FALSE(c.read(*claim, kept, error));
            EXPECT_FALSE(error.isEmpty());
            EXPECT_TRUE(kept == Bitmap(2, 2, RGB(0, 255, 0))) << "a refused picture changed the target";
        }
    }
}

// A progressive file whose last scan is repeated: the library would decode
// every repetition (each only a warning); past the limit it is refused.
TEST(ImageLimits, JpegWithTooManyScansIsRefused) {
    const QString file = test::SharedFixture(QStringLiteral("jpeg/wuffs/peacock.progressive.jpeg"));
    if (file.isEmpty()) GTEST_SKIP() << "public corpora not present";
    const QByteArray jpeg = test::ReadFile(file);
    Bitmap picture;
    ASSERT_TRUE(ReadJpeg(jpeg, picture));

    // The last start-of-scan marker and the end-of-image marker bound one whole scan, header and
    // coded data, that can be repeated.
    const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    ASSERT_GT(lastScan, 0);
    ASSERT_GT(end, lastScan);
    const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
    const QByteArray head = jpeg.left(end);
    // Coded data stuffs a zero after each FF byte, so FF DA marks only real scan starts and this
    // counts the file's scans.
    const int scans = int(jpeg.count("\xFF\xDA"));

    // Appends copies of the last scan until the file holds total scans, then closes it; when total
    // is not above scans, the file is left as it was.
    const auto withScans = [&](int total) {
        QByteArray bytes = head;
        for (int i = scans; i < total; ++i)
            bytes += scan;
        return bytes + "\xFF\xD9";
    };
    // Exactly kMaxJpegScans is still accepted; one more is refused with a message naming the
    // limit, and the target stays as it was.
    EXPECT_TRUE(ReadJpeg(withScans(kMaxJpegScans), picture));
    Bitmap kept(2, 2, RGB(0, 255, 0));
    QString error;
    EXPECT_FALSE(ReadJpeg(withScans(kMaxJpegScans + 1), kept, &error));
    EXPECT_TRUE(error.contains(QString::number(kMaxJpegScans))) << error.toStdString();
    EXPECT_TRUE(kept == Bitmap(2, 2, RGB(0, 255, 0)));
}

} // namespace
} // namespace orvel
