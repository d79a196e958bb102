/*
 * Checks that EdgeAlpha turns a picture drawn over a see-through colour into an alpha image whose
 * rim alpha matches the true coverage of an anti-aliased shape, and that MatteEdges re-blends that
 * rim with another page colour. Draw builds every shape by supersampling an inside test, so each
 * pixel's exact coverage is known. Recovered alpha is compared with it, and the image is
 * composited back and compared with the original picture. Further cases cover interior highlights,
 * see-through pixels inside the body, and a see-through colour that is absent or not given.
 */
#include "templates/EdgeAlpha.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace orvel {
namespace {

// A shape of known coverage: each pixel is the share of 16 x 16 sample points
// inside it, mixed over the background as a renderer with anti-aliasing does.
using TInside = std::function<bool(double x, double y)>;
using TPaint = std::function<TColor(int x, int y)>;

// Picture and Coverage share the row-major index y * size + x; each Coverage value lies in 0..1.
struct TShape {
    Bitmap Picture;
    std::vector<double> Coverage;
};

TShape Draw(int size, TColor background, const TInside& inside, const TPaint& paint) {
    TShape s{Bitmap(size, size, background), std::vector<double>(size_t(size) * size_t(size))};
    constexpr int kSamples = 16;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
            const double a = double(hits) / (kSamples * kSamples);
            s.Coverage[size_t(y) * size_t(size) + size_t(x)] = a;
            const TColor f = paint(x, y), b = background;
            auto mix = [a](int fc, int bc) { return int(std::lround(a * fc + (1 - a) * bc)); };
            s.Picture.setPixel(x, y,
                               RGB(mix(GetRValue(f), GetRValue(b)), mix(GetGValue(f), GetGValue(b)),
                                   mix(GetBValue(f), GetBValue(b))));
        }
    return s;
}

// The boundary counts as inside (<=), so samples exactly on the circle add coverage.
TInside Disc(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

constexpr TColor kBlueBody = RGB(40, 90, 200);
constexpr TColor kHighlight = RGB(250, 250, 250); // near the see-through white, inside the button
constexpr TColor kDark = RGB(0x2F, 0x3E, 0x56);

// A flat body with a light highlight in its middle.
TPaint BodyWithHighlight(TColor body, int size) {
    // The highlight is the 3 x 3 block around size / 2, which is rows and columns 11..13 for size
    // 24. LeavesInteriorHighlightsOpaqueAndUnchanged checks exactly that block.
    return [=](int x, int y) {
        const int c = size / 2;
        return std::abs(x - c) <= 1 && std::abs(y - c) <= 1 ? kHighlight : body;
    };
}

struct TAlphaCase {
    const char* name;
    int size;
    TColor background;
    TInside inside;
    TPaint paint;
};

TEST(EdgeAlpha, RecoversTheCoverageOfAntiAliasedShapes) {
    // The cases vary the background (white, near-white, dark), the edge shape (disc, slanted line,
    // tiny dot) and the body (flat, highlighted, two-tone) so recovery is not tuned to one look.
    const TAlphaCase cases[] = {
        {"disc over white", 24, clWhite, Disc(12, 12, 9.3), BodyWithHighlight(kBlueBody, 24)},
        {"disc over near-white", 24, clNearWhite, Disc(11.7, 12.2, 8.6), BodyWithHighlight(kBlueBody, 24)},
        {"light disc over a dark colour", 24, kDark, Disc(12, 12, 9.5),
         [](int, int) { return RGB(220, 230, 160); }},
        {"slanted edge", 20, clWhite, [](double x, double y) { return y > 0.37 * x + 4.2; },
         [](int, int) { return RGB(200, 40, 30); }},
        // A glossy body: lighter in its upper half, up to the rim.
        {"glossy disc", 26, clWhite, Disc(13, 13, 10.4),
         [](int, int y) { return y < 13 ? RGB(140, 185, 240) : RGB(20, 70, 170); }},
        {"small dot", 9, clWhite, Disc(4.5, 4.5, 2.2), [](int, int) { return RGB(10, 10, 10); }},
    };
    for (const TAlphaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TShape shape = Draw(c.size, c.background, c.inside, c.paint);
        const TAlphaImage image = EdgeAlpha(shape.Picture, c.background);
        ASSERT_EQ(image.Width, c.size);
        int worst = 0;
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) {
                const int truth =
                    int(std::lround(shape.Coverage[size_t(y) * size_t(c.size) + size_t(x)] * 255));
                worst = std::max(worst, std::abs(int(image.alpha(x, y)) - truth));
            }
        // Eight steps of 255 is about 3 % of full opacity per pixel.
        EXPECT_LE(worst, 8);
        // Drawn back over the see-through colour, the picture is what it was.
        const Bitmap back = CompositeOver(image, c.background);
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) {
                // Only the red and blue channels are compared here, each within 2.
                const TColor a = back.pixel(x, y), b = shape.Picture.pixel(x, y);
                ASSERT_LE(std::abs(GetRValue(a) - GetRValue(b)), 2) << x << "," << y;
                ASSERT_LE(std::abs(GetBValue(a) - GetBValue(b)), 2) << x << "," << y;
            }
    }
}

// The highlight is nearly the see-through white but lies inside the body, so it must keep full
// alpha and its exact colour.
TEST(EdgeAlpha, LeavesInteriorHighlightsOpaqueAndUnchanged) {
    const TShape shape = Draw(24, clWhite, Disc(12, 12, 9.3), BodyWithHighlight(kBlueBody, 24));
    const TAlphaImage image = EdgeAlpha(shape.Picture, clWhite);
    for (int y = 11; y <= 13; ++y)
        for (int x = 11; x <= 13; ++x) {
            const uint8_t* p = image.at(x, y);
            EXPECT_EQ(p[3], 255);
            EXPECT_EQ(RGB(p[0], p[1], p[2]), kHighlight);
        }
    // A white detail touching the see-through area is not a mix with it.
    Bitmap picture(10, 10, clWhite);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x)
            picture.setPixel(x, y, x == 2 ? RGB(255, 250, 120) : kBlueBody);
    const TAlphaImage detail = EdgeAlpha(picture, clWhite);
    EXPECT_EQ(detail.alpha(2, 4), 255);
    EXPECT_EQ(detail.alpha(0, 0), 0);

    // A pixel of the see-through colour inside the button (the core of a
    // white caption) is see-through, but what surrounds it is no rim.
    Bitmap caption(16, 16, clWhite);
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x) caption.setPixel(x, y, kBlueBody);
    // (7, 8) is exactly the see-through colour, so it gets alpha 0. Its neighbour (8, 8) has a
    // colour between white and the body, but it is not on the outer rim and must stay at 255.
    caption.setPixel(7, 8, clWhite);
    caption.setPixel(8, 8, RGB(150, 170, 225)); // half white, half body
    const TAlphaImage hole = EdgeAlpha(caption, clWhite);
    EXPECT_EQ(hole.alpha(7, 8), 0);
    EXPECT_EQ(hole.alpha(8, 8), 255);
}

TEST(EdgeAlpha, WithoutTheSeeThroughColourEverythingIsOpaque) {
    const TShape shape = Draw(16, clWhite, Disc(8, 8, 5), [](int, int) { return kBlueBody; });
    // TColor(-1) and a colour the picture never contains must both give a one-bit image that is
    // fully opaque, inside and outside the disc.
    for (TColor seeThrough : {TColor(-1), RGB(1, 2, 3)}) {
        const TAlphaImage image = EdgeAlpha(shape.Picture, seeThrough);
        EXPECT_TRUE(image.isOneBit());
        EXPECT_EQ(image.alpha(0, 0), 255);
        EXPECT_EQ(image.alpha(8, 8), 255);
    }
}

TEST(EdgeAlpha, MatteRemixesTheRimWithThePageColour) {
    // For each matte, the rim re-blended by MatteEdges is compared with the same disc drawn
    // directly over that matte, within 6 per channel. The shifts 0, 8 and 16 select the three
    // colour bytes of a TColor. With a white matte, only the rules on transparent and rim pixels
    // are checked.
    for (TColor matte : {kDark, RGB(255, 0, 255), clWhite}) {
        const TShape overWhite = Draw(24, clWhite, Disc(12, 12, 9.3), BodyWithHighlight(kBlueBody, 24));
        const TShape overMatte = Draw(24, matte, Disc(12, 12, 9.3), BodyWithHighlight(kBlueBody, 24));
        Bitmap picture = overWhite.Picture;
        MatteEdges(picture, clWhite, matte);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const double a = overWhite.Coverage[size_t(y) * 24 + size_t(x)];
                const TColor got = picture.pixel(x, y);
                if (a == 0) {
                    EXPECT_EQ(got, clWhite); // stays the transparent colour
                    continue;
                }
                // No rim pixel turns into the transparent colour.
                EXPECT_NE(got, clWhite) << x << "," << y;
                if (matte == clWhite) continue;
                const TColor want = overMatte.Picture.pixel(x, y);
                for (int shift : {0, 8, 16})
                    ASSERT_LE(std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)), 6)
                        << x << "," << y;
            }
    }
}

} // namespace
} // namespace orvel
