#pragma once

#include "base/Bitmap.h"
#include "templates/TemplateTypes.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace orvel::ui {

class TFCDialog;
class TFRalign;

// A stage's symbol picture: the picture, its scale, transparency, blur,
// animation, alignment and margins.
class TFRPicture : public QGroupBox {
    Q_OBJECT
public:
    explicit TFRPicture(QWidget* parent = nullptr);

    // The held picture at its unscaled size, and its scaled (drawn) size.
    const Bitmap& Picture() const { return FPicture; }
    void SetPicture(const Bitmap& picture); // no notification
    int PictureWidth() const { return FPictureWidth; }
    int PictureHeight() const { return FPictureHeight; }
    void SetPictureSize(int width, int height);
    bool IsBmpLoaded() const { return !FPicture.isEmpty(); }
    void SetPercentValue();

    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);
    bool Transparent() const;
    void SetTransparent(bool on);
    bool Blur() const;
    void SetBlur(bool on);
    bool Animate() const;
    void SetAnimate(bool on);
    bool Loop() const;
    void SetLoop(bool on);
    void SetAnimationEnabled(bool enabled); // "Animate" and "Loop"
    TAlignment LeftAlign() const;
    TAlignmentTop TopAlign() const;
    void SetAlignment(TAlignment left, TAlignmentTop top);
    TPointI PictureMargin() const;
    void SetPictureMargin(TPointI margin);

    bool CanBeEnabled = false;
    bool IsTRansparent = false;
    bool IsAnimatedGif = false;
    QString LoadedFile;
    TColor SourceBmpTRColor = 0xFFFFFF;

    void ResetToDefault();
    void ClearBmp();
    void CopyFrom(const TFRPicture& source);
    void RefreshAll();
    void SetControls();
    // "Load picture...": the open dialog, then LoadFile. Tests call LoadFile directly.
    void SBloadBaseBitmapClick();
    bool LoadFile(const QString& fileName);
    // Draws the held picture at its scaled size into the preview.
    void LoadBMPtoIM32();
    // The pipette: takes the colour the preview shows at (x, y) as the transparent colour.
    void PickColorAt(int x, int y);

    QLabel* Im32;
    QPushButton* SBloadBaseBitmap;
    QPushButton* SBClear;
    TFCDialog* FCDialog1;
    QSpinBox* SPSize;
    QCheckBox* CHBtransparent;
    QCheckBox* CHBBlur;
    QCheckBox* CHBAnimate;
    QCheckBox* CHBLoop;
    TFRalign* FRalign1;

signals:
    void ParametersChanged(QWidget* sender);
    // "Load picture..." finished (accepted or not): the window stores the GIF data.
    void PictureLoaded(TFRPicture* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reset(); // ResetToDefault without the notification
    void ApplyPercent(int percent);
    void SetSpinQuietly(int percent);
    void ShowPreview();

    Bitmap FPicture;
    int FPictureWidth = 0;
    int FPictureHeight = 0;
    Bitmap FPreview;
    float FScale = 1.0f; // the size percentage as the scale the held size was computed with
    TPointI FMargin{0, 0};
    bool FQuiet = false;
    QLabel* FLBSize;
};

} // namespace orvel::ui
