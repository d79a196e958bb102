/*
 * Colour arithmetic and image passes for building button pictures: Mix and its Lighten and Darken
 * wrappers blend channel by channel, and ToTColor and FromTColor convert between QColor and TColor
 * without alpha. Canvas, Blur and CutFaintPixels all work in premultiplied ARGB32, so a picture
 * drawn on a Canvas can be blurred and trimmed without changing format. The last three functions
 * each turn a finished QImage into a Bitmap in their own way: painted over a solid background,
 * blended over one colour with a key colour left where the image is faint, or reduced from 16-bit
 * channels with noise dithering.
 */
#include "Paint.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace orvel::starter {

// Interpolates every channel, alpha included, and rounds to the nearest integer: t = 0 gives a, t
// = 1 gives b, and mixing 100 with 200 at t = 0.25 gives 125.
QColor Mix(const QColor& a, const QColor& b, double t) {
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// The white target takes the input's alpha, so Lighten and Darken change only the colour channels
// and keep the transparency as it was.
QColor Lighten(const QColor& c, double t) {
    return Mix(c, QColor(255, 255, 255, c.alpha()), t);
}
QColor Darken(const QColor& c, double t) {
    return Mix(c, QColor(0, 0, 0, c.alpha()), t);
}

// Alpha values outside 0 to 1 are clamped, so 1.5 gives fully opaque.
QColor WithAlpha(const QColor& c, double alpha) {
    QColor result = c;
    result.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

// Only the three colour channels are carried across; any alpha in the QColor is lost.
TColor ToTColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}
QColor FromTColor(TColor c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Starts fully transparent and in the premultiplied format that Blur and CutFaintPixels convert
// to.
QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

namespace {

// One horizontal box-blur pass with running sums; edges repeat their pixel.
void BoxPass(std::vector<int>& data, int width, int height, int radius, bool vertical) {
    // Each line is copied out before any of it is written, so every output value is built from the
    // old values and not from ones already blurred. For radius 1 and a line starting 30, 0, 0, the
    // first output is (30 + 30 + 0) / 3 = 20, because the clamped index repeats the edge pixel.
    const int lines = vertical ? width : height, length = vertical ? height : width;
    std::vector<int> line(size_t(length) * 4);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> int* {
            const int x = vertical ? l : i, y = vertical ? i : l;
            return &data[(size_t(y) * size_t(width) + size_t(x)) * 4];
        };
        for (int i = 0; i < length; ++i)
            for (int c = 0; c < 4; ++c)
                line[size_t(i) * 4 + c] = at(i)[c];
        for (int c = 0; c < 4; ++c) {
            auto value = [&](int i) { return line[size_t(std::clamp(i, 0, length - 1)) * 4 + c]; };
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += value(i);
            for (int i = 0; i < length; ++i) {
                at(i)[c] = sum / (2 * radius + 1);
                sum += value(i + radius + 1) - value(i - radius);
            }
        }
    }
}

} // namespace

// A radius of 6 gives a box of 3, which is 7 pixels wide per pass. A radius of 1 still gives a box
// of 1 because of the max. The final min keeps each colour channel at or below alpha, as the
// premultiplied format requires.
void Blur(QImage& image, int radius) {
    if (radius <= 0 || image.isNull()) return;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    std::vector<int> data(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            int* p = &data[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = qRed(in[x]), p[1] = qGreen(in[x]), p[2] = qBlue(in[x]), p[3] = qAlpha(in[x]);
        }
    }
    // Three passes of a box a third as wide approach a Gaussian of the radius.
    const int box = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(data, w, h, box, false);
        BoxPass(data, w, h, box, true);
    }
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int* p = &data[(size_t(y) * size_t(w) + size_t(x)) * 4];
            const int a = p[3];
            out[x] = qRgba(std::min(p[0], a), std::min(p[1], a), std::min(p[2], a), a);
        }
    }
}

// Pixels with alpha below the threshold become fully transparent; a threshold of 0 leaves the
// image unchanged.
void CutFaintPixels(QImage& image, int alpha) {
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) < alpha) line[x] = 0;
    }
}

// The painter lives in its own scope so it has finished with flat before the conversion reads it.
Bitmap Flatten(const QImage& image, TColor background) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(FromTColor(background));
    {
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    return Bitmap::fromImage(flat);
}

// Pixels with alpha below 40 keep the key colour. Every other pixel is blended over under with
// rounding, so alpha 128 on a channel of 200 over 0 gives (25600 + 127) / 255 = 100. A blend that
// comes out equal to the key has the lowest red bit flipped, so the key only marks the skipped
// pixels.
Bitmap FlattenKeyed(const QImage& image, TColor under, TColor key) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Bitmap result(argb.width(), argb.height(), key);
    const int ur = GetRValue(under), ug = GetGValue(under), ub = GetBValue(under);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(in[x]);
            // A faint fringe would only show as a halo on other backgrounds.
            if (a < 40) continue;
            auto blend = [a](int c, int u) { return (c * a + u * (255 - a) + 127) / 255; };
            TColor c = RGB(blend(qRed(in[x]), ur), blend(qGreen(in[x]), ug), blend(qBlue(in[x]), ub));
            if (SameColor(c, key)) c = RGB(GetRValue(c) ^ 1, GetGValue(c), GetBValue(c));
            result.setPixel(x, y, c);
        }
    }
    return result;
}

// Each 16-bit channel gets noise from 0 to 256 added and is then divided by 257, so 25900 plus 57
// gives 101 where plain division would give 100. The seed is reset on every call, so the same
// image always dithers the same way. Three bytes are written per pixel in blue, green, red order,
// and alpha is ignored.
Bitmap Dithered(const QImage& deep) {
    const QImage image = deep.convertToFormat(QImage::Format_RGBA64);
    Bitmap result(image.width(), image.height());
    uint32_t seed = 0x1234567u;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return int(seed >> 16) % 257;
    };
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgba64*>(image.constScanLine(y));
        uint8_t* out = result.scanLine(y);
        for (int x = 0; x < image.width(); ++x, out += 3) {
            out[0] = uint8_t(std::min(255, (in[x].blue() + noise()) / 257));
            out[1] = uint8_t(std::min(255, (in[x].green() + noise()) / 257));
            out[2] = uint8_t(std::min(255, (in[x].red() + noise()) / 257));
        }
    }
    return result;
}

} // namespace orvel::starter
