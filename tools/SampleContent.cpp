/*
 * Builds the generator's sample content: round-cornered, vertically shaded materials drawn pixel
 * by pixel, two animated GIFs (one built through the GIF writer, one from a fixed byte table), and
 * templates and whole packages made from them. MakeSampleTemplate is the common base.
 * MakeBenchTemplate and the Fill functions call it, then override sizes, materials, pictures or
 * effects before handing each template to the package with AddTemplate.
 */
#include "SampleContent.h"
#include "templates/GifWriter.h"

#include <algorithm>
#include <cmath>

namespace orvel::sample {

namespace {

// Integer interpolation from a towards b, multiplying before dividing, so Mix(0, 255, 1, 2) gives
// 127. A step count of zero or less returns a, which keeps a one-pixel-high material from dividing
// by zero.
int Mix(int a, int b, int step, int steps) { return steps <= 0 ? a : a + (b - a) * step / steps; }

TColor MixColor(TColor a, TColor b, int step, int steps) {
    return RGB(Mix(GetRValue(a), GetRValue(b), step, steps), Mix(GetGValue(a), GetGValue(b), step, steps),
               Mix(GetBValue(a), GetBValue(b), step, steps));
}

// Outside a rounded corner of radius r (pixel centres tested against the arc).
bool OutsideCorner(int x, int y, int w, int h, int r) {
    // Clamps the pixel into the rectangle inset by r, so only pixels in the corner squares move
    // away from their clamped point. For w=40, h=24, r=4, pixel (0,0) clamps to (4,4) and lies 32
    // > 16 away, so it is outside. Pixel (10,0) clamps to (10,4) at exactly 16, so it is inside.
    const int cx = x < r ? r : (x >= w - r ? w - r - 1 : x);
    const int cy = y < r ? r : (y >= h - r ? h - r - 1 : y);
    const int dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy > r * r;
}

} // namespace

// Pixels cut off by the corners are skipped and keep the white fill. Of the rest, the outer frame
// and the ring between radius and radius-1 take the border colour, and the inside takes the row's
// shade.
Bitmap ShadedMaterial(int width, int height, TColor top, TColor bottom, TColor border) {
    Bitmap bitmap(width, height, clWhite);
    // Capped at 4 and at half of each side; a one-pixel side gives radius 0 and square corners.
    const int radius = std::min({4, width / 2, height / 2});
    for (int y = 0; y < height; ++y) {
        // Row 0 gets top and the last row gets bottom; height 1 means zero steps and plain top.
        const TColor shade = MixColor(top, bottom, y, height - 1);
        for (int x = 0; x < width; ++x) {
            if (OutsideCorner(x, y, width, height, radius)) continue;
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1 ||
                              OutsideCorner(x, y, width, height, radius - 1);
            bitmap.setPixel(x, y, edge ? border : shade);
        }
    }
    return bitmap;
}

// Each of the 20 frames moves the dot 18 degrees along a circle of radius 10 about (15.5, 15.5).
// Pixels within 5 of the dot get index 1, pixels within 1.5 of the ring radius get index 2, and
// the rest get 0, the transparent index. Pixels are pushed row by row, 32 x 32 per frame.
// Restoring the background between frames clears the previous dot.
QByteArray SpinnerGif() {
    const TColor orange = RGB(255, 140, 0), navy = RGB(0, 0, 128);
    TGifDocument gif;
    gif.Width = gif.Height = 32;
    gif.GlobalPalette = {clWhite, orange, navy, clBlack};
    // In GIF, a loop count of 0 means repeat without end.
    gif.LoopCount = 0;
    for (int k = 0; k < 20; ++k) {
        TGifFrame frame;
        frame.Width = frame.Height = 32;
        frame.HasControl = true;
        frame.Delay = 8;
        frame.Transparent = true;
        frame.TransparentIndex = 0;
        frame.Disposal = gdRestoreBackground;
        const double angle = k * 2 * M_PI / 20;
        const double dx = 15.5 + 10 * std::cos(angle), dy = 15.5 + 10 * std::sin(angle);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const double ring = std::hypot(x - 15.5, y - 15.5);
                const double dot = std::hypot(x - dx, y - dy);
                frame.Pixels.push_back(dot < 5 ? 1 : (std::abs(ring - 10) < 1.5 ? 2 : 0));
            }
        gif.Frames.push_back(std::move(frame));
    }
    QByteArray bytes;
    WriteGif(gif, bytes);
    return bytes;
}

QByteArray TinyAnimatedGif() {
    // 1 x 1 pixel, a two-entry palette (orange, navy), two frames of 50 ms
    // showing index 0 and index 1, looping for ever.
    static const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, // screen, 2-colour table
        0xFF, 0x80, 0x00, 0x00, 0x00, 0x80,                                     // orange, navy
        0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01, 0x00, 0x00, 0x00,
        0x21, 0xF9, 0x04, 0x00, 0x05, 0x00, 0x00, 0x00,                  // 50 ms
        0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,       // frame 1
        0x02, 0x02, 0x44, 0x01, 0x00,                                     // clear, 0, end
        0x21, 0xF9, 0x04, 0x00, 0x05, 0x00, 0x00, 0x00,                   // 50 ms
        0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,       // frame 2
        0x02, 0x02, 0x4C, 0x01, 0x00,                                     // clear, 1, end
        0x3B};
    // sizeof covers the whole table, trailer included, and QByteArray copies it out of the static
    // array.
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::unique_ptr<TEasyButon> MakeSampleTemplate(const QString& name, const QString& caption, TColor baseTop,
                                               TColor baseBottom, TColor overTop, TColor overBottom) {
    // The active stage gets a darker border, its own shade pair and pale yellow text. The template
    // is 120 x 28 whatever the 40 x 24 materials measure.
    auto t = std::make_unique<TEasyButon>();
    t->SetButtonName(name);
    t->SetButtonDesc(QStringLiteral("Sample template \"%1\"").arg(name));
    t->BitmapPasive = ShadedMaterial(40, 24, baseTop, baseBottom, RGB(60, 60, 60));
    t->BitmapActive = ShadedMaterial(40, 24, overTop, overBottom, RGB(30, 30, 30));
    t->SetTextPasive(caption);
    t->SetTextActive(caption);
    t->FontPasive.Color = clWhite;
    t->FontActive.Color = RGB(255, 255, 160);
    t->FontPasive.Style = fsBold;
    t->FontActive.Style = fsBold;
    t->SetWidth(120);
    t->SetHeight(28);
    return t;
}

std::unique_ptr<TEasyButon> MakeBenchTemplate(int index, const QString& name, const QString& caption) {
    // Colours repeat every 50 indexes, which keeps k * 5 at most 245, inside a channel's range.
    // Index 57 gives k = 7 and a base top of RGB(35, 100, 200).
    const int k = index % 50;
    auto t = MakeSampleTemplate(name, caption, RGB(k * 5, 100, 200), RGB(20, k * 4, 90), RGB(200, 120, k * 5),
                                RGB(90, 20, k * 3));
    // Replaces the 40 x 24 materials from MakeSampleTemplate with 120 x 40 ones in the same
    // colours, bordered with 0.
    t->BitmapPasive = ShadedMaterial(120, 40, RGB(k * 5, 100, 200), RGB(20, k * 4, 90), 0);
    t->BitmapActive = ShadedMaterial(120, 40, RGB(200, 120, k * 5), RGB(90, 20, k * 3), 0);
    return t;
}

// A count of zero or less adds nothing. Every template gets the same 32 x 32 yellow-to-red passive
// picture.
void FillBenchPackage(TPackage& package, int count) {
    for (int i = 0; i < count; ++i) {
        auto t = MakeBenchTemplate(i, QStringLiteral("Template %1").arg(i), QStringLiteral("Caption"));
        t->PicturePasive = ShadedMaterial(32, 32, RGB(255, 255, 0), RGB(255, 0, 0), 0);
        package.AddTemplate(std::move(t));
    }
}

void FillSamplePackage(TPackage& package) {
    package.SetDescription(QStringLiteral("Sample buttons made by the generator"));
    package.SetAuthor(QStringLiteral("Orvel developers"));
    package.AddTemplate(MakeSampleTemplate(QStringLiteral("Ocean"), QStringLiteral("Home"), RGB(90, 160, 230),
                                           RGB(20, 70, 150), RGB(120, 200, 255), RGB(40, 100, 190)));
    package.AddTemplate(MakeSampleTemplate(QStringLiteral("Forest"), QStringLiteral("Products"), RGB(120, 200, 110),
                                           RGB(30, 110, 40), RGB(160, 230, 140), RGB(50, 140, 60)));

    auto cut = MakeSampleTemplate(QStringLiteral("Ember"), QStringLiteral("Contact us"), RGB(250, 170, 90),
                                  RGB(190, 70, 20), RGB(255, 200, 120), RGB(220, 100, 40));
    // The third template also shows copy resizing, a two-line active caption and an animated
    // active picture.
    cut->SetResizeStyle(rsCopy);
    cut->SetRightCopyPixels(20);
    cut->SetTopCopyPixels(12);
    cut->SetTextActive(QStringLiteral("Write to us\nany time"));
    cut->PictureActive = ShadedMaterial(16, 16, RGB(255, 255, 255), RGB(255, 220, 0), RGB(120, 80, 0));
    cut->PictureFramesActive = TinyAnimatedGif();
    // Size and count describe the bytes assigned just above, so these calls must follow that
    // assignment; 2 matches TinyAnimatedGif's two frames.
    cut->SetPictureGIFSizeActive(int32_t(cut->PictureFramesActive.size()));
    cut->SetPictureGIFCountActive(2);
    cut->SetAnimatePictureActive(true);
    cut->SetAnimateLoopPictureActive(true);
    cut->SetURL(QStringLiteral("contact.html"));
    package.AddTemplate(std::move(cut));
}

void FillEffectsPackage(TPackage& package) {
    // Indexed by the effect's value, so this order must follow the effect enumeration, with
    // feNormal at index 0 through feGradientVerticalSwap.
    static const char* const names[] = {
        "Normal",           "Blur",               "Light shadow",      "Dark shadow",
        "Light border",     "Dark border",        "Gradient elliptic", "Gradient horizontal",
        "Gradient vertical", "Elliptic swapped",  "Horizontal swapped", "Vertical swapped"};
    package.SetDescription(QStringLiteral("One template per caption effect"));
    package.SetAuthor(QStringLiteral("Orvel developers"));
    for (int effect = feNormal; effect <= feGradientVerticalSwap; ++effect) {
        const QString name = QString::fromLatin1(names[effect]);
        auto t = MakeSampleTemplate(name, name, RGB(240, 244, 252), RGB(175, 190, 215), RGB(255, 240, 200),
                                    RGB(230, 190, 110));
        // Both stages share one larger blue font, so only the effect differs between templates.
        for (TButtonFont* font : {&t->FontPasive, &t->FontActive}) {
            font->Size = 15;
            font->Color = RGB(40, 90, 170);
        }
        t->SetFontEfectPasive(TFontEfect(effect));
        t->SetFontEfectActive(TFontEfect(effect));
        t->SetWidth(220);
        t->SetHeight(48);
        package.AddTemplate(std::move(t));
    }
}

} // namespace orvel::sample
