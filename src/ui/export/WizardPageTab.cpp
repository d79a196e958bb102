/*
 * Draws a fixed-size label as a raised tab. Its caption sits 8 pixels from the left and 4 from the
 * top, and the size hint leaves room for that offset.
 */
#include "WizardPageTab.h"

#include <QPainter>

namespace orvel::ui {

TWizardPageTab::TWizardPageTab(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TWizardPageTab::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + 20, fontMetrics().height() + 9};
}

void TWizardPageTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Narrowing the box by one pixel on the right keeps the dark right edge inside the widget.
    // There is no bottom line, so the tab opens onto the page below.
    const QRect box = rect().adjusted(0, 0, -1, 0);
    painter.fillRect(box, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.drawLine(box.topLeft(), box.topRight());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(QRect(8, 4, width() - 8, height() - 4), Qt::AlignLeft | Qt::AlignTop, text());
}

} // namespace orvel::ui
