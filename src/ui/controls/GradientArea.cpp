/*
 * TGradientArea paints a gradient image taken from a small cache of recently made gradients. The
 * cache is shared by all areas and keyed by size, both colours and style. The setters repaint only
 * when a value actually changes.
 */
#include "GradientArea.h"

#include "templates/GraphEffects.h"

#include <QPainter>
#include <deque>
#include <tuple>

namespace orvel::ui {

namespace {

// Every thumbnail paints one of the same few gradients, and a nested-rectangle
// fill of one costs milliseconds: the last ones made are kept for all areas.
const QImage& Gradient(QSize size, TColor start, TColor stop, TGradEffecStyle style) {
    struct Made {
        QSize Size;
        TColor Start, Stop;
        TGradEffecStyle Style;
        QImage Image;
    };
    // A static cache shared by every area, with the newest entry at the front and at most eight
    // entries.
    static std::deque<Made> kept;
    for (const Made& made : kept)
        if (std::tie(made.Size, made.Start, made.Stop, made.Style) == std::tie(size, start, stop, style))
            return made.Image;
    Bitmap bitmap(size.width(), size.height());
    GradientFill(bitmap, start, stop, style);
    // When eight entries are kept, the oldest one is dropped before the new one is added.
    if (kept.size() >= 8) kept.pop_back();
    // The image is copied out so that it outlives the bitmap it was filled in.
    kept.push_front({size, start, stop, style, bitmap.view().copy()});
    return kept.front().Image;
}

} // namespace

TGradientArea::TGradientArea(QWidget* parent) : QWidget(parent) {
    // The cached image covers the whole widget, so Qt need not paint a background under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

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
    // A widget with zero width or height paints nothing and makes no gradient.
    if (width() <= 0 || height() <= 0) return;
    QPainter painter(this);
    painter.drawImage(0, 0, Gradient(size(), FStartColor, FStopColor, FStyle));
}

} // namespace orvel::ui
