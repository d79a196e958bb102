/*
 * Makes a label behave like an image button. Entering the label starts a 200 ms timer whose ticks
 * compare the pointer with the label's rectangle, so a leave is reported even when no leave event
 * arrives. A press sets a flag that the release checks, so a click needs a press followed by a
 * left-button release inside the label. The enabled flag gates the enter, press, click and
 * double-click callbacks, but the leave callback always runs.
 */
#include "Btnimage.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTimer>

namespace orvel::ui {

TBtnimage::TBtnimage(QWidget* parent) : QLabel(parent), FTimer(new QTimer(this)) {
    FTimer->setInterval(200);
    connect(FTimer, &QTimer::timeout, this, &TBtnimage::PollPointer);
}

bool TBtnimage::PollRunning() const { return FTimer->isActive(); }

void TBtnimage::enterEvent(QEnterEvent* event) {
    FTimer->start();
    if (FEnabled && OnMouseEnter) OnMouseEnter(this);
    QLabel::enterEvent(event);
}

void TBtnimage::leaveEvent(QEvent* event) {
    ReportLeave();
    QLabel::leaveEvent(event);
}

void TBtnimage::ReportLeave() {
    FTimer->stop();
    if (OnMouseLeave) OnMouseLeave(this);
}

// A pointer exactly on the right or bottom edge (x equal to width()) still counts as inside. Only
// a point beyond the edge reports a leave, and that report also stops the polling timer.
void TBtnimage::PollPointer() {
    const QPoint p = mapFromGlobal(QCursor::pos());
    if (p.x() < 0 || p.x() > width() || p.y() < 0 || p.y() > height()) ReportLeave();
}

void TBtnimage::mousePressEvent(QMouseEvent* event) {
    FPressed = true;
    if (FEnabled && OnMouseDown) OnMouseDown(this, event);
    QLabel::mousePressEvent(event);
}

void TBtnimage::mouseReleaseEvent(QMouseEvent* event) {
    // The press flag is cleared whatever the outcome, so a release without an earlier press on the
    // label gives no click. OnClick runs before the clicked signal is emitted.
    const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPressed = false;
    if (click && FEnabled) {
        if (OnClick) OnClick(this);
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void TBtnimage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (FEnabled && event->button() == Qt::LeftButton && OnDoubleClick) OnDoubleClick(this);
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace orvel::ui
