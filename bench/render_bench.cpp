// Rendering a button stage with every effect on, at thumbnail, export and
// large sizes, and each image effect on its own per megapixel.
#include "SampleContent.h"
#include "base/Fonts.h"
#include "templates/GraphEffects.h"
#include "templates/Resample.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace orvel;

// A 120 x 40 stretched material, brightness and contrast, tint, material
// blur, a 32 x 32 picture and a two-line caption with a dark shadow.
std::unique_ptr<TEasyButon> BusyTemplate(int width, int height) {
    auto t = sample::MakeSampleTemplate(QStringLiteral("Busy"), QStringLiteral("Two lines\nof caption"),
                                        RGB(90, 160, 230), RGB(20, 70, 150), RGB(120, 200, 255),
                                        RGB(40, 100, 190));
    t->BitmapPasive = sample::ShadedMaterial(120, 40, RGB(90, 160, 230), RGB(20, 70, 150), RGB(60, 60, 60));
    t->PicturePasive = sample::ShadedMaterial(32, 32, RGB(255, 255, 0), RGB(255, 0, 0), RGB(120, 80, 0));
    t->SetPicturePasiveWidth(32);
    t->SetPicturePasiveHeight(32);
    t->SetPicturePasiveBackgroundColor(clWhite);
    t->SetPicturePasiveTransparent(true);
    t->SetPicturePasiveBlur(true);
    t->SetBrightnesPasive(150);
    t->SetContrastPasive(170);
    t->SetRecolorStylePasive(csTonize);
    t->SetColorPasive(RGB(255, 220, 180));
    t->SetBlurPasive(true);
    t->SetFontEfectPasive(feDarkShadow);
    t->SetWidth(width);
    t->SetHeight(height);
    return t;
}

// Each iteration allocates a fresh bitmap and draws into it, so the allocation is timed with the
// drawing. DoNotOptimize on its pixels keeps the draw from being dropped.
void BM_DrawMeAt(benchmark::State& state) {
    const auto t = BusyTemplate(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        Bitmap target(t->Width(), t->Height());
        t->DrawMeAt(0, 0, target, stPasive);
        benchmark::DoNotOptimize(target.bits());
    }
}
// Each Args pair is width then height, read back as range(0) and range(1): 100 x 60 for a
// thumbnail, 200 x 60 for an export and 500 x 250 for a large button.
BENCHMARK(BM_DrawMeAt)->Args({100, 60})->Args({200, 60})->Args({500, 250})->Unit(benchmark::kMicrosecond);

// ---- each effect on a 1000 x 1000 bitmap (one megapixel)

constexpr int kSide = 1000;

// 1000 x 1000 is exactly 1,000,000 pixels, so each effect's time reads directly as time per
// megapixel.
Bitmap Megapixel() {
    return sample::ShadedMaterial(kSide, kSide, RGB(30, 120, 220), RGB(200, 60, 10), RGB(0, 0, 0));
}

// The bitmap is made once, outside the timed loop. Each iteration works on what the previous one
// left, so repeated effects act on pixels that have already been changed.
template <typename F> void PerMegapixel(benchmark::State& state, F effect) {
    Bitmap b = Megapixel();
    for (auto _ : state) {
        effect(b);
        benchmark::DoNotOptimize(b.bits());
    }
}

void BM_FilterStrong(benchmark::State& s) {
    // BitmapRect(b) spans the whole bitmap, so every pixel of the megapixel goes through the
    // filter.
    PerMegapixel(s, [](Bitmap& b) { FilterRect(fkStrongBlur, b, BitmapRect(b)); });
}
void BM_FilterSoft(benchmark::State& s) {
    PerMegapixel(s, [](Bitmap& b) { FilterRect(fkSoftBlur, b, BitmapRect(b)); });
}
void BM_BrightnessContrast(benchmark::State& s) {
    PerMegapixel(s, [](Bitmap& b) { BrightnessContrastRect(b, 140, 150, BitmapRect(b)); });
}
void BM_Grayscale(benchmark::State& s) {
    PerMegapixel(s, [](Bitmap& b) { GrayscaleRect(b, BitmapRect(b)); });
}
void BM_Tint(benchmark::State& s) {
    PerMegapixel(s, [](Bitmap& b) { TintRect(b, RGB(255, 200, 120), BitmapRect(b)); });
}
void BM_TintLocked(benchmark::State& s) {
    // This differs from BM_Tint only by the clWhite passed last, so comparing the two times shows
    // what that argument costs.
    PerMegapixel(s, [](Bitmap& b) { TintRect(b, RGB(255, 200, 120), BitmapRect(b), clWhite); });
}
void BM_ReplaceColor(benchmark::State& s) {
    PerMegapixel(s, [](Bitmap& b) { ReplaceColor(b, clWhite, clNearWhite); });
}
void BM_AverageColor(benchmark::State& s) {
    // The returned colour goes to DoNotOptimize because nothing else uses it, and the call could
    // otherwise be dropped.
    PerMegapixel(s, [](Bitmap& b) { benchmark::DoNotOptimize(AverageColor(b, BitmapRect(b), 1)); });
}
void BM_GradientFill(benchmark::State& s) {
    // range(0) is read as a gradient style, with one run per value of the DenseRange below. The
    // lambda copies the style.
    const auto style = TGradEffecStyle(s.range(0));
    PerMegapixel(s, [style](Bitmap& b) { GradientFill(b, RGB(255, 200, 0), RGB(0, 40, 160), style); });
}
BENCHMARK(BM_FilterStrong)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterSoft)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrightnessContrast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grayscale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TintLocked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceColor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AverageColor)->Unit(benchmark::kMillisecond);
// DenseRange runs every enum value from geHorizontal to geHorizCenter inclusive, in steps of one.
BENCHMARK(BM_GradientFill)->DenseRange(geHorizontal, geHorizCenter)->Unit(benchmark::kMillisecond);

// Resampling a 120 x 40 material up to one megapixel, and a megapixel down.
void BM_ResampleLinearUp(benchmark::State& s) {
    // Upscaling 120 x 40 = 4,800 pixels to 1,000,000 makes about 208 output pixels per source
    // pixel. A new bitmap is returned and timed on each iteration.
    const Bitmap material = sample::ShadedMaterial(120, 40, RGB(90, 160, 230), RGB(20, 70, 150), 0);
    for (auto _ : s)
        benchmark::DoNotOptimize(ResampleKeepingColor(material, kSide, kSide, clWhite).bits());
}
void BM_ResampleLinearDown(benchmark::State& s) {
    const Bitmap big = Megapixel();
    for (auto _ : s)
        benchmark::DoNotOptimize(ResampleLinear(big, 120, 40).bits());
}
void BM_ResampleNearestUp(benchmark::State& s) {
    const Bitmap material = sample::ShadedMaterial(120, 40, RGB(90, 160, 230), RGB(20, 70, 150), 0);
    for (auto _ : s)
        benchmark::DoNotOptimize(ResampleNearest(material, kSide, kSide).bits());
}
BENCHMARK(BM_ResampleLinearUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleLinearDown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleNearestUp)->Unit(benchmark::kMillisecond);

// One caption line with each effect on a 500 x 250 button.
void BM_CaptionEffect(benchmark::State& s) {
    // range(0) is read as a caption effect, with one run per value from feNormal to
    // feGradientVerticalSwap.
    const auto effect = TFontEfect(s.range(0));
    TButtonFont font;
    font.Size = 14;
    font.Style = fsBold;
    font.Color = RGB(40, 90, 170);
    const Bitmap background = sample::ShadedMaterial(500, 250, RGB(240, 244, 252), RGB(175, 190, 215), 0);
    // b starts as a copy of the background and is never reset, so every iteration draws the
    // caption again at the same spot over the previous ones.
    Bitmap b = background;
    for (auto _ : s) {
        DrawCaptionText(QStringLiteral("Caption effect"), b, font, 150, 110, effect, {});
        benchmark::DoNotOptimize(b.bits());
    }
}
BENCHMARK(BM_CaptionEffect)->DenseRange(feNormal, feGradientVerticalSwap)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Text needs a Gui application; no window is opened.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is made before the bundled fonts are registered. It takes its own options
    // out of argc and argv before benchmark::Initialize reads what is left.
    QGuiApplication app(argc, argv);
    RegisterBundledFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
