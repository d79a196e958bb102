// Buttons drawn at 2 and 3 times their size for high-density screens.
#include "templates/GraphEffects.h"
#include "templates/LayerTypes.h"
#include "templates/RenderScale.h"
#include "templates/Resample.h"

#include "EffectsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvel {
namespace {

// Each test runs with the fixture from test::LockColorReset, and Render below expects LockColor()
// to be back at -1 after every draw.
class ScaledRender : public test::LockColorReset {};

// A smooth material with a darker frame, as glossy and flat materials are.
Bitmap Material(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool frame = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            // The shade grows from 90 on the top row to 210 on the bottom row. For h = 20, row 10
            // gives 90 + 1200 / 19 = 153. std::max keeps a one-row material from dividing by zero.
            const int v = 90 + 120 * y / std::max(h - 1, 1);
            b.setPixel(x, y, frame ? RGB(30, 40, 60) : RGB(v, v / 2 + 40, 220 - v / 3));
        }
    return b;
}

// The target is scale times the template's 1x size, and the last argument of DrawMeAt asks for
// drawing at that scale. The EXPECT fails the calling test if a draw leaves a lock colour set.
Bitmap Render(const TEasyButon& t, int scale, TStage stage = stPasive) {
    Bitmap target(scale * t.Width(), scale * t.Height());
    t.DrawMeAt(0, 0, target, stage, 0, false, false, scale);
    EXPECT_EQ(LockColor(), -1);
    return target;
}

// Each S x S block averaged: what a browser shows of the S-times picture at 1x.
Bitmap BoxDown(const Bitmap& big, int scale) {
    // Integer division drops any partial block at the right or bottom edge. Every caller passes a
    // bitmap whose sides are exact multiples of scale.
    Bitmap small(big.width() / scale, big.height() / scale);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const TColor c = big.pixel(scale * x + dx, scale * y + dy);
                    sum[0] += GetRValue(c), sum[1] += GetGValue(c), sum[2] += GetBValue(c);
                }
            const int n = scale * scale;
            // Adding n / 2 rounds to the nearest value. At scale 2, a block with two 0 and two 255
            // reds gives (510 + 2) / 4 = 128.
            small.setPixel(x, y, RGB((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n));
        }
    return small;
}

// Mean absolute difference per channel, 0..255.
double MeanError(const Bitmap& a, const Bitmap& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const TColor p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(GetRValue(p) - GetRValue(q)) + std::abs(GetGValue(p) - GetGValue(q)) +
                     std::abs(GetBValue(p) - GetBValue(q));
        }
    // The sum covers three channels per pixel, so dividing by 3 times the pixel count gives the
    // mean per channel. The loop uses a's size, so b must be at least as large.
    return total / (3.0 * a.width() * a.height());
}

// One row of kLooks: how the material is resized, the caption effect and alignment, whether a
// picture and blur are used, and whether the font size is set by height and width.
struct Look {
    const char* name;
    TResizeStyle resize;
    TFontEfect effect;
    TAlignment align;
    TAlignmentTop top;
    bool picture, blur, sizeControl;
    const char* caption;
};

// The 40 x 20 material is fitted to 120 x 36. The copy-pixel settings matter only for rsCopy. The
// picture is a magenta 16 x 16 with an orange 10 x 10 square, and magenta is both its background
// and its transparent colour.
std::unique_ptr<TEasyButon> Button(const Look& look) {
    auto t = std::make_unique<TEasyButon>();
    t->BitmapPasive = Material(40, 20);
    t->SetWidth(120);
    t->SetHeight(36);
    t->SetResizeStyle(look.resize);
    t->SetRightCopyPixels(20);
    t->SetTopCopyPixels(10);
    t->SetBackgroundPasiveColor(RGB(255, 255, 254));
    t->SetBlurPasive(look.blur);
    if (look.picture) {
        Bitmap symbol(16, 16, RGB(255, 0, 255));
        for (int y = 3; y < 13; ++y)
            for (int x = 3; x < 13; ++x)
                symbol.setPixel(x, y, RGB(250, 200, 20));
        t->PicturePasive = symbol;
        t->SetPicturePasiveWidth(20);
        t->SetPicturePasiveHeight(20);
        t->SetPicturePasiveMargin({6, 0});
        t->SetPicturePasiveTopAlign(alCenter);
        t->SetPicturePasiveBackgroundColor(RGB(255, 0, 255));
        t->SetPicturePasiveTransparent(true);
        t->SetPicturePasiveBlur(look.blur);
    }
    t->SetTextPasive(QString::fromUtf8(look.caption));
    t->FontPasive.Color = RGB(255, 255, 255);
    t->FontPasive.Size = 10;
    t->SetFontEfectPasive(look.effect);
    t->SetTextPasiveLeftAlign(look.align);
    t->SetTextPasiveTopAlign(look.top);
    // A centred caption gets no horizontal margin, otherwise 8. A vertically centred one gets
    // none, otherwise 3.
    t->SetTextPasiveMargin({look.align == taCenter ? 0 : 8, look.top == alCenter ? 0 : 3});
    if (look.sizeControl) {
        t->SetAllowFontSizeControlPasive(true);
        t->SetFontHeightPasive(15);
        t->SetFontWidthPasive(7);
    }
    return t;
}

// The five looks cover both resize styles, four caption effects, every horizontal alignment, a
// non-ASCII caption and a two-line caption.
const Look kLooks[] = {
    {"stretched, plain caption", rsStretch, feNormal, taCenter, alCenter, false, false, false, "Products"},
    {"cut lines, dark shadow", rsCopy, feDarkShadow, taLeftJustify, alTop, false, false, false, "About us"},
    {"picture, light border", rsStretch, feLightBorder, taRightJustify, alBottom, true, false, false,
     "Contact"},
    {"gradient caption, sized font", rsCopy, feGradientVertical, taCenter, alCenter, false, false, true,
     "Ökonomie"},
    {"blurred material and caption", rsStretch, feBlur, taCenter, alCenter, true, true, false, "Two\nlines"},
};

TEST_F(ScaledRender, TheLargerPictureShrunkBackIsTheOneTimesPicture) {
    for (const Look& look : kLooks) {
        const auto t = Button(look);
        const Bitmap one = Render(*t, 1);
        ASSERT_EQ(one.width(), 120) << look.name;
        for (int scale : {2, 3}) {
            const Bitmap big = Render(*t, scale);
            ASSERT_EQ(big.width(), scale * 120) << look.name;
            ASSERT_EQ(big.height(), scale * 36) << look.name;
            // A 2x or 3x render averaged back down must stay within a mean of 6 per channel
            // (0..255) of the 1x render.
            EXPECT_LT(MeanError(BoxDown(big, scale), one), 6.0) << look.name << " at " << scale;
        }
    }
}

// The sum of squared differences between neighbouring pixels, per pixel:
// higher for the same drawing with crisper edges.
double EdgeEnergy(const Bitmap& b) {
    double total = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 1; x < b.width(); ++x) {
            // Only horizontal neighbours and only the green channel are compared. That is enough
            // to measure the dark-on-light caption below.
            const double d = double(GetGValue(b.pixel(x, y))) - GetGValue(b.pixel(x - 1, y));
            total += d * d;
        }
    return total / (double(b.width()) * b.height());
}

TEST_F(ScaledRender, CaptionEdgesAreSharperThanTheOneTimesPictureEnlarged) {
    // Dark text on a flat light button: the edges are all the caption's.
    auto t = std::make_unique<TEasyButon>();
    t->BitmapPasive = Bitmap(4, 4, RGB(240, 240, 240));
    t->SetWidth(120);
    t->SetHeight(30);
    t->SetTextPasive(QStringLiteral("Sharp edges"));
    t->FontPasive.Color = RGB(20, 20, 20);
    t->FontPasive.Size = 10;
    const Bitmap one = Render(*t, 1);
    const Bitmap big = Render(*t, 2);
    // What a high-density screen shows of the 1x picture: enlarged with a linear filter.
    const Bitmap enlarged = ResampleLinear(one, 240, 60);
    // The 2x caption must carry more than 1.6 times the edge energy of the linearly enlarged 1x
    // caption.
    EXPECT_GT(EdgeEnergy(big), 1.6 * EdgeEnergy(enlarged));
}

TEST_F(ScaledRender, CutLinesAndTheSeeThroughColourScaleExactly) {
    // A material whose see-through corners must stay exactly that colour and
    // whose cut lines repeat a plain middle: at 2x every 1x pixel of the
    // see-through colour is a 2 x 2 block of it.
    Bitmap material(10, 10, RGB(0, 90, 0));
    // The same colour is the background colour, so a corner pixel of the material and the
    // background both come out as exactly this value.
    const TColor clear = RGB(255, 255, 254);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if ((x < 2 || x > 7) && (y < 2 || y > 7)) material.setPixel(x, y, clear);
    auto t = std::make_unique<TEasyButon>();
    t->BitmapPasive = material;
    t->SetWidth(50);
    t->SetHeight(14);
    t->SetResizeStyle(rsCopy);
    t->SetRightCopyPixels(5);
    t->SetTopCopyPixels(5);
    t->SetBackgroundPasiveColor(clear);
    const Bitmap one = Render(*t, 1);
    const Bitmap big = Render(*t, 2);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 50; ++x)
            if (one.pixel(x, y) == clear)
                for (int d = 0; d < 4; ++d)
                    ASSERT_EQ(big.pixel(2 * x + d % 2, 2 * y + d / 2), clear) << x << "," << y;
    // With no caption or picture, the shrunk 2x render must match the 1x render more closely than
    // the looks above do.
    EXPECT_LT(MeanError(BoxDown(big, 2), one), 2.0);
}

// Scales below 1 become 1, and scales above the maximum become kMaxRenderScale. Only scales above
// 1 get a file-name suffix.
TEST_F(ScaledRender, ScaleOutsideOneToThreeIsBroughtIntoRange) {
    EXPECT_EQ(ClampRenderScale(0), 1);
    EXPECT_EQ(ClampRenderScale(-4), 1);
    EXPECT_EQ(ClampRenderScale(7), kMaxRenderScale);
    EXPECT_EQ(ScaledImageSuffix(1), QString());
    EXPECT_EQ(ScaledImageSuffix(2), QStringLiteral("@2x"));
}

} // namespace
} // namespace orvel
