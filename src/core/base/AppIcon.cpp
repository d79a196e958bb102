#include "AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace orvel {

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    // The button: a rounded bar shaded from light to deep blue, with a gloss on its upper half.
    const QRectF button(4, 16, 56, 30);
    QLinearGradient body(0, button.top(), 0, button.bottom());
    body.setColorAt(0, QColor(0x8D, 0xB7, 0xE0));
    body.setColorAt(1, QColor(0x10, 0x4E, 0x9C));
    p.setPen(QPen(QColor(0x0A, 0x32, 0x66), 1.5));
    p.setBrush(body);
    p.drawRoundedRect(button, 9, 9);
    QLinearGradient gloss(0, button.top(), 0, button.center().y());
    gloss.setColorAt(0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1, QColor(255, 255, 255, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(button.left() + 3, button.top() + 2, button.width() - 6, button.height() / 2 - 2), 7, 7);

    // Three caption strokes.
    p.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(14 + i * 10, 29, 7, 5), 2, 2);

    // The pointer that makes it a mouse-over button.
    QPainterPath arrow;
    arrow.moveTo(38, 30);
    arrow.lineTo(38, 58);
    arrow.lineTo(44.5, 51.5);
    arrow.lineTo(49, 61);
    arrow.lineTo(53, 59);
    arrow.lineTo(48.5, 49.5);
    arrow.lineTo(57, 49.5);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return image;
}

} // namespace orvel
