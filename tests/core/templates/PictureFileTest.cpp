/*
 * Files picked by extension (GIF, PNG, JPEG, BMP) are turned by LoadPictureFile into a bitmap, a
 * proposed transparent colour, an animated flag and whether transparency can be offered.
 * SaveBitmapAs goes the other way in four formats, taking a transparent colour, a colour depth, a
 * PNG level and a JPEG quality. The fixture gives each test a temporary folder, and load() fills
 * the outputs with marker values first, so checks see only what the loader set.
 * FindColorPosition's scan order is covered here too. Corpus runs over shared public fixtures skip
 * themselves when those are absent.
 */
#include "templates/PictureFiles.h"

#include "PictureTestSupport.h"
#include "TestSupport.h"
#include "base/BmpCodec.h"
#include "templates/ColorReduction.h"
#include "templates/JpegFile.h"
#include "templates/PngFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace orvel {
namespace {

using test::Picture;
using test::Rows;

class PictureFiles : public ::testing::Test {
protected:
    // Every name lands inside the fixture's temporary folder, which QTemporaryDir removes when the
    // test ends.
    QString path(const QString& name) const { return dir.filePath(name); }
    // Returns the path even when writing failed; the failure is recorded by the expectation.
    QString write(const QString& name, const QByteArray& bytes) const {
        EXPECT_TRUE(test::WriteFile(path(name), bytes));
        return path(name);
    }
    struct Loaded {
        bool ok;
        Bitmap picture;
        TColor transparentColor;
        bool animated;
        bool canBeTransparent;
        QString error;
    };
    static Loaded load(const QString& file) {
        // Marker values: a 1 x 1 red picture, RGB(1, 2, 3), animated true and canBeTransparent
        // false, so a check passes only when the loader has overwritten them.
        Loaded l{false, Picture({"R"}), RGB(1, 2, 3), true, false, {}};
        l.ok = LoadPictureFile(l.picture, l.transparentColor, file, l.animated, l.canBeTransparent, &l.error);
        return l;
    }
    QTemporaryDir dir;
};

// A one-frame GIF whose palette is "RBG": index 1 (blue) is the transparent
// index when `transparent`, and the frame sits at (left, 0) on the screen.
QByteArray BlueHoleGif(const std::vector<std::string>& rows, bool control, bool transparent,
                       int screenWidth = 0, int left = 0) {
    TGifDocument gif;
    // A screenWidth of 0 makes the screen exactly as wide as the frame; the height always matches
    // the rows.
    gif.Width = screenWidth ? screenWidth : int(rows.front().size());
    gif.Height = int(rows.size());
    gif.GlobalPalette = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 255, 0)};
    TGifFrame frame;
    frame.Left = left;
    frame.Width = int(rows.front().size());
    frame.Height = int(rows.size());
    for (const std::string& row : rows)
        for (char c : row)
            frame.Pixels.push_back(uint8_t(std::string("RBG").find(c)));
    frame.HasControl = control;
    frame.Transparent = transparent;
    // Index 1 is stored even when the flag is off, so the flagless case can show the index is
    // still proposed.
    frame.TransparentIndex = 1;
    gif.Frames.push_back(frame);
    return test::Encoded(gif);
}

TEST_F(PictureFiles, LoadsGifsWithTheirTransparentColour) {
    // Transparent blue shows white, and white is proposed.
    Loaded l = load(write("hole.gif", BlueHoleGif({"RBG", "BBR"}, true, true)));
    ASSERT_TRUE(l.ok) << l.error.toStdString();
    // Each blue pixel shows as white, R and G stay.
    EXPECT_EQ(Rows(l.picture), (std::vector<std::string>{"RWG", "WWR"}));
    EXPECT_EQ(l.transparentColor, clWhite);
    EXPECT_TRUE(l.canBeTransparent);
    EXPECT_FALSE(l.animated);

    // The same index without the transparency flag: drawn, and still proposed.
    l = load(write("flagless.gif", BlueHoleGif({"RBG", "BBR"}, true, false)));
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(Rows(l.picture), (std::vector<std::string>{"RBG", "BBR"}));
    // Without the flag blue is drawn and still proposed, but the loader does not offer
    // transparency.
    EXPECT_EQ(l.transparentColor, RGB(0, 0, 255));
    EXPECT_FALSE(l.canBeTransparent);

    // No control extension: the top-left pixel, and transparency is allowed.
    l = load(write("plain.gif", BlueHoleGif({"GR", "RR"}, false, false)));
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.transparentColor, RGB(0, 255, 0));
    EXPECT_TRUE(l.canBeTransparent);

    // A frame placed right of the screen's origin: its hole is looked up where
    // it is drawn (the frame's own coordinates would point at red).
    l = load(write("offset.gif", BlueHoleGif({"RBR"}, true, true, 4, 1)));
    ASSERT_TRUE(l.ok);
    // The screen is 4 wide and the frame "RBR" starts at column 1: column 0 has no frame and shows
    // white, and the frame's hole lands at column 2, giving "WRWR".
    EXPECT_EQ(Rows(l.picture), (std::vector<std::string>{"WRWR"}));
    EXPECT_EQ(l.transparentColor, clWhite);
}

TEST_F(PictureFiles, AnAnimatedGifGivesItsFirstFrame) {
    TGifAnimationOptions options;
    options.Reduction = {grQuantize, 8};
    TGifDocument gif;
    ASSERT_TRUE(
        MakeAnimatedGif({{Picture({"RR"}), 10}, {Picture({"GR"}), 10}, {Picture({"BB"}), 10}}, options, gif));
    const Loaded l = load(write("three.gif", test::Encoded(gif)));
    ASSERT_TRUE(l.ok);
    EXPECT_TRUE(l.animated);
    EXPECT_EQ(Rows(l.picture), (std::vector<std::string>{"RR"}));
}

TEST_F(PictureFiles, LoadsPngJpegAndBmp) {
    // A colour PNG without a transparency chunk proposes black; partly
    // transparent pixels are blended over white.
    QImage rgba(2, 1, QImage::Format_ARGB32);
    rgba.setPixel(0, 0, qRgba(0, 0, 255, 255));
    rgba.setPixel(1, 0, qRgba(255, 0, 0, 128));
    ASSERT_TRUE(rgba.save(path("alpha.png")));
    Loaded l = load(path("alpha.png"));
    ASSERT_TRUE(l.ok) << l.error.toStdString();
    EXPECT_EQ(l.transparentColor, clBlack);
    EXPECT_EQ(l.picture.pixel(0, 0), RGB(0, 0, 255));
    // Alpha 128 over white: green and blue become (0 * 128 + 255 * 127) / 255 = 127, red stays
    // 255.
    EXPECT_EQ(l.picture.pixel(1, 0), RGB(255, 127, 127));

    // A palette PNG with a transparency chunk proposes the colour it marks.
    Bitmap button = Picture({"NNR", "NWN"});
    QString written;
    // The trailing 8, 9, 90 are the colour bits, PNG level and JPEG quality, as the later tests
    // vary them.
    ASSERT_TRUE(SaveBitmapAs(button, path("button"), PfrPNG, written, clNearWhite, true, 8, 9, 90));
    l = load(written);
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.transparentColor, clWhite);
    // Saving swapped near-white and white, so the see-through pixels read back as white and the
    // button's white as near-white.
    EXPECT_EQ(Rows(l.picture), (std::vector<std::string>{"WWR", "WNW"}));

    // The extension decides, in any case.
    QByteArray jpeg;
    ASSERT_TRUE(WriteJpeg(Bitmap(16, 8, RGB(0, 0, 200)), 95, jpeg));
    l = load(write("photo.Jpeg", jpeg));
    ASSERT_TRUE(l.ok) << l.error.toStdString();
    EXPECT_EQ(l.picture.width(), 16);
    // A JPEG proposes its top-left pixel; lossy coding may move the blue of 200 by up to 2.
    EXPECT_EQ(l.transparentColor, l.picture.pixel(0, 0));
    EXPECT_LE(std::abs(GetBValue(l.transparentColor) - 200), 2);

    const Bitmap bmp = Picture({"GRB", "YKW"});
    l = load(write("picture.BMP", WriteBmp(bmp)));
    ASSERT_TRUE(l.ok);
    EXPECT_TRUE(l.picture == bmp);
    // A BMP also proposes its top-left pixel, here green, and reads back exactly.
    EXPECT_EQ(l.transparentColor, RGB(0, 255, 0));
}

TEST_F(PictureFiles, FailuresLeaveTheHolderEmpty) {
    const QByteArray gif = BlueHoleGif({"RBG"}, true, true);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error; // a part of the message, or nullptr
    };
    // Garbage, a cut GIF, a GIF named .png, an empty JPEG and broken headers must all fail; only
    // the first two have fixed message fragments.
    const Case cases[] = {
        {"drawing.wmf", "\xD7\xCD\xC6\x9A", "WMF pictures are not supported"},
        {"notes.txt", "text", "Unknown picture type"},
        {"garbage.gif", "GIF89a\x01", nullptr},
        {"cut.gif", gif.left(20), nullptr},
        {"gif-named.png", gif, nullptr},
        {"empty.jpg", "", nullptr},
        {"garbage.jpeg", "\xFF\xD8\xFF\xE0 not really", nullptr},
        {"garbage.bmp", "BM nothing here", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded l = load(write(c.name, c.bytes));
        EXPECT_FALSE(l.ok);
        EXPECT_TRUE(l.picture.isEmpty());
        EXPECT_FALSE(l.error.isEmpty());
        // With no fragment given, only a non-empty message is required.
        if (c.error) {
            EXPECT_TRUE(l.error.contains(QLatin1String(c.error))) << l.error.toStdString();
        }
    }
    // A file that does not exist fails the same way.
    EXPECT_FALSE(load(path("missing.png")).ok);
}

// The file's PNG colour type and whether it has a transparency chunk.
std::pair<int, bool> PngLayout(const QByteArray& png) {
    // Byte 25 of a PNG is the IHDR colour type, after width at 16, height at 20 and bit depth at
    // 24; type 3 means a palette.
    return {uint8_t(png[25]), png.contains("tRNS")};
}

TEST_F(PictureFiles, PngKeepsWhiteVisibleWhenTheBackgroundTurnsTransparent) {
    // The usual transparent colour is near-white; pure white is part of the
    // button and must stay visible.
    Bitmap button = Picture({"NNNN", "NWRN", "NWWN"});
    QString written;
    // The extension is added to the given base name.
    ASSERT_TRUE(SaveBitmapAs(button, path("button"), PfrPNG, written, clNearWhite, true, 8, 6, 90));
    EXPECT_EQ(written, path("button.png"));
    EXPECT_EQ(PngLayout(test::ReadFile(written)), std::make_pair(3, true)); // palette with tRNS
    // The caller's bitmap holds the swapped colours.
    EXPECT_EQ(Rows(button), (std::vector<std::string>{"WWWW", "WNRW", "WNNW"}));

    const QImage image = QImage(written).convertToFormat(QImage::Format_ARGB32);
    const char* expected[] = {"....", ".nR.", ".nn."}; // '.' see-through white, 'n' opaque near-white
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRgb p = image.pixel(x, y);
            const char want = expected[y][x];
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // See-through pixels have alpha 0, every other one 255.
            EXPECT_EQ(qAlpha(p), want == '.' ? 0 : 255);
            // 'n' is r 254, g 255, b 255.
            const QRgb color = want == '.' ? 0xFFFFFFu : want == 'n' ? 0xFEFFFFu : 0xFF0000u;
            // The colour is compared with alpha masked off.
            EXPECT_EQ(p & 0xFFFFFF, color);
        }
}

TEST_F(PictureFiles, PngWithoutTransparencyKeepsEveryColour) {
    // Transparency either off, or on with RGB(7, 7, 7), which the button lacks; neither may add a
    // transparency chunk or change the caller's bitmap.
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        // Not transparent, or a transparent colour that does not occur.
        Bitmap button = Picture({"NWR", "BGN"});
        const Bitmap before = button;
        QString written;
        ASSERT_TRUE(SaveBitmapAs(button, path("plain"), PfrPNG, written,
                                 transparent ? RGB(7, 7, 7) : clNearWhite, transparent, 8, 9, 90));
        EXPECT_TRUE(button == before);
        EXPECT_EQ(PngLayout(test::ReadFile(written)), std::make_pair(3, false));
        Bitmap read;
        ASSERT_TRUE(ReadPng(test::ReadFile(written), read));
        // The palette PNG must read back with every colour exact.
        EXPECT_TRUE(read == before);
    }
}

TEST_F(PictureFiles, PngCompressionLevelIsUsed) {
    Bitmap stripes(200, 200);
    // Stripes 3 pixels wide and 5 tall shifting per row repeat often, so level 9 should compress
    // them far better than level 0.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            stripes.setPixel(x, y, (x / 3 + y / 5) % 2 ? RGB(200, 10, 10) : RGB(10, 10, 200));
    QString fast, small;
    ASSERT_TRUE(SaveBitmapAs(stripes, path("level0"), PfrPNG, fast, clWhite, false, 8, 0, 90));
    ASSERT_TRUE(SaveBitmapAs(stripes, path("level9"), PfrPNG, small, clWhite, false, 8, 9, 90));
    // The level-0 file must be more than twice the size of the level-9 file.
    EXPECT_GT(QFileInfo(fast).size(), 2 * QFileInfo(small).size());
}

TEST_F(PictureFiles, GifMakesExactlyTheTransparentColourTransparent) {
    // Pure white and colours next to the transparent colour stay opaque.
    Bitmap button(24, 16, clNearWhite);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 20; ++x)
            button.setPixel(x, y, RGB(x * 10, y * 15, 128));
    for (int x = 0; x < 24; ++x) {
        button.setPixel(x, 13, clWhite);
        button.setPixel(x, 14, RGB(254, 255, 255));
    }
    // A depth of 9 asks for web colours; the others cap the palette at 2^bits, so 4 allows at most
    // 16 entries.
    for (int colorsBit : {1, 2, 4, 8, 9}) {
        SCOPED_TRACE(colorsBit);
        QString written;
        ASSERT_TRUE(
            SaveBitmapAs(button, path("button"), pfrGIF, written, clNearWhite, true, colorsBit, 9, 90));
        EXPECT_EQ(written, path("button.gif"));
        const TGifDocument gif = test::Decoded(test::ReadFile(written));
        ASSERT_EQ(gif.Frames.size(), 1u);
        const TGifFrame& frame = gif.Frames[0];
        ASSERT_TRUE(frame.HasControl);
        EXPECT_TRUE(frame.Transparent);
        // A single transparent frame is written with delay 1 and restore-to-background disposal.
        EXPECT_EQ(frame.Delay, 1);
        EXPECT_EQ(frame.Disposal, gdRestoreBackground);
        EXPECT_LE(gif.GlobalPalette.size(), size_t(1) << std::min(colorsBit, 8));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                ASSERT_EQ(frame.Pixels[size_t(y * 24 + x)] == frame.TransparentIndex,
                          button.pixel(x, y) == clNearWhite)
                    << x << "," << y;
        if (colorsBit == 9) {
            // Every colour a viewer shows is a web colour.
            for (uint8_t index : frame.Pixels)
                if (index != frame.TransparentIndex) {
                    EXPECT_TRUE(IsWebColor(gif.GlobalPalette[index]));
                }
        }
    }
}

TEST_F(PictureFiles, GifWithoutTheTransparentColourHasNoControlExtension) {
    Bitmap button = Picture({"RGB", "YKW"});
    for (bool transparent : {true, false}) {
        QString written;
        ASSERT_TRUE(
            SaveBitmapAs(button, path("button"), pfrGIF, written, clNearWhite, transparent, 9, 9, 90));
        const TGifDocument gif = test::Decoded(test::ReadFile(written));
        // The button has no near-white, so no control extension is written whether transparency
        // was asked for or not.
        EXPECT_FALSE(gif.Frames[0].HasControl);
        // The table holds just the colours in use, padded to a power of two.
        EXPECT_EQ(gif.GlobalPalette.size(), 8u);
        for (TColor c : gif.GlobalPalette)
            EXPECT_TRUE(IsWebColor(c));
        // Drawn over black, the decoded frame matches the button letter for letter.
        EXPECT_EQ(Rows(test::Composed(gif, clBlack).front()), Rows(button));
    }
}

TEST_F(PictureFiles, SavingPutsTheColourReductionBack) {
    const TGifColorReduction before{grWebPalette, 8};
    // The GIF reduction is global; every save, including failing ones, must leave it as set here.
    SetGifColorReduction(before);
    Bitmap button = Picture({"NR", "WB"});
    QString written;
    for (TPictureFormat format : {pfrGIF, PfrPNG, pfrJPG, pfrBMP}) {
        SCOPED_TRACE(int(format));
        EXPECT_TRUE(SaveBitmapAs(button, path("ok"), format, written, clNearWhite, true, 3, 9, 90));
        EXPECT_EQ(GifColorReduction(), before);
        // A folder that does not exist: the write fails, the name is still given.
        EXPECT_FALSE(SaveBitmapAs(button, path("missing/b"), format, written, clNearWhite, true, 3, 9, 90));
        // A failed save still reports the name it tried: base plus the format's extension.
        EXPECT_EQ(written, path("missing/b") + PictureFormatExtension(format));
        EXPECT_EQ(GifColorReduction(), before);
    }
    Bitmap empty;
    // An empty bitmap is refused, and the reduction is still left as it was.
    EXPECT_FALSE(SaveBitmapAs(empty, path("empty"), pfrGIF, written, clNearWhite, true, 3, 9, 90));
    EXPECT_EQ(GifColorReduction(), before);
    // Leaves the global reduction set to quantize with 8 when the test ends.
    SetGifColorReduction({grQuantize, 8});
}

TEST_F(PictureFiles, JpegFollowsTheQualityAndBmpIsExact) {
    Bitmap photo(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            photo.setPixel(x, y, RGB(x * 4, y * 5, (x * y) % 256));
    // Saves at the given quality, reports the file size and returns the summed absolute green
    // error over all 64 x 48 pixels after reading back.
    auto errorAt = [&](int quality, qint64& size) {
        QString written;
        EXPECT_TRUE(SaveBitmapAs(photo, path(QString::number(quality)), pfrJPG, written, clWhite, false, 8, 9,
                                 quality));
        EXPECT_TRUE(written.endsWith(QLatin1String(".jpg")));
        size = QFileInfo(written).size();
        Bitmap read;
        EXPECT_TRUE(ReadJpeg(test::ReadFile(written), read));
        long total = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                total += std::abs(GetGValue(read.pixel(x, y)) - GetGValue(photo.pixel(x, y)));
        return total;
    };
    qint64 lowSize = 0, highSize = 0;
    const long low = errorAt(5, lowSize), high = errorAt(95, highSize);
    // Higher quality must give less error and a larger file.
    EXPECT_LT(high, low);
    EXPECT_LT(lowSize, highSize);

    QString written;
    // BMP keeps every pixel exactly.
    ASSERT_TRUE(SaveBitmapAs(photo, path("copy"), pfrBMP, written, clWhite, false, 8, 9, 90));
    Bitmap read;
    ASSERT_TRUE(ReadBmpFile(written, read));
    EXPECT_TRUE(read == photo);
}

TEST(FindColorPosition, ScansColumnByColumnFromTheTop) {
    const Bitmap picture = Picture({"KKR", "RKK", "KGK"});
    // Columns are scanned top to bottom before moving right, so red is found at (0, 1) before (2,
    // 0), where it first occurs row by row.
    EXPECT_EQ(FindColorPosition(picture, RGB(255, 0, 0)), (TPointI{0, 1}));
    EXPECT_EQ(FindColorPosition(picture, clBlack), (TPointI{0, 0}));
    EXPECT_EQ(FindColorPosition(picture, RGB(0, 255, 0)), (TPointI{1, 2}));
    EXPECT_EQ(FindColorPosition(picture, clWhite), (TPointI{-1, -1}));
    // An absent colour and an empty bitmap both give (-1, -1).
    EXPECT_EQ(FindColorPosition(Bitmap(), clBlack), (TPointI{-1, -1}));
}

// ---- public corpora ----

// Every picture of the corpora loads or fails cleanly (crashers, bombs and
// damaged files included); a GIF's frame count decides IsAnimated.
TEST(PictureCorpora, EveryPictureLoadsOrFailsCleanly) {
    int files = 0;
    for (const char* folder : {"png", "jpeg", "gif", "bmp"}) {
        const QString corpus = test::SharedFixture(QString::fromLatin1(folder));
        // A missing folder skips the whole test, even after other folders were walked.
        if (corpus.isEmpty()) GTEST_SKIP() << "public corpora not present";
        QDirIterator it(corpus, {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            SCOPED_TRACE(file.toStdString());
            Bitmap picture;
            TColor transparent = clWhite;
            bool animated = true, canBeTransparent = false;
            if (LoadPictureFile(picture, transparent, file, animated, canBeTransparent)) {
                EXPECT_FALSE(picture.isEmpty());
                // Any picture other than a GIF must load as not animated and must allow
                // transparency.
                if (!file.endsWith(QLatin1String(".gif"))) {
                    EXPECT_FALSE(animated);
                    EXPECT_TRUE(canBeTransparent);
                }
            } else {
                EXPECT_TRUE(picture.isEmpty());
            }
            ++files;
        }
    }
    // More than 1000 files must have been tried.
    EXPECT_GT(files, 1000);
}

// The PNG suite's expected RGBA, blended over white, for the 8-bit images and
// those with a transparency chunk or alpha; the corrupt x* files must fail.
TEST(PictureCorpora, MatchesThePngSuite) {
    const QString suite = test::SharedFixture(QStringLiteral("png/pngsuite"));
    const QString expected = test::SharedFixture(QStringLiteral("png/pngsuite-expected-rgba-json"));
    if (suite.isEmpty() || expected.isEmpty()) GTEST_SKIP() << "public corpora not present";
    int compared = 0;
    for (const QString& name : QDir(suite).entryList({"*.png"})) {
        SCOPED_TRACE(name.toStdString());
        Bitmap picture;
        const bool read = ReadPng(test::ReadFile(QDir(suite).filePath(name)), picture);
        // Suite names starting with x are corrupt and must be refused.
        if (name.startsWith(QLatin1Char('x'))) {
            EXPECT_FALSE(read);
            continue;
        }
        ASSERT_TRUE(read);
        const QString json = QDir(expected).filePath(QFileInfo(name).completeBaseName() + ".json");
        // Images without an expected file, or with 16 in the name, are read but not compared.
        if (!QFileInfo::exists(json) || name.contains(QLatin1String("16"))) continue;
        const QJsonArray rgba = QJsonDocument::fromJson(test::ReadFile(json)).array();
        ASSERT_EQ(rgba.size(), qsizetype(picture.width()) * picture.height() * 4);
        for (int p = 0; p < picture.width() * picture.height(); ++p) {
            const int a = rgba[p * 4 + 3].toInt();
            const TColor got = picture.pixel(p % picture.width(), p / picture.width());
            const uint8_t channels[] = {GetRValue(got), GetGValue(got), GetBValue(got)};
            for (int c = 0; c < 3; ++c) {
                // The expected channel blended over white, rounded: value 0 at alpha 128 gives (0
                // + 255 * 127 + 127) / 255 = 127; one step of difference is allowed.
                const int want = (rgba[p * 4 + c].toInt() * a + 255 * (255 - a) + 127) / 255;
                ASSERT_LE(std::abs(channels[c] - want), 1) << "pixel " << p << " channel " << c;
            }
        }
        ++compared;
    }
    // More than 100 images must have been compared pixel by pixel.
    EXPECT_GT(compared, 100);
}

} // namespace
} // namespace orvel
