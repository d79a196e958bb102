#pragma once

#include "base/Color.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace orvel::ui {

// The colour all pickers share through "Copy color" / "Paste color"; -1 is empty.
TColor& ColorClipboard();
// "#rrggbb" for a colour held as 0x00BBGGRR.
QString ColorToHexText(TColor color);

// A small colour picker (122 x 60, wider when its caption needs it): caption,
// swatch, the value as "#rrggbb", a pipette toggle, and copy/paste of colours
// through a menu on the swatch.
class TFCDialog : public QFrame {
    Q_OBJECT
public:
    explicit TFCDialog(QWidget* parent = nullptr);

    TColor UserColor() const { return FColor; }
    void SetUserColor(TColor color);
    void SetCaption(const QString& caption);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    bool StartGetColor = false;
    void StopGetColor(TColor color);
    void CancelgetColor() { StartGetColor = false; }

    bool NasoskaEnabled() const { return FNasoskaEnabled; }
    void SetNasoskaEnabled(bool enabled);
    void SetNasoskaVisible(bool visible);
    bool DialogEnabled() const { return FDialogEnabled; }
    void SetDialogEnabled(bool enabled);
    bool UnknowColor() const { return FUnknown; }
    void SetUnknowColor(bool unknown);
    void SetUknowColorText(const QString& text);

    // Opens the colour dialog as a left click on the swatch does; tests replace the dialog.
    void ChooseColor();
    std::function<bool(TColor& color)> RunColorDialog;
    QMenu* ColorMenu(); // the swatch's menu, prepared as when it opens

    QLabel* LBText;
    QWidget* Panel1;
    QLineEdit* EDColor;
    QToolButton* SBNasoska;

signals:
    void ColorChanged(TFCDialog* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kWidth = 122, kHeight = 60;
    void ShowColor();
    TColor FColor = clBlack;
    bool FNasoskaEnabled = true;
    bool FDialogEnabled = true;
    bool FUnknown = false;
    QLabel* FUnknownText;
    QMenu* FMenu;
    QAction* FCopy;
    QAction* FPaste;
};

} // namespace orvel::ui
