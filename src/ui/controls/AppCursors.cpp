/*
 * Draws the pipette cursor once into a 32×32 pixmap and shares it through a function-local static.
 * The tip sits near the bottom-left corner, next to the cursor's hot spot at (1, 30).
 */
#include "AppCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orvel::ui {

namespace {

QPixmap DrawPipette() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the bottom-left corner and turns the axis 45° counter-clockwise, so the
    // tube rises to the upper right from its tip.
    p.translate(1, 31);
    p.rotate(-45);
    // Tip at the origin (the hot spot), glass tube, then the bulb.
    QPainterPath tube;
    tube.moveTo(0, 0);
    tube.lineTo(5, -2.5);
    tube.lineTo(22, -2.5);
    tube.lineTo(22, 2.5);
    tube.lineTo(5, 2.5);
    tube.closeSubpath();
    p.setPen(QPen(Qt::white, 3));
    // A wide white pen under the thin black outline keeps the pipette visible on dark pictures.
    p.drawPath(tube);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(200, 230, 255));
    p.drawPath(tube);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(22, -4.5, 14, 9), 4, 4);
    return pixmap;
}

} // namespace

const QCursor& PipetteCursor() {
    // Built on the first call; a QPixmap needs the GUI application to exist by then.
    static const QCursor cursor(DrawPipette(), 1, 30);
    return cursor;
}

} // namespace orvel::ui
