/*
 * Draws a 19-pixel status bar of three panels: 104 pixels on the left, 25 on the right, and the
 * middle taking the rest. SetPanelText stores a panel's text and ends any progress display.
 * DrawProgress stores a percentage and repaints at once. While a percentage is set, paintEvent
 * draws an orange bar and the figure in place of the first panel's text.
 */
#include "StatusPanels.h"

#include <QPainter>
#include <cmath>

namespace orvel::ui {

namespace {
const QColor kStatusColor(0xE9, 0xE7, 0xE0);
constexpr int kFirstPanel = 104;
constexpr int kLastPanel = 25;
} // namespace

TStatusPanels::TStatusPanels(QWidget* parent) : QWidget(parent) {
    setFixedHeight(19);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
}

void TStatusPanels::SetPanelText(int panel, const QString& text) {
    // Panels outside 0 to 2 are ignored.
    if (panel < 0 || panel > 2) return;
    FTexts[panel] = text;
    // Setting any text hides the progress bar.
    FProgress = -1;
    update();
}

int TStatusPanels::ProgressPercent(int min, int position, int max) {
    // One percent is a hundredth of the range's width, and an empty range counts each unit as one
    // percent. For example, min 0 and max 200 give a scale of 2, so position 50 shows 25; position
    // 5 of 0 to 1000 gives 0.5, which std::nearbyint rounds to 0 in the default rounding mode.
    double scale = std::abs(double(max) - double(min)) / 100.0;
    if (scale == 0) scale = 1;
    return int(std::nearbyint(position / scale));
}

void TStatusPanels::DrawProgress(int min, int position, int max) {
    // A big package reports every template it reads; the bar changes a hundred times at most.
    const int percent = ProgressPercent(min, position, max);
    // A repeated percentage draws nothing.
    if (percent == FProgress) return;
    FProgress = percent;
    // repaint rather than update, so the bar is drawn now, while the caller keeps the event loop
    // busy.
    repaint();
}

void TStatusPanels::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kStatusColor);
    // In a bar narrower than the two end panels together, the middle panel has zero width.
    const int middle = std::max(0, width() - kFirstPanel - kLastPanel);
    const QRect panels[3] = {{0, 0, kFirstPanel, height()}, {kFirstPanel, 0, middle, height()},
                             {kFirstPanel + middle, 0, kLastPanel, height()}};
    p.setPen(QColor(0xB0, 0xAE, 0xA6));
    for (const QRect& r : panels) p.drawRect(r.adjusted(0, 1, -2, -2));
    p.setPen(QColor(0x00, 0x00, 0x80));
    for (int i = 0; i < 3; ++i) {
        // The first panel's text is not drawn while the bar covers it.
        if (i == 0 && FProgress >= 0) continue;
        p.drawText(panels[i].adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, FTexts[i]);
    }
    if (FProgress >= 0) {
        const QRect area(QPoint(4, 4), QPoint(104, 18));
        p.fillRect(area, kStatusColor);
        // The bar is as many pixels wide as the percentage clamped to 0 to 100, so 100% fills the
        // area from x 4 to 104.
        p.fillRect(QRect(QPoint(4, 4), QPoint(std::clamp(FProgress, 0, 100) + 4, 18)), QColor(0xFF, 0x80, 0x40));
        p.setClipRect(area);
        p.setPen(Qt::black);
        // The clip keeps the figure inside the bar area.
        p.drawText(QRect(50, 4, 54, 14), Qt::AlignLeft | Qt::AlignVCenter, QString::number(FProgress) + QLatin1Char('%'));
    }
}

} // namespace orvel::ui
