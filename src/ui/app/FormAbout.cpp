/*
 * Builds the frameless about box and the credits box it can open. The about box paints its BMP
 * picture, stretched over a pale yellow background, and places its label and buttons at fixed
 * coordinates on a 389×180 face. It sets its texts each time it shows, so they follow the language
 * in force. SetSplashMode shows or hides the close button, the click area and the credits button,
 * and centres the box on its screen. A release on the click area, caught by the event filter,
 * opens the product address and closes the box; the credits button runs the credits box and then
 * closes the about box as well.
 */
#include "FormAbout.h"

#include "base/BmpCodec.h"
#include "base/Translation.h"
#include "packages/PackageTypes.h"
#include "shell/AppFolders.h"
#include "shell/Configuration.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QUrl>

namespace orvel::ui {

namespace {

const QColor kAboutBackground(0xFF, 0xFF, 0xE6);

// A missing or unreadable picture gives a null pixmap, and paintEvent then shows only the
// background colour.
QPixmap LoadAboutPicture() {
    Bitmap bitmap;
    if (!ReadBmpFile(GetAboutPicturePath(), bitmap)) return {};
    return QPixmap::fromImage(bitmap.view().copy());
}

} // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName(QStringLiteral("FormAbout"));
    // Every child below is placed at absolute coordinates inside this fixed size. The close
    // button's x of 389 - 24 ties it to the width.
    setFixedSize(389, 180);
    FPicture = LoadAboutPicture();

    LVersion = new QLabel(this);
    LVersion->setGeometry(12, 154, 160, 16);
    LVersion->setStyleSheet(QStringLiteral("color: #404040; background: transparent;"));

    BClose = new QToolButton(this);
    BClose->setText(QStringLiteral("X"));
    BClose->setGeometry(389 - 24, 4, 20, 20);
    BClose->setAutoRaise(true);
    connect(BClose, &QToolButton::clicked, this, &QDialog::accept);

    // Invisible: it only catches the click and shows the address as its hint.
    ClickArea = new QWidget(this);
    // The click area covers the top-left 220×110 pixels of the picture.
    ClickArea->setGeometry(0, 0, 220, 110);
    ClickArea->setCursor(Qt::PointingHandCursor);
    ClickArea->installEventFilter(this);

    BCredits = new QPushButton(this);
    BCredits->setFlat(true);
    BCredits->setGeometry(200, 152, 180, 20);
    BCredits->setCursor(Qt::PointingHandCursor);
    BCredits->setStyleSheet(QStringLiteral("QPushButton { color: #004080; text-decoration: underline; border: none; }"));
    // The credits box runs modally. The about box is accepted after it closes, or at once when
    // SetCredits was never called.
    connect(BCredits, &QPushButton::clicked, this, [this] {
        if (FCredits) FCredits->exec();
        accept();
    });
    // The box starts in the full mode with every control visible, and is centred from the start.
    SetSplashMode(false);
}

void TFormAbout::RefreshTexts() {
    LVersion->setText(Translate(QStringLiteral("Version: ")) + FormatPackageVersion(kPackageVersion));
    BCredits->setText(Translate(QStringLiteral("Lang. localization co-workers...")));
}

void TFormAbout::showEvent(QShowEvent* event) {
    RefreshTexts();
    QDialog::showEvent(event);
}

void TFormAbout::SetSplashMode(bool splash) {
    BClose->setVisible(!splash);
    ClickArea->setVisible(!splash);
    BCredits->setVisible(!splash);
    // The hint is read from the settings at each call, in both modes. Example of the centring: on
    // a 1920×1080 screen at the origin the screen's centre is (959, 539) and the box's is (194,
    // 89), so the box moves to (765, 450).
    ClickArea->setToolTip(AppSettings().ProductAddress);
    if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
}

void TFormAbout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kAboutBackground);
    // The picture is stretched over the whole face, whatever its own size.
    if (!FPicture.isNull()) painter.drawPixmap(rect(), FPicture);
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    // Only the release opens the page. Returning true stops the event here, after the box has
    // already been accepted.
    if (watched == ClickArea && event->type() == QEvent::MouseButtonRelease) {
        QDesktopServices::openUrl(QUrl(AppSettings().ProductAddress));
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Built once at a fixed size. Its text is written at each show, as with the about box, so the
// dictionary in force at that moment applies.
TFormCredits::TFormCredits(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName(QStringLiteral("FormCredits"));
    setFixedSize(300, 170);
    // A type selector would need the namespaced class name; the object name matches.
    setStyleSheet(QStringLiteral("QDialog#FormCredits { background: #FFFFE6; border: 1px solid #808080; }"));
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("X"));
    close->setGeometry(300 - 24, 4, 20, 20);
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    FText = new QPlainTextEdit(this);
    FText->setReadOnly(true);
    FText->setGeometry(10, 28, 280, 132);
}

void TFormCredits::showEvent(QShowEvent* event) {
    // One dictionary entry per paragraph (a dictionary line holds no line break), each literal on
    // one line so that the dictionary check finds it.
    FText->setPlainText(
        Translate(QStringLiteral("Thank you to everyone who brought this program to their language:")) +
        QStringLiteral("\n\n") +
        Translate(QStringLiteral("Czech, German, Latvian, Turkish, Polish, Italian, Brazilian Portuguese and Hungarian translations were written by the translators of the Orvel community.")) +
        QStringLiteral("\n\n") +
        Translate(QStringLiteral("Want to add or improve a language? Every text lives in a DICT_*.LNG file beside the program.")));
    QDialog::showEvent(event);
}

} // namespace orvel::ui
