#include "templates/GraphEffects.h"

#include <QFontMetrics>
#include "EffectsTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

namespace orvel {
namespace {

class GraphEffects : public ::testing::Test {};
using test::Noise;

Bitmap Uniform(int w, int h, TColor c) {
    return Bitmap(w, h, c);
}

int Gray(TColor c) {
    return GetRValue(c);
}

// ---------------------------------------------------------------- tables

TEST_F(GraphEffects, BrightnessContrastTableMapsTheSampleValues) {
    const int inputs[] = {0, 64, 100, 128, 200, 255};
    const struct {
        int brightness, contrast;
        int expected[6];
    } cases[] = {
        {128, 128, {0, 64, 100, 128, 200, 255}},
        {255, 128, {127, 191, 227, 255, 255, 255}},
        {128, 255, {0, 1, 73, 128, 255, 255}},
        {128, 0, {65, 97, 115, 128, 163, 191}},
        // From a contrast of 383 on, every value is 0 or 255 before the brightness shift.
        {128, 383, {0, 0, 0, 255, 255, 255}},
        {200, 1000, {72, 72, 72, 255, 255, 255}},
        {0, 128, {0, 0, 0, 0, 72, 127}},
    };
    for (const auto& c : cases) {
        const TByteTable t = BrightnessContrastTable(c.brightness, c.contrast);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(t[inputs[k]], c.expected[k])
                << "b=" << c.brightness << " c=" << c.contrast << " i=" << inputs[k];
    }
    const TByteTable identity = BrightnessContrastTable(128, 128);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(identity[i], i);
}

TEST_F(GraphEffects, BrightnessContrastTableSaturatesOnExtremeStoredValues) {
    // Stored settings can hold any 32-bit value; the arithmetic must not overflow.
    for (int v : {INT32_MIN, -1000, 100000, INT32_MAX})
        EXPECT_EQ(BrightnessContrastTable(v, 128)[100], v > 0 ? 255 : 0);
    const TByteTable hard = BrightnessContrastTable(128, INT32_MAX);
    EXPECT_EQ(hard[127], 0);
    EXPECT_EQ(hard[128], 255);
    // Far below zero the contrast turns the ramp over, saturated at both ends.
    const TByteTable inverted = BrightnessContrastTable(128, INT32_MIN);
    EXPECT_EQ(inverted[0], 255);
    EXPECT_EQ(inverted[255], 0);
}

TEST_F(GraphEffects, GreyingAndTintingFollowTheIntegerArithmetic) {
    Bitmap b = Uniform(2, 1, RGB(10, 20, 30));
    GrayscaleRect(b, BitmapRect(b));
    EXPECT_EQ(b.pixel(0, 0), RGB(20, 20, 20));

    Bitmap tinted = Uniform(1, 1, RGB(255, 200, 7));
    TintRect(tinted, clWhite, BitmapRect(tinted));
    EXPECT_EQ(tinted.pixel(0, 0), RGB(255, 200, 7));
    TintRect(tinted, RGB(128, 128, 128), BitmapRect(tinted));
    EXPECT_EQ(tinted.pixel(0, 0), RGB(128, 100, 3));
    // Each channel by its own: red * 255, green * 0, blue * 51.
    Bitmap mixed = Uniform(1, 1, RGB(200, 200, 200));
    TintRect(mixed, RGB(255, 0, 51), BitmapRect(mixed));
    EXPECT_EQ(mixed.pixel(0, 0), RGB(200, 0, 40));
    // A system colour name tints with the colour it stands for (button face: 240 grey).
    Bitmap system = Uniform(1, 1, RGB(255, 255, 255));
    TintRect(system, TColor(0xFF00000F), BitmapRect(system));
    EXPECT_EQ(system.pixel(0, 0), RGB(240, 240, 240));
}

TEST_F(GraphEffects, ScaleColorScalesClampsAndRounds) {
    const TColor grey = RGB(100, 100, 100);
    const int expected[] = {130, 70, 160, 40};
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(ScaleColor(grey, kind), RGB(expected[kind], expected[kind], expected[kind]));
    EXPECT_EQ(ScaleColor(RGB(200, 10, 0), 2), RGB(255, 16, 0));
    // Halves go to the even neighbour: 10.5, 17.5 and 178.5.
    EXPECT_EQ(ScaleColor(RGB(15, 25, 255), 1), RGB(10, 18, 178));
    EXPECT_EQ(ScaleColor(RGB(3, 7, 255), 3), RGB(1, 3, 102));
}

TEST_F(GraphEffects, AverageColorShiftsThenAveragesWhatIsInsideTheBitmap) {
    Bitmap b = Uniform(4, 4, RGB(100, 100, 100));
    b.setPixel(0, 0, RGB(200, 0, 50));
    EXPECT_EQ(AverageColor(b, {1, 1, 4, 4}, 1), RGB(164, 164, 164));
    EXPECT_EQ(AverageColor(b, {1, 1, 4, 4}, 2), RGB(36, 36, 36));
    // Truncated means: red (255 + 164) / 2, green (64 + 164) / 2, blue (114 + 164) / 2.
    EXPECT_EQ(AverageColor(b, {0, 0, 2, 1}, 1), RGB(209, 114, 139));
    // A rectangle reaching past the edge averages only the pixels that exist.
    EXPECT_EQ(AverageColor(b, {2, 2, 9, 9}, 2), RGB(36, 36, 36));
    // No pixels: the sums (0) over one pixel.
    EXPECT_EQ(AverageColor(b, {2, 2, 2, 2}, 1), clBlack);
    // A locked colour is averaged without its shift.
    EXPECT_EQ(AverageColor(b, {1, 1, 4, 4}, 1, RGB(100, 100, 100)), RGB(100, 100, 100));
}

// ---------------------------------------------------------------- filters

int Filtered(int ring, int centre, int divisor, int ringValue, int centreValue) {
    return std::clamp((8 * ring * ringValue + centre * centreValue) / divisor, 0, 255);
}

TEST_F(GraphEffects, FilterRectUsesThePresetWeightsAndDivisor) {
    const struct {
        TFilterPreset preset;
        int ringValue, centreValue;
    } cases[] = {
        {fkStrongBlur, 0, 255},
        {fkStrongBlur, 255, 0},
        {fkStrongBlur, 37, 211},
        {fkSoftBlur, 0, 255},
        {fkSoftBlur, 255, 0},
        {fkSoftBlur, 37, 211},
        // Other kernels of the same shape, negative weights clamped.
        {{2, 4, 20}, 0, 255},
        {{2, 4, 20}, 255, 255},
        {{-1, 9, 1}, 100, 200},
        {{-1, 9, 1}, 200, 100},
    };
    for (const auto& c : cases) {
        Bitmap b = Uniform(3, 3, RGB(c.ringValue, c.ringValue, c.ringValue));
        b.setPixel(1, 1, RGB(c.centreValue, c.centreValue, c.centreValue));
        FilterRect(c.preset, b, BitmapRect(b));
        EXPECT_EQ(Gray(b.pixel(1, 1)),
                  Filtered(c.preset.Ring, c.preset.Centre, c.preset.Divisor, c.ringValue, c.centreValue))
            << "divisor " << c.preset.Divisor << " ring " << c.ringValue << " centre " << c.centreValue;
        EXPECT_EQ(b.pixel(0, 0), RGB(c.ringValue, c.ringValue, c.ringValue));
    }
}

TEST_F(GraphEffects, FilterRectReadsOnlyTheOriginalPixelsAndLeavesTheOuterRingAlone) {
    const Bitmap original = Noise(14, 14, 7);
    Bitmap b = original;
    FilterRect(fkStrongBlur, b, {2, 2, 12, 12});
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) {
            const bool inner = x >= 3 && x <= 10 && y >= 3 && y <= 10;
            if (!inner) {
                ASSERT_EQ(b.pixel(x, y), original.pixel(x, y)) << x << "," << y;
                continue;
            }
            // Straight from the kernel, on the unfiltered neighbours.
            for (int shift : {0, 8, 16}) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        sum +=
                            (dx == 0 && dy == 0 ? 8 : 3) * ((original.pixel(x + dx, y + dy) >> shift) & 0xFF);
                ASSERT_EQ((b.pixel(x, y) >> shift) & 0xFF, sum / 32) << x << "," << y;
            }
        }
}

TEST_F(GraphEffects, FilterRectIgnoresNarrowRectanglesAndClipsToTheBitmap) {
    const Bitmap original = Noise(10, 10, 3);
    Bitmap b = original;
    FilterRect(fkSoftBlur, b, {0, 0, 2, 10});
    FilterRect(fkSoftBlur, b, {4, 4, 10, 6});
    EXPECT_EQ(b, original);
    // Reaching past every edge: the bitmap's own border becomes the ring.
    FilterRect(fkSoftBlur, b, {-5, -5, 50, 50});
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(b.pixel(i, 0), original.pixel(i, 0));
        EXPECT_EQ(b.pixel(0, i), original.pixel(0, i));
        EXPECT_EQ(b.pixel(i, 9), original.pixel(i, 9));
        EXPECT_EQ(b.pixel(9, i), original.pixel(9, i));
    }
    EXPECT_NE(b.pixel(5, 5), original.pixel(5, 5));
}

// With a colour locked, a pixel of that colour survives every marked effect
// while its neighbours change; unlocked it changes like any other.
TEST_F(GraphEffects, LockColorProtectsItsPixelsFromTheEffects) {
    const struct {
        const char* name;
        void (*apply)(Bitmap&, int32_t lock);
    } effects[] = {
        {"FilterRect", [](Bitmap& b, int32_t lock) { FilterRect(fkStrongBlur, b, BitmapRect(b), lock); }},
        {"BrightnessContrastRect",
         [](Bitmap& b, int32_t lock) { BrightnessContrastRect(b, 60, 200, BitmapRect(b), lock); }},
        {"GrayscaleRect", [](Bitmap& b, int32_t lock) { GrayscaleRect(b, BitmapRect(b), lock); }},
        {"TintRect", [](Bitmap& b, int32_t lock) { TintRect(b, RGB(128, 64, 32), BitmapRect(b), lock); }},
    };
    for (const auto& effect : effects) {
        for (bool locked : {true, false}) {
            Bitmap b = Uniform(5, 5, RGB(10, 90, 40));
            b.setPixel(2, 2, clNearWhite);
            effect.apply(b, locked ? clNearWhite : -1);
            EXPECT_NE(b.pixel(2, 1), RGB(10, 90, 40)) << effect.name;
            if (locked)
                EXPECT_EQ(b.pixel(2, 2), clNearWhite) << effect.name;
            else
                EXPECT_NE(b.pixel(2, 2), clNearWhite) << effect.name;
        }
    }
    // ReplaceColor works on the whole bitmap.
    Bitmap b = Uniform(3, 3, clNearWhite);
    ReplaceColor(b, clNearWhite, RGB(1, 2, 3));
    EXPECT_EQ(b, Uniform(3, 3, RGB(1, 2, 3)));
}

TEST_F(GraphEffects, RecolorRectEqualsTheThreeStepsOneAfterAnother) {
    // Locked pixels, and grey 100 pixels that only become the locked colour
    // after brightness and contrast (so the later steps must leave them).
    const TByteTable t = BrightnessContrastTable(150, 170);
    const TColor lockColour = RGB(t[100], t[100], t[100]);
    Bitmap original = Noise(23, 11, 4);
    for (int x = 0; x < 23; x += 3)
        original.setPixel(x, 2, lockColour);
    for (int x = 1; x < 23; x += 4)
        original.setPixel(x, 5, RGB(100, 100, 100));
    const TRect rect{1, 1, 21, 10};
    for (int32_t lock : {-1, int32_t(lockColour)})
        for (int style = 0; style < 4; ++style) {
            const bool grey = style & 1, tint = style & 2;
            Bitmap stepwise = original;
            BrightnessContrastRect(stepwise, 150, 170, rect, lock);
            if (grey) GrayscaleRect(stepwise, rect, lock);
            if (tint) TintRect(stepwise, RGB(255, 180, 90), rect, lock);
            Bitmap fused = original;
            RecolorRect(fused, rect, 150, 170, grey, tint, RGB(255, 180, 90), lock);
            EXPECT_EQ(fused, stepwise) << "lock " << lock << " grey " << grey << " tint " << tint;
        }
}

// ---------------------------------------------------------------- gradients

TEST_F(GraphEffects, LinearGradientsPaintTheirBandsAndSkipEmptyOnes) {
    // 100 pixels give 256 bands of 0 or 1 pixel: the first non-empty band is
    // step 2 (0 + 3 * 100 div 256 = 1), the last is step 255.
    for (TGradEffecStyle style : {geHorizontal, geVertical}) {
        Bitmap b(style == geHorizontal ? 100 : 3, style == geHorizontal ? 3 : 100);
        GradientFill(b, clBlack, clWhite, style);
        auto at = [&](int i) { return Gray(style == geHorizontal ? b.pixel(i, 1) : b.pixel(1, i)); };
        EXPECT_EQ(at(0), 2);
        EXPECT_EQ(at(1), 5); // steps 3 to 5 start at 1; the last one shows
        EXPECT_EQ(at(99), 255);
        for (int i = 1; i < 100; ++i)
            ASSERT_GT(at(i), at(i - 1)) << i;
    }
    // 256 pixels: one band each, the first in the start colour.
    Bitmap wide(256, 1);
    GradientFill(wide, RGB(200, 0, 10), RGB(0, 100, 10), geHorizontal);
    EXPECT_EQ(wide.pixel(0, 0), RGB(200, 0, 10));
    // Signed differences divide toward zero: 200 + 7 * (-200) div 255 = 195.
    EXPECT_EQ(wide.pixel(7, 0), RGB(200 - 1400 / 255, 700 / 255, 10));
    EXPECT_EQ(wide.pixel(255, 0), RGB(0, 100, 10));
}

TEST_F(GraphEffects, ShapedGradientsRunFromTheOutsideToTheMiddle) {
    // Elliptic on 90 x 90: step 49 is a 4 x 4 ellipse at the centre and step 50
    // has no size, so the centre shows step 49.
    Bitmap e(90, 90);
    GradientFill(e, clBlack, clWhite, geElliptic);
    EXPECT_EQ(Gray(e.pixel(0, 0)), 8 * 255 / 50); // the last ellipse reaching the corner
    EXPECT_EQ(Gray(e.pixel(45, 45)), 49 * 255 / 50);
    EXPECT_EQ(Gray(e.pixel(44, 44)), 49 * 255 / 50);

    // Rectangle on 100 x 100: the edges move in by 50 / 255 per step, the far
    // ones starting 2 pixels out, so the left column is last painted by step
    // 4, the right one by step 9 and the centre by step 255.
    Bitmap r(100, 100);
    GradientFill(r, clBlack, clWhite, geRectangle);
    EXPECT_EQ(Gray(r.pixel(0, 0)), 4);
    EXPECT_EQ(Gray(r.pixel(99, 99)), 9);
    EXPECT_EQ(Gray(r.pixel(50, 50)), 255);

    // Centre styles: step i paints rows (columns) i and last - i.
    Bitmap v(3, 10);
    GradientFill(v, clBlack, RGB(250, 250, 250), geVertCenter);
    const int rows[] = {0, 50, 100, 150, 250, 250, 150, 100, 50, 0};
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(Gray(v.pixel(1, y)), rows[y]) << y;
    Bitmap h(9, 2);
    GradientFill(h, clBlack, RGB(200, 200, 200), geHorizCenter);
    const int columns[] = {0, 50, 100, 150, 200, 150, 100, 50, 0};
    for (int x = 0; x < 9; ++x)
        EXPECT_EQ(Gray(h.pixel(x, 1)), columns[x]) << x;
    // One row: no steps to divide by; the start colour.
    Bitmap flat(4, 1);
    GradientFill(flat, RGB(9, 9, 9), clWhite, geVertCenter);
    EXPECT_EQ(flat, Uniform(4, 1, RGB(9, 9, 9)));
}

TEST_F(GraphEffects, GradientFillRectStaysInsideItsRectangle) {
    for (int style = geHorizontal; style <= geHorizCenter; ++style) {
        Bitmap b = Uniform(40, 30, RGB(1, 2, 3));
        const TRect rect{5, 4, 35, 24};
        GradientFillRect(rect, b, RGB(255, 0, 0), TGradEffecStyle(style), RGB(0, 0, 255));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool inside = x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
                ASSERT_EQ(b.pixel(x, y) != RGB(1, 2, 3), inside)
                    << "style " << style << " at " << x << "," << y;
            }
    }
}

// ---------------------------------------------------------------- text

TButtonFont TestFont(TColor color = RGB(200, 0, 0), int size = 12) {
    TButtonFont f;
    f.Name = QStringLiteral("Tahoma");
    f.Size = size;
    f.Color = color;
    return f;
}

TEST_F(GraphEffects, SelectCaptionFontUsesPointsAt96DpiAndTheStyleBits) {
    const struct { int points, pixels; } sizes[] = {{8, 11}, {9, 12}, {10, 13}, {12, 16}, {-12, 16}, {0, 11}};
    for (const auto& s : sizes)
        EXPECT_EQ(SelectCaptionFont(TestFont(0, s.points), {}).pixelSize(), s.pixels) << s.points;

    TButtonFont f = TestFont();
    f.Style = fsBold | fsUnderline;
    QFont q = SelectCaptionFont(f, {});
    EXPECT_TRUE(q.bold() && q.underline() && !q.italic() && !q.strikeOut());
    EXPECT_FALSE(q.styleStrategy() & QFont::NoAntialias);
    f.Style = fsItalic | fsStrikeOut;
    q = SelectCaptionFont(f, {false, 0, 0, true});
    EXPECT_TRUE(!q.bold() && !q.underline() && q.italic() && q.strikeOut());
    EXPECT_TRUE(q.styleStrategy() & QFont::NoAntialias);
}

// Rows [first, last] that hold ink of a colour other than `ground`.
std::pair<int, int> InkRows(const Bitmap& b, TColor ground) {
    int first = INT_MAX, last = INT_MIN;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != ground) first = std::min(first, y), last = std::max(last, y);
    return {first, last};
}

TEST_F(GraphEffects, SizeControlSetsTheCellHeightAndAverageWidth) {
    const TButtonFont f = TestFont(clBlack);
    int previousInk = 0;
    for (int height : {9, 13, 20, 32}) {
        for (bool noSmoothing : {false, true})
            EXPECT_EQ(CaptionTextHeight(f, QStringLiteral("H"), {true, 0, height, noSmoothing}), height);
        // The letters stay inside the cell and grow with it.
        Bitmap b = Uniform(80, 60, clWhite);
        DrawCaptionText(QStringLiteral("Hgj"), b, f, 2, 10, feNormal, {true, 0, height, true});
        const auto [top, bottom] = InkRows(b, clWhite);
        EXPECT_GE(top, 10) << height;
        EXPECT_LT(bottom, 10 + height) << height;
        EXPECT_GT(bottom - top, previousInk) << height;
        previousInk = bottom - top;
    }
    const QString text = QStringLiteral("Wide and narrow");
    const int natural = CaptionTextWidth(f, text, {true, 0, 20, false});
    const int narrow = CaptionTextWidth(f, text, {true, 4, 20, false});
    const int wide = CaptionTextWidth(f, text, {true, 12, 20, false});
    EXPECT_LT(narrow, natural);
    EXPECT_GT(wide, natural);
    EXPECT_NEAR(double(wide) / narrow, 3.0, 0.5);
    // Off, the font's own size rules whatever the stored pixel values say.
    EXPECT_EQ(CaptionTextHeight(f, QStringLiteral("H"), {false, 12, 40, false}),
              CaptionTextHeight(f, QStringLiteral("H"), {}));
}

// The pixels that differ between two bitmaps of one size.
std::vector<std::pair<int, int>> Changed(const Bitmap& before, const Bitmap& after) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) out.emplace_back(x, y);
    return out;
}

TEST_F(GraphEffects, EveryEffectDrawsNearItsTextAndLargerValuesDrawNothing) {
    const Bitmap background = Uniform(160, 50, RGB(150, 160, 170));
    const TButtonFont f = TestFont();
    const QString text = QStringLiteral("Effect");
    const TCaptionSettings settings{};
    const int TW = CaptionTextWidth(f, text, settings), TH = CaptionTextHeight(f, text, settings);
    const int d = CaptionShadowDistance();
    const int X = 20, Y = 10;
    for (int effect = 0; effect <= 13; ++effect) {
        Bitmap b = background;
        DrawCaptionText(text, b, f, X, Y, TFontEfect(effect), settings);
        const auto changed = Changed(background, b);
        if (effect > feGradientVerticalSwap) {
            EXPECT_TRUE(changed.empty()) << effect;
            continue;
        }
        EXPECT_GT(changed.size(), 20u) << effect;
        for (auto [x, y] : changed) {
            ASSERT_GE(x, X - 2) << effect;
            ASSERT_GE(y, Y - 2) << effect;
            ASSERT_LE(x, X + TW + 2 * d + 1) << effect;
            ASSERT_LE(y, Y + TH + 2 * d + 1) << effect;
        }
    }
    Bitmap b = background;
    DrawCaptionText(text, b, f, X, Y, TFontEfect(255), settings);
    DrawCaptionText(QString(), b, f, X, Y, feDarkShadow, settings);
    EXPECT_EQ(b, background);
}

TEST_F(GraphEffects, NoSmoothingDrawsOnlyTheFontColour) {
    const Bitmap background = Uniform(120, 40, clWhite);
    const TColor red = RGB(200, 0, 0);
    for (bool noSmoothing : {true, false}) {
        Bitmap b = background;
        DrawCaptionText(QStringLiteral("Smooth?"), b, TestFont(red, 14), 4, 4, feNormal,
                        {false, 0, 0, noSmoothing});
        std::set<TColor> colours;
        for (auto [x, y] : Changed(background, b))
            colours.insert(b.pixel(x, y));
        if (noSmoothing)
            EXPECT_EQ(colours, std::set<TColor>{red});
        else
            EXPECT_GT(colours.size(), 3u);
    }
}

TEST_F(GraphEffects, DarkShadowDarkensBelowRightThenDrawsTheText) {
    const TColor ground = RGB(200, 200, 200);
    const Bitmap background = Uniform(140, 50, ground);
    const TColor blue = RGB(0, 0, 255);
    Bitmap b = background;
    const TButtonFont f = TestFont(blue, 16);
    DrawCaptionText(QStringLiteral("Shade"), b, f, 10, 10, feDarkShadow, {false, 0, 0, true});
    const int d = CaptionShadowDistance();
    EXPECT_EQ(d, 2); // 'A' of the default 8-point face is 6 to 8 pixels wide
    int text = 0, darker = 0, lighter = 0;
    for (auto [x, y] : Changed(background, b)) {
        const TColor c = b.pixel(x, y);
        if (c == blue)
            ++text;
        else if (GetRValue(c) == GetBValue(c) && GetRValue(c) < 200)
            ++darker;
        else if (GetBValue(c) <= GetRValue(c))
            ++lighter;
    }
    EXPECT_GT(text, 20);
    EXPECT_GT(darker, 20);
    EXPECT_EQ(lighter, 0); // a dark shadow never lightens the ground
    // The fully shaded core of the shadow is the ground times 0.7, exactly.
    bool exact = false;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            exact |= b.pixel(x, y) == RGB(140, 140, 140);
    EXPECT_TRUE(exact);
}

TEST_F(GraphEffects, GradientEffectsRunBetweenTheScaledFontColours) {
    const Bitmap background = Uniform(200, 60, clWhite);
    const TButtonFont f = TestFont(RGB(100, 100, 100), 24);
    const struct {
        TFontEfect effect;
        bool horizontal; // else vertical
        bool lightFirst;
    } cases[] = {
        {feGradientHorizontal, true, true},
        {feGradientHorizontalSwap, true, false},
        {feGradientVertical, false, true},
        {feGradientVerticalSwap, false, false},
    };
    for (const auto& c : cases) {
        Bitmap b = background;
        DrawCaptionText(QStringLiteral("MMMMMM"), b, f, 5, 5, c.effect, {});
        const auto changed = Changed(background, b);
        ASSERT_FALSE(changed.empty());
        int firstPos = INT_MAX, lastPos = INT_MIN, first = 0, last = 0;
        for (auto [x, y] : changed) {
            const int v = Gray(b.pixel(x, y));
            ASSERT_GE(v, 40);  // ScaleColor(100, 3)
            ASSERT_LE(v, 160); // ScaleColor(100, 2)
            const int pos = c.horizontal ? x : y;
            if (pos < firstPos) firstPos = pos, first = v;
            if (pos > lastPos) lastPos = pos, last = v;
        }
        if (c.lightFirst)
            EXPECT_GT(first, last) << c.effect;
        else
            EXPECT_LT(first, last) << c.effect;
    }
}

TEST_F(GraphEffects, AccentedLettersOfTheTranslatedLanguagesDrawTheirMarks) {
    // Each letter must differ from its plain base letter: a lost accent or a
    // replacement character would not.
    const TButtonFont f = TestFont(clBlack, 16);
    const char* pairs[][2] = {{"č", "c"}, {"ř", "r"}, {"ů", "u"}, {"ł", "l"}, {"ż", "z"}, {"ā", "a"},
                              {"ķ", "k"}, {"ğ", "g"}, {"ş", "s"}, {"ı", "i"}, {"ő", "o"}, {"ű", "u"}};
    auto draw = [&](const char* letter) {
        Bitmap b = Uniform(30, 30, clWhite);
        DrawCaptionText(QString::fromUtf8(letter), b, f, 5, 2, feNormal, {false, 0, 0, true});
        return b;
    };
    for (const auto& pair : pairs) {
        const Bitmap accented = draw(pair[0]);
        EXPECT_NE(accented, Uniform(30, 30, clWhite)) << pair[0];
        EXPECT_NE(accented, draw(pair[1])) << pair[0];
        EXPECT_NE(accented, draw("?")) << pair[0];
    }
}

} // namespace
} // namespace orvel
