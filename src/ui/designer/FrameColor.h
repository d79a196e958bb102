#pragma once

#include "base/Bitmap.h"
#include "templates/TemplateTypes.h"

#include <QGroupBox>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace orvel::ui {

class TFCDialog;
class TFormContrast;

// A stage's recolouring, brightness, contrast and blur.
class TFRColor : public QGroupBox {
    Q_OBJECT
public:
    TFRColor(TFormContrast* contrastDialog, QWidget* parent = nullptr);

    TRecolorStyle RecolorStyle() const;
    void SetRecolorStyle(TRecolorStyle style);
    TColor Color() const;
    void SetColor(TColor color);
    bool Blur() const;
    void SetBlur(bool blur);
    int Brightnes = 128;
    int Contrast = 128;
    Bitmap PreviewBitmap;

    void ResetToDefault();
    void CopyFrom(const TFRColor& source);
    // Enables or disables everything inside (the group stays visible).
    void SetContentsEnabled(bool enabled);
    // "Brightnest && Contrast...": the dialog with this frame's values; OK takes them.
    void EditBrightnessContrast();

    QButtonGroup* RGStyle;
    TFCDialog* FCDialog1;
    QCheckBox* CHBBlur;
    QPushButton* SBBrightness;

signals:
    void ParametersChanged(QWidget* sender);

private:
    TFormContrast* FContrastDialog;
};

} // namespace orvel::ui
