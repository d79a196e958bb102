#pragma once

#include "base/Bitmap.h"
#include "templates/TemplateTypes.h"

#include <QDialog>

class QLabel;
class QSlider;
class QSpinBox;
class QTimer;

namespace orvel::ui {

class TWindowTranslator;

// Brightness and contrast with two sliders and a sample of the material,
// redrawn at most every 500 ms while a slider moves.
class TFormContrast : public QDialog {
    Q_OBJECT
public:
    explicit TFormContrast(QWidget* parent = nullptr);
    ~TFormContrast() override;

    Bitmap SourceBitmap;
    TRecolorStyle RecolorStyle = csNone;
    TColor ColorValue = 0xFFFFFF;

    // A slider position as its label shows it: position / 2.55, rounded.
    static QString PercentText(int position);
    void Redraw();
    TWindowTranslator& Translator() { return *FTranslator; }

    QSlider* TBBrightnes;
    QSlider* TBContrast;
    QLabel* LBBrightnes;
    QLabel* LBContrast;
    QLabel* IMSAmple;
    QSpinBox* SPZoom; // the sample's enlargement
    QTimer* TimerDraw;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TWindowTranslator* FTranslator;
};

} // namespace orvel::ui
