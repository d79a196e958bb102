#include "Materials.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orvel::starter {

namespace {

constexpr int kTabStripe = 3; // rows of the bar the tabs stand on

bool IsTab(TShape shape) {
    return shape == TShape::Tab || shape == TShape::SlantTab;
}

double SlantOf(const QRectF& rect) {
    return std::round(rect.height() * 0.35);
}

// The outline's rectangle: tabs reach down to their bar, everything else keeps its room all round.
QRectF OuterRect(const TLook& look, int w, int h, int pad) {
    if (IsTab(look.Shape)) return QRectF(pad, pad, w - 2 * pad, h - pad - kTabStripe);
    return QRectF(pad, pad, w - 2 * pad, h - 2 * pad);
}

double BorderOf(const TLook& look) {
    return look.Border.isValid() ? look.BorderWidth : 0;
}

QRectF InnerRect(const TLook& look, const QRectF& outer) {
    const double b = BorderOf(look);
    // A tab's border runs round its top and sides only; the bar closes it below.
    return IsTab(look.Shape) ? outer.adjusted(b, b, -b, 0) : outer.adjusted(b, b, -b, -b);
}

// How many columns from the outline's left edge until its straight middle part.
double LeftExtent(const TLook& look, const QRectF& outer) {
    double extent = BorderOf(look);
    switch (look.Shape) {
    case TShape::Rect:
        break;
    case TShape::RoundRect:
    case TShape::Tab:
    case TShape::Arrow:
        extent = std::max(extent, look.Radius);
        break;
    case TShape::Pill:
        extent = outer.height() / 2;
        break;
    case TShape::Circle:
        extent = outer.width() / 2;
        break;
    case TShape::SlantTab:
        extent = SlantOf(outer) + look.Radius;
        break;
    }
    if (look.Stripe.isValid() && !IsTab(look.Shape)) extent += 5;
    return extent;
}

double RightExtent(const TLook& look, const QRectF& outer) {
    switch (look.Shape) {
    case TShape::Arrow:
        return outer.height() / 2 + 1;
    case TShape::SlantTab:
        return SlantOf(outer) + look.Radius;
    case TShape::Pill:
        return outer.height() / 2;
    case TShape::Circle:
        return outer.width() / 2;
    case TShape::Rect:
        return BorderOf(look);
    default:
        return std::max(look.Radius, BorderOf(look));
    }
}

// How far in from the outline its soft effects (glow, shadow, bevel, pressed
// shading) reach, and so how far the material still changes across.
int Softness(const TLook& look) {
    int soft = 0;
    if (look.Bevel) soft = std::max(soft, 3);
    if (look.Pressed) soft = std::max(soft, 6);
    if (look.Glow.isValid()) soft = std::max(soft, 6);
    if (look.Shadow > 0) soft = std::max(soft, 4);
    return soft;
}

QGradientStops BodyStops(const TLook& look) {
    const QColor& t = look.Top;
    const QColor b = look.Bottom.isValid() ? look.Bottom : look.Top;
    switch (look.Finish) {
    case TFinish::Flat:
    case TFinish::Outline:
        return {{0, t}, {1, t}};
    case TFinish::Gradient:
        return {{0, t}, {1, b}};
    case TFinish::Glass:
        return {{0, Lighten(t, 0.35)}, {0.47, t}, {0.53, b}, {1, Mix(b, t, 0.55)}};
    case TFinish::Gel:
        return {{0, t}, {0.55, b}, {0.85, b}, {1, Lighten(b, 0.45)}};
    case TFinish::Metal:
    case TFinish::Brushed:
        return {{0, Lighten(t, 0.55)}, {0.38, t}, {0.52, b}, {0.8, Mix(t, b, 0.35)}, {1, Lighten(b, 0.25)}};
    }
    return {{0, t}, {1, b}};
}

// A soft shadow inside the outline along its top: the button looks pushed in.
void InnerShadow(QPainter& p, const QPainterPath& inner, int w, int h) {
    QImage layer = Canvas(w, h);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        QPainterPath outside;
        outside.addRect(-10, -10, w + 20, h + 20);
        lp.fillPath(outside.subtracted(inner.translated(0, 2.5)), QColor(0, 0, 0, 120));
    }
    Blur(layer, 3);
    p.save();
    p.setClipPath(inner);
    p.drawImage(0, 0, layer);
    p.restore();
}

// Fine horizontal streaks, the same all along each row so the material can be cut anywhere.
void Streaks(QPainter& p, const QRectF& rect, double grain) {
    uint32_t seed = 0x2545F491u;
    for (int y = int(rect.top()); y < int(std::ceil(rect.bottom())); ++y) {
        seed = seed * 1664525u + 1013904223u;
        const int v = int(seed >> 24) % 9 - 4;
        const int alpha = int(std::abs(v) * 40 * grain);
        const QColor c = v >= 0 ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha * 3 / 4);
        p.fillRect(QRectF(rect.left(), y, rect.width(), 1), c);
    }
}

} // namespace

QPainterPath ShapePath(TShape shape, const QRectF& r, double radius) {
    QPainterPath path;
    const double rr = std::max(0.0, std::min({radius, r.width() / 2, r.height() / 2}));
    switch (shape) {
    case TShape::Rect:
        path.addRect(r);
        break;
    case TShape::RoundRect:
        path.addRoundedRect(r, rr, rr);
        break;
    case TShape::Pill:
        path.addRoundedRect(r, r.height() / 2, r.height() / 2);
        break;
    case TShape::Circle:
        path.addEllipse(r);
        break;
    case TShape::Tab:
    case TShape::SlantTab: {
        const double s = shape == TShape::SlantTab ? SlantOf(r) : 0;
        const double k = std::min(rr, r.height() / 2);
        path.moveTo(r.left(), r.bottom());
        // The sides lean in by s; the top corners are rounded along the lean.
        path.lineTo(r.left() + s * (1 - k / r.height()), r.top() + k);
        path.quadTo(r.left() + s, r.top(), r.left() + s + k, r.top());
        path.lineTo(r.right() - s - k, r.top());
        path.quadTo(r.right() - s, r.top(), r.right() - s * (1 - k / r.height()), r.top() + k);
        path.lineTo(r.right(), r.bottom());
        path.closeSubpath();
        break;
    }
    case TShape::Arrow: {
        const double t = r.height() / 2;
        path.moveTo(r.left() + rr, r.top());
        path.lineTo(r.right() - t, r.top());
        path.lineTo(r.right(), r.center().y());
        path.lineTo(r.right() - t, r.bottom());
        path.lineTo(r.left() + rr, r.bottom());
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * rr, 2 * rr, 2 * rr), 270, -90);
        path.lineTo(r.left(), r.top() + rr);
        path.arcTo(QRectF(r.left(), r.top(), 2 * rr, 2 * rr), 180, -90);
        path.closeSubpath();
        break;
    }
    }
    return path;
}

int LookPadding(const TLook& base, const TLook& over) {
    int pad = 0;
    for (const TLook* look : {&base, &over}) {
        if (look->Glow.isValid()) pad = std::max(pad, 4);
        if (look->Shadow > 0) pad = std::max(pad, 3);
    }
    return pad;
}

Bitmap DrawMaterial(const TLook& look, int w, int h, int pad, TColor background) {
    QImage image = Canvas(w, h);
    const QRectF outer = OuterRect(look, w, h, pad);
    const QRectF inner = InnerRect(look, outer);
    const double border = BorderOf(look);
    const QPainterPath outerPath = ShapePath(look.Shape, outer, look.Radius);
    const QPainterPath innerPath = ShapePath(look.Shape, inner, look.Radius - border * 0.7);

    if (look.Glow.isValid() || look.Shadow > 0) {
        QImage halo = Canvas(w, h);
        {
            QPainter hp(&halo);
            hp.setRenderHint(QPainter::Antialiasing);
            if (look.Shadow > 0)
                hp.fillPath(outerPath.translated(0, 1.5), QColor(0, 0, 0, int(150 * look.Shadow)));
            if (look.Glow.isValid()) {
                hp.setPen(QPen(look.Glow, 3));
                hp.setBrush(look.Glow);
                hp.drawPath(outerPath);
            }
        }
        Blur(halo, look.Glow.isValid() ? 4 : 3);
        // The faint tail of the blur would come out nearly, but not exactly,
        // the background colour: a pale fringe wherever the button is shown
        // transparent over another colour. It is cut off.
        CutFaintPixels(halo, 24);
        QPainter p(&image);
        p.drawImage(0, 0, halo);
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (border > 0) {
        if (look.Finish == TFinish::Outline) {
            p.fillPath(outerPath.subtracted(innerPath), look.Border);
        } else {
            // A border a little darker below reads as light from above.
            QLinearGradient edge(0, outer.top(), 0, outer.bottom());
            edge.setColorAt(0, look.Border);
            edge.setColorAt(1, Darken(look.Border, 0.15));
            p.fillPath(outerPath, edge);
        }
    }
    if (look.Finish != TFinish::Outline) {
        QLinearGradient body(0, inner.top(), 0, inner.bottom());
        body.setStops(BodyStops(look));
        p.fillPath(innerPath, body);
    } else if (look.Top.isValid() && look.Top.alpha() > 0) {
        p.fillPath(innerPath, look.Top);
    }

    p.save();
    p.setClipPath(innerPath);
    if (look.Finish == TFinish::Brushed) Streaks(p, inner, look.Grain);
    if (look.Stripe.isValid() && !IsTab(look.Shape))
        p.fillRect(QRectF(inner.left(), inner.top(), 4, inner.height()), look.Stripe);
    if (look.Bevel) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 170), 2));
        p.drawPath(innerPath.translated(1, 1));
        p.setPen(QPen(QColor(0, 0, 0, 90), 2));
        p.drawPath(innerPath.translated(-1, -1));
    }
    if (look.Gloss) {
        QRectF shine = inner.adjusted(1.5, 1, -1.5, 0);
        if (look.Shape == TShape::Circle)
            shine = inner.adjusted(inner.width() * 0.16, 1.5, -inner.width() * 0.16, 0);
        shine.setHeight(inner.height() * (look.Shape == TShape::Circle ? 0.46 : 0.5));
        QLinearGradient shineFill(0, shine.top(), 0, shine.bottom());
        shineFill.setColorAt(0, QColor(255, 255, 255, 190));
        shineFill.setColorAt(1, QColor(255, 255, 255, 40));
        const TShape shineShape = look.Shape == TShape::Circle ? TShape::Circle : look.Shape;
        p.fillPath(ShapePath(shineShape, shine, std::max(1.0, look.Radius - border - 1.5)), shineFill);
    }
    p.restore();
    if (look.Pressed) InnerShadow(p, innerPath, w, h);
    if (IsTab(look.Shape) && look.Stripe.isValid())
        p.fillRect(QRectF(0, h - kTabStripe, w, kTabStripe), look.Stripe);
    p.end();
    // An outline that only grazes a pixel (the corner pixel of a small radius
    // drawn right to the edge) would leave it a shade off the background, and
    // a corner with no pixel of exactly that colour gives the export nothing to
    // make see-through: it stays a light speck on a dark page. Such slivers
    // become background, so the anti-aliased rim always meets the see-through
    // colour.
    CutFaintPixels(image, 24);
    return Flatten(image, background);
}

int CutColumn(const TLook& look, int w, int h, int pad) {
    if (look.Shape == TShape::Circle) return w / 2;
    const QRectF outer = OuterRect(look, w, h, pad);
    return int(std::ceil(outer.left() + LeftExtent(look, outer))) + Softness(look) + 2;
}

int CutRow(const TLook& look, int w, int h, int pad) {
    return h / 2;
}

int MinimumMaterialWidth(const TLook& look, int h, int pad) {
    const QRectF outer = OuterRect(look, 1000, h, pad);
    // Both ends get the room of the longer one, so the middle column is always straight.
    const double end = std::max(LeftExtent(look, outer), RightExtent(look, outer));
    return int(std::ceil(2 * (pad + end))) + 2 * Softness(look) + 8;
}

} // namespace orvel::starter
