/*
 * Builds the small colour picker and the clipboard that all pickers share for copy and paste. The
 * constructor places caption, swatch, hex field and pipette button at fixed positions. The
 * swatch's event filter sends a left press to ChooseColor and any other press to the copy/paste
 * menu. Colour changes made through SetUserColor repaint the swatch and rewrite the hex text
 * through ShowColor. The pipette button only raises StartGetColor; StopGetColor ends picking with
 * a colour and unchecks the button.
 */
#include "ColorPicker.h"

#include "base/QtColor.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace orvel::ui {

TColor& ColorClipboard() {
    // A function-local static, so every picker shares one value, created on first use. It holds -1
    // (empty) until the first copy.
    static TColor clipboard = -1;
    return clipboard;
}

// Each channel prints as two lowercase hex digits padded with zero: red 255, green 8, blue 0 gives
// "#ff0800".
QString ColorToHexText(TColor color) {
    return QStringLiteral("#%1%2%3")
        .arg(GetRValue(color), 2, 16, QLatin1Char('0'))
        .arg(GetGValue(color), 2, 16, QLatin1Char('0'))
        .arg(GetBValue(color), 2, 16, QLatin1Char('0'));
}

TFCDialog::TFCDialog(QWidget* parent) : QFrame(parent) {
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    LBText = new QLabel(this);
    LBText->setGeometry(2, 0, kWidth - 4, 16);
    Panel1 = new QWidget(this);
    Panel1->setGeometry(2, 18, 34, 34);
    Panel1->setAutoFillBackground(true);
    // This filter is what makes the swatch respond to clicks; see eventFilter.
    Panel1->installEventFilter(this);
    Panel1->setCursor(Qt::PointingHandCursor);
    FUnknownText = new QLabel(Panel1);
    FUnknownText->setGeometry(0, 0, 34, 34);
    FUnknownText->setAlignment(Qt::AlignCenter);
    FUnknownText->hide();
    EDColor = new QLineEdit(this);
    EDColor->setReadOnly(true);
    EDColor->setGeometry(40, 24, 60, 20);
    QFont small = EDColor->font();
    small.setPointSize(7);
    EDColor->setFont(small);
    EDColor->setStyleSheet(QStringLiteral("color: #606060;"));
    SBNasoska = new QToolButton(this);
    SBNasoska->setGeometry(102, 24, 20, 20);
    SBNasoska->setCheckable(true);
    SBNasoska->setText(QStringLiteral("\u270E"));
    // The toggle only records the pipette state in StartGetColor. Nothing is picked here.
    connect(SBNasoska, &QToolButton::toggled, this, [this](bool on) { StartGetColor = on; });

    FMenu = new QMenu(this);
    FCopy = FMenu->addAction(QStringLiteral("Copy color"));
    FPaste = FMenu->addAction(QStringLiteral("Paste color"));
    connect(FCopy, &QAction::triggered, this, [this] { ColorClipboard() = FColor; });
    connect(FPaste, &QAction::triggered, this, [this] {
        // Pasting from an empty clipboard does nothing. A paste emits ColorChanged even when the
        // colour is unchanged.
        if (ColorClipboard() == -1) return;
        SetUserColor(ColorClipboard());
        emit ColorChanged(this);
    });
    // Returns false when the dialog is cancelled, leaving color as it was.
    RunColorDialog = [this](TColor& color) {
        const QColor chosen = QColorDialog::getColor(ToQColor(color), this);
        if (!chosen.isValid()) return false;
        color = FromQColor(chosen);
        return true;
    };
    ShowColor();
}

void TFCDialog::SetCaption(const QString& caption) {
    LBText->setText(caption);
    updateGeometry();
}

QSize TFCDialog::sizeHint() const {
    // 122 wide, or wider when a translated caption needs it.
    return {std::max(kWidth, LBText->sizeHint().width() + 4), kHeight};
}

bool TFCDialog::event(QEvent* event) {
    // The caption label asks for a new layout when a translator changes its text.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) updateGeometry();
    return QFrame::event(event);
}

void TFCDialog::resizeEvent(QResizeEvent* event) {
    // The caption follows the widget's width, which sizeHint may have widened for a long caption.
    LBText->resize(width() - 4, LBText->height());
    QFrame::resizeEvent(event);
}

void TFCDialog::SetUserColor(TColor color) {
    FColor = ColorBits(color);
    ShowColor();
}

void TFCDialog::ShowColor() {
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, ToQColor(FColor));
    Panel1->setPalette(pal);
    EDColor->setText(ColorToHexText(FColor));
}

void TFCDialog::StopGetColor(TColor color) {
    StartGetColor = false;
    // Unchecking the button emits toggled(false), which clears StartGetColor a second time. The
    // colour is then set without emitting ColorChanged.
    SBNasoska->setChecked(false);
    SetUserColor(color);
}

void TFCDialog::SetNasoskaEnabled(bool enabled) {
    FNasoskaEnabled = enabled;
    SBNasoska->setEnabled(enabled);
}

void TFCDialog::SetNasoskaVisible(bool visible) { SBNasoska->setVisible(visible); }

void TFCDialog::SetDialogEnabled(bool enabled) {
    FDialogEnabled = enabled;
    Panel1->setEnabled(enabled);
}

void TFCDialog::SetUnknowColor(bool unknown) {
    FUnknown = unknown;
    EDColor->setVisible(!unknown);
    FUnknownText->setVisible(unknown);
    QPalette pal = Panel1->palette();
    // While unknown, the swatch shows the widget's own background. The stored colour stays in
    // FColor and returns when the flag is cleared.
    pal.setColor(QPalette::Window, unknown ? palette().color(QPalette::Window) : ToQColor(FColor));
    Panel1->setPalette(pal);
}

void TFCDialog::SetUknowColorText(const QString& text) { FUnknownText->setText(text); }

void TFCDialog::ChooseColor() {
    TColor color = FColor;
    // The dialog works on a copy, so a cancel leaves FColor untouched. ShowColor runs in both
    // cases to redraw the swatch and text.
    if (RunColorDialog && RunColorDialog(color)) {
        SetUserColor(color);
        emit ColorChanged(this);
    }
    ShowColor();
}

QMenu* TFCDialog::ColorMenu() {
    FCopy->setEnabled(FDialogEnabled);
    // Paste is offered only when the picker is enabled and the clipboard holds a colour. The
    // swatch icon is refreshed whenever the clipboard is not empty.
    FPaste->setEnabled(FDialogEnabled && ColorClipboard() != -1);
    if (ColorClipboard() != -1) {
        // The item shows the colour it would paste (near-white for white, so the swatch stays visible).
        QPixmap swatch(16, 16);
        const TColor c = ColorClipboard() == clWhite ? clNearWhite : ColorClipboard();
        swatch.fill(ToQColor(c));
        QPainter p(&swatch);
        // The outline is black on most colours and white when ColorBits gives 0, so the frame
        // stays visible.
        p.setPen(ColorBits(c) == 0 ? Qt::white : Qt::black);
        p.drawRect(0, 0, 15, 15);
        FPaste->setIcon(QIcon(swatch));
    }
    return FMenu;
}

bool TFCDialog::eventFilter(QObject* watched, QEvent* event) {
    // Presses on a disabled swatch pass to the frame unchanged. Handled presses are consumed, so
    // the panel itself sees none.
    if (watched == Panel1 && event->type() == QEvent::MouseButtonPress && Panel1->isEnabled()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) ChooseColor();
        else ColorMenu()->popup(mouse->globalPosition().toPoint());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace orvel::ui
