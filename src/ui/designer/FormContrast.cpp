/*
 * Shows brightness and contrast sliders over a zoomable preview of SourceBitmap. A slider change
 * or a Reset press only starts a single-shot 500 ms timer, and the timer's timeout calls Redraw; a
 * zoom change redraws at once. Redraw applies brightness and contrast, then grayscale and a
 * ColorValue tint as RecolorStyle asks, scales the result by the zoom and refreshes both
 * percentage labels. showEvent fits the zoom to the source size and draws the first preview.
 */
#include "FormContrast.h"
#include "controls/PixelZoom.h"

#include "templates/GraphEffects.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace orvel::ui {

TFormContrast::TFormContrast(QWidget* parent) : TTranslatedDialog(parent) {
    setObjectName(QStringLiteral("FormContrast"));
    setWindowTitle(QStringLiteral("Brightnes and Contrast"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Each slider takes two grid rows: the caption and percentage on row*2, and the 0%/+100% ends,
    // the slider and Reset on row*2+1. The new widgets are written back through the member
    // pointers passed by reference.
    auto addSlider = [&](int row, const QString& caption, QSlider*& slider, QLabel*& label) {
        grid->addWidget(new QLabel(caption, this), row * 2, 0);
        slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(0, 255);
        // The default is set before valueChanged is connected, so setting it starts no timer.
        slider->setValue(128);
        slider->setMinimumWidth(220);
        // One mark in the middle: 128 is "no change".
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(128);
        grid->addWidget(new QLabel(QStringLiteral("0%"), this), row * 2 + 1, 0);
        grid->addWidget(slider, row * 2 + 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("+100%"), this), row * 2 + 1, 2);
        label = new QLabel(QStringLiteral("50%"), this);
        label->setMinimumWidth(36);
        grid->addWidget(label, row * 2, 1, Qt::AlignHCenter);
        auto* reset = new QPushButton(QStringLiteral("Reset"), this);
        grid->addWidget(reset, row * 2 + 1, 3);
        connect(reset, &QPushButton::clicked, slider, [slider] { slider->setValue(128); });
        // An active timer is not restarted, so while a slider moves, the preview and labels update
        // 500 ms after the first change of each burst.
        connect(slider, &QSlider::valueChanged, this, [this] {
            if (!TimerDraw->isActive()) TimerDraw->start();
        });
    };
    TimerDraw = new QTimer(this);
    TimerDraw->setSingleShot(true);
    TimerDraw->setInterval(500);
    connect(TimerDraw, &QTimer::timeout, this, &TFormContrast::Redraw);
    addSlider(0, QStringLiteral("Brightnes:"), TBBrightnes, LBBrightnes);
    addSlider(1, QStringLiteral("Contrast:"), TBContrast, LBContrast);
    column->addLayout(grid);

    auto* preview = new QGroupBox(QStringLiteral("Preview"), this);
    auto* previewColumn = new QVBoxLayout(preview);
    IMSAmple = new QLabel(preview);
    IMSAmple->setAlignment(Qt::AlignCenter);
    IMSAmple->setMinimumSize(260, 90);
    IMSAmple->setStyleSheet(QStringLiteral("background: #D7EFFD;"));
    previewColumn->addWidget(IMSAmple);
    SPZoom = MakeZoomBox(preview);
    SPZoom->setToolTip(QStringLiteral("Zoom"));
    previewColumn->addWidget(SPZoom, 0, Qt::AlignRight);
    connect(SPZoom, &QSpinBox::valueChanged, this, [this] { Redraw(); });
    column->addWidget(preview);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

// 128 gives 128 / 2.55 = 50.2, shown as "50%" like the label's initial text; 255 gives "100%".
QString TFormContrast::PercentText(int position) {
    return QString::number(int(std::nearbyint(position / 2.55))) + QLatin1Char('%');
}

void TFormContrast::Redraw() {
    // Stopping the timer here drops a pending slider redraw when the zoom box or showEvent redraws
    // first.
    TimerDraw->stop();
    Bitmap sample = SourceBitmap;
    if (!sample.isEmpty()) {
        const TRect all = BitmapRect(sample);
        BrightnessContrastRect(sample, TBBrightnes->value(), TBContrast->value(), all);
        // csRcolor grays and then tints; csTonize tints the adjusted colours as they are; other
        // styles stop after brightness and contrast.
        if (RecolorStyle == csRcolor) GrayscaleRect(sample, all);
        if (RecolorStyle == csRcolor || RecolorStyle == csTonize) TintRect(sample, ColorValue, all);
        IMSAmple->setPixmap(ZoomedPixmap(sample, SPZoom->value()));
    } else {
        IMSAmple->setPixmap(QPixmap());
    }
    LBBrightnes->setText(PercentText(TBBrightnes->value()));
    LBContrast->setText(PercentText(TBContrast->value()));
}

void TFormContrast::showEvent(QShowEvent* event) {
    {
        // A small material is shown enlarged, as large as the room allows.
        const QSignalBlocker quiet(SPZoom);
        SPZoom->setValue(FittingZoom(QSize(SourceBitmap.width(), SourceBitmap.height()), QSize(420, 250)));
    }
    Redraw();
    QDialog::showEvent(event);
}

} // namespace orvel::ui
