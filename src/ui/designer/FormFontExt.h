#pragma once

#include "controls/TranslatedDialog.h"
#include "templates/LayerTypes.h"

class QCheckBox;
class QLabel;

namespace orvel::ui {

class TEditExNQ;

// "Advanced Font Parameters": a separate character width and height, and smoothing.
class TFormFontExt : public TTranslatedDialog {
    Q_OBJECT
public:
    explicit TFormFontExt(QWidget* parent = nullptr);

    TButtonFont SourceFont;
    // Loads the four values before showing (values outside 1..40 keep the edits' previous ones).
    void SetValues(int width, int height, bool antialias, bool sizeControl);
    int FontWidth() const;
    int FontHeight() const;
    bool Antialias() const;
    bool SizeControl() const;
    void DrawSample();

    QCheckBox* CHBEnableSizeControl;
    TEditExNQ* EdWidth;
    TEditExNQ* EdHeight;
    QCheckBox* CHBAntiAlias;
    QLabel* IMSample;

protected:
    // Enables the edits as the check box says and draws the sample.
    void showEvent(QShowEvent* event) override;

private:
    void SetEditsEnabled();

    QLabel* FLBWidth;
    QLabel* FLBHeight;
};

} // namespace orvel::ui
