/*
 * Produces the toolbar pictures, the list tag icons, the product logo and the question picture.
 * ToolbarPicture first tries the desktop theme's icon for each kind and otherwise draws it at
 * 48×48 with QPainter from the Badge, Sheet and Globe helpers. Its mouse-over variant adds a
 * yellow halo and lightens the picture. Toolbar pictures, the logo and the question picture are
 * kept in function-local statics, so each is drawn once per run; TagIcon draws anew on each call.
 */
#include "Artwork.h"

#include "base/AppIcon.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace orvel::ui {

namespace {

// Icon theme names for each toolbar picture; for a value outside the switch, the empty name is
// looked up.
const char* ThemeName(TToolbarPicture picture) {
    switch (picture) {
    case tpNewButton: return "list-add";
    case tpPreview: return "document-print-preview";
    case tpOpenMenu: return "document-open";
    case tpNewTemplate: return "document-new";
    case tpEditTemplate: return "document-edit";
    case tpNewPackage: return "folder-new";
    case tpPackageInfo: return "document-properties";
    case tpCheckWeb: return "internet-web-browser";
    }
    return "";
}

// A filled circle of radius 9 with a white rim. "+" is drawn as two round-capped strokes, and any
// other sign as bold text centred in an 18×18 box.
void Badge(QPainter& p, const QPointF& centre, const QColor& color, const QString& sign) {
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(color);
    p.drawEllipse(centre, 9, 9);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    if (sign == QLatin1String("+")) {
        p.drawLine(centre + QPointF(-4.5, 0), centre + QPointF(4.5, 0));
        p.drawLine(centre + QPointF(0, -4.5), centre + QPointF(0, 4.5));
    } else {
        QFont f(QStringLiteral("DejaVu Sans"), 9, QFont::Bold);
        p.setFont(f);
        p.drawText(QRectF(centre.x() - 9, centre.y() - 9, 18, 18), Qt::AlignCenter, sign);
    }
}

void Sheet(QPainter& p, const QRectF& r) {
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - 9, r.top());
    page.lineTo(r.right(), r.top() + 9);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(QColor(0x55, 0x66, 0x77), 1.5));
    p.setBrush(QColor(0xFB, 0xFD, 0xFF));
    p.drawPath(page);
    p.setPen(QPen(QColor(0x9F, 0xB4, 0xC8), 2));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(r.left() + 6, r.top() + 14 + i * 6), QPointF(r.right() - 7, r.top() + 14 + i * 6));
}

// The lighter centre of the sea gradient sits up and left of the middle. A narrow ellipse and two
// axis lines draw the meridian and the equator.
void Globe(QPainter& p, const QPointF& c, double r) {
    QRadialGradient sea(c - QPointF(r / 3, r / 3), r * 1.4);
    sea.setColorAt(0, QColor(0x9F, 0xE0, 0xFF));
    sea.setColorAt(1, QColor(0x10, 0x6C, 0xC8));
    p.setPen(QPen(QColor(0x0A, 0x40, 0x80), 1.5));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
    p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
}

// Each case draws the fallback for one toolbar picture on a transparent 48×48 pixmap; the new and
// info pictures share a box and differ only in their badge.
QPixmap Drawn(TToolbarPicture picture) {
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case tpNewButton:
        // The application icon is drawn at 88 pixels and scaled into a 44-pixel square.
        p.drawImage(QRectF(0, 2, 44, 44), DrawAppIcon(88));
        Badge(p, {37, 11}, QColor(0x2E, 0xA0, 0x3C), QStringLiteral("+"));
        break;
    case tpPreview:
        Globe(p, {22, 24}, 17);
        p.setPen(QPen(QColor(0x40, 0x30, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(34, 36), QPointF(44, 46));
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawEllipse(QPointF(29, 31), 8, 8);
        break;
    case tpOpenMenu: {
        p.setPen(QPen(QColor(0x8A, 0x62, 0x10), 1.5));
        p.setBrush(QColor(0xF5, 0xC8, 0x4C));
        p.drawRoundedRect(QRectF(3, 12, 42, 30), 3, 3);
        for (int i = 0; i < 3; ++i) {
            QLinearGradient g(0, 17 + i * 8, 0, 23 + i * 8);
            g.setColorAt(0, QColor(0x8D, 0xB7, 0xE0));
            g.setColorAt(1, QColor(0x10, 0x4E, 0x9C));
            p.setPen(QPen(QColor(0x0A, 0x32, 0x66), 1));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(10, 16 + i * 8, 28, 6), 3, 3);
        }
        break;
    }
    case tpNewTemplate:
        Sheet(p, {8, 4, 30, 38});
        Badge(p, {36, 36}, QColor(0x2E, 0xA0, 0x3C), QStringLiteral("+"));
        break;
    case tpEditTemplate: {
        Sheet(p, {6, 4, 30, 38});
        // Saved and restored around the pencil, so its rotation does not reach the drawing that
        // follows.
        p.save();
        p.translate(30, 30);
        p.rotate(45);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
        p.setBrush(QColor(0xF2, 0xA0, 0x20));
        p.drawRect(QRectF(-4, -20, 8, 26));
        p.setBrush(QColor(0xF0, 0xD8, 0xB0));
        QPainterPath tip;
        tip.moveTo(-4, 6);
        tip.lineTo(4, 6);
        tip.lineTo(0, 14);
        tip.closeSubpath();
        p.drawPath(tip);
        p.restore();
        break;
    }
    case tpNewPackage:
    case tpPackageInfo: {
        QLinearGradient box(0, 10, 0, 42);
        box.setColorAt(0, QColor(0xD9, 0xA8, 0x62));
        box.setColorAt(1, QColor(0xA8, 0x72, 0x30));
        p.setPen(QPen(QColor(0x6A, 0x44, 0x18), 1.5));
        p.setBrush(box);
        p.drawRect(QRectF(5, 16, 34, 26));
        p.setBrush(QColor(0xE8, 0xBC, 0x7A));
        p.drawRect(QRectF(3, 10, 38, 8));
        p.setPen(QPen(QColor(0xF4, 0xE2, 0xB8), 3));
        p.drawLine(QPointF(22, 11), QPointF(22, 41));
        if (picture == tpNewPackage) Badge(p, {38, 37}, QColor(0x2E, 0xA0, 0x3C), QStringLiteral("+"));
        else Badge(p, {38, 37}, QColor(0x1C, 0x6E, 0xD0), QStringLiteral("i"));
        break;
    }
    case tpCheckWeb:
        Globe(p, {22, 22}, 18);
        // The badge carries a down arrow.
        Badge(p, {37, 37}, QColor(0xE0, 0x60, 0x10), QStringLiteral("\u2193"));
        break;
    }
    return pixmap;
}

QPixmap MouseOver(const QPixmap& normal) {
    // Converted to ARGB32 so each pixel can be read and written as a QRgb.
    QImage image = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage glow(image.size(), QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
        QPainter p(&glow);
        p.setRenderHint(QPainter::Antialiasing);
        // The halo is centred on a 48×48 picture.
        QRadialGradient halo(QPointF(24, 24), 26);
        halo.setColorAt(0, QColor(255, 255, 200, 150));
        halo.setColorAt(1, QColor(255, 255, 200, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(24, 24), 26, 26);
        // The picture itself, a little lighter.
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = line[x];
                // Each colour channel gains 30, capped at 255, and alpha is kept; for example,
                // (250, 100, 0) becomes (255, 130, 30).
                line[x] = qRgba(std::min(255, qRed(c) + 30), std::min(255, qGreen(c) + 30), std::min(255, qBlue(c) + 30), qAlpha(c));
            }
        }
        // The lightened picture goes over the halo, and the painter ends with its block before the
        // pixmap is made.
        p.drawImage(0, 0, image);
    }
    return QPixmap::fromImage(glow);
}

} // namespace

QPixmap ToolbarPicture(TToolbarPicture picture, bool mouseOver) {
    // Two slots per picture, normal then mouse-over, at index picture × 2 + mouse-over; picture
    // value 3 under the mouse uses slot 7. The 16 slots hold eight pictures.
    static std::array<QPixmap, 16> cache;
    QPixmap& slot = cache[size_t(picture) * 2 + (mouseOver ? 1 : 0)];
    // A null slot means the picture has not been made yet.
    if (slot.isNull()) {
        const QIcon themed = QIcon::fromTheme(QLatin1String(ThemeName(picture)));
        const QPixmap normal = themed.isNull() ? Drawn(picture) : themed.pixmap(48, 48);
        slot = mouseOver ? MouseOver(normal) : normal;
    }
    return slot;
}

QPixmap TagIcon(int tag) {
    // Only tags 1 and 2 have an icon; any other tag gets a null pixmap, which callers skip.
    if (tag != 1 && tag != 2) return {};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (tag == 1) {
        // "New": a small orange burst.
        QPainterPath burst;
        // Sixteen points 22.5° apart, alternating between radius 7.5 and 4, make an eight-pointed
        // burst.
        for (int i = 0; i < 16; ++i) {
            const double r = i % 2 ? 4.0 : 7.5;
            const double a = i * M_PI / 8;
            const QPointF pt(8 + r * std::cos(a), 8 + r * std::sin(a));
            // The first point starts the path; each later one extends it.
            i ? burst.lineTo(pt) : burst.moveTo(pt);
        }
        burst.closeSubpath();
        p.setPen(QPen(QColor(0xB0, 0x40, 0x00), 1));
        p.setBrush(QColor(0xFF, 0x80, 0x40));
        p.drawPath(burst);
    } else {
        // "Favourite": a gold star.
        QPainterPath star;
        // Ten points 36° apart, starting straight up and alternating between radius 7.5 and 3.2,
        // make a five-pointed star; its centre sits half a pixel low so it looks centred.
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 3.2 : 7.5;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(8 + r * std::cos(a), 8.5 + r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(0x9A, 0x70, 0x00), 1));
        p.setBrush(QColor(0xFF, 0xD2, 0x20));
        p.drawPath(star);
    }
    return pixmap;
}

QPixmap ProductLogo() {
    static QPixmap logo;
    if (logo.isNull()) {
        logo = QPixmap(76, 52);
        logo.fill(Qt::transparent);
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        // The application icon is drawn at 72 pixels and scaled into 36, with the name in a
        // 14-pixel strip below it.
        p.drawImage(QRectF(0, 2, 36, 36), DrawAppIcon(72));
        QFont f(QStringLiteral("DejaVu Sans"), 7, QFont::Bold);
        p.setFont(f);
        p.setPen(QColor(0x00, 0x40, 0x80));
        p.drawText(QRectF(0, 36, 76, 14), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Orvel"));
    }
    return logo;
}

QPixmap QuestionPicture() {
    static QPixmap picture;
    if (picture.isNull()) {
        picture = QPixmap(48, 48);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        // A soft shadow under the badge, then the badge shaded from light above to deep blue below.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        // The shadow is one pixel larger than the badge and set half a pixel right and two pixels
        // down from it.
        p.drawEllipse(QPointF(24.5, 26), 21, 21);
        QLinearGradient body(0, 3, 0, 45);
        body.setColorAt(0, QColor(0x6A, 0xB4, 0xF5));
        body.setColorAt(1, QColor(0x10, 0x5A, 0xB4));
        p.setPen(QPen(QColor(0x0A, 0x40, 0x84), 1.5));
        p.setBrush(body);
        p.drawEllipse(QPointF(24, 24), 20, 20);
        QLinearGradient gloss(0, 5, 0, 24);
        gloss.setColorAt(0, QColor(255, 255, 255, 170));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        // A fading white ellipse over the upper half gives the badge its gloss.
        p.drawEllipse(QRectF(10, 6, 28, 18));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(28);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(4, 4, 40, 40), Qt::AlignCenter, QStringLiteral("?"));
    }
    return picture;
}

} // namespace orvel::ui
