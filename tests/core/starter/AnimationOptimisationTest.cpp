// Frame optimisation must never change what a viewer shows: for every shipped
// animation, the optimised GIF composes to the same pictures as the plain one,
// frame by frame, also on a viewer that does not clear the display when the
// animation starts over.
#include "Animations.h"
#include "Paint.h"
#include "SampleContent.h"
#include "StarterContent.h"
#include "templates/GIFFrameExtractor.h"
#include "templates/GifWriter.h"
#include "templates/LayerTypes.h"

#include <gtest/gtest.h>

using namespace orvel;

namespace {

// A start colour no picture uses, so a pixel left see-through by mistake shows.
constexpr TColor kStart = RGB(1, 254, 3);

// The display after each frame, the animation played twice without clearing.
std::vector<Bitmap> Shown(const QByteArray& bytes) {
    // The frame list is doubled in place so that composition plays the animation twice on one
    // display. The second pass starts from whatever the last frame left, as on a viewer that does
    // not clear on restart; 20 frames give 40 displays. count is read before the loop because
    // push_back grows Frames, and reading size() on each turn would never end.
    TGifDocument gif;
    EXPECT_TRUE(ReadGif(bytes, gif));
    const size_t count = gif.Frames.size();
    for (size_t i = 0; i < count; ++i)
        gif.Frames.push_back(gif.Frames[i]);
    std::vector<Bitmap> shown;
    // The callback returns true to keep composing and copies each composed display into the
    // result.
    ComposeGifFrames(gif, kStart, [&](int, const Bitmap& display) {
        shown.push_back(display);
        return true;
    });
    return shown;
}

// Empty when both show the same; else where they first differ.
std::string Difference(const QByteArray& plain, const QByteArray& optimised) {
    const std::vector<Bitmap> a = Shown(plain), b = Shown(optimised);
    // An empty plain result counts as a difference, so a GIF that fails to read or has no frames
    // is not passed as equal.
    if (a.empty() || a.size() != b.size())
        return "frame counts " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    // Pixels are compared frame by frame and row by row, and the first mismatch is reported, for
    // example "frame 3 at 10,5". Only a's frame sizes bound the loops.
    for (size_t i = 0; i < a.size(); ++i)
        for (int y = 0; y < a[i].height(); ++y)
            for (int x = 0; x < a[i].width(); ++x)
                if (a[i].pixel(x, y) != b[i].pixel(x, y))
                    return "frame " + std::to_string(i) + " at " + std::to_string(x) + "," +
                           std::to_string(y);
    return {};
}

// Both optimisations together and each alone, so a difference brought in by one of them is seen
// even when the other would hide it.
const TGIFOptimizeOptions kOptimisations[] = {ooCrop | ooMerge, ooCrop, ooMerge};

// Exports one animated stage of a button with and without each optimisation.
void ExpectSameButtonAnimation(TEasyButon& t, TStage stage, const std::string& name) {
    // Each stage is exported in four variants, transparent or not at 8 and 4 colour bits.
    // SaveAnimatedGIF writes into the byte array passed as its third argument, and the int after
    // the colour bits selects the optimisations, 0 for none.
    for (bool transparent : {true, false})
        for (int colorsBit : {8, 4}) {
            // Transparency is set before both exports, so the plain and optimised files differ
            // only in their options.
            t.SetTransparent(transparent);
            QString written;
            QByteArray plain;
            ASSERT_TRUE(t.SaveAnimatedGIF(stage, QString(), &plain, colorsBit, 0, written)) << name;
            for (TGIFOptimizeOptions options : kOptimisations) {
                QByteArray optimised;
                ASSERT_TRUE(
                    t.SaveAnimatedGIF(stage, QString(), &optimised, colorsBit, int(options), written));
                EXPECT_EQ(Difference(plain, optimised), "") << name << ", transparent " << transparent << ", "
                                                            << colorsBit << " bits, options " << int(options);
                // Only the combined optimisation is held to a file no larger than the plain one.
                if (options == (ooCrop | ooMerge)) {
                    EXPECT_LE(optimised.size(), plain.size()) << name;
                }
            }
        }
}

// A 200 x 60 button with a 32 x 32, 20-frame looping spinner on its base stage and the spinner's
// white background made see-through.
TEST(AnimationOptimisation, BenchmarkSpinnerButtonComposesAsUnoptimised) {
    auto t = sample::MakeSampleTemplate(QStringLiteral("Spinner"), QStringLiteral("Download now"),
                                        RGB(90, 160, 230), RGB(20, 70, 150), RGB(120, 200, 255),
                                        RGB(40, 100, 190));
    t->SetWidth(200);
    t->SetHeight(60);
    t->PictureFramesPasive = sample::SpinnerGif();
    // The stored GIF size is taken from the bytes just assigned.
    t->SetPictureGIFSizePasive(int32_t(t->PictureFramesPasive.size()));
    t->SetPictureGIFCountPasive(20);
    t->SetPicturePasiveWidth(32);
    t->SetPicturePasiveHeight(32);
    t->SetPicturePasiveBackgroundColor(clWhite);
    t->SetPicturePasiveTransparent(true);
    t->SetAnimatePicturePasive(true);
    t->SetAnimateLoopPicturePasive(true);
    ExpectSameButtonAnimation(*t, stPasive, "spinner");
}

TEST(AnimationOptimisation, EveryAnimatedStarterTemplateComposesAsUnoptimised) {
    // Walks every template of every starter package and checks each stage whose picture animates.
    // The final count makes sure at least one stage was checked.
    int animatedStages = 0;
    for (const starter::TStarterPackage& package : starter::StarterPackages())
        for (const auto& t : package.Package->TemplateList())
            for (TStage stage : {stPasive, stActive}) {
                const bool animated =
                    stage == stActive ? t->AnimatePictureActive() : t->AnimatePicturePasive();
                if (!animated) continue;
                ++animatedStages;
                ExpectSameButtonAnimation(*t, stage, t->ButtonName().toStdString());
            }
    EXPECT_GT(animatedStages, 0);
}

// Clip-art animations go straight through MakeAnimatedGif and WriteGif, without a button, at 24
// and at 32 pixels.
TEST(AnimationOptimisation, EveryClipArtAnimationComposesAsUnoptimised) {
    for (const QString& name : starter::AnimationNames())
        for (int size : {24, 32}) {
            const starter::TAnimation animation = starter::DrawAnimation(name, size);
            std::vector<TGifAnimationFrame> frames;
            for (const QImage& image : animation.Frames)
                frames.push_back({starter::FlattenKeyed(image, clWhite, clWhite), animation.Delay});
            TGifAnimationOptions options;
            options.TransparentColor = clWhite;
            TGifDocument gif;
            QByteArray plain;
            // gif and options are reused for every export; only Optimize changes between the plain
            // run and the optimised ones.
            ASSERT_TRUE(MakeAnimatedGif(frames, options, gif) && WriteGif(gif, plain));
            for (TGIFOptimizeOptions optimisation : kOptimisations) {
                options.Optimize = optimisation;
                QByteArray optimised;
                ASSERT_TRUE(MakeAnimatedGif(frames, options, gif) && WriteGif(gif, optimised));
                EXPECT_EQ(Difference(plain, optimised), "")
                    << name.toStdString() << "-" << size << ", options " << int(optimisation);
            }
        }
}

} // namespace
