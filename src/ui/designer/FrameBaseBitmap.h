#pragma once

#include "base/Bitmap.h"

#include <QGroupBox>

class QLabel;
class QPushButton;

namespace orvel::ui {

class TFCDialog;

// A stage's material picture: the image, its size, its transparent colour
// (picked by clicking the image) and the "Load picture..." button.
class TFRBaseBitmap : public QGroupBox {
    Q_OBJECT
public:
    explicit TFRBaseBitmap(QWidget* parent = nullptr);

    const Bitmap& Image() const { return FImage; }
    // Shows a copy of `image` (the window loading a template); no notification.
    void SetImage(const Bitmap& image);
    void ClearBmp();
    void ArangeComponents();
    bool IsLoaded() const { return !FImage.isEmpty(); }

    double ScaleCoef = 1.0;
    TColor SourceBmpTRColor = 0xFFFFFF;
    // Sets the transparent colour shown by the picker (no notification).
    void SetTransparentColor(TColor color);
    bool Canceled = true;

    // "Load picture...": the open dialog, then LoadFile. Tests call LoadFile directly.
    void SBloadBaseBitmapClick();
    bool LoadFile(const QString& fileName);
    // The pipette: takes the colour at (x, y) of the image as the transparent colour.
    void PickColorAt(int x, int y);
    void SetPipetteCursor(bool on);
    // "Export...": the image as a BMP file.
    void SBExportClick();

    QLabel* IMBmp;
    QLabel* LBSize;
    TFCDialog* FCDialog1;
    QPushButton* SBloadBaseBitmap;
    QPushButton* SBExport;

signals:
    void ParametersChanged(QWidget* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Bitmap FImage;
    QWidget* FPanel;
};

} // namespace orvel::ui
