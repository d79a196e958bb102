#include "templates/GIFFrameExtractor.h"

#include "PictureTestSupport.h"
#include "TestSupport.h"
#include "templates/PngFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

namespace orvel {
namespace {

using test::Composed;
using test::Decoded;
using test::Encoded;
using test::Rows;

// Palette of the hand-made GIFs: a letter's index is its position; '.' is the
// transparent index (magenta, so a wrongly drawn hole shows as 'M').
const std::string kPalette = "RGBYKW.";

std::vector<TColor> PaletteFor(const std::string& letters) {
    std::vector<TColor> palette;
    for (char c : letters)
        palette.push_back(test::Letters().at(c == '.' ? 'M' : c));
    return palette;
}

TGifFrame Frame(int left, int top, const std::vector<std::string>& rows,
                TGifDisposal disposal = gdUnspecified, const std::string& palette = kPalette) {
    TGifFrame frame;
    frame.Left = left;
    frame.Top = top;
    frame.Width = int(rows.front().size());
    frame.Height = int(rows.size());
    if (palette != kPalette) frame.LocalPalette = PaletteFor(palette);
    for (const std::string& row : rows)
        for (char c : row)
            frame.Pixels.push_back(uint8_t(palette.find(c)));
    frame.HasControl = true;
    frame.Disposal = disposal;
    frame.Delay = 7;
    if (palette.find('.') != std::string::npos) {
        frame.Transparent = true;
        frame.TransparentIndex = int(palette.find('.'));
    }
    return frame;
}

TGifDocument Document(int width, int height, std::vector<TGifFrame> frames) {
    TGifDocument gif;
    gif.Width = width;
    gif.Height = height;
    gif.GlobalPalette = PaletteFor(kPalette);
    gif.Frames = std::move(frames);
    return gif;
}

std::vector<std::vector<std::string>> Extracted(const QByteArray& bytes) {
    TGifFrameExtractor extractor;
    std::vector<std::vector<std::string>> frames;
    EXPECT_TRUE(extractor.AssignGIF(bytes));
    EXPECT_TRUE(extractor.ExtractFrames());
    for (int i = 0; i < extractor.Count(); ++i)
        frames.push_back(Rows(extractor.Frames(i)));
    return frames;
}

TEST(GifFrameExtractor, ComposesEveryDisposalMethodOverAWhiteStart) {
    // Frame 0 fills the screen, frame 1 puts green and a hole at (1,0)-(2,0),
    // frame 2 puts blue at (0,1). What frame 2 shows depends on how frames 0
    // and 1 are disposed of.
    struct Case {
        TGifDisposal first, second;
        std::vector<std::string> afterSecond, afterThird;
    };
    const Case cases[] = {
        {gdUnspecified, gdUnspecified, {"RGR", "RRR"}, {"RGR", "BRR"}},
        {gdKeep, gdKeep, {"RGR", "RRR"}, {"RGR", "BRR"}},
        {gdKeep, gdRestoreBackground, {"RGR", "RRR"}, {"RWW", "BRR"}},
        {gdKeep, gdRestorePrevious, {"RGR", "RRR"}, {"RRR", "BRR"}},
        {gdRestoreBackground, gdKeep, {"WGW", "WWW"}, {"WGW", "BWW"}},
        {gdRestorePrevious, gdKeep, {"WGW", "WWW"}, {"WGW", "BWW"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "disposals " << int(c.first) << ", " << int(c.second));
        const TGifDocument gif = Document(
            3, 2, {Frame(0, 0, {"RRR", "RRR"}, c.first), Frame(1, 0, {"G."}, c.second), Frame(0, 1, {"B"})});
        const auto frames = Extracted(Encoded(gif));
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[0], (std::vector<std::string>{"RRR", "RRR"}));
        EXPECT_EQ(frames[1], c.afterSecond);
        EXPECT_EQ(frames[2], c.afterThird);
    }
}

TEST(GifFrameExtractor, KnowsWhichPixelsAreSeeThroughAfterEveryDisposal) {
    // An opaque white pixel is picture, not see-through; a hole stays
    // see-through until a frame covers it; disposal brings holes back.
    const TGifDocument gif = Document(3, 1,
                                      {Frame(0, 0, {"W.R"}), Frame(1, 0, {"G"}, gdRestorePrevious),
                                       Frame(2, 0, {"B"}, gdRestoreBackground), Frame(0, 0, {"K"})});
    TGifFrameExtractor extractor;
    ASSERT_TRUE(extractor.AssignGIF(gif));
    ASSERT_TRUE(extractor.ExtractFrames());
    const std::vector<TSeeThroughMask> expected = {{0, 1, 0}, {0, 0, 0}, {0, 1, 0}, {0, 1, 1}};
    ASSERT_EQ(extractor.Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(extractor.SeeThrough(i), expected[size_t(i)]) << "frame " << i;
    EXPECT_TRUE(extractor.SeeThrough(4).empty());
}

TEST(GifFrameExtractor, DrawsInterlacedFramesWithTheirOwnPaletteAtTheirOffset) {
    // Nine rows exercise all four interlace passes.
    std::vector<std::string> rows;
    for (int y = 0; y < 9; ++y)
        rows.push_back(y % 3 == 0 ? "K.B" : y % 3 == 1 ? "BK." : ".BK");
    TGifFrame second = Frame(1, 1, rows, gdUnspecified, "BK.");
    second.Interlaced = true;
    const TGifDocument gif = Document(5, 11, {Frame(0, 0, std::vector<std::string>(11, "YYYYY")), second});
    const TGifDocument read = Decoded(Encoded(gif));
    ASSERT_EQ(read.Frames.size(), 2u);
    EXPECT_TRUE(read.Frames[1].Interlaced);

    const auto frames = Extracted(Encoded(gif));
    ASSERT_EQ(frames.size(), 2u);
    std::vector<std::string> expected(11, "YYYYY");
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 3; ++x)
            if (rows[size_t(y)][size_t(x)] != '.')
                expected[size_t(y + 1)][size_t(x + 1)] = rows[size_t(y)][size_t(x)];
    EXPECT_EQ(frames[1], expected);
}

// Offsets in a GIF written without control extensions or looping: the image
// descriptor follows the global colour table.
int DescriptorOffset(const TGifDocument& gif) {
    int entries = 2;
    while (entries < int(gif.GlobalPalette.size()))
        entries *= 2;
    return 13 + 3 * entries;
}

TEST(GifFrameExtractor, CutsFramesAtTheScreenEdge) {
    TGifDocument gif = Document(2, 2, {Frame(0, 0, {"RG", "BY"})});
    gif.Frames[0].HasControl = false;
    QByteArray bytes = Encoded(gif);
    const int at = DescriptorOffset(gif);
    ASSERT_EQ(uint8_t(bytes[at]), 0x2C);
    bytes[at + 1] = 1; // left
    bytes[at + 3] = 1; // top
    EXPECT_EQ(Extracted(bytes).front(), (std::vector<std::string>{"WW", "WR"}));
    bytes[at + 1] = char(200); // wholly outside
    EXPECT_EQ(Extracted(bytes).front(), (std::vector<std::string>{"WW", "WW"}));
}

TEST(GifFrameExtractor, IndicesBeyondAShortPaletteShowBlack) {
    TGifDocument gif = Document(2, 1, {Frame(0, 0, {"RY"})});
    gif.GlobalPalette = PaletteFor("RGBY");
    gif.Frames[0].HasControl = false;
    QByteArray bytes = Encoded(gif);
    // Claim a two-entry table and drop the other two entries; index 3 stays.
    bytes[10] = char(uint8_t(bytes[10]) & ~0x07);
    bytes.remove(13 + 6, 6);
    EXPECT_EQ(Extracted(bytes).front(), (std::vector<std::string>{"RK"}));
}

TEST(GifFrameExtractor, DamagedDataGivesAPartialFrameOrFailsCleanly) {
    // Noisy rows, so that the image data runs over many sub-blocks.
    std::vector<std::string> rows;
    uint32_t seed = 12345;
    for (int y = 0; y < 64; ++y) {
        std::string row;
        for (int x = 0; x < 64; ++x) {
            seed = seed * 1103515245u + 12345u;
            row += kPalette[(seed >> 16) % 6];
        }
        rows.push_back(row);
    }
    TGifDocument gif = Document(64, 64, {Frame(0, 0, rows)});
    gif.Frames[0].HasControl = false;
    const QByteArray single = Encoded(gif);
    ASSERT_GT(single.size(), 1000);

    // Cut late in the image data: the top rows stay, the rest is not drawn,
    // and the GIF is marked damaged.
    const QByteArray cut = single.left(single.size() * 3 / 4);
    TGifDocument read;
    ASSERT_TRUE(ReadGif(cut, read));
    EXPECT_TRUE(read.Damaged);
    const auto frames = Extracted(cut);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][0], rows[0]);
    EXPECT_EQ(frames[0][63], std::string(64, 'W'));

    // Every cut and every flipped byte of a small two-frame GIF: no crash, no
    // read outside the data, and whatever frames come out are whole bitmaps.
    const QByteArray whole = Encoded(Document(
        4, 4, {Frame(0, 0, {"RGBY", "KW.R", "GGGG", "BBBB"}), Frame(2, 2, {"B.", "GY"}, gdRestorePrevious)}));
    for (qsizetype n = 0; n < whole.size(); ++n) {
        QByteArray flipped = whole;
        flipped[n] = char(~uint8_t(flipped[n]));
        for (const QByteArray& bytes : {whole.left(n), flipped}) {
            TGifFrameExtractor extractor;
            if (!extractor.AssignGIF(bytes)) continue;
            EXPECT_TRUE(extractor.ExtractFrames());
            for (int i = 0; i < extractor.Count(); ++i)
                EXPECT_FALSE(extractor.Frames(i).isEmpty());
        }
    }
}

TEST(GifFrameExtractor, DelaysAndTransparencyOfTheStoredFrames) {
    TGifDocument gif = Document(1, 1, {Frame(0, 0, {"."}), Frame(0, 0, {"R"}), Frame(0, 0, {"G"})});
    gif.Frames[0].Delay = 25;
    gif.Frames[1].HasControl = false;
    const QByteArray bytes = Encoded(gif);
    EXPECT_EQ(GetDelayFromGif(bytes, 0), 25);
    EXPECT_EQ(GetDelayFromGif(bytes, 1), 10); // no control extension
    EXPECT_EQ(GetDelayFromGif(bytes, 2), 7);
    EXPECT_EQ(GetDelayFromGif(bytes, 3), 10); // no such frame
    EXPECT_EQ(GetDelayFromGif(QByteArray("GIF89a"), 0), 10);

    EXPECT_TRUE(GifCanBeTransparent(bytes));
    gif.Frames[0].Transparent = false;
    EXPECT_FALSE(GifCanBeTransparent(Encoded(gif)));
    gif.Frames[0].HasControl = false;
    EXPECT_TRUE(GifCanBeTransparent(Encoded(gif)));
    EXPECT_TRUE(GifCanBeTransparent(QByteArray("not a GIF")));
}

TEST(GifFrameExtractor, RefusesWorkBeyondItsBudgets) {
    // Five one-pixel frames on a 4096 x 4096 screen would need five screens of memory.
    TGifDocument gif = Document(4096, 4096, {});
    for (int i = 0; i < 5; ++i)
        gif.Frames.push_back(Frame(0, 0, {"R"}));
    const QByteArray bytes = Encoded(gif);
    TGifFrameExtractor extractor;
    EXPECT_FALSE(extractor.AssignGIF(bytes));
    EXPECT_EQ(extractor.Count(), 0);
    EXPECT_FALSE(extractor.ExtractFrames());

    // Frames holding more pixels in all than the decoding limit: reading
    // stops at the frame that would pass it. (A small limit keeps this quick.)
    const TGifDocument eight =
        Document(8, 8, std::vector<TGifFrame>(4, Frame(0, 0, std::vector<std::string>(8, "RGBYKWRG"))));
    TGifReadOptions options;
    options.MaxDecodePixels = 3 * 64;
    TGifDocument read;
    ASSERT_TRUE(ReadGif(Encoded(eight), read, options));
    EXPECT_TRUE(read.Damaged);
    EXPECT_EQ(read.Frames.size(), 3u);
    EXPECT_EQ(TGifReadOptions().MaxDecodePixels, kMaxImagePixels);

    // A frame claiming more pixels than any picture may have is refused.
    TGifDocument huge = Document(16, 16, {Frame(0, 0, {"R"})});
    huge.Frames[0].HasControl = false;
    QByteArray claim = Encoded(huge);
    const int at = DescriptorOffset(huge);
    claim[at + 5] = char(0xFF); // width 65535
    claim[at + 6] = char(0xFF);
    claim[at + 7] = char(0xFF); // height 32767
    claim[at + 8] = char(0x7F);
    QString error;
    EXPECT_FALSE(ReadGif(claim, read, {}, &error));
    EXPECT_TRUE(error.contains(QLatin1String("size"))) << error.toStdString();
}

// ---- public corpora ----

// Frames of the pygif suite: each .conf names the frames a decoder must give,
// as raw RGBA; see-through pixels are white on our white start.
TEST(GifFrameExtractor, MatchesThePygifSuite) {
    const QString suite = test::SharedFixture(QStringLiteral("gif/pygif-test-suite"));
    if (suite.isEmpty()) GTEST_SKIP() << "public corpora not present";
    // Sizes beyond our limits, empty images and a file without any image,
    // which we refuse or skip by design, and an LZW minimum code size above 8,
    // which giflib refuses.
    const QStringList skipped = {"max-width",         "max-height",      "max-size", "image-zero-width",
                                 "image-zero-height", "image-zero-size", "no-data",  "max-codes"};
    int compared = 0;
    for (const QString& name : QDir(suite).entryList({"*.conf"})) {
        const QString test = QFileInfo(name).completeBaseName();
        if (skipped.contains(test)) continue;
        SCOPED_TRACE(test.toStdString());
        QSettings conf(QDir(suite).filePath(name), QSettings::IniFormat);
        const QByteArray bytes = test::ReadFile(QDir(suite).filePath(conf.value("config/input").toString()));
        QStringList expected = conf.value("config/frames").toStringList();
        expected.removeAll(QString());
        TGifFrameExtractor extractor;
        const bool assigned = extractor.AssignGIF(bytes);
        if (expected.isEmpty()) continue; // a decoder may refuse these; not crashing is enough
        ASSERT_TRUE(assigned);
        ASSERT_TRUE(extractor.ExtractFrames());
        // The suite counts the images shown together (no delay between them)
        // as one frame; we keep a bitmap per image, so compare those that end
        // a displayed frame.
        const TGifDocument gif = Decoded(bytes);
        std::vector<int> shown;
        for (int i = 0; i < extractor.Count(); ++i) {
            const TGifFrame& source = gif.Frames[size_t(extractor.SourceFrame(i))];
            if (extractor.Count() == expected.size() || (source.HasControl && source.Delay > 0) ||
                i == extractor.Count() - 1)
                shown.push_back(i);
        }
        ASSERT_EQ(shown.size(), size_t(expected.size()));
        for (int i = 0; i < expected.size(); ++i) {
            const QByteArray rgba =
                test::ReadFile(QDir(suite).filePath(conf.value(expected[i] + "/pixels").toString()));
            const Bitmap& frame = extractor.Frames(shown[size_t(i)]);
            ASSERT_EQ(rgba.size(), qsizetype(frame.width()) * frame.height() * 4);
            for (int p = 0; p < frame.width() * frame.height(); ++p) {
                const auto* px = reinterpret_cast<const uint8_t*>(rgba.constData()) + p * 4;
                const TColor want = px[3] == 0 ? clWhite : RGB(px[0], px[1], px[2]);
                ASSERT_EQ(ColorBits(frame.pixel(p % frame.width(), p / frame.width())), want)
                    << "frame " << i << " pixel " << p;
            }
        }
        ++compared;
    }
    EXPECT_GT(compared, 40);
}

// Frames of the peterdn suite, kept as PNGs; our PNG reader blends them over
// white as our composer starts on white.
TEST(GifFrameExtractor, MatchesThePeterdnSuite) {
    const QString suite = test::SharedFixture(QStringLiteral("gif/peterdn-gif-test-suite"));
    if (suite.isEmpty()) GTEST_SKIP() << "public corpora not present";
    for (const QString& name : QDir(suite).entryList({"*.gif"})) {
        SCOPED_TRACE(name.toStdString());
        const QString base = QFileInfo(name).completeBaseName();
        TGifFrameExtractor extractor;
        ASSERT_TRUE(extractor.AssignGIF(test::ReadFile(QDir(suite).filePath(name))));
        ASSERT_TRUE(extractor.ExtractFrames());
        const QStringList references = QDir(suite + "/frames").entryList({base + "-*.png"});
        if (references.isEmpty()) continue;
        ASSERT_EQ(extractor.Count(), references.size());
        for (int i = 0; i < extractor.Count(); ++i) {
            Bitmap expected;
            ASSERT_TRUE(ReadPng(test::ReadFile(suite + QStringLiteral("/frames/%1-%2.png").arg(base).arg(i)),
                                expected));
            EXPECT_TRUE(extractor.Frames(i) == expected) << "frame " << i;
        }
    }
}

// giflib's own regression pictures: still images that cover the screen.
TEST(GifFrameExtractor, MatchesGiflibRenderings) {
    const QString suite = test::SharedFixture(QStringLiteral("gif/giflib"));
    if (suite.isEmpty()) GTEST_SKIP() << "public corpora not present";
    for (const char* name : {"gifgrid", "porsche", "solid2", "treescap", "treescap-interlaced"}) {
        SCOPED_TRACE(name);
        TGifFrameExtractor extractor;
        ASSERT_TRUE(extractor.AssignGIF(test::ReadFile(suite + QStringLiteral("/%1.gif").arg(name))));
        ASSERT_TRUE(extractor.ExtractFrames());
        const QByteArray rgb = test::ReadFile(suite + QStringLiteral("/expected/%1.rgb").arg(name));
        const Bitmap& frame = extractor.Frames(0);
        ASSERT_EQ(rgb.size(), qsizetype(frame.width()) * frame.height() * 3);
        int differing = 0;
        for (int p = 0; p < frame.width() * frame.height(); ++p) {
            const auto* px = reinterpret_cast<const uint8_t*>(rgb.constData()) + p * 3;
            differing +=
                ColorBits(frame.pixel(p % frame.width(), p / frame.width())) != RGB(px[0], px[1], px[2]);
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(GifFrameExtractor, EveryCorpusGifComposesOrFailsCleanly) {
    const QString corpus = test::SharedFixture(QStringLiteral("gif"));
    if (corpus.isEmpty()) GTEST_SKIP() << "public corpora not present";
    int files = 0;
    QDirIterator it(corpus, {"*.gif"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        TGifFrameExtractor extractor;
        if (extractor.AssignGIF(test::ReadFile(path))) {
            EXPECT_TRUE(extractor.ExtractFrames());
            EXPECT_GT(extractor.Count(), 0);
        }
        ++files;
    }
    EXPECT_GT(files, 300);
}

} // namespace
} // namespace orvel
