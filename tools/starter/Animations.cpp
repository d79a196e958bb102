/*
 * Draws named web-menu animations frame by frame and turns them into looping GIFs. A static table
 * pairs each name with a generator that takes a frame size and an optional single colour.
 * AnimationNames lists the table, and DrawAnimation runs the matching entry. Generators paint on a
 * 24-unit grid scaled to the size, mostly by posing one symbol under rotation, scale and shift.
 * AnimatedGif flattens the frames over a background with a key colour and builds a cropped, merged
 * GIF.
 */
#include "Animations.h"

#include "Paint.h"
#include "Symbols.h"
#include "templates/GifWriter.h"

#include <QPainter>
#include <cmath>
#include <functional>

namespace orvel::starter {

namespace {

// A frame with the symbol drawn under a transform about the frame's centre.
QImage Posed(const QString& symbol, int size, const QColor& mono, double turn, double scale = 1,
             QPointF shift = {}) {
    QImage frame = Canvas(size, size);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = size / 2.0;
    // The shift is in 24ths of the frame. With size 32, a shift of (0, 4) moves the symbol about
    // 5.3 pixels down, and rotation and scale then act about that shifted centre.
    p.translate(c + shift.x() * size / 24, c + shift.y() * size / 24);
    p.rotate(turn);
    p.scale(scale, scale);
    p.translate(-c, -c);
    PaintSymbol(p, symbol, QRectF(0, 0, size, size), mono);
    return frame;
}

// A default, invalid QColor means no override.
QColor Or(const QColor& mono, const QColor& color) {
    return mono.isValid() ? mono : color;
}

TAnimation Spinner(int size, const QColor& mono) {
    TAnimation a;
    a.Delay = 8;
    const QColor ink = Or(mono, QColor(0x2D, 0x7F, 0xD3));
    for (int f = 0; f < 12; ++f) {
        QImage frame = Canvas(size, size);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(size / 2.0, size / 2.0);
        p.scale(size / 24.0, size / 24.0);
        for (int i = 0; i < 12; ++i) {
            // The spoke at the head of the turn is darkest; the ones behind it fade.
            const int age = (f - i + 12) % 12;
            QColor c = ink;
            // age counts frames since spoke i led. Alpha is 1 - age / 8 with a floor of 0.15, so
            // ages 0, 4 and 7 give 1, 0.5 and 0.15.
            c.setAlphaF(float(std::max(0.15, 1.0 - age / 8.0)));
            p.save();
            p.rotate(i * 30);
            p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, -5), QPointF(0, -9.5));
            p.restore();
        }
        a.Frames.push_back(frame);
    }
    return a;
}

// One turn through `period` degrees, after which the symbol looks as it
// started (a gear of eight teeth repeats every 45 degrees); steps larger than
// half a tooth would seem to turn backwards.
TAnimation Turning(const QString& symbol, int size, const QColor& mono, double period, int frames) {
    TAnimation a;
    a.Delay = 6;
    // Frame f turns by f * period / frames, so the last frame stops one step short of the period
    // and no pose repeats across the loop. The gear moves 7.5 degrees a step and the refresh
    // symbol 30.
    for (int f = 0; f < frames; ++f)
        a.Frames.push_back(Posed(symbol, size, mono, f * period / frames));
    return a;
}

TAnimation Swinging(const QString& symbol, int size, const QColor& mono) {
    TAnimation a;
    a.Delay = 6;
    for (int f = 0; f < 10; ++f) {
        // Rings a few times, then rests.
        const double swing = f < 6 ? 22 * std::sin(f * M_PI / 1.5) * (1 - f / 7.0) : 0;
        // For f = 1, 2 and 3 the angle is about 16.3, -13.6 and 0 degrees. The sine repeats every
        // three frames while 1 - f / 7 shrinks it.
        a.Frames.push_back(Posed(symbol, size, mono, swing));
    }
    return a;
}

TAnimation Pulsing(const QString& symbol, int size, const QColor& mono) {
    TAnimation a;
    a.Delay = 8;
    // The scale rises from 0.8 at f = 0 to 1.0 at f = 4 and falls back to about 0.88 at f = 7,
    // half a sine wave per loop.
    for (int f = 0; f < 8; ++f)
        a.Frames.push_back(Posed(symbol, size, mono, 0, 0.8 + 0.2 * std::sin(f * M_PI / 8)));
    return a;
}

TAnimation Bouncing(const QString& symbol, int size, const QColor& mono, bool sideways) {
    TAnimation a;
    a.Delay = 5;
    const int frames = 10;
    for (int f = 0; f < frames; ++f) {
        // A bounce is a parabola in time.
        const double t = double(f) / frames;
        // lift is 0 at f = 0, 1 at f = 5 and 0.36 at f = 9. Upright, the symbol rests 4 units low
        // and peaks 5 units high; sideways, it moves from -3 to 4 units. The smaller scale leaves
        // room for the travel.
        const double lift = 4 * t * (1 - t);
        const QPointF shift = sideways ? QPointF(-3 + 7 * lift, 0) : QPointF(0, 4 - 9 * lift);
        a.Frames.push_back(Posed(symbol, size, mono, 0, sideways ? 0.9 : 0.72, shift));
    }
    return a;
}

TAnimation Blinking(const QString& symbol, int size, const QColor& mono, int delay) {
    TAnimation a;
    a.Delay = delay;
    a.Frames.push_back(Posed(symbol, size, mono, 0));
    QImage dim = Posed(symbol, size, mono, 0, 0.78);
    {
        // The second frame fades the symbol to a third.
        QPainter p(&dim);
        // DestinationIn multiplies each pixel's alpha by 85 / 255 and keeps its colour.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(dim.rect(), QColor(0, 0, 0, 85));
    }
    a.Frames.push_back(dim);
    return a;
}

TAnimation Twinkling(int size, const QColor& mono) {
    TAnimation a;
    a.Delay = 9;
    for (int f = 0; f < 8; ++f) {
        // Each frame turns the star 9 more degrees, and its scale goes from 1.0 at f = 0 down to
        // 0.72 at f = 4 and back.
        const double s = 0.72 + 0.28 * std::abs(std::cos(f * M_PI / 8));
        a.Frames.push_back(Posed(QStringLiteral("star"), size, mono, f * 9, s));
    }
    return a;
}

TAnimation LoadingDots(int size, const QColor& mono) {
    TAnimation a;
    a.Delay = 22;
    const QColor ink = Or(mono, QColor(0xE0, 0x7B, 0x24));
    for (int f = 0; f < 3; ++f) {
        QImage frame = Canvas(size, size);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        p.setPen(Qt::NoPen);
        // Dots sit at x = 5, 12 and 19 on the grid. The frame's own dot is opaque with radius 3.2;
        // the others are faint at 2.4.
        for (int i = 0; i < 3; ++i) {
            QColor c = ink;
            c.setAlphaF(i == f ? 1.0f : 0.35f);
            p.setBrush(c);
            const double r = i == f ? 3.2 : 2.4;
            p.drawEllipse(QPointF(5 + i * 7, 12), r, r);
        }
        a.Frames.push_back(frame);
    }
    return a;
}

struct TMaker {
    const char* Name;
    std::function<TAnimation(int, const QColor&)> Make;
};

const std::vector<TMaker>& Makers() {
    // Built once, on first use; its order is the order AnimationNames reports.
    static const std::vector<TMaker> makers = {
        {"spinner", Spinner},
        {"refresh-spin",
         [](int s, const QColor& m) { return Turning(QStringLiteral("refresh"), s, m, 360, 12); }},
        {"gear-spin", [](int s, const QColor& m) { return Turning(QStringLiteral("gear"), s, m, 45, 6); }},
        {"star-twinkle", Twinkling},
        {"new-blink", [](int s, const QColor& m) { return Blinking(QStringLiteral("new"), s, m, 45); }},
        {"mail-blink", [](int s, const QColor& m) { return Blinking(QStringLiteral("mail"), s, m, 50); }},
        {"ball-bounce",
         [](int s, const QColor& m) { return Bouncing(QStringLiteral("bullet-round"), s, m, false); }},
        {"arrow-bounce",
         [](int s, const QColor& m) { return Bouncing(QStringLiteral("arrow-right"), s, m, true); }},
        {"heart-pulse", [](int s, const QColor& m) { return Pulsing(QStringLiteral("heart"), s, m); }},
        {"bell-ring", [](int s, const QColor& m) { return Swinging(QStringLiteral("bell"), s, m); }},
        {"loading-dots", LoadingDots},
    };
    return makers;
}

} // namespace

QStringList AnimationNames() {
    QStringList names;
    for (const TMaker& maker : Makers())
        names << QLatin1String(maker.Name);
    return names;
}

TAnimation DrawAnimation(const QString& name, int size, const QColor& mono) {
    for (const TMaker& maker : Makers())
        if (name == QLatin1String(maker.Name)) return maker.Make(size, mono);
    // An unknown name gives an animation with no frames, for which AnimatedGif returns empty
    // bytes.
    return {};
}

QByteArray AnimatedGif(const TAnimation& animation, TColor under, TColor key, Bitmap* firstFrame) {
    std::vector<TGifAnimationFrame> frames;
    for (const QImage& image : animation.Frames)
        frames.push_back({FlattenKeyed(image, under, key), animation.Delay});
    if (frames.empty()) return {};
    TGifAnimationOptions options;
    options.TransparentColor = key;
    options.Optimize = ooCrop | ooMerge;
    TGifDocument gif;
    QByteArray bytes;
    if (!MakeAnimatedGif(frames, options, gif) || !WriteGif(gif, bytes)) return {};
    // firstFrame is written only after both building and writing succeed.
    if (firstFrame) *firstFrame = frames.front().Picture;
    return bytes;
}

} // namespace orvel::starter
