#pragma once

#include "base/Bitmap.h"

#include <QWidget>

class QLabel;

namespace orvel::ui {

// The cut-line editor of the "Resize method" page: the base material at 1:1
// with a horizontal and a vertical cut line that are dragged by their grips.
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

    QLabel* LBCutInfo; // "12x8"
    QLabel* IMCut;     // the image, at (10, 10)
    QWidget* HandleVert; // the horizontal line; dragged up and down by the grip at its right end
    QWidget* HandleHorz; // the vertical line; dragged sideways by the grip at its bottom end

signals:
    // A line was dragged to a new place.
    void CutChanged(int rightCopyPixels, int topCopyPixels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arrange();
    void ShowCutInfo();

    Bitmap FImage;
    bool FStartCut = false;
};

} // namespace orvel::ui
