#pragma once

#include "base/Bitmap.h"
#include "controls/TranslatedDialog.h"
#include "templates/TemplateTypes.h"

class QLabel;
class QSlider;
class QSpinBox;
class QTimer;

namespace orvel::ui {

// Brightness and contrast with two sliders and a sample of the material,
// redrawn at most every 500 ms while a slider moves.
class TFormContrast : public TTranslatedDialog {
    Q_OBJECT
public:
    explicit TFormContrast(QWidget* parent = nullptr);

    Bitmap SourceBitmap;
    TRecolorStyle RecolorStyle = csNone;
    TColor ColorValue = 0xFFFFFF;

    // A slider position as its label shows it: position / 2.55, rounded.
    static QString PercentText(int position);
    void Redraw();

    QSlider* TBBrightnes;
    QSlider* TBContrast;
    QLabel* LBBrightnes;
    QLabel* LBContrast;
    QLabel* IMSAmple;
    QSpinBox* SPZoom; // the sample's enlargement
    QTimer* TimerDraw;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace orvel::ui
