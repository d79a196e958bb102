#include "CutLineEditor.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace orvel::ui {

namespace {

constexpr int kImageLeft = 10;
constexpr int kImageTop = 10;
constexpr int kLineOffset = 7;  // the line's row (column) inside its handle
constexpr int kGripLength = 12; // the grip: the last pixels along the handle
constexpr int kHandleThickness = 16;
constexpr int kMinHandleWidth = 231;  // the horizontal line's handle
constexpr int kMinHandleHeight = 158; // the vertical line's handle
// A handle position t (l) stands for the value t - 2 (l - 2): with the line on
// its 8th pixel and the image at 10, the line then lies on the value's last row.
constexpr int kValueOffset = 2;

const QColor kLineColor(255, 0, 0);
const QColor kGripColor(0, 0, 128);

// One cut line: a transparent strip with the line and an arrow at its far end.
class TCutHandle : public QWidget {
public:
    TCutHandle(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), FOrientation(orientation) {
        setMouseTracking(true);
    }

    bool OnGrip(QPoint at) const {
        return FOrientation == Qt::Horizontal ? at.x() > width() - kGripLength
                                              : at.y() > height() - kGripLength;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(kLineColor);
        QPolygon arrow;
        if (FOrientation == Qt::Horizontal) {
            painter.drawLine(0, kLineOffset, width() - 1, kLineOffset);
            const int x = width() - kGripLength;
            arrow << QPoint(x, kLineOffset) << QPoint(width() - 1, 1)
                  << QPoint(width() - 1, kHandleThickness - 2);
        } else {
            painter.drawLine(kLineOffset, 0, kLineOffset, height() - 1);
            const int y = height() - kGripLength;
            arrow << QPoint(kLineOffset, y) << QPoint(1, height() - 1)
                  << QPoint(kHandleThickness - 2, height() - 1);
        }
        painter.setPen(kGripColor);
        painter.setBrush(kGripColor);
        painter.drawPolygon(arrow);
    }

private:
    Qt::Orientation FOrientation;
};

} // namespace

TCutLineEditor::TCutLineEditor(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    IMCut = new QLabel(this);
    IMCut->setGeometry(kImageLeft, kImageTop, 0, 0);
    auto* vert = new TCutHandle(Qt::Horizontal, this);
    auto* horz = new TCutHandle(Qt::Vertical, this);
    HandleVert = vert;
    HandleHorz = horz;
    for (QWidget* handle : {HandleVert, HandleHorz})
        handle->installEventFilter(this);
    LBCutInfo = new QLabel(this);
    Arrange();
    HandleVert->move(0, 1 + kValueOffset);
    HandleHorz->move(1 + kValueOffset, 0);
}

void TCutLineEditor::Arrange() {
    const int w = FImage.width();
    const int h = FImage.height();
    IMCut->setGeometry(kImageLeft, kImageTop, w, h);
    // The lines reach across the whole image, however large it is.
    const int lineWidth = std::max(kMinHandleWidth, kImageLeft + w + 2 * kHandleThickness);
    const int lineHeight = std::max(kMinHandleHeight, kImageTop + h + 2 * kHandleThickness);
    HandleVert->resize(lineWidth, kHandleThickness);
    HandleHorz->resize(kHandleThickness, lineHeight);
    LBCutInfo->setGeometry(lineWidth + 4, lineHeight - 20, 80, 20);
    setMinimumSize(lineWidth + 88, lineHeight + 4);
    HandleVert->raise();
    HandleHorz->raise();
}

void TCutLineEditor::SetImage(const Bitmap& image) {
    FImage = image;
    if (FImage.isEmpty())
        IMCut->clear();
    else
        IMCut->setPixmap(QPixmap::fromImage(FImage.view().copy()));
    Arrange();
}

void TCutLineEditor::SetCutValues(int rightCopyPixels, int topCopyPixels) {
    HandleHorz->move(rightCopyPixels + kValueOffset, 0);
    HandleVert->move(0, topCopyPixels + kValueOffset);
    ShowCutInfo();
}

int TCutLineEditor::RightCopyPixels() const {
    return HandleHorz->x() - kValueOffset;
}
int TCutLineEditor::TopCopyPixels() const {
    return HandleVert->y() - kValueOffset;
}
bool TCutLineEditor::StartCut() const {
    return FStartCut;
}

void TCutLineEditor::ShowCutInfo() {
    LBCutInfo->setText(QStringLiteral("%1x%2").arg(RightCopyPixels()).arg(TopCopyPixels()));
}

bool TCutLineEditor::eventFilter(QObject* watched, QEvent* event) {
    auto* handle =
        static_cast<TCutHandle*>(watched == HandleVert || watched == HandleHorz ? watched : nullptr);
    if (!handle) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && handle->OnGrip(mouse->position().toPoint()))
            FStartCut = true;
        return true;
    }
    case QEvent::MouseButtonRelease:
        FStartCut = false;
        return true;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint local = mouse->position().toPoint();
        if (!FStartCut) {
            if (handle->OnGrip(local))
                handle->setCursor(handle == HandleVert ? Qt::SizeVerCursor : Qt::SizeHorCursor);
            else
                handle->unsetCursor();
            return true;
        }
        // The pointer in the panel, clamped so that the line stays on the image.
        const QPoint p = handle->mapToParent(local);
        const int right = RightCopyPixels(), top = TopCopyPixels();
        if (handle == HandleVert) {
            const int t = std::max(1 + kValueOffset, std::min(p.y(), FImage.height() + kValueOffset));
            HandleVert->move(HandleVert->x(), t);
        } else {
            const int l = std::max(1 + kValueOffset, std::min(p.x(), FImage.width() + kValueOffset));
            HandleHorz->move(l, HandleHorz->y());
        }
        ShowCutInfo();
        if (right != RightCopyPixels() || top != TopCopyPixels())
            emit CutChanged(RightCopyPixels(), TopCopyPixels());
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace orvel::ui
