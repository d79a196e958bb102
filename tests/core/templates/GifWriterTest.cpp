/*
 * Tests the GIF writer, the LZW coder, colour reduction and the animation maker mostly by round
 * trip: a document is built, encoded to bytes, decoded again, and compared field by field or
 * composed into the frames a viewer would show. The helpers build test pictures (a crowded
 * button-like bitmap, a five-frame sprite), splice alternative LZW code streams into a written
 * file, and turn composed frames into letter rows for comparison. One test also hands the written
 * animation to ImageMagick, when it is installed, as a second decoder.
 */
#include "templates/GifWriter.h"

#include "PictureTestSupport.h"
#include "templates/ColorReduction.h"
#include "templates/GifLzw.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvel {
namespace {

using test::Composed;
using test::Decoded;
using test::Encoded;
using test::Picture;
using test::Rows;

// Returns the first n entries, or the whole palette when it is shorter. The reader pads colour
// tables to a power of two, so a written 5-entry palette reads back with 8 entries and only its
// first 5 can be compared with the original.
std::vector<TColor> Head(const std::vector<TColor>& palette, size_t n) {
    return {palette.begin(), palette.begin() + ptrdiff_t(std::min(n, palette.size()))};
}

// Covers both kinds of frame in one file: a full-screen frame with no control extension and the
// global palette, and an offset, interlaced frame with its own palette, disposal, delay and
// transparency.
TEST(GifWriter, WritesWhatTheReaderReadsBack) {
    TGifDocument gif;
    gif.Width = 6;
    gif.Height = 5;
    gif.GlobalPalette = {clBlack, clWhite, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    gif.LoopCount = 3;
    TGifFrame first;
    first.Width = 6;
    first.Height = 5;
    // Indices cycle 0..4, so every entry of the five-colour global palette is used.
    for (int i = 0; i < 30; ++i)
        first.Pixels.push_back(uint8_t(i % 5));
    TGifFrame second;
    second.Left = 2;
    second.Top = 1;
    second.Width = 3;
    second.Height = 4;
    second.Interlaced = true;
    second.LocalPalette = {RGB(9, 8, 7), RGB(1, 2, 3), RGB(4, 5, 6)};
    // Twelve indices fill the 3 x 4 frame; indices 0..2 fit its three-entry local palette.
    second.Pixels = {0, 1, 2, 2, 1, 0, 1, 1, 1, 0, 0, 2};
    second.HasControl = true;
    second.Disposal = gdRestorePrevious;
    second.Delay = 123;
    second.Transparent = true;
    second.TransparentIndex = 2;
    gif.Frames = {first, second};

    const TGifDocument read = Decoded(Encoded(gif));
    EXPECT_EQ(read.Width, 6);
    EXPECT_EQ(read.Height, 5);
    EXPECT_EQ(read.LoopCount, 3);
    EXPECT_FALSE(read.Damaged);
    EXPECT_EQ(read.GlobalPalette.size(), 8u); // tables come in powers of two
    EXPECT_EQ(Head(read.GlobalPalette, 5), gif.GlobalPalette);
    ASSERT_EQ(read.Frames.size(), 2u);
    EXPECT_EQ(read.Frames[0].Pixels, first.Pixels);
    // The first frame never sets HasControl, so it must be written without a graphic control
    // extension and read back the same way.
    EXPECT_FALSE(read.Frames[0].HasControl);
    EXPECT_TRUE(read.Frames[0].LocalPalette.empty());
    const TGifFrame& back = read.Frames[1];
    EXPECT_EQ(std::vector<int>({back.Left, back.Top, back.Width, back.Height}),
              std::vector<int>({2, 1, 3, 4}));
    EXPECT_TRUE(back.Interlaced);
    EXPECT_EQ(back.Pixels, second.Pixels);
    EXPECT_EQ(Head(back.LocalPalette, 3), second.LocalPalette);
    EXPECT_TRUE(back.HasControl);
    EXPECT_EQ(back.Disposal, gdRestorePrevious);
    EXPECT_EQ(back.Delay, 123);
    EXPECT_TRUE(back.Transparent);
    EXPECT_EQ(back.TransparentIndex, 2);
}

TEST(GifWriter, WritesTheLoopingExtensionOnlyWhenAsked) {
    // Zero and 65535 are the ends of the 16-bit loop field and must be written; -1 means no
    // looping extension at all and must still read back as -1.
    for (int loop : {0, 1, 65535, -1}) {
        SCOPED_TRACE(loop);
        TIndexedImage image{2, 1, {clBlack, clWhite}, {0, 1}, -1};
        TGifDocument gif = GifFromIndexed(image);
        gif.LoopCount = loop;
        const QByteArray bytes = Encoded(gif);
        EXPECT_EQ(bytes.contains("NETSCAPE2.0"), loop >= 0);
        EXPECT_EQ(Decoded(bytes).LoopCount, loop);
    }
}

// Each case spoils one part of an otherwise valid document; the writer must fail, fill in an error
// message and leave the output untouched.
TEST(GifWriter, RefusesFramesItCannotWriteFaithfully) {
    const TIndexedImage image{2, 2, {clBlack, clWhite}, {0, 1, 1, 0}, -1};
    struct Case {
        const char* what;
        std::function<void(TGifDocument&)> spoil;
    };
    // A 2-pixel frame moved to left 1 on a 2-pixel screen reaches column 2, past the edge; index 2
    // is beyond the two-entry palette.
    const Case cases[] = {
        {"index beyond the palette", [](TGifDocument& g) { g.Frames[0].Pixels[3] = 2; }},
        {"outside the screen", [](TGifDocument& g) { g.Frames[0].Left = 1; }},
        {"no palette", [](TGifDocument& g) { g.GlobalPalette.clear(); }},
        {"pixels missing", [](TGifDocument& g) { g.Frames[0].Pixels.pop_back(); }},
        {"no frames", [](TGifDocument& g) { g.Frames.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TGifDocument gif = GifFromIndexed(image);
        c.spoil(gif);
        // Pre-filled so the test can tell whether a refused write left partial output behind.
        QByteArray bytes = "untouched";
        QString error;
        EXPECT_FALSE(WriteGif(gif, bytes, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(bytes, QByteArray("untouched"));
    }
}

// A button-like picture: near-white background (the usual transparent
// colour), pure white and colours close to both, and a gradient with more
// colours than any small palette holds.
Bitmap CrowdedPicture() {
    // The 30 x 20 gradient block gives each pixel its own colour (red 6x and green 8y are distinct
    // for every x and y), 600 colours in all, more than any palette holds.
    Bitmap picture(40, 30, clNearWhite);
    for (int y = 5; y < 25; ++y)
        for (int x = 5; x < 35; ++x)
            picture.setPixel(x, y, RGB(x * 6, y * 8, 255 - x * 3));
    // Rows 26 to 28 place pure white and two colours one step from white next to the near-white
    // background, so a reduction that merges close colours into the transparent one shows up.
    for (int x = 0; x < 40; ++x) {
        picture.setPixel(x, 26, clWhite);
        picture.setPixel(x, 27, RGB(254, 254, 254));
        picture.setPixel(x, 28, RGB(255, 255, 253));
    }
    return picture;
}

// `gif` as written, its one frame's codes replaced by `code` (a stream of
// the frame's minimum code size).
QByteArray WithCode(const TGifDocument& gif, const std::vector<uint8_t>& code) {
    QByteArray bytes = Encoded(gif);
    // The smallest table size covering the palette, at least 2 entries: a 5-entry palette gives 3
    // bits (8 entries), a 256-entry one gives 8.
    int tableBits = 1;
    while ((size_t(1) << tableBits) < gif.GlobalPalette.size())
        ++tableBits;
    // Header and screen, the colour table, the control extension, the image descriptor.
    const qsizetype data = 13 + 3 * (qsizetype(1) << tableBits) + (gif.Frames[0].HasControl ? 8 : 0) + 10;
    bytes.truncate(data + 1); // keeps the minimum code size
    // Image data goes out in sub-blocks of at most 255 bytes, each led by its length byte; 600
    // code bytes become blocks of 255, 255 and 90.
    for (size_t at = 0; at < code.size(); at += 255) {
        const size_t length = std::min<size_t>(255, code.size() - at);
        bytes.append(char(length));
        bytes.append(reinterpret_cast<const char*>(code.data() + at), qsizetype(length));
    }
    // A zero-length sub-block ends the image data and ';' ends the file.
    bytes.append('\0').append(';');
    return bytes;
}

// The LZW coder on what stresses it: tables that fill and restart, every code
// size from 2 to 8 (a frame of low indices codes narrower than its palette),
// single pixels, and pixels free to be left transparent; every way of coding
// free pixels and of cutting strings must decode to the frame.
TEST(GifWriter, CodesEveryCodeSizeAndFreePixelFaithfully) {
    struct Case {
        const char* name;
        // highest is the largest index drawn; freeEvery makes about one pixel in freeEvery free to
        // become transparent (0 means none); runs mixes runs of one colour with noise.
        int width, height, paletteSize, highest, freeEvery;
        bool runs;
    };
    const Case cases[] = {
        {"noise fills the table again and again", 300, 300, 256, 255, 0, false},
        {"low indices under a full palette", 64, 40, 256, 3, 0, false},
        {"one pixel", 1, 1, 2, 1, 0, false},
        {"every width", 97, 13, 128, 100, 0, false},
        {"runs and noise fill the table", 400, 200, 4, 3, 0, true},
        {"free pixels among noise", 120, 90, 256, 255, 3, false},
        {"free pixels in runs", 200, 50, 16, 15, 2, true},
    };
    uint32_t seed = 12345;
    // Linear congruential generator giving 15 bits per call from a fixed seed, so every run draws
    // the same frames.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGifDocument gif;
        gif.Width = c.width;
        gif.Height = c.height;
        for (int i = 0; i < c.paletteSize; ++i)
            gif.GlobalPalette.push_back(RGB(i, 255 - i, i / 2));
        TGifFrame frame;
        frame.Width = c.width;
        frame.Height = c.height;
        frame.HasControl = true;
        frame.Transparent = c.freeEvery > 0;
        for (int i = 0; i < c.width * c.height; ++i) {
            // Runs of a colour with noise in between, so strings both repeat and break.
            const bool run = c.runs && (i / 7) % 2 == 0;
            frame.Pixels.push_back(uint8_t(run ? (i / 14) % (c.highest + 1) : next() % (c.highest + 1)));
            // The free-pixel draw takes its own value from the shared generator, so it changes the
            // noise that follows it as well.
            if (c.freeEvery) frame.MayBeTransparent.push_back(next() % c.freeEvery == 0);
        }
        gif.Frames.push_back(frame);
        // A free pixel may be coded as TransparentIndex, so the minimum code size must cover that
        // index as well as the pixels' own ones.
        int highest = 0;
        for (size_t i = 0; i < frame.Pixels.size(); ++i)
            highest = std::max(highest, c.freeEvery && frame.MayBeTransparent[i] ? frame.TransparentIndex
                                                                                 : int(frame.Pixels[i]));
        // A decoded free pixel may hold either its own index or the transparent index; every other
        // pixel must come back exact, and the pixel count must match.
        auto check = [&](const QByteArray& bytes) {
            const TGifDocument read = Decoded(bytes);
            ASSERT_EQ(read.Frames.size(), 1u);
            ASSERT_EQ(read.Frames[0].Pixels.size(), frame.Pixels.size());
            for (size_t i = 0; i < frame.Pixels.size(); ++i) {
                const uint8_t got = read.Frames[0].Pixels[i];
                if (c.freeEvery && frame.MayBeTransparent[i])
                    ASSERT_TRUE(got == frame.Pixels[i] || got == frame.TransparentIndex) << i;
                else
                    ASSERT_EQ(got, frame.Pixels[i]) << i;
            }
        };
        // First the writer's own coding, then every parse and free-pixel strategy of the coder,
        // each spliced into the same file in place of the writer's codes.
        check(Encoded(gif)); // the writer's pick
        for (TGifParse parse : {gpLongest, gpLookahead})
            for (TGifFreeChoice choice :
                 {gfcLongestPreferFree, gfcLongestPreferOwn, gfcAllFree, gfcAllOwn, gfcFollowRun}) {
                SCOPED_TRACE(testing::Message() << "parse " << int(parse) << ", choice " << int(choice));
                check(WithCode(gif, GifLzwEncode(frame.Pixels, frame.MayBeTransparent, frame.TransparentIndex,
                                                 GifMinCodeSize(highest), choice, parse)));
            }
    }
}

// For every colour count, including the web palette (colorsBit 9, at most 217 entries), the
// transparent colour must get an exact palette entry used by its own pixels and no others, so the
// nearby whites in rows 26 to 28 must never map to it.
TEST(ColorReduction, KeepsTheTransparentColourExactAndForItsOwnPixelsAlone) {
    const Bitmap picture = CrowdedPicture();
    for (int colorsBit = 1; colorsBit <= 9; ++colorsBit) {
        SCOPED_TRACE(colorsBit);
        TIndexedImage image;
        ASSERT_TRUE(ReduceColors(picture, {ReductionForColorsBit(colorsBit), clNearWhite, false}, image));
        ASSERT_GE(image.TransparentIndex, 0);
        EXPECT_EQ(image.Palette[size_t(image.TransparentIndex)], clNearWhite);
        EXPECT_LE(image.Palette.size(), colorsBit == 9 ? 217u : size_t(1) << colorsBit);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(image.index(x, y) == image.TransparentIndex, picture.pixel(x, y) == clNearWhite)
                    << x << "," << y;
    }
}

TEST(ColorReduction, MapsEveryPixelToItsNearestColourWithoutDithering) {
    const Bitmap picture = CrowdedPicture();
    // Squared RGB distance; a pixel passes when no palette entry lies strictly closer than the one
    // it got, which no dithered result could promise for every pixel.
    auto distance = [](TColor a, TColor b) {
        const int dr = GetRValue(a) - GetRValue(b), dg = GetGValue(a) - GetGValue(b),
                  db = GetBValue(a) - GetBValue(b);
        return dr * dr + dg * dg + db * db;
    };
    for (int colorsBit : {2, 4, 8}) {
        SCOPED_TRACE(colorsBit);
        TIndexedImage image;
        ASSERT_TRUE(ReduceColors(picture, {ReductionForColorsBit(colorsBit), std::nullopt, false}, image));
        EXPECT_EQ(image.TransparentIndex, -1);
        EXPECT_LE(image.Palette.size(), size_t(1) << colorsBit);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int chosen = distance(image.color(x, y), picture.pixel(x, y));
                for (TColor c : image.Palette)
                    ASSERT_LE(chosen, distance(c, picture.pixel(x, y)));
            }
    }

    // Few colours come through exactly, in the order they are met.
    TIndexedImage exact;
    // Four distinct colours fit a 2-bit palette, so none is merged; entries follow first
    // appearance in row order: R, G, B, then Y from the second row, giving indices 0 1 2 / 2 3 0.
    ASSERT_TRUE(ReduceColors(Picture({"RGB", "BYR"}), {{grQuantize, 2}, std::nullopt, false}, exact));
    EXPECT_EQ(exact.Palette,
              (std::vector<TColor>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)}));
    EXPECT_EQ(exact.Pixels, (std::vector<uint8_t>{0, 1, 2, 2, 3, 0}));
}

// Every palette entry must be a web colour, and each pixel must map to the web colour nearest to
// it.
TEST(ColorReduction, TheWebPaletteGivesOnlyWebColours) {
    const Bitmap picture = CrowdedPicture();
    TIndexedImage image;
    ASSERT_TRUE(ReduceColors(picture, {ReductionForColorsBit(9), std::nullopt, false}, image));
    for (TColor c : image.Palette)
        EXPECT_TRUE(IsWebColor(c)) << std::hex << c;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(image.color(x, y), NearestWebColor(picture.pixel(x, y)));
}

// "Automatic" takes few colours that keep the picture within the error
// limit: a picture of few colours keeps exactly those, a smooth one far fewer
// than 256 without passing the limit, and crowded or noisy ones as many as
// they need up to 256 (which may pass it); the transparent colour stays exact
// and for its own pixels alone.
TEST(ColorReduction, AutomaticCountStaysWithinItsErrorLimit) {
    // Three flat colours, so the palette holds at most those three.
    Bitmap few(30, 20, RGB(200, 30, 30));
    for (int x = 0; x < 30; ++x)
        for (int y = 10; y < 20; ++y)
            few.setPixel(x, y, x < 15 ? RGB(20, 20, 220) : RGB(250, 250, 20));
    // Colours change slowly down the rows and by at most 2 in blue across them, a few hundred at
    // most, which must fit in 64 entries within the error limit.
    Bitmap smooth(300, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 300; ++x)
            smooth.setPixel(x, y, RGB(40 + y * 2, 90 + y, 200 - y / 2 + x / 100));
    // Random 24-bit colours, one per pixel, 1024 in all; like the crowded picture this may need
    // all 256 entries and pass the limit.
    Bitmap noisy(32, 32);
    uint32_t seed = 99;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            seed = seed * 1103515245u + 12345u;
            noisy.setPixel(x, y, TColor(seed >> 8) & 0xFFFFFF);
        }
    const struct {
        const char* name;
        const Bitmap& picture;
        size_t most;
        bool withinLimit;
    } cases[] = {{"few", few, 3, true},
                 {"smooth", smooth, 64, true},
                 {"crowded", CrowdedPicture(), 256, false},
                 {"noisy", noisy, 256, false}};
    // Each picture runs without and with clNearWhite as an exact transparent colour; only the
    // crowded picture contains that colour.
    for (const auto& c : cases)
        for (std::optional<TColor> exact : {std::optional<TColor>(), std::optional<TColor>(clNearWhite)}) {
            SCOPED_TRACE(testing::Message() << c.name << (exact ? ", with a transparent colour" : ""));
            TIndexedImage image;
            ASSERT_TRUE(
                ReduceColors(c.picture, {ReductionForColorsBit(kGifColorsAutomatic), exact, false}, image));
            EXPECT_LE(image.Palette.size(), c.most);
            if (c.withinLimit) {
                EXPECT_LE(ReductionError(c.picture, image), kAutomaticColorsMaxError);
            }
            for (int y = 0; y < c.picture.height(); ++y)
                for (int x = 0; x < c.picture.width(); ++x)
                    ASSERT_EQ(exact && c.picture.pixel(x, y) == *exact,
                              image.index(x, y) == image.TransparentIndex);
        }
}

// ---- animations ----

// Five frames over a see-through background (N): a static red block, a blue
// sprite that moves, two frames equal to the one before, and a last frame in
// which part of the block turns see-through and a pure white pixel appears.
std::vector<TGifAnimationFrame> SpriteFrames() {
    // The blue sprite moves one column right between the first frame and the second; frames 1 to 3
    // are identical, which gives cropping and merging something to remove.
    const std::vector<std::string> moved = {"NNNNNNNNNN", "NRRRNNNNNN", "NRRRNNBBNN", "NRRRNNBBNN",
                                            "NNNNNNNNNN"};
    const std::vector<std::vector<std::string>> frames = {
        {"NNNNNNNNNN", "NRRRNNNNNN", "NRRRNBBNNN", "NRRRNBBNNN", "NNNNNNNNNN"}, moved, moved, moved,
        {"NNNNNNNNNN", "NRNNNNNNNN", "NRNNNNNBBN", "NRRRNNNBBW", "NNNNNNNNNN"},
    };
    std::vector<TGifAnimationFrame> result;
    int delay = 5;
    for (const auto& rows : frames)
        result.push_back({Picture(rows), delay++});
    return result;
}

// What a viewer must show: the frames with see-through pixels showing `start`.
std::vector<std::vector<std::string>> Expected(const std::vector<TGifAnimationFrame>& frames, char start) {
    // Each 'N' in the source letters is replaced by `start`, giving what a viewer that begins on
    // that colour must show.
    std::vector<std::vector<std::string>> expected;
    for (const TGifAnimationFrame& frame : frames) {
        auto rows = Rows(frame.Picture);
        for (std::string& row : rows)
            std::replace(row.begin(), row.end(), 'N', start);
        expected.push_back(rows);
    }
    return expected;
}

// Composes the decoded frames over `start` and turns each into letter rows for comparison with
// Expected.
std::vector<std::vector<std::string>> Shown(const TGifDocument& gif, TColor start) {
    std::vector<std::vector<std::string>> shown;
    for (const Bitmap& frame : Composed(gif, start))
        shown.push_back(Rows(frame));
    return shown;
}

TEST(GifAnimation, ShowsExactlyTheGivenFramesWithEveryOptimisation) {
    const auto frames = SpriteFrames();
    const auto expected = Expected(frames, 'S');
    // Runs without optimisation, with cropping, with merging and with both.
    for (TGIFOptimizeOptions optimize : {TGIFOptimizeOptions(), TGIFOptimizeOptions(ooCrop),
                                         TGIFOptimizeOptions(ooMerge), ooCrop | ooMerge}) {
        SCOPED_TRACE(int(optimize));
        TGifAnimationOptions options;
        options.Reduction = {grQuantize, 8};
        options.TransparentColor = clNearWhite;
        options.Optimize = optimize;
        TGifDocument gif;
        ASSERT_TRUE(MakeAnimatedGif(frames, options, gif));
        const TGifDocument read = Decoded(Encoded(gif));
        ASSERT_EQ(read.Frames.size(), frames.size());
        EXPECT_EQ(read.LoopCount, 0);
        for (size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(read.Frames[i].Delay, frames[i].Delay);

        // Holes show the start colour, never an earlier frame.
        EXPECT_EQ(Shown(read, test::Letters().at('S')), expected);
        // A viewer that does not clear the display when it loops shows the
        // same in the second round.
        TGifDocument twice = read;
        twice.Frames.insert(twice.Frames.end(), read.Frames.begin(), read.Frames.end());
        auto rounds = expected;
        rounds.insert(rounds.end(), expected.begin(), expected.end());
        EXPECT_EQ(Shown(twice, test::Letters().at('S')), rounds);

        if (optimize.testFlag(ooCrop)) {
            // The frame equal to the one before stores a single pixel; the
            // sprite frames store less than the screen.
            EXPECT_EQ(read.Frames[2].Width * read.Frames[2].Height, 1);
            EXPECT_LT(read.Frames[1].Width * read.Frames[1].Height, 50);
        }
        if (optimize.testFlag(ooMerge)) {
            // Frame 2 equals frame 1: every pixel it stores keeps what is below.
            const TGifFrame& same = read.Frames[2];
            EXPECT_TRUE(same.Transparent);
            for (uint8_t index : same.Pixels)
                EXPECT_EQ(index, same.TransparentIndex);
        }
    }
}

// The chosen transparent colour appears in no frame, so no frame may carry transparency or a
// disposal method.
TEST(GifAnimation, GivesNoTransparencyWhenTheColourNeverOccurs) {
    auto frames = SpriteFrames();
    TGifAnimationOptions options;
    options.Reduction = {grQuantize, 4};
    options.TransparentColor = RGB(7, 7, 7);
    TGifDocument gif;
    ASSERT_TRUE(MakeAnimatedGif(frames, options, gif));
    for (const TGifFrame& frame : Decoded(Encoded(gif)).Frames) {
        EXPECT_FALSE(frame.Transparent);
        EXPECT_EQ(frame.Disposal, gdUnspecified);
    }
    // Every frame is opaque and covers the screen, so the black start never shows and 'N' stays
    // its own colour.
    EXPECT_EQ(Shown(gif, clBlack), Expected(frames, 'N'));
}

// An independent decoder: ImageMagick, when installed, must see the same frames.
TEST(GifAnimation, ImageMagickSeesTheSameFrames) {
    // The ImageMagick 6 binary name is tried first, then the version 7 name.
    QString convert = QStandardPaths::findExecutable(QStringLiteral("convert-im6.q16"));
    if (convert.isEmpty()) convert = QStandardPaths::findExecutable(QStringLiteral("magick"));
    if (convert.isEmpty()) GTEST_SKIP() << "ImageMagick not installed";
    const auto frames = SpriteFrames();
    TGifAnimationOptions options;
    options.Reduction = {grQuantize, 8};
    options.TransparentColor = clNearWhite;
    options.Optimize = ooCrop | ooMerge;
    TGifDocument gif;
    ASSERT_TRUE(MakeAnimatedGif(frames, options, gif));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sprite.gif"));
    ASSERT_TRUE(test::WriteFile(file, Encoded(gif)));
    QProcess process;
    // -coalesce makes ImageMagick output each frame as fully composed, as 8-bit raw RGBA written
    // to standard output.
    process.start(convert, {file, QStringLiteral("-coalesce"), QStringLiteral("-depth"), QStringLiteral("8"),
                            QStringLiteral("rgba:-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QByteArray rgba = process.readAllStandardOutput();
    const int width = frames[0].Picture.width(), height = frames[0].Picture.height();
    // Five frames of 10 x 5 pixels give 5 * 50 * 4 = 1000 bytes; on a mismatch ImageMagick's error
    // text is printed.
    ASSERT_EQ(rgba.size(), qsizetype(frames.size()) * width * height * 4)
        << process.readAllStandardError().data();
    for (size_t i = 0; i < frames.size(); ++i)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Frames follow one another in the raw stream, each stored row by row with 4 bytes
                // per pixel.
                const auto* px = reinterpret_cast<const uint8_t*>(rgba.constData()) +
                                 ((i * size_t(height) + size_t(y)) * size_t(width) + size_t(x)) * 4;
                const TColor want = frames[i].Picture.pixel(x, y);
                // Pixels of the transparent colour must come out fully see-through; every other
                // pixel must match its source colour exactly.
                if (want == clNearWhite) {
                    EXPECT_EQ(px[3], 0) << i << ": " << x << "," << y;
                } else {
                    EXPECT_EQ(RGB(px[0], px[1], px[2]), want) << i << ": " << x << "," << y;
                }
            }
}

} // namespace
} // namespace orvel
