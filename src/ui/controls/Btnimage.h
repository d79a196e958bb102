#pragma once

#include <QLabel>
#include <functional>

class QTimer;

namespace orvel::ui {

// An image that reports the pointer entering and leaving it and has an
// enabled flag of its own: while "disabled" it still shows its picture
// normally but passes no click on. A 200 ms poll reports a leave even when
// the window system's leave notification is missed.
class TBtnimage : public QLabel {
    Q_OBJECT
public:
    explicit TBtnimage(QWidget* parent = nullptr);

    bool ImageEnabled() const { return FEnabled; }
    void SetImageEnabled(bool enabled) { FEnabled = enabled; }

    std::function<void(TBtnimage*)> OnMouseEnter;
    std::function<void(TBtnimage*)> OnMouseLeave;
    std::function<void(TBtnimage*)> OnClick;
    std::function<void(TBtnimage*)> OnDoubleClick;
    std::function<void(TBtnimage*, QMouseEvent*)> OnMouseDown;

    // The poll step, public so that tests can drive it.
    void PollPointer();
    bool PollRunning() const;

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ReportLeave();
    bool FEnabled = true;
    bool FPressed = false;
    QTimer* FTimer;
};

} // namespace orvel::ui
