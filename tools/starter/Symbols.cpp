/*
 * Paints clip-art symbols from vector shapes laid out on a 24 by 24 grid. Library builds a table
 * from names to makers, each returning a list of parts that carry a path, a role and a colour;
 * Symbols builds that table once and keeps it. PaintSymbol looks a name up, scales the grid onto
 * the given box, and either paints each part in colour with a gradient and a thin inside outline,
 * or, given a valid mono colour, merges the bodies and cuts the details into one glyph filled with
 * that colour. SymbolImage runs the same painting on a transparent square canvas.
 */
#include "Symbols.h"

#include "Paint.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace orvel::starter {

namespace {

// How a part of a symbol is painted.
enum class TRole {
    Body,   // filled in its colour with a dark outline; the glyph colour when mono
    Detail, // filled in its colour without outline; cut out of the glyph when mono
    Tint,   // colour only (glass, a face); left out when mono
};

// One layer of a symbol. Parts are handled in list order, so in colour later parts cover earlier
// ones, and in mono a later body adds back area that an earlier detail cut away.
struct TPart {
    QPainterPath Path;
    TRole Role;
    QColor Color;
};

using TSymbol = std::vector<TPart>;

// --- path helpers, all on the 24 x 24 grid ---

QPainterPath Circle(double cx, double cy, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

// A radius of zero or less gives square corners; otherwise the same radius, in grid units, rounds
// every corner.
QPainterPath Box(double x, double y, double w, double h, double r = 0) {
    QPainterPath p;
    if (r > 0)
        p.addRoundedRect(QRectF(x, y, w, h), r, r);
    else
        p.addRect(QRectF(x, y, w, h));
    return p;
}

// closeSubpath joins the last point back to the first, so fills and the later unite, subtract and
// intersect calls all see a closed shape.
QPainterPath Poly(std::initializer_list<QPointF> points) {
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return p;
}

// A stroke turned into a filled outline, so that lines cut and outline like shapes.
QPainterPath Stroke(const QPainterPath& path, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
    // The stroke's outline is simplified so its overlapping pieces merge into one shape, which
    // then unites with and cuts other parts like any filled area.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).simplified();
}

// The first point starts the path and every later point extends it, so the points form one open
// polyline, and the stroker turns it into a band.
QPainterPath Line(std::initializer_list<QPointF> points, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPath p;
    bool first = true;
    for (const QPointF& pt : points) {
        first ? p.moveTo(pt) : p.lineTo(pt);
        first = false;
    }
    return Stroke(p, width, cap);
}

// Angles are in degrees counted anticlockwise from the 3 o'clock direction, as Qt measures arcs;
// arcMoveTo puts the pen on the circle first, so no line runs in from the origin, and flat caps
// end the band exactly at the sweep's ends.
QPainterPath Arc(double cx, double cy, double r, double start, double sweep, double width) {
    QPainterPath p;
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    p.arcMoveTo(box, start);
    p.arcTo(box, start, sweep);
    return Stroke(p, width, Qt::FlatCap);
}

// Walks round 2 * points vertices half a point apart, switching between the outer and inner
// radius; with points 5 the vertices are 36 degrees apart, and the default turn of -90 puts the
// first outer tip straight up, because y grows downwards.
QPainterPath Star(double cx, double cy, double outer, double inner, int points, double turn = -90) {
    QPainterPath p;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = (turn + i * 180.0 / points) * M_PI / 180;
        const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
        i ? p.lineTo(pt) : p.moveTo(pt);
    }
    p.closeSubpath();
    return p;
}

// Turns about (cx, cy), by default the grid centre, so the shape stays in place; with y pointing
// down, positive degrees turn clockwise on screen.
QPainterPath Rotated(const QPainterPath& path, double degrees, double cx = 12, double cy = 12) {
    QTransform t;
    t.translate(cx, cy);
    t.rotate(degrees);
    t.translate(-cx, -cy);
    return t.map(path);
}

// Text as a shape, centred on (cx, cy).
QPainterPath Glyphs(const QString& text, double cx, double cy, double pixelSize) {
    // The text is laid out large at 100 pixels and then scaled so that its bounding box is exactly
    // pixelSize high and centred on (cx, cy); a box 70 high with pixelSize 13 gives s of about
    // 0.186.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath p;
    p.addText(0, 0, font, text);
    const QRectF b = p.boundingRect();
    QTransform t;
    const double s = pixelSize / b.height();
    // Translating before scaling maps each point to offset plus s times the point, so the box
    // centre lands on cx - c*s + c*s = cx, and the same for y.
    t.translate(cx - b.center().x() * s, cy - b.center().y() * s);
    t.scale(s, s);
    return t.map(p);
}

const QColor kBlue(0x2D, 0x7F, 0xD3), kGreen(0x2E, 0x9E, 0x5B), kRed(0xD9, 0x4A, 0x38),
    kOrange(0xE0, 0x7B, 0x24), kYellow(0xF2, 0xB0, 0x1E), kPurple(0x7B, 0x4F, 0xC9), kSlate(0x4B, 0x55, 0x63),
    kGrey(0x6B, 0x7A, 0x8C), kIndigo(0x5B, 0x6E, 0xE1), kSky(0x5A, 0xA9, 0xE6), kWhite(0xFF, 0xFF, 0xFF),
    kPaper(0xFA, 0xFB, 0xFD), kScreen(0x9F, 0xD0, 0xFF), kInk(0x3A, 0x3A, 0x3A), kSteel(0x8A, 0x96, 0xA6);

// Short makers for the three roles; D defaults to white, so in colour a cut-out detail shows as a
// white mark on its body.
TPart B(const QPainterPath& p, const QColor& c) {
    return {p, TRole::Body, c};
}
TPart D(const QPainterPath& p, const QColor& c = kWhite) {
    return {p, TRole::Detail, c};
}
TPart T(const QPainterPath& p, const QColor& c) {
    return {p, TRole::Tint, c};
}

// Points right; the other directions are made by rotating this one shape.
QPainterPath BlockArrow() {
    return Poly({{3, 9.5}, {12.5, 9.5}, {12.5, 4.5}, {21, 12}, {12.5, 19.5}, {12.5, 14.5}, {3, 14.5}});
}
QPainterPath Chevron() {
    return Line({{9, 4.5}, {16.5, 12}, {9, 19.5}}, 3.4);
}

// A head circle over a rounded box whose lower part is cut off at top + 19 * scale, so the
// shoulders end in a straight edge; scale shrinks every offset from (cx, top).
QPainterPath Person(double cx, double top, double scale) {
    QPainterPath head = Circle(cx, top + 4.6 * scale, 4.4 * scale);
    QPainterPath shoulders = Box(cx - 8 * scale, top + 10.5 * scale, 16 * scale, 12 * scale, 7.5 * scale)
                                 .intersected(Box(0, 0, 24, top + 19 * scale));
    return head.united(shoulders);
}

// A ring centred at (10, 10) with a handle from its lower right, united into one body.
QPainterPath Magnifier() {
    return Arc(10, 10, 6.2, 0, 360, 2.6).united(Line({{14.6, 14.6}, {20.5, 20.5}}, 3.6));
}

// Eight teeth, each the same rectangle above the centre turned in 45 degree steps about (12, 12);
// each tooth runs from 1.8 to 6.8 and so overlaps the body, whose top edge is at 5.
QPainterPath Gear() {
    QPainterPath gear = Circle(12, 12, 7);
    for (int i = 0; i < 8; ++i)
        gear = gear.united(Rotated(Box(10.2, 1.8, 3.6, 5, 0.8), i * 45));
    return gear;
}

// Each entry stores a maker rather than a finished symbol, so a symbol's paths are built each time
// it is painted; a name added twice keeps only the later maker.
std::map<QString, std::function<TSymbol()>> Library() {
    std::map<QString, std::function<TSymbol()>> lib;
    auto add = [&](const char* name, std::function<TSymbol()> make) {
        lib[QLatin1String(name)] = std::move(make);
    };

    add("home", [] {
        return TSymbol{B(Box(5, 11, 14, 10.5), QColor(0xF4, 0xE3, 0xC0)),
                       B(Poly({{12, 2.5}, {23, 12.5}, {1, 12.5}}), kRed), D(Box(10, 14.5, 4, 7), kBlue)};
    });
    add("mail", [] {
        return TSymbol{B(Box(2, 5, 20, 14, 1.5), kBlue), D(Line({{3.5, 6.8}, {12, 13.2}, {20.5, 6.8}}, 1.8))};
    });
    add("phone", [] {
        QPainterPath handset =
            Box(3, 5, 18, 4, 2).united(Box(3, 5, 4.5, 6.5, 1.5)).united(Box(16.5, 5, 4.5, 6.5, 1.5));
        return TSymbol{B(handset, kGreen), B(Poly({{5, 21}, {7, 12.5}, {17, 12.5}, {19, 21}}), kGreen),
                       D(Arc(12, 16.6, 2.3, 0, 360, 1.4))};
    });
    add("search", [] {
        return TSymbol{T(Circle(10, 10, 5.2), QColor(0xCD, 0xE6, 0xFA)), B(Magnifier(), kSlate)};
    });
    add("zoom-in", [] {
        return TSymbol{T(Circle(10, 10, 5.2), QColor(0xCD, 0xE6, 0xFA)), B(Magnifier(), kSlate),
                       B(Line({{7, 10}, {13, 10}}, 2).united(Line({{10, 7}, {10, 13}}, 2)), kGreen)};
    });
    add("zoom-out", [] {
        return TSymbol{T(Circle(10, 10, 5.2), QColor(0xCD, 0xE6, 0xFA)), B(Magnifier(), kSlate),
                       B(Line({{7, 10}, {13, 10}}, 2), kRed)};
    });
    add("cart", [] {
        QPainterPath cart = Line({{1.5, 4}, {4.6, 4}, {7.6, 16}, {19, 16}}, 2)
                                .united(Poly({{5.4, 6.8}, {21.5, 6.8}, {19.6, 14}, {7.2, 14}}));
        return TSymbol{B(cart, kOrange), B(Circle(9, 20, 2).united(Circle(18, 20, 2)), kSlate)};
    });
    add("user", [] { return TSymbol{B(Person(12, 1.5, 1.0), kIndigo)}; });
    add("users", [] {
        return TSymbol{B(Person(8, 2, 0.82), QColor(0x9A, 0xA6, 0xF0)), B(Person(15, 4, 0.88), kIndigo)};
    });
    add("info", [] {
        return TSymbol{B(Circle(12, 12, 10), kBlue),
                       D(Circle(12, 7, 1.7).united(Box(10.5, 10, 3, 8.5, 0.8)))};
    });
    add("help", [] {
        return TSymbol{B(Circle(12, 12, 10), kBlue), D(Glyphs(QStringLiteral("?"), 12, 12.2, 13))};
    });
    add("download", [] {
        return TSymbol{B(Box(10, 2.5, 4, 9).united(Poly({{5, 10.5}, {19, 10.5}, {12, 17.5}})), kGreen),
                       B(Line({{3, 16}, {3, 21}, {21, 21}, {21, 16}}, 2.4), kSlate)};
    });
    add("upload", [] {
        return TSymbol{B(Box(10, 8, 4, 9.5).united(Poly({{5, 9.5}, {19, 9.5}, {12, 2.5}})), kSky),
                       B(Line({{3, 16}, {3, 21}, {21, 21}, {21, 16}}, 2.4), kSlate)};
    });
    add("print", [] {
        return TSymbol{B(Box(6, 2.5, 12, 6), kPaper), B(Box(2, 8, 20, 10, 2), kGrey), D(Box(6, 14, 12, 8)),
                       B(Box(7, 15, 10, 6.5), kPaper), D(Circle(18.5, 11, 1.1), kGreen)};
    });
    // The four directions come from one right-pointing shape turned by 0, 90, 180 and 270 degrees;
    // with y pointing down, 90 turns right into down.
    const std::pair<const char*, double> turns[] = {{"right", 0}, {"down", 90}, {"left", 180}, {"up", 270}};
    for (const auto& [direction, degrees] : turns) {
        // The angle is copied into a plain local and captured by value, so each maker keeps its
        // own angle after the loop ends.
        const double turn = degrees;
        lib[QStringLiteral("arrow-") + QLatin1String(direction)] = [turn] {
            return TSymbol{B(Rotated(BlockArrow(), turn), kBlue)};
        };
        lib[QStringLiteral("chevron-") + QLatin1String(direction)] = [turn] {
            return TSymbol{B(Rotated(Chevron(), turn), kBlue)};
        };
    }
    add("bullet-round", [] {
        return TSymbol{B(Circle(12, 12, 6.5), kRed), D(Ellipse(10.2, 9.6, 2.6, 1.8), Lighten(kRed, 0.6))};
    });
    add("bullet-square", [] { return TSymbol{B(Box(6, 6, 12, 12, 1.8), kGreen)}; });
    add("bullet-diamond", [] {
        return TSymbol{B(Poly({{12, 4.5}, {19.5, 12}, {12, 19.5}, {4.5, 12}}), kPurple)};
    });
    add("bullet-triangle", [] { return TSymbol{B(Poly({{7.5, 4.5}, {19, 12}, {7.5, 19.5}}), kOrange)}; });
    add("star", [] { return TSymbol{B(Star(12, 12.8, 10.5, 4.4, 5), kYellow)}; });
    add("check", [] { return TSymbol{B(Line({{4, 12.5}, {9.5, 18}, {20, 6}}, 3.8), kGreen)}; });
    add("close", [] {
        return TSymbol{
            B(Line({{5.5, 5.5}, {18.5, 18.5}}, 3.8).united(Line({{18.5, 5.5}, {5.5, 18.5}}, 3.8)), kRed)};
    });
    add("plus",
        [] { return TSymbol{B(Box(10.2, 3.5, 3.6, 17, 0.8).united(Box(3.5, 10.2, 17, 3.6, 0.8)), kGreen)}; });
    add("minus", [] { return TSymbol{B(Box(3.5, 10.2, 17, 3.6, 0.8), kRed)}; });
    // Two rows of three separate cells collected in one path, painted as one grey body over the
    // paper detail.
    add("calendar", [] {
        QPainterPath cells;
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                cells.addRect(QRectF(6 + col * 4.5, 11.5 + row * 4, 3, 2.6));
        return TSymbol{B(Box(3, 4.5, 18, 17, 2), kRed), D(Box(5, 10, 14, 9.5), kPaper),
                       B(cells.simplified(), kGrey),
                       B(Box(7, 2.5, 2.2, 4.5, 1).united(Box(14.8, 2.5, 2.2, 4.5, 1)), kSlate)};
    });
    // The face is a tint, so in mono only the ring and the hands remain.
    add("clock", [] {
        return TSymbol{T(Circle(12, 12, 8), kPaper), B(Arc(12, 12, 9, 0, 360, 2.4), kBlue),
                       B(Line({{12, 6.5}, {12, 12}, {16, 14.5}}, 2), kInk)};
    });
    add("document", [] {
        return TSymbol{
            B(Poly({{5, 2}, {14, 2}, {19, 7}, {19, 22}, {5, 22}}), kPaper),
            D(Box(8, 10.5, 8, 1.6).united(Box(8, 14, 8, 1.6)).united(Box(8, 17.5, 5, 1.6)), kSteel),
            B(Poly({{14, 2}, {19, 7}, {14, 7}}), QColor(0xD6, 0xDE, 0xE8))};
    });
    add("folder", [] {
        return TSymbol{
            B(Poly({{2, 5}, {9, 5}, {11, 7.5}, {22, 7.5}, {22, 20}, {2, 20}}), QColor(0xE8, 0xA8, 0x23)),
            B(Poly({{2, 10}, {22, 10}, {22, 20}, {2, 20}}), QColor(0xF6, 0xC4, 0x53))};
    });
    // open lifts the left leg and the arch by 2.2 and stops the right leg at 6.5 instead of 11,
    // leaving a gap above the body, whose top is at 10.5; closed, the arch's ends sit at y 7.8,
    // where the legs meet it.
    auto lock = [](bool open) {
        QPainterPath shackle;
        shackle.moveTo(8.2, 11);
        shackle.lineTo(8.2, open ? 5.6 : 7.8);
        const QRectF arc(8.2, open ? 1.4 : 3.6, 7.6, 8.4);
        // Starting at 180 degrees and sweeping -180 runs through 90, the top of the box, so the
        // shackle arches over the body from left to right.
        shackle.arcTo(arc, 180, -180);
        shackle.lineTo(15.8, open ? 6.5 : 11);
        return TSymbol{B(Stroke(shackle, 2.4, Qt::FlatCap), kSteel), B(Box(5, 10.5, 14, 11, 2), kYellow),
                       D(Circle(12, 15, 1.7).united(Box(11.3, 15.5, 1.4, 3.6)), kInk)};
    };
    add("lock", [lock] { return lock(false); });
    add("unlock", [lock] { return lock(true); });
    // A round bow, a shaft and two teeth, with a detail hole in the bow.
    add("key", [] {
        QPainterPath key = Circle(7, 12, 5)
                               .united(Box(10, 10.6, 12, 2.8))
                               .united(Box(17, 12.5, 2.5, 4))
                               .united(Box(20, 12.5, 2, 3));
        return TSymbol{B(key, kYellow), D(Circle(6, 12, 1.8))};
    });
    add("gear", [] { return TSymbol{B(Gear(), kGrey), D(Circle(12, 12, 3))}; });
    // Four curves mirrored about x 12, starting and ending at the bottom tip (12, 21).
    add("heart", [] {
        QPainterPath p;
        p.moveTo(12, 21);
        p.cubicTo(4, 15, 1.5, 10.5, 3.8, 6.6);
        p.cubicTo(6.2, 2.8, 10.5, 3.6, 12, 7.6);
        p.cubicTo(13.5, 3.6, 17.8, 2.8, 20.2, 6.6);
        p.cubicTo(22.5, 10.5, 20, 15, 12, 21);
        return TSymbol{B(p, QColor(0xE0, 0x34, 0x4B)),
                       D(Ellipse(7.5, 8, 1.8, 1.3), QColor(0xF5, 0x9A, 0xA6))};
    });
    add("bookmark", [] {
        return TSymbol{B(Poly({{6, 2.5}, {18, 2.5}, {18, 21.5}, {12, 16.5}, {6, 21.5}}), kRed)};
    });
    add("flag", [] {
        QPainterPath flag;
        flag.moveTo(6, 3.5);
        flag.cubicTo(10, 1.5, 13, 6, 20, 3.5);
        flag.lineTo(20, 13);
        flag.cubicTo(13, 15.5, 10, 11, 6, 13);
        flag.closeSubpath();
        return TSymbol{B(Box(3.5, 2.5, 2.2, 19.5, 1), kSlate), B(flag, kRed)};
    });
    add("bell", [] {
        QPainterPath bell;
        bell.moveTo(5, 17.5);
        bell.cubicTo(6.5, 15, 6, 12, 6.5, 10);
        bell.cubicTo(7, 6, 9.5, 4.5, 12, 4.5);
        bell.cubicTo(14.5, 4.5, 17, 6, 17.5, 10);
        bell.cubicTo(18, 12, 17.5, 15, 19, 17.5);
        bell.closeSubpath();
        bell = bell.united(Box(4, 16.5, 16, 2.6, 1.2)).united(Circle(12, 3.8, 1.6));
        return TSymbol{B(Circle(12, 20.3, 2.2), QColor(0xB0, 0x7A, 0x10)), B(bell, kYellow)};
    });
    add("camera", [] {
        QPainterPath body =
            Box(2, 7, 20, 14, 2.5).united(Poly({{7.5, 7.5}, {9.5, 4}, {14.5, 4}, {16.5, 7.5}}));
        return TSymbol{B(body, kSlate), D(Circle(12, 14, 5.2), QColor(0xE5, 0xE7, 0xEB)),
                       B(Circle(12, 14, 3.2), kBlue)};
    });
    add("picture", [] {
        return TSymbol{B(Box(2, 4, 20, 16, 2), kBlue), D(Box(4, 6, 16, 12), QColor(0xCF, 0xE8, 0xFF)),
                       B(Poly({{4, 18}, {9.5, 10.5}, {13.5, 15}, {16, 12.5}, {20, 18}}), kGreen),
                       B(Circle(16, 8.8, 1.8), kYellow)};
    });
    add("music", [] {
        QPainterPath note = Rotated(Ellipse(7, 18, 3.2, 2.4), -20, 7, 18)
                                .united(Rotated(Ellipse(17, 16, 3.2, 2.4), -20, 17, 16))
                                .united(Box(8.6, 5.5, 1.9, 12.5))
                                .united(Box(18.6, 3.5, 1.9, 12.5))
                                .united(Poly({{8.6, 5.5}, {20.5, 2.5}, {20.5, 6.2}, {8.6, 9.2}}));
        return TSymbol{B(note, kPurple)};
    });
    add("play", [] {
        // Uniting the triangle with its own 2-wide round-joined stroke rounds its corners and
        // grows it by 1 on every side.
        const QPainterPath tri = Poly({{7, 4}, {20, 12}, {7, 20}});
        return TSymbol{B(tri.united(Stroke(tri, 2)), kGreen)};
    });
    add("pause",
        [] { return TSymbol{B(Box(5.5, 4.5, 4.8, 15, 1.2).united(Box(13.7, 4.5, 4.8, 15, 1.2)), kBlue)}; });
    add("stop", [] { return TSymbol{B(Box(5, 5, 14, 14, 2), kRed)}; });
    add("globe", [] {
        // The meridian ellipse and the three lines are clipped to radius 9, one less than the
        // body, so they stop short of its rim.
        QPainterPath lines = Stroke(Ellipse(12, 12, 4.2, 9.6), 1.3)
                                 .united(Line({{2.5, 8.5}, {21.5, 8.5}}, 1.3, Qt::FlatCap))
                                 .united(Line({{2.5, 15.5}, {21.5, 15.5}}, 1.3, Qt::FlatCap))
                                 .united(Line({{12, 2}, {12, 22}}, 1.3, Qt::FlatCap))
                                 .intersected(Circle(12, 12, 9));
        return TSymbol{B(Circle(12, 12, 10), kBlue), D(lines, QColor(0xBF, 0xE3, 0xFF))};
    });
    add("link", [] {
        // Two rounded rings that overlap by 4 units, turned -45 degrees about the centre so they
        // run diagonally up to the right.
        QPainterPath links = Stroke(Box(2.5, 9, 11.5, 6, 3), 2.4).united(Stroke(Box(10, 9, 11.5, 6, 3), 2.4));
        return TSymbol{B(Rotated(links, -45), kGrey)};
    });
    add("chat", [] {
        return TSymbol{
            B(Box(2, 3.5, 20, 13.5, 4).united(Poly({{6, 15}, {5.5, 21.5}, {12, 16}})), kBlue),
            D(Circle(7.5, 10.2, 1.5).united(Circle(12, 10.2, 1.5)).united(Circle(16.5, 10.2, 1.5)))};
    });
    add("pencil", [] {
        return TSymbol{B(Poly({{16.5, 3}, {21, 7.5}, {8.5, 20}, {4, 15.5}}), kYellow),
                       B(Poly({{4, 15.5}, {8.5, 20}, {2.5, 21.5}}), QColor(0xE8, 0xC9, 0xA0)),
                       B(Poly({{16.5, 3}, {21, 7.5}, {19.2, 9.3}, {14.7, 4.8}}), kRed)};
    });
    add("trash", [] {
        return TSymbol{B(Box(4, 5, 16, 2.6, 1).united(Box(9.5, 2.8, 5, 3, 1)), kGrey),
                       B(Poly({{5.5, 8.6}, {18.5, 8.6}, {17.3, 21.5}, {6.7, 21.5}}), kGrey),
                       D(Box(9, 11, 1.6, 8, 0.8).united(Box(13.4, 11, 1.6, 8, 0.8)))};
    });
    add("refresh", [] {
        QPainterPath arc = Arc(12, 12, 7.2, 70, 290, 2.8);
        // The arc starts at 70 degrees and sweeps 290 anticlockwise to 360, the 3 o'clock point; y
        // is subtracted because arc angles count upwards while y grows downwards, so the end is
        // (19.2, 12).
        const double a = (70 + 290) * M_PI / 180;
        const QPointF end(12 + 7.2 * std::cos(a), 12 - 7.2 * std::sin(a));
        // The turn runs anticlockwise, so at its end the head points up.
        QPainterPath head = Poly({end + QPointF(-4.2, 1.2), end + QPointF(4.2, 1.2), end + QPointF(0, -4.6)});
        return TSymbol{B(arc.united(Rotated(head, -15, end.x(), end.y())), kGreen)};
    });
    add("location", [] {
        return TSymbol{B(Circle(12, 9.5, 7.5).united(Poly({{5.8, 13.5}, {18.2, 13.5}, {12, 22.5}})), kRed),
                       D(Circle(12, 9.5, 2.8))};
    });
    add("tag", [] {
        return TSymbol{B(Poly({{2.5, 4.5}, {11, 4.5}, {21, 14.5}, {13, 22.5}, {2.5, 12}}), kOrange),
                       D(Circle(7, 9, 1.9))};
    });
    add("gift", [] {
        return TSymbol{
            B(Box(3.5, 10.5, 17, 11).united(Box(2.5, 7, 19, 3.5)), kRed), D(Box(2.5, 10.5, 19, 0.9)),
            B(Box(10.8, 7, 2.4, 14.5).united(Ellipse(9, 5, 3, 2)).united(Ellipse(15, 5, 3, 2)), kYellow)};
    });
    add("lightbulb", [] {
        QPainterPath bulb = Circle(12, 9, 7).united(Poly({{8, 13}, {16, 13}, {15, 17}, {9, 17}}));
        return TSymbol{B(bulb, kYellow), D(Ellipse(9.5, 7, 1.8, 2.5), QColor(0xFF, 0xF3, 0xC4)),
                       B(Box(9, 17.8, 6, 1.8, 0.6).united(Box(9.6, 20.1, 4.8, 1.9, 0.9)), kSteel)};
    });
    add("shield", [] {
        QPainterPath shield;
        shield.moveTo(12, 2);
        shield.lineTo(20, 5);
        shield.cubicTo(20, 13, 17, 18.5, 12, 22);
        shield.cubicTo(7, 18.5, 4, 13, 4, 5);
        shield.closeSubpath();
        return TSymbol{B(shield, kGreen), D(Line({{8.4, 12}, {11, 14.6}, {15.8, 9}}, 2.2))};
    });
    add("warning", [] {
        const QPainterPath tri = Poly({{12, 3}, {21.5, 20}, {2.5, 20}});
        return TSymbol{B(tri.united(Stroke(tri, 2.2)), kYellow),
                       D(Box(10.9, 8, 2.2, 7.2, 1).united(Circle(12, 17.4, 1.3)), kInk)};
    });
    add("rss", [] {
        QPainterPath waves =
            Circle(7, 17, 2).united(Arc(5.2, 18.8, 7, 0, 90, 2.4)).united(Arc(5.2, 18.8, 12, 0, 90, 2.4));
        // The outer wave has radius 12 and would cross the square's edge, so the waves are clipped
        // to the box inset by one unit.
        return TSymbol{B(Box(2, 2, 20, 20, 4), kOrange), D(waves.intersected(Box(3, 3, 18, 18)))};
    });
    add("monitor", [] {
        return TSymbol{
            B(Box(2, 3, 20, 14, 1.5), kSlate), D(Box(4, 5, 16, 10), kScreen),
            B(Poly({{10, 17}, {14, 17}, {15, 20}, {9, 20}}).united(Box(7, 19.8, 10, 1.9, 0.8)), kSlate)};
    });
    add("mobile", [] {
        return TSymbol{B(Box(6, 2, 12, 20, 2.5), kSlate), D(Box(7.8, 5, 8.4, 12.5), kScreen),
                       D(Circle(12, 19.6, 1))};
    });
    add("speaker", [] {
        return TSymbol{B(Poly({{3, 9}, {7, 9}, {12, 4.5}, {12, 19.5}, {7, 15}, {3, 15}}), kSlate),
                       B(Arc(12, 12, 4.2, -50, 100, 2).united(Arc(12, 12, 7.8, -50, 100, 2)), kBlue)};
    });
    add("menu", [] {
        return TSymbol{
            B(Box(4, 5, 16, 3, 1.2).united(Box(4, 10.5, 16, 3, 1.2)).united(Box(4, 16, 16, 3, 1.2)), kSlate)};
    });
    // i % 2 picks the column and i / 2 the row, so four 7.5-unit squares with a 2-unit gap fill
    // the grid.
    add("grid", [] {
        QPainterPath g;
        for (int i = 0; i < 4; ++i)
            g = g.united(Box(3.5 + (i % 2) * 9.5, 3.5 + (i / 2) * 9.5, 7.5, 7.5, 1.5));
        return TSymbol{B(g, kIndigo)};
    });
    add("save", [] {
        return TSymbol{B(Box(3, 3, 18, 18, 2), kBlue), D(Box(6.5, 13, 11, 8), kPaper),
                       D(Box(7, 3, 10, 6), QColor(0xCF, 0xD8, 0xE3)), B(Box(13, 4, 2.2, 3.8), kSlate)};
    });
    // An open path down one side, round the bottom, up the other and round the top, stroked 2 wide
    // and then turned 30 degrees.
    add("paperclip", [] {
        QPainterPath clip;
        clip.moveTo(15.5, 8);
        clip.lineTo(15.5, 17);
        clip.arcTo(QRectF(8.5, 13.5, 7, 7), 0, -180);
        clip.lineTo(8.5, 6.5);
        clip.arcTo(QRectF(8.5, 2, 5, 5), 180, -180);
        clip.lineTo(13.5, 16);
        return TSymbol{B(Rotated(Stroke(clip, 2), 30), kGrey)};
    });
    add("cloud", [] {
        QPainterPath cloud = Circle(8, 14, 4.6)
                                 .united(Circle(13, 10.5, 6))
                                 .united(Circle(17.5, 14.2, 4.2))
                                 .united(Box(4, 13, 17.5, 5.8, 2.9));
        return TSymbol{B(cloud, kSky)};
    });
    add("sun", [] {
        QPainterPath sun = Circle(12, 12, 4.8);
        for (int i = 0; i < 8; ++i)
            sun = sun.united(Rotated(Box(11, 1.5, 2, 4.5, 1), i * 45));
        return TSymbol{B(sun, kYellow)};
    });
    // A crescent: a second circle up and to the right is cut out of the disc.
    add("moon", [] { return TSymbol{B(Circle(12, 12, 9).subtracted(Circle(17, 8, 7.8)), kIndigo)}; });
    add("thumbs-up", [] {
        QPainterPath fist;
        fist.moveTo(8, 10.5);
        fist.lineTo(11.5, 3.5);
        fist.cubicTo(13.5, 3, 15.2, 4.5, 14.6, 6.8);
        fist.lineTo(13.8, 9.5);
        fist.lineTo(19, 9.5);
        fist.cubicTo(21, 9.5, 21.8, 11.5, 20.6, 12.8);
        fist.lineTo(18.8, 20);
        fist.cubicTo(18.4, 21, 17.5, 21.2, 16.5, 21.2);
        fist.lineTo(8, 21.2);
        fist.closeSubpath();
        return TSymbol{B(Box(2.5, 10, 4.5, 11.5, 1), kSlate), B(fist, kBlue)};
    });
    add("trophy", [] {
        QPainterPath cup;
        cup.moveTo(6, 3);
        cup.lineTo(18, 3);
        cup.lineTo(18, 8);
        cup.cubicTo(18, 12.5, 15, 14.5, 12, 14.5);
        cup.cubicTo(9, 14.5, 6, 12.5, 6, 8);
        cup.closeSubpath();
        // The two handles are half rings on the cup's sides, one sweeping from the top round the
        // left and the other round the right.
        cup = cup.united(Arc(6, 7.5, 3, 90, 180, 1.8)).united(Arc(18, 7.5, 3, -90, 180, 1.8));
        cup = cup.united(Box(11, 14, 2, 4)).united(Box(7.5, 18, 9, 3, 1));
        return TSymbol{B(cup, kYellow), D(Star(12, 8.2, 3, 1.3, 5), QColor(0xFF, 0xF0, 0xB0))};
    });
    add("eye", [] {
        QPainterPath eye;
        eye.moveTo(1.5, 12);
        eye.cubicTo(5, 5.2, 19, 5.2, 22.5, 12);
        eye.cubicTo(19, 18.8, 5, 18.8, 1.5, 12);
        return TSymbol{B(eye, kBlue), D(Circle(12, 12, 4.6)), B(Circle(12, 12, 2.4), kInk)};
    });
    add("power", [] {
        // Sweeping -300 from 60 ends at 120, leaving a 60 degree gap round the top, which the
        // upright bar fills.
        return TSymbol{B(Arc(12, 13, 7.5, 60, -300, 2.6).united(Box(10.8, 2.5, 2.4, 9.5, 1.2)), kRed)};
    });
    add("new", [] {
        // A 12-pointed star with a shallow inner radius and turn 0 makes a round seal; the text is
        // scaled to 5.6 units high.
        return TSymbol{B(Star(12, 12, 11.5, 9, 12, 0), kRed),
                       D(Glyphs(QStringLiteral("NEW"), 12, 12.2, 5.6))};
    });
    add("filter", [] {
        return TSymbol{B(Poly({{3, 4}, {21, 4}, {14, 12.5}, {14, 19.5}, {10, 21.5}, {10, 12.5}}), kSlate)};
    });
    add("share", [] {
        QPainterPath lines = Line({{6, 12}, {17.5, 5.5}}, 1.8).united(Line({{6, 12}, {17.5, 18.5}}, 1.8));
        return TSymbol{
            B(lines.united(Circle(6, 12, 3.4)).united(Circle(17.5, 5.5, 3.4)).united(Circle(17.5, 18.5, 3.4)),
              kGreen)};
    });
    return lib;
}

const std::map<QString, std::function<TSymbol()>>& Symbols() {
    // Built on first use and kept for the program's life; C++ runs the initialisation of a static
    // local only once, even when the first calls come at the same time.
    static const auto library = Library();
    return library;
}

// The outline a coloured part gets: its colour, much darker.
QColor OutlineOf(const QColor& color) {
    // QColor lightness runs 0 to 255; colours over 200 are darkened more, 0.55 against 0.42, so
    // pale fills such as kPaper still get a visible edge.
    const bool light = color.lightness() > 200;
    return Darken(color, light ? 0.55 : 0.42);
}

} // namespace

// The names come out in the map's order, sorted by QString comparison, for example arrow-down
// before arrow-left.
QStringList SymbolNames() {
    QStringList names;
    for (const auto& [name, make] : Symbols())
        names << name;
    return names;
}

bool HasSymbol(const QString& name) {
    return Symbols().count(name) > 0;
}

void PaintSymbol(QPainter& p, const QString& name, const QRectF& box, const QColor& mono) {
    // An unknown name returns before save, so it paints nothing and leaves the painter as it was.
    const auto found = Symbols().find(name);
    if (found == Symbols().end()) return;
    // The symbol's paths are built fresh on each call from its maker.
    const TSymbol symbol = found->second();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // One grid unit becomes box.width() / 24 pixels across and box.height() / 24 down, so a
    // 16-pixel box gives 0.667, and a box that is not square stretches the symbol.
    p.scale(box.width() / 24, box.height() / 24);
    // A default-constructed QColor is invalid, which picks the full-colour painting.
    if (mono.isValid()) {
        // One glyph: parts drawn later cover or cut what is below them.
        QPainterPath glyph;
        // Tint parts are skipped here; a detail cuts only the bodies listed before it, so in the
        // camera the lens body after the white detail fills the centre again and leaves a ring.
        for (const TPart& part : symbol) {
            if (part.Role == TRole::Body)
                glyph = glyph.united(part.Path);
            else if (part.Role == TRole::Detail)
                glyph = glyph.subtracted(part.Path);
        }
        p.fillPath(glyph, mono);
    } else {
        // The outline is one device pixel whatever the size, drawn inside the
        // part's edge so that it does not thicken the symbol.
        const double pixel = 24 / box.width();
        for (const TPart& part : symbol) {
            // Details and tints get a flat fill in their own colour with no outline.
            if (part.Role != TRole::Body) {
                p.fillPath(part.Path, part.Color);
                continue;
            }
            const QRectF bounds = part.Path.boundingRect();
            // The gradient runs vertically over the part's own bounds, from the colour lightened
            // by 0.28 at the top to the plain colour at the bottom.
            QLinearGradient fill(0, bounds.top(), 0, bounds.bottom());
            fill.setColorAt(0, Lighten(part.Color, 0.28));
            fill.setColorAt(1, part.Color);
            p.fillPath(part.Path, fill);
            p.save();
            // Clipping to the part cuts off the half of the pen that falls outside, so the outline
            // lies only inside the edge.
            p.setClipPath(part.Path);
            p.setPen(QPen(OutlineOf(part.Color), 2 * pixel));
            p.setBrush(Qt::NoBrush);
            p.drawPath(part.Path);
            p.restore();
        }
    }
    p.restore();
}

// For an unknown name the image stays fully transparent, since PaintSymbol draws nothing.
QImage SymbolImage(const QString& name, int size, const QColor& mono) {
    QImage image = Canvas(size, size);
    QPainter p(&image);
    PaintSymbol(p, name, QRectF(0, 0, size, size), mono);
    return image;
}

} // namespace orvel::starter
