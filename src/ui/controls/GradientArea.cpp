#include "GradientArea.h"

#include "templates/GraphEffects.h"

#include <QPainter>

namespace orvel::ui {

TGradientArea::TGradientArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TGradientArea::SetStartColor(TColor color) {
    if (color == FStartColor) return;
    FStartColor = color;
    update();
}

void TGradientArea::SetStopColor(TColor color) {
    if (color == FStopColor) return;
    FStopColor = color;
    update();
}

void TGradientArea::SetGradientStyle(TGradEffecStyle style) {
    if (style == FStyle) return;
    FStyle = style;
    update();
}

void TGradientArea::paintEvent(QPaintEvent*) {
    Bitmap bitmap(width(), height());
    if (bitmap.isEmpty()) return;
    GradientFill(bitmap, FStartColor, FStopColor, FStyle);
    QPainter painter(this);
    painter.drawImage(0, 0, bitmap.view());
}

} // namespace orvel::ui
