/*
 * Draws a label whose text gets a 3D look from offset copies in the palette's dark and light
 * colours. The main text is painted last, on top of one or two copies. Adjust resizes the widget
 * to sizeHint whenever the text or the font changes, so the widget always matches its text's
 * extent.
 */
#include "Label3D.h"

#include <QEvent>
#include <QPainter>

namespace orvel::ui {

TLabel3D::TLabel3D(const QString& text, QWidget* parent) : QWidget(parent), FText(text) {
    QFont f(QStringLiteral("Arial"));
    setFont(f);
    FRecess = palette().color(QPalette::Dark);
    FRaise = palette().color(QPalette::Light);
    Adjust();
}

void TLabel3D::SetText(const QString& text) {
    // An unchanged text returns early, skipping the resize and the repaint.
    if (text == FText) return;
    FText = text;
    Adjust();
}

void TLabel3D::SetTextStyle(TTextStyle style) {
    FTextStyle = style;
    update();
}

QSize TLabel3D::sizeHint() const {
    const QFontMetrics metrics(font());
    // The text's box plus room for the 3D offsets.
    return {metrics.boundingRect(FText).width() + 2 + kShift, metrics.height() + 2 + kShift};
}

void TLabel3D::Adjust() {
    resize(sizeHint());
    update();
}

void TLabel3D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const QFontMetrics metrics(font());
    // There is a one-pixel margin on the left, and the baseline sits at ascent + 1, so the glyphs'
    // top is one pixel below the widget's top.
    const QPointF base(1, 1 + metrics.ascent());
    // kShift is 1, so at present every style offsets its first copy by one pixel down and right.
    const int offset = FTextStyle == tsShadow ? kShift : 1;
    switch (FTextStyle) {
    case tsRaised:
    case tsLightRaised:
    case tsShadow:
        p.setPen(FRecess);
        p.drawText(base + QPointF(offset, offset), FText);
        break;
    case tsRecessed:
    case tsHeavyRecessed:
        p.setPen(FRaise);
        p.drawText(base + QPointF(offset, offset), FText);
        break;
    case tsNone: break;
    }
    // These two styles add a second copy one pixel up and left. Light raised is dark below and
    // light above; heavy recessed is light below and dark above.
    if (FTextStyle == tsLightRaised || FTextStyle == tsHeavyRecessed) {
        p.setPen(FTextStyle == tsLightRaised ? FRaise : FRecess);
        p.drawText(base - QPointF(1, 1), FText);
    }
    // A disabled label uses the palette's disabled text colour; the copies keep their colours.
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText)
                         : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(base, FText);
}

void TLabel3D::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) Adjust(); // the text's extent changed
    QWidget::changeEvent(event);
}

} // namespace orvel::ui
