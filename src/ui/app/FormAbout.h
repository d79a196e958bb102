#pragma once

#include <QDialog>

class QLabel;
class QToolButton;
class QPushButton;
class QPlainTextEdit;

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
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box is made before the language is known: its texts are set each time it shows.
    void RefreshTexts();

    QPixmap FPicture;
    TFormCredits* FCredits = nullptr;
};

// A small box thanking the translators.
class TFormCredits : public QDialog {
    Q_OBJECT
public:
    explicit TFormCredits(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* FText;
};

} // namespace orvel::ui
