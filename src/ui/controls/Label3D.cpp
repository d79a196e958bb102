#include "Label3D.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace orvel::ui {

TLabel3D::TLabel3D(const QString& text, QWidget* parent) : QWidget(parent), FText(text) {
    QFont f(QStringLiteral("Arial"));
    setFont(f);
    FRecess = palette().color(QPalette::Dark);
    FRaise = palette().color(QPalette::Light);
    OpenAddress = [](const QString& url) { return QDesktopServices::openUrl(QUrl(url)); };
    Adjust();
}

int TLabel3D::NormalizeEscapement(int degrees) {
    while (degrees < 0) degrees += 360;
    while (degrees > 360) degrees -= 360;
    return degrees;
}

void TLabel3D::SetText(const QString& text) {
    if (text == FText) return;
    FText = text;
    Adjust();
}

void TLabel3D::SetTextStyle(TTextStyle style) {
    FTextStyle = style;
    update();
}

void TLabel3D::SetShift(int shift) {
    FShift = shift;
    update();
}

void TLabel3D::SetColorRR(const QColor& recess, const QColor& raise) {
    FRecess = recess;
    FRaise = raise;
    update();
}

void TLabel3D::SetEscapement(int degrees) {
    FEscapement = NormalizeEscapement(degrees);
    Adjust();
}

void TLabel3D::SetLabelStyle(TLabelStyle style) {
    FLabelStyle = style;
    setCursor(style == lsDefault ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void TLabel3D::SetBorder(bool on, TBorderType type, const QPen& pen) {
    FBorder = on;
    FBorderType = type;
    FBorderPen = pen;
    update();
}

void TLabel3D::SetEllipsesStyle(TEllipsesStyle style) {
    FEllipses = style;
    if (style != esNone) FAutoSize = false; // a shortened text needs a width of its own
    Adjust();
}

void TLabel3D::SetAlignment(Qt::Alignment alignment) {
    FAlignment = alignment;
    update();
}

void TLabel3D::SetTransparent(bool transparent) {
    FTransparent = transparent;
    update();
}

void TLabel3D::SetAutoSize(bool on) {
    FAutoSize = on;
    Adjust();
}

QSize TLabel3D::sizeHint() const {
    const QFontMetrics metrics(font());
    const QRect text = metrics.boundingRect(FText);
    const double angle = FEscapement * M_PI / 180.0;
    // The bounding box of the rotated text, plus room for the 3D offsets.
    const int w = int(std::ceil(std::abs(text.width() * std::cos(angle)) + std::abs(metrics.height() * std::sin(angle))));
    const int h = int(std::ceil(std::abs(text.width() * std::sin(angle)) + std::abs(metrics.height() * std::cos(angle))));
    return {w + 2 + FShift, h + 2 + FShift};
}

void TLabel3D::Adjust() {
    if (FAutoSize) resize(sizeHint());
    update();
}

QString TLabel3D::ShownText(const QFontMetrics& metrics, int available) const {
    switch (FEllipses) {
    case esEnd: return metrics.elidedText(FText, Qt::ElideRight, available);
    case esPath: return metrics.elidedText(FText, Qt::ElideMiddle, available);
    default: return FText;
    }
}

void TLabel3D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!FTransparent) p.fillRect(rect(), palette().color(QPalette::Window));
    QFont f = font();
    if (FHot) f.setUnderline(true);
    p.setFont(f);
    const QFontMetrics metrics(f);
    const QString text = ShownText(metrics, width() - 2);

    // Where the text's top-left goes: rotated text is placed by its quadrant,
    // straight text by the alignment.
    p.save();
    QPointF origin;
    if (FEscapement % 360 != 0) {
        const double angle = FEscapement * M_PI / 180.0;
        const double tw = metrics.horizontalAdvance(text), th = metrics.height();
        const double s = std::sin(angle), c = std::cos(angle);
        // The rotated box's corners relative to the text's top-left.
        const double xs[] = {0, tw * c, th * s, tw * c + th * s};
        const double ys[] = {0, -tw * s, th * c, -tw * s + th * c};
        origin = {-*std::min_element(xs, xs + 4) + 1, -*std::min_element(ys, ys + 4) + 1};
        p.translate(origin);
        p.rotate(-FEscapement);
        origin = {0, 0};
    } else {
        const int tw = metrics.horizontalAdvance(text);
        double x = 1, y = 1;
        if (FAlignment & Qt::AlignHCenter) x = (width() - tw) / 2.0;
        else if (FAlignment & Qt::AlignRight) x = width() - tw - 1 - FShift;
        if (FAlignment & Qt::AlignVCenter) y = (height() - metrics.height()) / 2.0;
        else if (FAlignment & Qt::AlignBottom) y = height() - metrics.height() - 1 - FShift;
        origin = {x, y};
    }
    const QPointF base = origin + QPointF(0, metrics.ascent());
    const int offset = FTextStyle == tsShadow ? FShift : 1;
    switch (FTextStyle) {
    case tsRaised:
    case tsLightRaised:
    case tsShadow:
        p.setPen(FRecess);
        p.drawText(base + QPointF(offset, offset), text);
        break;
    case tsRecessed:
    case tsHeavyRecessed:
        p.setPen(FRaise);
        p.drawText(base + QPointF(offset, offset), text);
        break;
    case tsNone: break;
    }
    if (FTextStyle == tsLightRaised || FTextStyle == tsHeavyRecessed) {
        p.setPen(FTextStyle == tsLightRaised ? FRaise : FRecess);
        p.drawText(base - QPointF(1, 1), text);
    }
    QColor color = isEnabled() ? palette().color(QPalette::WindowText) : palette().color(QPalette::Disabled, QPalette::WindowText);
    if (FHot) color = ActiveColor;
    p.setPen(color);
    p.drawText(base, text);
    p.restore();

    if (FBorder) {
        const QRect r = rect().adjusted(0, 0, -1, -1);
        if (FBorderType == btDefault) {
            p.setPen(FBorderPen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        } else {
            const QColor topLeft = FBorderType == btRecessed ? Qt::gray : Qt::white;
            const QColor bottomRight = FBorderType == btRecessed ? Qt::white : Qt::gray;
            p.setPen(topLeft);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
    }
}

void TLabel3D::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) Adjust(); // the text's extent changed
    QWidget::changeEvent(event);
}

void TLabel3D::enterEvent(QEnterEvent* event) {
    if (FLabelStyle != lsDefault) {
        FHot = true;
        update();
    }
    if (OnMouseEnter) OnMouseEnter(this);
    QWidget::enterEvent(event);
}

void TLabel3D::leaveEvent(QEvent* event) {
    if (FHot) {
        FHot = false;
        update();
    }
    if (OnMouseExit) OnMouseExit(this);
    QWidget::leaveEvent(event);
}

void TLabel3D::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && FLabelStyle != lsDefault && !Address.isEmpty() && OpenAddress) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        OpenAddress(FLabelStyle == lsEMailAddress ? QStringLiteral("mailto:") + Address : Address);
        QApplication::restoreOverrideCursor();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace orvel::ui
