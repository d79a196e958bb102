#pragma once

#include "base/Bitmap.h"

#include <QWidget>

class QLabel;
class QSpinBox;

namespace orvel::ui {

// The cut-line editor of the "Resize method" page: the base material, enlarged
// by a whole factor when small, with a horizontal and a vertical cut line that
// are dragged by their grips.
// Values count rows (columns) from the top (left) edge up to and including
// the line: 1 .. image height (width).
class TCutLineEditor : public QWidget {
    Q_OBJECT
public:
    explicit TCutLineEditor(QWidget* parent = nullptr);

    void SetImage(const Bitmap& image);
    void SetCutValues(int rightCopyPixels, int topCopyPixels); // places both lines; no notification
    int RightCopyPixels() const;
    int TopCopyPixels() const;
    bool StartCut() const;
    int Zoom() const { return FZoom; }
    void SetZoom(int zoom);

    QLabel* LBCutInfo; // "12x8"
    QLabel* IMCut;     // the image, at (10, 10)
    QWidget* HandleVert; // the horizontal line; dragged up and down by the grip at its right end
    QWidget* HandleHorz; // the vertical line; dragged sideways by the grip at its bottom end
    QSpinBox* SPZoom;    // 1x .. 8x; a new image takes the largest that fits

signals:
    // A line was dragged to a new place.
    void CutChanged(int rightCopyPixels, int topCopyPixels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arrange();
    void ShowCutInfo();
    void PlaceHandles();

    Bitmap FImage;
    bool FStartCut = false;
    int FRight = 1, FTop = 1;
    int FZoom = 1;
};

} // namespace orvel::ui
