/*
 * Draws the designer's page tabs itself rather than through the style. Each tab gets a filled cell
 * with a border, a small coloured indicator for its page, and its text. The active tab's text is
 * bold and it gets a bar along its top. tabSizeHint measures the text in bold, so a tab keeps its
 * width when it becomes active.
 */
#include "WizardTabBar.h"

#include <QPainter>
#include <QPainterPath>

namespace orvel::ui {

// The base line is turned off because paintEvent draws every tab's frame itself.
TWizardTabBar::TWizardTabBar(QWidget* parent) : QTabBar(parent) { setDrawBase(false); }

QPixmap TWizardTabBar::Indicator(int page) {
    static const QColor colours[] = {QColor(0x2E, 0x8B, 0x57), QColor(0x8A, 0x2B, 0xE2), QColor(0xE0, 0x60, 0x10),
                                     QColor(0x1C, 0x6E, 0xD0), QColor(0xD0, 0x30, 0x60), QColor(0x10, 0x90, 0xA0),
                                     QColor(0x80, 0x60, 0x20)};
    static const char* glyphs[] = {"M", "\u2194", "\u25A0", "T", "\u263A", "@", "\u2261"};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Colour and glyph are both picked by page modulo 7, so pages 0 and 7 share an indicator.
    p.setBrush(colours[page % 7]);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 4, 4);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"), 7, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(glyphs[page % 7]));
    return pixmap;
}

QSize TWizardTabBar::tabSizeHint(int index) const {
    QFont bold = font();
    bold.setBold(true);
    // Measured in bold even for inactive tabs. For example, a text 60 px wide gives a 96×24 hint:
    // 16 for the indicator plus 20 of padding.
    const int text = QFontMetrics(bold).horizontalAdvance(tabText(index));
    return {text + 16 + 20, 24};
}

void TWizardTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        const bool active = i == currentIndex();
        p.fillRect(r.adjusted(0, 0, -1, 0), active ? palette().color(QPalette::Button) : palette().color(QPalette::Window).darker(104));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (active) p.fillRect(QRect(QPoint(r.left() + 2, r.top()), QPoint(r.right() - 2, r.top() + 4)), QColor(249, 194, 6));
        // Without PageOfTab, the tab index is taken as the page.
        const int page = PageOfTab ? PageOfTab(i) : i;
        p.drawPixmap(r.left() + 4, r.top() + 4, Indicator(page));
        QFont f = font();
        f.setBold(active);
        p.setFont(f);
        p.setPen(isTabEnabled(i) ? QColor(0, 0, 0x80) : palette().color(QPalette::Disabled, QPalette::WindowText));
        // The text starts 8 px past the 16 px indicator, which is itself 4 px in from the tab's
        // left edge.
        p.drawText(QRect(r.left() + 16 + 8, r.top() + 4, r.width() - 28, r.height() - 6), Qt::AlignLeft | Qt::AlignVCenter,
                   tabText(i));
    }
}

} // namespace orvel::ui
