#include "templates/ButtonRenderer.h"
#include "templates/GraphEffects.h"
#include "templates/LayerTypes.h"
#include "templates/Resample.h"

#include "EffectsTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace orvel {
namespace {

class ButtonRenderer : public ::testing::Test {};
using test::Noise;

// A template of one stage with `material`, no caption, the given size.
std::unique_ptr<TEasyButon> Plain(const Bitmap& material, int width, int height) {
    auto t = std::make_unique<TEasyButon>();
    t->BitmapPasive = material;
    t->SetWidth(width);
    t->SetHeight(height);
    return t;
}

Bitmap Render(const TEasyButon& t, TStage stage = stPasive, bool explicitLock = false) {
    Bitmap target(t.Width(), t.Height());
    t.DrawMeAt(0, 0, target, stage, 0, false, explicitLock);
    return target;
}

// ---------------------------------------------------------------- resamplers

TEST_F(ButtonRenderer, LinearResamplingKeepsUniformAreasAndLetsEveryPixelCount) {
    // Any size, up or down: a single colour stays exactly that colour.
    const Bitmap flat(7, 5, RGB(13, 200, 77));
    for (auto [w, h] : {std::pair{50, 40}, {3, 2}, {1, 1}, {70, 2}, {2, 70}})
        EXPECT_EQ(ResampleLinear(flat, w, h), Bitmap(w, h, RGB(13, 200, 77))) << w << "x" << h;

    // Reducing 100 columns to 10: a lone bright column anywhere still shows.
    for (int column = 0; column < 100; ++column) {
        Bitmap b(100, 1, clBlack);
        b.setPixel(column, 0, clWhite);
        const Bitmap small = ResampleLinear(b, 10, 1);
        int brightest = 0;
        for (int x = 0; x < 10; ++x)
            brightest = std::max(brightest, int(GetRValue(small.pixel(x, 0))));
        ASSERT_GT(brightest, 0) << column;
    }

    // Enlarging interpolates between neighbours: 0 and 200 doubled give a ramp.
    Bitmap two(2, 2, clBlack);
    two.setPixel(1, 0, RGB(200, 200, 200));
    two.setPixel(1, 1, RGB(200, 200, 200));
    const Bitmap four = ResampleLinear(two, 4, 4);
    const int expected[] = {0, 50, 150, 200};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(GetRValue(four.pixel(x, 2)), expected[x]) << x;

    EXPECT_TRUE(ResampleLinear(Bitmap(), 5, 5).isEmpty());
    EXPECT_TRUE(ResampleLinear(flat, 0, 5).isEmpty());
    EXPECT_TRUE(ResampleNearest(flat, 5, -1).isEmpty());
}

TEST_F(ButtonRenderer, NearestNeighbourRepeatsOrPicksSourcePixels) {
    const Bitmap source = Noise(4, 3, 1);
    const Bitmap big = ResampleNearest(source, 8, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(big.pixel(x, y), source.pixel(x / 2, y / 3));
    const Bitmap small = ResampleNearest(Noise(9, 9, 2), 3, 3);
    EXPECT_EQ(small.pixel(1, 1), Noise(9, 9, 2).pixel(4, 4));
}

// ---------------------------------------------------------------- material

TEST_F(ButtonRenderer, AStageWithoutMaterialGivesAnEmptyTarget) {
    auto t = Plain(Bitmap(), 100, 60);
    t->PicturePasive = Bitmap(8, 8, clBlack);
    t->SetPicturePasiveWidth(8);
    t->SetPicturePasiveHeight(8);
    t->SetTextPasive(QStringLiteral("Caption"));
    t->SetBlurPasive(true);
    Bitmap target(100, 60, RGB(1, 2, 3));
    const TButtonTransparency result = t->DrawMeAt(0, 0, target, stPasive);
    EXPECT_TRUE(target.isEmpty());
    EXPECT_TRUE(result.Transparent);
    EXPECT_EQ(result.TransparentColor, clWhite);
}

TEST_F(ButtonRenderer, ResultCarriesTheStageBackgroundAsItsTransparentColour) {
    auto t = Plain(Bitmap(4, 4, RGB(9, 9, 9)), 10, 10);
    t->BitmapActive = Bitmap(4, 4, RGB(9, 9, 9));
    t->SetBackgroundPasiveColor(RGB(1, 2, 3));
    t->SetBackgroundActiveColor(RGB(4, 5, 6));
    t->SetTransparent(false);
    Bitmap target(10, 10);
    TButtonTransparency r = t->DrawMeAt(0, 0, target, stActive);
    EXPECT_EQ(r.TransparentColor, RGB(4, 5, 6));
    EXPECT_FALSE(r.Transparent);
    t->SetTransparent(true);
    r = t->DrawMeAt(0, 0, target, stPasive);
    EXPECT_EQ(r.TransparentColor, RGB(1, 2, 3));
    EXPECT_TRUE(r.Transparent);
}

// A template drawn against white and stored: its materials' white becomes the
// near-white see-through colour, except the mouse-over material's top-right
// pixel, which the stored form brings back white. Drawn, that pixel is
// see-through like the rest of the corner, at every size, while the template
// keeps it.
TEST_F(ButtonRenderer, StoredMouseOverCornerIsSeeThroughNotAWhiteDot) {
    Bitmap material(8, 6, RGB(20, 60, 140));
    for (int x = 0; x < 8; ++x) {
        material.setPixel(x, 0, clWhite);
        material.setPixel(x, 5, clWhite);
    }
    auto source = Plain(material, 8, 6);
    source->BitmapActive = material;
    source->SetBackgroundPasiveColor(clWhite);
    source->SetBackgroundActiveColor(clWhite);
    TEasyButon stored;
    stored.Assign(*source);
    ASSERT_EQ(stored.BitmapActive.pixel(7, 0), clWhite);
    ASSERT_EQ(stored.BackgroundActiveColor(), clNearWhite);
    for (const auto [w, h] : {std::pair{8, 6}, {16, 12}, {5, 4}}) {
        stored.SetWidth(w);
        stored.SetHeight(h);
        const Bitmap drawn = Render(stored, stActive);
        EXPECT_EQ(drawn.pixel(w - 1, 0), clNearWhite) << w << "x" << h;
        EXPECT_EQ(drawn.pixel(0, 0), clNearWhite) << w << "x" << h;
    }
    EXPECT_EQ(stored.BitmapActive.pixel(7, 0), clWhite);
}

// A material with a border of the background colour, enlarged or reduced:
// wherever the nearest-neighbour image shows the background colour, the
// result holds it exactly, with no blended edge.
TEST_F(ButtonRenderer, StretchedBackgroundStaysExactlyTheBackgroundColour) {
    Bitmap material = Noise(13, 7, 5);
    for (int x = 0; x < 13; ++x)
        material.setPixel(x, 0, clNearWhite), material.setPixel(x, 6, clNearWhite);
    for (int y = 0; y < 7; ++y)
        material.setPixel(0, y, clNearWhite), material.setPixel(12, y, clNearWhite);
    material.setPixel(6, 3, clNearWhite);
    for (auto [w, h] : {std::pair{100, 60}, {9, 5}, {40, 3}}) {
        auto t = Plain(material, w, h);
        t->SetBackgroundPasiveColor(clNearWhite);
        const Bitmap out = Render(*t);
        const Bitmap nearest = ResampleNearest(material, w, h);
        const Bitmap linear = ResampleLinear(material, w, h);
        int background = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (nearest.pixel(x, y) == clNearWhite) {
                    ASSERT_EQ(out.pixel(x, y), clNearWhite) << w << "x" << h << " at " << x << "," << y;
                    ++background;
                } else {
                    ASSERT_EQ(out.pixel(x, y), linear.pixel(x, y))
                        << w << "x" << h << " at " << x << "," << y;
                }
            }
        EXPECT_GT(background, 0);
    }
}

TEST_F(ButtonRenderer, CutLineResizeRepeatsOrDropsRowsAndColumns) {
    // Each material pixel names its own position: red = column, green = row.
    Bitmap material(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            material.setPixel(x, y, RGB(x, y, 100));
    const struct {
        int width, height;
        int (*column)(int);
        int (*row)(int);
    } cases[] = {
        // Row 5 fills rows 5-14, column 10 fills columns 10-69.
        {100, 30, [](int x) { return x < 10   ? x
                                     : x < 70 ? 10
                                              : x - 60; },
         [](int y) { return y < 5    ? y
                            : y < 15 ? 5
                                     : y - 10; }},
        // Rows 5-9 and columns 10-19 disappear.
        {30, 15, [](int x) { return x < 10 ? x : x + 10; }, [](int y) { return y < 5 ? y : y + 5; }},
        // Wider but lower, and the material's own size.
        {45, 18, [](int x) { return x < 10   ? x
                                    : x < 15 ? 10
                                             : x - 5; },
         [](int y) { return y < 5 ? y : y + 2; }},
        {40, 20, [](int x) { return x; }, [](int y) { return y; }},
    };
    for (const auto& c : cases) {
        auto t = Plain(material, c.width, c.height);
        t->SetResizeStyle(rsCopy);
        t->SetRightCopyPixels(10);
        t->SetTopCopyPixels(5);
        const Bitmap out = Render(*t);
        ASSERT_EQ(out.width(), c.width);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(out.pixel(x, y), RGB(c.column(x), c.row(y), 100))
                    << c.width << "x" << c.height << " at " << x << "," << y;
    }
}

TEST_F(ButtonRenderer, CutLinesOutsideTheMaterialStayInsideIt) {
    const struct {
        int length, target, cut;
        std::vector<int> expected;
    } cases[] = {
        {4, 6, 9, {0, 1, 2, 3, 3, 3}},  // past the end: the last row repeats
        {4, 6, -3, {0, 0, 0, 1, 2, 3}}, // before the start: the first row repeats
        {6, 3, 5, {0, 1, 2}},           // removing past the end drops the last rows
        {6, 2, -1, {4, 5}},
        {1, 3, 0, {0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutLineIndexes(c.length, c.target, c.cut), c.expected) << c.cut;
}

// ---------------------------------------------------------------- effects

TEST_F(ButtonRenderer, TonizedTransparentButtonKeepsItsBackgroundExact) {
    Bitmap material = Noise(20, 10, 9);
    for (int x = 0; x < 20; ++x)
        material.setPixel(x, 0, clWhite);
    auto t = Plain(material, 20, 10);
    t->SetRecolorStylePasive(csTonize);
    t->SetColorPasive(RGB(255, 128, 0));
    t->SetBlurPasive(false);
    const Bitmap out = Render(*t);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const TColor m = material.pixel(x, y);
            const TColor expected = y == 0 ? clWhite : RGB(GetRValue(m), GetGValue(m) * 128 / 255, 0);
            ASSERT_EQ(out.pixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(ButtonRenderer, BackgroundIsProtectedOnlyWhenTransparentOrAskedFor) {
    // A white top row over grey, darkened by 40: the white row is the
    // background colour and keeps it only while it is protected.
    Bitmap material(10, 10, RGB(100, 100, 100));
    for (int i = 0; i < 10; ++i)
        material.setPixel(i, 0, clWhite);
    const struct {
        bool transparent, explicitLock, kept;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        auto t = Plain(material, 10, 10);
        t->SetTransparent(c.transparent);
        t->SetBrightnesPasive(88);
        const Bitmap out = Render(*t, stPasive, c.explicitLock);
        EXPECT_EQ(out.pixel(5, 0), c.kept ? clWhite : RGB(215, 215, 215));
        EXPECT_EQ(out.pixel(5, 5), RGB(60, 60, 60));
    }
}

TEST_F(ButtonRenderer, MaterialEffectsRunInOrderAndStayInsideTheButton) {
    // Grey, then tint, then blur: a pixel checked by hand against the order.
    Bitmap material(3, 3, RGB(90, 120, 150));
    material.setPixel(1, 1, RGB(0, 30, 60));
    auto t = Plain(material, 3, 3);
    t->SetTransparent(false);
    t->SetBrightnesPasive(138);
    t->SetRecolorStylePasive(csRcolor);
    t->SetColorPasive(RGB(255, 255, 51));
    t->SetBlurPasive(true);
    const Bitmap out = Render(*t);
    // Ring: 100,130,160 -> grey 130 -> 130,130,26. Centre: 10,40,70 -> 40 -> 40,40,8.
    const int ring[3] = {130, 130, 26}, centre[3] = {40, 40, 8};
    int expected[3];
    for (int c = 0; c < 3; ++c)
        expected[c] = (24 * ring[c] + 8 * centre[c]) / 32;
    EXPECT_EQ(out.pixel(1, 1), RGB(expected[0], expected[1], expected[2]));
    EXPECT_EQ(out.pixel(0, 0), RGB(130, 130, 26));
}

// ---------------------------------------------------------------- picture

TEST_F(ButtonRenderer, PicturePositionFollowsAlignmentAndMargin) {
    const struct {
        TAlignment align;
        TAlignmentTop top;
        int mx, my, x, y;
    } cases[] = {
        {taCenter, alCenter, 0, 0, 42, 22},
        {taLeftJustify, alTop, 3, 4, 3, 4},
        {taRightJustify, alBottom, 3, 4, 81, 40},
        {taCenter, alCenter, -5, 6, 37, 28},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AlignedLeft(c.align, 100, 16, c.mx), c.x);
        EXPECT_EQ(AlignedTop(c.top, 60, 16, c.my), c.y);
    }
    // Halves are taken separately: 101 div 2 - 15 div 2 = 50 - 7.
    EXPECT_EQ(AlignedLeft(taCenter, 101, 15, 0), 43);
}

TEST_F(ButtonRenderer, SymbolPictureIsScaledPlacedAndKeyed) {
    // A 32 x 32 red picture with a 4-pixel frame of its transparent colour,
    // shown at 16 x 16 in the middle of a blue 100 x 60 button: it lands at
    // (42, 22). Halved, the frame is 2 pixels of exactly the key colour, a
    // ring of blended pixels follows, and the inside is pure red.
    Bitmap picture(32, 32, RGB(0, 255, 0));
    for (int y = 4; y < 28; ++y)
        for (int x = 4; x < 28; ++x)
            picture.setPixel(x, y, RGB(255, 0, 0));
    auto part = [](int local) { return local < 2 || local > 13 ? 0 : local < 3 || local > 12 ? 1 : 2; };
    for (bool keyed : {false, true}) {
        auto t = Plain(Bitmap(10, 10, RGB(0, 0, 255)), 100, 60);
        t->PicturePasive = picture;
        t->SetPicturePasiveWidth(16);
        t->SetPicturePasiveHeight(16);
        t->SetPicturePasiveLeftAlign(taCenter);
        t->SetPicturePasiveTopAlign(alCenter);
        t->SetPicturePasiveBackgroundColor(RGB(0, 255, 0));
        t->SetPicturePasiveTransparent(keyed);
        const Bitmap out = Render(*t);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) {
                const TColor c = out.pixel(x, y);
                if (x < 42 || x >= 58 || y < 22 || y >= 38) {
                    ASSERT_EQ(c, RGB(0, 0, 255)) << x << "," << y;
                    continue;
                }
                const int kind = std::min(part(x - 42), part(y - 22));
                if (kind == 0)
                    ASSERT_EQ(c, keyed ? RGB(0, 0, 255) : RGB(0, 255, 0)) << x << "," << y;
                else if (kind == 2)
                    ASSERT_EQ(c, RGB(255, 0, 0)) << x << "," << y;
                else
                    ASSERT_TRUE(GetRValue(c) > 0 && GetGValue(c) > 0 && GetBValue(c) == 0) << x << "," << y;
            }
    }
}

TEST_F(ButtonRenderer, AnimationFrameStandsInForThePictureLeavingOutOnlyItsSeeThroughPixels) {
    // The frame's (1, 1) is see-through; its (2, 2) is opaque and happens to
    // be the button's background colour, which must not make it vanish.
    Bitmap frame(4, 4, RGB(0, 200, 0));
    frame.setPixel(2, 2, clNearWhite);
    std::vector<uint8_t> seeThrough(16, 0);
    seeThrough[1 * 4 + 1] = 1;
    auto t = Plain(Bitmap(8, 8, RGB(0, 0, 255)), 8, 8);
    t->SetBackgroundPasiveColor(clNearWhite);
    t->PicturePasive = Bitmap(4, 4, RGB(255, 0, 0));
    t->SetPicturePasiveWidth(4);
    t->SetPicturePasiveHeight(4);
    t->SetPicturePasiveLeftAlign(taLeftJustify);
    t->SetPicturePasiveTopAlign(alTop);
    t->SetPicturePasiveBackgroundColor(RGB(255, 0, 255));
    t->TmpFrameBMP = &frame;
    t->TmpFrameSeeThrough = &seeThrough;

    for (bool keyed : {true, false}) {
        t->SetPicturePasiveTransparent(keyed);
        Bitmap target(8, 8);
        t->DrawMeAt(0, 0, target, stPasive, 2, true, true);
        EXPECT_EQ(target.pixel(0, 0), RGB(0, 200, 0));
        EXPECT_EQ(target.pixel(2, 2), clNearWhite);
        // Left out, the material shows; drawn, the white the frames were composed on.
        EXPECT_EQ(target.pixel(1, 1), keyed ? RGB(0, 0, 255) : clWhite) << keyed;
        EXPECT_EQ(target.pixel(5, 5), RGB(0, 0, 255));
    }

    for (auto [frameNum, animated] : {std::pair{2, false}, {-1, true}}) {
        Bitmap still(8, 8);
        t->DrawMeAt(0, 0, still, stPasive, frameNum, animated, false);
        EXPECT_EQ(still.pixel(1, 1), RGB(255, 0, 0));
    }
}

// ---------------------------------------------------------------- caption

TEST_F(ButtonRenderer, CaptionSplitsIntoLines) {
    const struct {
        const char16_t* caption;
        QStringList lines;
    } cases[] = {
        {u"", {}},       {u"One", {"One"}},           {u"A\r\nB\rC\nD", {"A", "B", "C", "D"}},
        {u"A\n", {"A"}}, {u"A\n\nB", {"A", "", "B"}}, {u"A\r\n\r\n", {"A", ""}},
        {u"\n", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCaptionLines(QString::fromUtf16(c.caption)), c.lines);
    EXPECT_EQ(SplitCaptionLines(QStringLiteral("Up\nto") + QChar(0) + QStringLiteral("\nhidden")),
              (QStringList{"Up", "to"}));
}

// Rows of `b` that hold any pixel of `colour`, gathered into runs [first, last].
std::vector<std::pair<int, int>> RowRuns(const Bitmap& b, TColor colour) {
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < b.height(); ++y) {
        bool any = false;
        for (int x = 0; x < b.width() && !any; ++x)
            any = b.pixel(x, y) == colour;
        if (!any) continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.emplace_back(y, y);
    }
    return runs;
}

TEST_F(ButtonRenderer, CaptionLinesAreCentredAndSpacedByTheLineHeight) {
    // Three lines in a 60-pixel button, cell height 13: 60 div 2 - 39 div 2 = 11,
    // then 24 and 37.
    EXPECT_EQ(AlignedTop(alCenter, 60, 13 * 3, 0), 11);

    auto t = Plain(Bitmap(4, 4, clWhite), 100, 60);
    t->SetTextPasive(QStringLiteral("HH\nHH\r\nHH"));
    t->FontPasive.Color = RGB(200, 0, 0);
    t->SetAllowFontSizeControlPasive(true);
    t->SetFontHeightPasive(13);
    t->SetFontNonAntiAliasPasive(true);
    const Bitmap out = Render(*t);
    const auto runs = RowRuns(out, RGB(200, 0, 0));
    ASSERT_EQ(runs.size(), 3u);
    // Each "H" sits at the same place in its cell, so the lines are 13 apart
    // and the first starts inside the cell at row 11.
    EXPECT_EQ(runs[1].first - runs[0].first, 13);
    EXPECT_EQ(runs[2].first - runs[1].first, 13);
    EXPECT_GE(runs[0].first, 11);
    EXPECT_LT(runs[2].second, 11 + 39);

    // Bottom alignment with a margin: the last cell ends at 60 - 5.
    t->SetTextPasiveTopAlign(alBottom);
    t->SetTextPasiveMargin({0, 5});
    const auto bottom = RowRuns(Render(*t), RGB(200, 0, 0));
    ASSERT_EQ(bottom.size(), 3u);
    EXPECT_EQ(bottom[0].first - runs[0].first, (60 - 39 - 5) - 11);
}

TEST_F(ButtonRenderer, WideCentredCaptionIsClippedOnBothSides) {
    auto t = Plain(Bitmap(4, 4, clWhite), 30, 20);
    t->SetTextPasive(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMM"));
    t->FontPasive.Color = RGB(0, 0, 200);
    t->SetFontNonAntiAliasPasive(true);
    const Bitmap out = Render(*t);
    bool left = false, right = false;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 4; ++x) {
            left |= out.pixel(x, y) == RGB(0, 0, 200);
            right |= out.pixel(29 - x, y) == RGB(0, 0, 200);
        }
    }
    EXPECT_TRUE(left && right);
}

TEST_F(ButtonRenderer, CaptionDrawsOverThePictureAndEachStageUsesItsOwnSettings) {
    auto t = Plain(Bitmap(4, 4, clWhite), 60, 30);
    t->BitmapActive = Bitmap(4, 4, RGB(0, 0, 80));
    t->PictureActive = Bitmap(2, 2, RGB(0, 150, 0));
    t->SetPictureActiveWidth(60);
    t->SetPictureActiveHeight(30);
    t->SetTextPasive(QStringLiteral("Base"));
    t->SetTextActive(QStringLiteral("Over"));
    t->FontActive.Color = RGB(255, 255, 0);
    t->SetFontNonAntiAliasActive(true);
    t->FontPasive.Color = RGB(255, 0, 0);
    t->SetFontNonAntiAliasPasive(true);
    const Bitmap over = Render(*t, stActive);
    int yellow = 0, green = 0, red = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            yellow += over.pixel(x, y) == RGB(255, 255, 0);
            green += over.pixel(x, y) == RGB(0, 150, 0);
            red += over.pixel(x, y) == RGB(255, 0, 0);
        }
    EXPECT_GT(yellow, 10);
    EXPECT_GT(green, 1000);
    EXPECT_EQ(red, 0);
}

} // namespace
} // namespace orvel
