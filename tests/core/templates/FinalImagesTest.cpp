/*
 * Checks how a TEasyButon writes its finished stage pictures. SaveFinalImage and SaveAnimatedGIF
 * must turn an animated symbol GIF into one whole button per source frame, keep the source delays
 * and loop flag, make only the exact background colour transparent, and blend the rim with a
 * matte. Other formats get a still first frame. SourceGif builds small single-colour GIF streams,
 * and AnimatedButton puts one as the symbol of a 20 x 10 grey button whose left column is white.
 * Output is decoded and composed over kStart, so see-through pixels show a known colour. Further
 * tests cover storing GIF files into a stage, reading delays and transparency from the stored GIF,
 * failure handling and QMovie playback of the preview.
 */
#include "templates/LayerTypes.h"

#include "PictureTestSupport.h"
#include "templates/GraphEffects.h"
#include "templates/JpegFile.h"
#include "templates/PictureFiles.h"
#include "templates/PngFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMovie>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace orvel {
namespace {

using test::Composed;
using test::Decoded;
using test::ReadFile;
using test::WriteFile;

constexpr TColor kGrey = RGB(128, 128, 128);
constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kGreen = RGB(0, 255, 0);
constexpr TColor kBlue = RGB(0, 0, 255);
// None of the colours the buttons are built from equals kStart, so finding it in a composed frame
// means that pixel was see-through.
constexpr TColor kStart = RGB(1, 2, 3); // what see-through pixels show when composed

class FinalImages : public ::testing::Test {
protected:
    // Each test gets its own temporary folder. Path puts names inside it, and some tests check
    // that the folder stays empty.
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
};

struct SourceFrame {
    TColor color;
    int delay; // below 0: no graphic control extension
};

// A 4 x 4 GIF whose frames are each filled with one colour.
QByteArray SourceGif(const std::vector<SourceFrame>& frames) {
    TGifDocument gif;
    gif.Width = 4;
    gif.Height = 4;
    gif.LoopCount = 0;
    for (const SourceFrame& f : frames) {
        // The index is taken before any push_back, so a new colour gets the old palette size as
        // its index: frames red, green, red use indices 0, 1, 0.
        auto found = std::find(gif.GlobalPalette.begin(), gif.GlobalPalette.end(), f.color);
        const int index = int(found - gif.GlobalPalette.begin());
        if (found == gif.GlobalPalette.end()) gif.GlobalPalette.push_back(f.color);
        TGifFrame frame;
        frame.Width = 4;
        frame.Height = 4;
        frame.Pixels.assign(16, uint8_t(index));
        // A negative delay leaves out the control extension; the stored Delay is then clamped to
        // 0.
        frame.HasControl = f.delay >= 0;
        frame.Delay = std::max(f.delay, 0);
        gif.Frames.push_back(frame);
    }
    return test::Encoded(gif);
}

// A 20 x 10 button of the base stage: grey material whose left column is the
// (white) background, and a 4 x 4 symbol picture at (8, 3) animated by `gif`.
std::unique_ptr<TEasyButon> AnimatedButton(const QByteArray& gif, bool loop = true) {
    // The 4 x 4 symbol at margin (8, 3) covers x 8..11 and y 3..6. So (9, 4) shows the symbol,
    // (15, 8) shows grey material, and column 0 shows the white background that must become
    // see-through.
    auto t = std::make_unique<TEasyButon>();
    t->BitmapPasive = Bitmap(20, 10, kGrey);
    for (int y = 0; y < 10; ++y)
        t->BitmapPasive.setPixel(0, y, clWhite);
    t->SetWidth(20);
    t->SetHeight(10);
    t->PicturePasive = Bitmap(4, 4, kRed);
    t->SetPicturePasiveWidth(4);
    t->SetPicturePasiveHeight(4);
    t->SetPicturePasiveLeftAlign(taLeftJustify);
    t->SetPicturePasiveTopAlign(alTop);
    t->SetPicturePasiveMargin({8, 3});
    t->PictureFramesPasive = gif;
    // The GIF size is kept as the byte count of the stream just assigned.
    t->SetPictureGIFSizePasive(int32_t(gif.size()));
    t->SetAnimatePicturePasive(true);
    t->SetAnimateLoopPicturePasive(loop);
    return t;
}

TEST_F(FinalImages, AnimatedStageBecomesOneWholeButtonPerSourceFrame) {
    auto t = AnimatedButton(SourceGif({{kRed, 7}, {kGreen, -1}, {kBlue, 25}}));
    // Both without optimisation and with crop plus merge, the composed result must be the same
    // three whole buttons.
    for (int optimize : {0, int(ooCrop | ooMerge)}) {
        SCOPED_TRACE(optimize);
        QString written;
        ASSERT_TRUE(t->SaveFinalImage(stPasive, Path("p_anim"), pfrGIF, 100, 7, 8, true, optimize, written));
        // A target given without an extension gets ".gif" appended.
        EXPECT_EQ(written, Path("p_anim.gif"));
        const TGifDocument gif = Decoded(ReadFile(written));
        EXPECT_EQ(gif.LoopCount, 0);
        std::vector<int> delays;
        for (const TGifFrame& frame : gif.Frames)
            delays.push_back(frame.Delay);
        // A source frame without a control extension shows for 10 hundredths.
        EXPECT_EQ(delays, std::vector<int>({7, 10, 25}));

        const std::vector<Bitmap> shown = Composed(gif, kStart);
        ASSERT_EQ(shown.size(), 3u);
        const TColor symbol[] = {kRed, kGreen, kBlue};
        for (size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(shown[k].pixel(9, 4), symbol[k]);
            EXPECT_EQ(shown[k].pixel(15, 8), kGrey);
            EXPECT_EQ(shown[k].pixel(0, 5), kStart); // the background is see-through
        }
    }
    EXPECT_TRUE(t->Transparent());
    // After both saves, Transparent() is true and TmpFrameBMP is null again.
    EXPECT_EQ(t->TmpFrameBMP, nullptr);
}

// The rim of an animated button: every frame of a matte GIF blends it with the
// matte; animated WebP only when asked, with one frame per source frame.
TEST_F(FinalImages, AnimatedEdgesTakeTheMatteOrBecomeAnimatedWebp) {
    auto t = AnimatedButton(SourceGif({{kRed, 7}, {kGreen, 5}, {kBlue, 9}}));
    for (int y = 0; y < 10; ++y)
        t->BitmapPasive.setPixel(1, y, RGB(192, 192, 192)); // grey half over white
    TEdgeSettings edges;
    edges.Matte = clBlack;
    QString written;
    ASSERT_TRUE(
        t->SaveFinalImage(stPasive, Path("matte"), pfrGIF, 100, 7, 8, true, 0, written, edges));
    const std::vector<Bitmap> shown = Composed(Decoded(ReadFile(written)), kStart);
    ASSERT_EQ(shown.size(), 3u);
    for (const Bitmap& frame : shown) {
        EXPECT_EQ(frame.pixel(0, 5), kStart);
        // 192 = a·128 + (1 − a)·255 gives a ≈ 0.5, and 0.5 of grey 128 over black is about 64; the
        // tolerance is 3.
        EXPECT_NEAR(GetRValue(frame.pixel(1, 5)), 64, 3); // half grey over black
        EXPECT_EQ(frame.pixel(15, 8), kGrey);
    }

    for (bool animated : {false, true}) {
        // With AnimatedWebp off, a WebP file without ANIM and ANMF chunks is expected. With it on,
        // there must be one ANIM chunk and one ANMF frame per source frame (three).
        edges.AnimatedWebp = animated;
        ASSERT_TRUE(t->SaveFinalImage(stPasive, Path("anim"), pfrWEBP, 100, 7, 8, true, 0, written, edges));
        EXPECT_EQ(written, Path("anim.webp"));
        const QByteArray webp = ReadFile(written);
        EXPECT_TRUE(webp.startsWith("RIFF"));
        EXPECT_EQ(webp.contains("ANIM"), animated);
        EXPECT_EQ(webp.count("ANMF"), animated ? 3 : 0);
    }
}

TEST_F(FinalImages, LoopFlagGivesLoopCountZeroOrOne) {
    for (bool loop : {true, false}) {
        auto t = AnimatedButton(SourceGif({{kRed, 5}, {kGreen, 5}}), loop);
        QString written;
        ASSERT_TRUE(t->SaveFinalImage(stPasive, Path("loop"), pfrGIF, 100, 7, 8, true, 0, written));
        // A loop count of 0 means repeat for ever and 1 means play once.
        EXPECT_EQ(Decoded(ReadFile(written)).LoopCount, loop ? 0 : 1) << loop;
    }
}

// White that is not the background must stay visible: only pixels of exactly
// the background colour may take the transparent index, however close others are.
TEST_F(FinalImages, OnlyTheBackgroundBecomesTransparent) {
    // Each colour-bits value is tried on a still and an animated stage. The near-white column 19
    // and the grey column 10 must never show kStart, even at 3 bits, while column 0 always does.
    for (int colorsBit : {9, 8, 3}) {
        for (bool animated : {false, true}) {
            SCOPED_TRACE(testing::Message() << colorsBit << (animated ? " animated" : " still"));
            auto t = AnimatedButton(SourceGif({{kRed, 5}, {kGreen, 5}}));
            t->SetAnimatePicturePasive(animated);
            for (int y = 0; y < 10; ++y)
                t->BitmapPasive.setPixel(19, y, clNearWhite);
            QString written;
            ASSERT_TRUE(
                t->SaveFinalImage(stPasive, Path("white"), pfrGIF, 100, 7, colorsBit, true, 0, written));
            const std::vector<Bitmap> shown = Composed(Decoded(ReadFile(written)), kStart);
            ASSERT_EQ(shown.size(), animated ? 2u : 1u);
            for (const Bitmap& frame : shown)
                for (int y = 0; y < 10; ++y) {
                    EXPECT_EQ(frame.pixel(0, y), kStart);
                    EXPECT_NE(frame.pixel(19, y), kStart);
                    EXPECT_NE(frame.pixel(10, y), kStart);
                }
        }
    }
}

// Filling the whole material with grey removes every background pixel. The first frame then must
// not be transparent, and no composed frame may contain kStart.
TEST_F(FinalImages, NoTransparencyWhenTheFirstFrameLacksTheBackground) {
    auto t = AnimatedButton(SourceGif({{kRed, 5}, {kGreen, 5}}));
    t->BitmapPasive.fill(kGrey);
    QString written;
    ASSERT_TRUE(
        t->SaveFinalImage(stPasive, Path("opaque"), pfrGIF, 100, 7, 8, true, int(ooCrop | ooMerge), written));
    const TGifDocument gif = Decoded(ReadFile(written));
    ASSERT_EQ(gif.Frames.size(), 2u);
    // Merging may mark unchanged pixels, but the first frame covers everything.
    EXPECT_FALSE(gif.Frames[0].Transparent);
    for (const Bitmap& frame : Composed(gif, kStart))
        EXPECT_EQ(FindColorPosition(frame, kStart).X, -1);
}

TEST_F(FinalImages, OtherFormatsOfAnAnimatedStageShowTheStillFirstFrame) {
    auto t = AnimatedButton(SourceGif({{kRed, 5}, {kGreen, 5}}));
    const struct {
        TPictureFormat format;
        int tolerance;
    } cases[] = {{PfrPNG, 0}, {pfrBMP, 0}, {pfrJPG, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(PictureFormatExtension(c.format).toStdString());
        QString written;
        ASSERT_TRUE(t->SaveFinalImage(stPasive, Path("still"), c.format, 100, 7, 8, false, 0, written));
        EXPECT_EQ(written, Path("still") + PictureFormatExtension(c.format));
        Bitmap image;
        TColor unused = 0;
        bool animated = false, canBeTransparent = false;
        ASSERT_TRUE(LoadPictureFile(image, unused, written, animated, canBeTransparent));
        ASSERT_EQ(image.width(), 20);
        const TColor c1 = image.pixel(9, 4);
        EXPECT_GE(GetRValue(c1), 255 - c.tolerance);
        EXPECT_LE(GetGValue(c1), c.tolerance);
        EXPECT_LE(std::abs(int(GetRValue(image.pixel(15, 8))) - 128), c.tolerance);
    }
    EXPECT_TRUE(t->Transparent());
}

TEST_F(FinalImages, FailuresReturnFalseAndRestoreTheTemplate) {
    auto t = AnimatedButton(SourceGif({{kRed, 5}, {kGreen, 5}}));
    // Transparency is switched off first, so the EXPECT_FALSE at the end shows that each failed
    // save leaves it as it was.
    t->SetTransparent(false);
    const QString missing = Path("no/such/folder/x");
    QString written;
    EXPECT_FALSE(t->SaveFinalImage(stPasive, missing, pfrGIF, 100, 7, 8, true, 0, written));
    EXPECT_FALSE(t->SaveFinalImage(stPasive, missing, PfrPNG, 100, 7, 8, true, 0, written));
    // Four failures are tried: a missing folder for GIF and for PNG, format number 7 and the
    // active stage, which has no material.
    EXPECT_FALSE(t->SaveFinalImage(stPasive, Path("x"), 7, 100, 7, 8, true, 0, written)); // no such format
    EXPECT_FALSE(t->SaveFinalImage(stActive, Path("x"), PfrPNG, 100, 7, 8, true, 0, written)); // no material
    EXPECT_FALSE(t->Transparent());

    // A stream too short to be a GIF makes no animation and leaves the name alone.
    t->PictureFramesPasive = QByteArray("GIF89a\1\0\1\0", 10);
    written = QStringLiteral("untouched");
    EXPECT_FALSE(t->SaveAnimatedGIF(stPasive, Path("short"), nullptr, 8, 0, written));
    EXPECT_EQ(written, QStringLiteral("untouched"));

    // Every frame is held as a whole button until the palette is made: frames
    // that together exceed the composing budget are refused before drawing.
    t->PictureFramesPasive = SourceGif({{kRed, 5}, {kGreen, 5}});
    // An 8192 x 8192 button with two frames must be refused, and the empty folder shows that
    // nothing was written.
    t->SetWidth(8192);
    t->SetHeight(8192);
    EXPECT_FALSE(t->SaveAnimatedGIF(stPasive, Path("huge"), nullptr, 8, 0, written));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(FinalImages, EmptyTargetNameWritesNoFileButHandsTheGifOver) {
    auto t = AnimatedButton(SourceGif({{kRed, 5}, {kGreen, 5}}));
    QByteArray bytes;
    QString written;
    const QString before = QDir::currentPath();
    // The current folder is switched to the temporary one so that a file written under the bare
    // name would show up there. It is switched back before any ASSERT can return early.
    QDir::setCurrent(dir.path());
    const bool ok = t->SaveAnimatedGIF(stPasive, QString(), &bytes, 8, 0, written);
    QDir::setCurrent(before);
    ASSERT_TRUE(ok);
    // An empty name still reports ".gif", but the bytes are only handed back through the pointer.
    EXPECT_EQ(written, QStringLiteral(".gif"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(Decoded(bytes).Frames.size(), 2u);
}

TEST_F(FinalImages, StoreGifFileKeepsOnlyAnimatedGifs) {
    const QByteArray three = SourceGif({{kRed, 5}, {kGreen, 5}, {kBlue, 5}});
    const QByteArray one = SourceGif({{kBlue, 5}});
    ASSERT_TRUE(WriteFile(Path("three.GIF"), three));
    ASSERT_TRUE(WriteFile(Path("three.png"), three));
    ASSERT_TRUE(WriteFile(Path("one.gif"), one));
    ASSERT_TRUE(WriteFile(Path("broken.gif"), three.left(6)));
    QByteArray png;
    ASSERT_TRUE(WritePng(TIndexedImage{1, 1, {kRed}, {0}, -1}, 7, png));
    ASSERT_TRUE(WriteFile(Path("picture.png"), png));

    const QByteArray previous = SourceGif({{kGreen, 5}, {kRed, 5}});
    // A single-frame GIF, a real PNG, GIF bytes under a .png name, a truncated GIF and a missing
    // file must each leave the previous stream, size and count untouched.
    for (const char* name : {"one.gif", "picture.png", "three.png", "broken.gif", "missing.gif"}) {
        SCOPED_TRACE(name);
        auto t = AnimatedButton(previous);
        t->SetPictureGIFCountPasive(2);
        t->StoreGIFFileToStream(Path(name), stPasive);
        EXPECT_EQ(t->PictureFramesPasive, previous);
        EXPECT_EQ(t->PictureGIFSizePasive(), previous.size());
        EXPECT_EQ(t->PictureGIFCountPasive(), 2);
    }

    TEasyButon t;
    for (TStage stage : {stPasive, stActive}) {
        // An upper-case .GIF extension is accepted, and each stage receives the three-frame stream
        // with a count of 3.
        t.StoreGIFFileToStream(Path("three.GIF"), stage);
        EXPECT_EQ(t.PictureFrames(stage), three);
    }
    EXPECT_EQ(t.PictureGIFSizeActive(), three.size());
    EXPECT_EQ(t.PictureGIFCountActive(), 3);
    EXPECT_EQ(t.PictureGIFCountPasive(), 3);

    t.SetAnimatePictureActive(true);
    // Clearing the active stage empties its stream, size and count. It keeps AnimatePictureActive
    // and leaves the passive stream untouched.
    t.ClearGIFPicture(stActive);
    EXPECT_TRUE(t.PictureFramesActive.isEmpty());
    EXPECT_EQ(t.PictureGIFSizeActive(), 0);
    EXPECT_EQ(t.PictureGIFCountActive(), 0);
    EXPECT_TRUE(t.AnimatePictureActive());
    EXPECT_EQ(t.PictureFramesPasive, three);
}

TEST_F(FinalImages, DelaysAndTransparencyOfTheStagesGif) {
    TEasyButon t;
    t.PictureFramesPasive = SourceGif({{kRed, 7}, {kGreen, -1}, {kBlue, 0}});
    t.SetPictureGIFCountPasive(3);
    // A frame with delay 7 reads as 7, and a frame with delay 0 reads as 0. A frame without a
    // control extension, frame index 3 (past the count) and frame -1 read as 10.
    const std::pair<int, int> delays[] = {{0, 7}, {1, 10}, {2, 0}, {3, 10}, {-1, 10}};
    for (auto [frame, delay] : delays)
        EXPECT_EQ(t.GetDelayFromGif(stPasive, frame), delay) << frame;
    EXPECT_EQ(t.GetDelayFromGif(stActive, 0), 10); // no GIF at all

    // The first frame decides; no GIF, or none that can be read, may be transparent.
    TGifDocument declared = Decoded(t.PictureFramesPasive);
    declared.Frames[0].Transparent = true;
    // Results in order: no GIF is true, a count of 0 is true, three opaque frames are false, a
    // first frame marked transparent is true, a first frame without a control extension is true,
    // and an unreadable stream is true.
    const struct {
        QByteArray gif;
        int count;
        bool expected;
    } cases[] = {
        {QByteArray(), 0, true},
        {t.PictureFramesPasive, 0, true},
        {t.PictureFramesPasive, 3, false},
        {test::Encoded(declared), 3, true},
        {SourceGif({{kGreen, -1}, {kRed, 5}}), 2, true},
        {QByteArray("not a gif at all"), 2, true},
    };
    // Both stages get the same stream and count, so the active and passive queries must agree.
    for (const auto& c : cases) {
        TEasyButon u;
        u.PictureFramesActive = c.gif;
        u.SetPictureGIFCountActive(c.count);
        u.PictureFramesPasive = c.gif;
        u.SetPictureGIFCountPasive(c.count);
        EXPECT_EQ(u.CanBeActivePictureTransparent(), c.expected) << c.count << " " << c.gif.size();
        EXPECT_EQ(u.CanBePasivePictureTransparent(), c.expected) << c.count << " " << c.gif.size();
    }
}

// The GUI plays previews with QMovie, which starts each loop on a cleared
// picture; the frames must look the same in every round.
std::vector<QImage> PlayedFrames(QMovie& movie, int wanted) {
    // Each frameChanged copies the current image. At speed 400 the loop pumps events until enough
    // frames arrive, the movie stops running or 10 seconds pass.
    std::vector<QImage> frames;
    QObject::connect(&movie, &QMovie::frameChanged, [&](int) { frames.push_back(movie.currentImage()); });
    movie.setSpeed(400);
    movie.start();
    QElapsedTimer clock;
    clock.start();
    while (int(frames.size()) < wanted && movie.state() == QMovie::Running && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    movie.stop();
    return frames;
}

TEST_F(FinalImages, PreviewPlaysInQMovieAndLoops) {
    ASSERT_TRUE(QMovie::supportedFormats().contains("gif"));
    // Frames 0 and 2 have a symbol of background white, which the picture lets
    // through to a background hole in the material: see-through. Frame 1 is
    // red there, and must not linger.
    auto t = AnimatedButton(SourceGif({{clWhite, 4}, {kRed, 6}, {clWhite, 4}}));
    // This white hole in the material lies under the symbol. Where a frame's symbol is white, the
    // pixel must come out see-through.
    for (int y = 3; y < 7; ++y)
        for (int x = 8; x < 12; ++x)
            t->BitmapPasive.setPixel(x, y, clWhite);
    t->SetPicturePasiveTransparent(true);
    t->SetPicturePasiveBackgroundColor(clBlack);
    // The stale bytes must be replaced by the prepared preview.
    t->PreviewAnimatedGifPasive = "stale";

    ASSERT_TRUE(t->PrepareAnimatedPreview(stPasive));
    QBuffer buffer(&t->PreviewAnimatedGifPasive);
    QMovie movie(&buffer, "gif");
    ASSERT_TRUE(movie.isValid());
    EXPECT_EQ(movie.frameCount(), 3);
    EXPECT_EQ(movie.loopCount(), -1); // for ever

    // Seven frames span more than two rounds of three, so i % 3 gives the source frame. A red
    // symbol left over into the next round would fail at (9, 4).
    const std::vector<QImage> frames = PlayedFrames(movie, 7);
    ASSERT_GE(frames.size(), 7u);
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const QImage& image = frames[i];
        ASSERT_EQ(image.size(), QSize(20, 10));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(image.pixelColor(15, 8), QColor(128, 128, 128));
        if (i % 3 != 1)
            EXPECT_EQ(qAlpha(image.pixel(9, 4)), 0);
        else
            EXPECT_EQ(image.pixelColor(9, 4), QColor(255, 0, 0));
    }

    auto once = AnimatedButton(SourceGif({{kRed, 4}, {kGreen, 4}}), false);
    ASSERT_TRUE(once->PrepareAnimatedPreview(stPasive));
    QBuffer onceBuffer(&once->PreviewAnimatedGifPasive);
    QMovie onceMovie(&onceBuffer, "gif");
    EXPECT_EQ(onceMovie.loopCount(), 1);

    // A stage that can no longer be animated has no preview left over.
    once->PictureFramesPasive.clear();
    // Once the stored frames are cleared, preparing fails and the old preview is emptied.
    EXPECT_FALSE(once->PrepareAnimatedPreview(stPasive));
    EXPECT_TRUE(once->PreviewAnimatedGifPasive.isEmpty());
}

} // namespace
} // namespace orvel
