#include "CutLineEditor.h"

#include "controls/PixelZoom.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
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
// The room a new image is enlarged to fill (the largest material is 200 x 120).
const QSize kZoomRoom(420, 250);

// A value v puts its line on the last screen row (column) of image row v, so
// the handle holding the line on its 8th pixel starts kLineOffset above that.
int HandlePlace(int imageOrigin, int value, int zoom) {
    return imageOrigin + value * zoom - 1 - kLineOffset;
}
// The value whose last row is nearest above the line of a handle at `place`.
int ValueAt(int imageOrigin, int place, int zoom) {
    const int line = place + kLineOffset - imageOrigin;
    return line < 0 ? 0 : line / zoom + 1;
}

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
    SPZoom = MakeZoomBox(this);
    SPZoom->setToolTip(QStringLiteral("Zoom"));
    connect(SPZoom, &QSpinBox::valueChanged, this, [this](int zoom) { SetZoom(zoom); });
    Arrange();
}

void TCutLineEditor::SetZoom(int zoom) {
    zoom = std::clamp(zoom, 1, kMaxPixelZoom);
    if (SPZoom->value() != zoom) SPZoom->setValue(zoom); // comes back here
    if (zoom == FZoom) return;
    FZoom = zoom;
    IMCut->setPixmap(ZoomedPixmap(FImage, FZoom));
    Arrange();
}

void TCutLineEditor::PlaceHandles() {
    HandleHorz->move(HandlePlace(kImageLeft, FRight, FZoom), 0);
    HandleVert->move(0, HandlePlace(kImageTop, FTop, FZoom));
}

void TCutLineEditor::Arrange() {
    const int w = FImage.width() * FZoom;
    const int h = FImage.height() * FZoom;
    IMCut->setGeometry(kImageLeft, kImageTop, w, h);
    // The lines reach across the whole image, however large it is.
    const int lineWidth = std::max(kMinHandleWidth, kImageLeft + w + 2 * kHandleThickness);
    const int lineHeight = std::max(kMinHandleHeight, kImageTop + h + 2 * kHandleThickness);
    HandleVert->resize(lineWidth, kHandleThickness);
    HandleHorz->resize(kHandleThickness, lineHeight);
    LBCutInfo->setGeometry(lineWidth + 4, lineHeight - 20, 80, 20);
    SPZoom->setGeometry(lineWidth + 4, kImageTop, 56, SPZoom->sizeHint().height());
    setMinimumSize(lineWidth + 88, lineHeight + 4);
    PlaceHandles();
    HandleVert->raise();
    HandleHorz->raise();
}

void TCutLineEditor::SetImage(const Bitmap& image) {
    FImage = image;
    FZoom = FittingZoom(QSize(FImage.width(), FImage.height()), kZoomRoom);
    {
        const QSignalBlocker quiet(SPZoom);
        SPZoom->setValue(FZoom);
    }
    if (FImage.isEmpty())
        IMCut->clear();
    else
        IMCut->setPixmap(ZoomedPixmap(FImage, FZoom));
    Arrange();
}

void TCutLineEditor::SetCutValues(int rightCopyPixels, int topCopyPixels) {
    FRight = rightCopyPixels;
    FTop = topCopyPixels;
    PlaceHandles();
    ShowCutInfo();
}

int TCutLineEditor::RightCopyPixels() const {
    return FRight;
}
int TCutLineEditor::TopCopyPixels() const {
    return FTop;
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
        if (handle == HandleVert)
            FTop = std::clamp(ValueAt(kImageTop, p.y(), FZoom), 1, std::max(1, FImage.height()));
        else
            FRight = std::clamp(ValueAt(kImageLeft, p.x(), FZoom), 1, std::max(1, FImage.width()));
        PlaceHandles();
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
