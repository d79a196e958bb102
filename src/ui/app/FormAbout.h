#pragma once

#include <QDialog>

class QLabel;
class QToolButton;
class QPushButton;

namespace orvel::ui {

class TFormCredits;

// The about box. At start-up it serves as the splash: the picture and the
// version only. Opened from the help menu it also has its close button, the
// click area that opens the product's web page and the credits button.
class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

    void SetSplashMode(bool splash);
    void SetCredits(TFormCredits* credits) { FCredits = credits; }

    QLabel* LVersion;
    QToolButton* BClose;
    QWidget* ClickArea;
    QPushButton* BCredits;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap FPicture;
    TFormCredits* FCredits = nullptr;
};

// A small box thanking the translators.
class TFormCredits : public QDialog {
    Q_OBJECT
public:
    explicit TFormCredits(QWidget* parent = nullptr);
};

} // namespace orvel::ui
