/*
 * Edits a stage's caption text, font, font colour, text effect, alignment and margins. The font is
 * held in FFont except for its colour, which lives in the picker and is merged in by Font().
 * Alignment and margins are mirrored from the align frame's ParamsChanged signal. Typed or pasted
 * text is trimmed until CaptionFits accepts it, and the text handler emits only when the text
 * actually changes. FQuiet mutes the text and style handlers while code sets values.
 */
#include "FrameText.h"

#include "controls/ColorPicker.h"
#include "controls/FrameAlign.h"
#include "templates/LayerTypes.h"

#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <cmath>

namespace orvel::ui {

namespace {

// Index = TFontEfect value.
const char* const kTextStyles[] = {
    "Normal",
    "Blur",
    "Shadow light",
    "Shadow dark",
    "Border light",
    "Border dark",
    "Gradient ellipse",
    "Gradient horizontal",
    "Gradient vertical",
    "Gradient ellipse swap",
    "Gradient horizontal swap",
    "Gradient vertical swap",
};
// Used to map stored styles beyond the list to no selection.
constexpr int kTextStyleCount = int(std::size(kTextStyles));

QFont ToQFont(const TButtonFont& font) {
    QFont q(font.Name);
    // A size of zero or less becomes 8 points.
    q.setPointSize(font.Size > 0 ? font.Size : 8);
    q.setBold(font.Style & fsBold);
    q.setItalic(font.Style & fsItalic);
    q.setUnderline(font.Style & fsUnderline);
    q.setStrikeOut(font.Style & fsStrikeOut);
    return q;
}

// Face, size and style from the dialog; the character set and colour are ours.
void TakeFromQFont(TButtonFont& font, const QFont& q) {
    font.Name = q.family();
    // pointSize() is -1 for a font sized in pixels, so the rounded pointSizeF is tried next. If
    // that is still not positive, the old size is kept.
    const int points = q.pointSize() > 0 ? q.pointSize() : int(std::lround(q.pointSizeF()));
    if (points > 0) font.Size = points;
    // Keeps every style bit other than the four that the dialog sets.
    uint8_t style = font.Style & ~(fsBold | fsItalic | fsUnderline | fsStrikeOut);
    if (q.bold()) style |= fsBold;
    if (q.italic()) style |= fsItalic;
    if (q.underline()) style |= fsUnderline;
    if (q.strikeOut()) style |= fsStrikeOut;
    font.Style = style;
}

} // namespace

TFRText::TFRText(QWidget* parent) : QGroupBox(parent) {
    auto* textLabel = new QLabel(QStringLiteral("Your text:"), this);
    EDText = new QPlainTextEdit(this);
    EDText->setFixedHeight(64);
    EDText->setTabChangesFocus(true);

    FRalign1 = new TFRalign(this);

    SBFont = new QPushButton(QStringLiteral("Font..."), this);
    SBAdvanced = new QPushButton(QStringLiteral("Advanced..."), this);

    FCDialog1 = new TFCDialog(this);
    FCDialog1->SetCaption(QStringLiteral("Font color:"));
    FCDialog1->SetNasoskaVisible(false);
    FCDialog1->SetUserColor(clBlack);

    auto* styleLabel = new QLabel(QStringLiteral("Text style:"), this);
    CBTextStyle = new QComboBox(this);
    for (const char* item : kTextStyles)
        CBTextStyle->addItem(QString::fromLatin1(item));
    CBTextStyle->setCurrentIndex(0);

    auto* fontButtons = new QHBoxLayout;
    fontButtons->addWidget(SBFont);
    fontButtons->addWidget(SBAdvanced);
    fontButtons->addStretch();
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(styleLabel);
    styleRow->addWidget(CBTextStyle, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(textLabel);
    left->addWidget(EDText);
    left->addLayout(fontButtons);
    left->addWidget(FCDialog1);
    left->addLayout(styleRow);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(FRalign1, 0, Qt::AlignTop);

    connect(EDText->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { FLastInsertEnd = position + added; });
    connect(EDText, &QPlainTextEdit::textChanged, this, &TFRText::MemoChanged);
    connect(CBTextStyle, &QComboBox::currentIndexChanged, this, [this] {
        if (!FQuiet) emit ParametersChanged(this);
    });
    connect(FCDialog1, &TFCDialog::ColorChanged, this, [this] {
        FFont.Color = FCDialog1->UserColor();
        emit ParametersChanged(this);
    });
    connect(FRalign1, &TFRalign::ParamsChanged, this,
            [this](TFRalign*, TAlignment left, TAlignmentTop top, int marginLeft, int marginTop) {
                FTextMargin = {marginLeft, marginTop};
                FLeftAlign = left;
                FTopAlign = top;
                emit ParametersChanged(this);
            });
    connect(SBFont, &QPushButton::clicked, this, &TFRText::SBFontClick);

    // FLastText starts from the empty editor, so the following SetText counts as a change.
    FLastText = EDText->toPlainText();
    SetText(QStringLiteral("Your text"));
    SetTextMargin({1, 1});
}

void TFRText::MemoChanged() {
    // removeSelectedText below fires textChanged again; FLimiting makes that nested call return at
    // once.
    if (FLimiting) return;
    QString text = EDText->toPlainText();
    // Typing and pasting stop at the limit: what does not fit is taken out of
    // what was just inserted. Texts set by code (a stored template) are kept whole.
    if (!FSettingText && !CaptionFits(text)) {
        // Characters (a surrogate pair as one) come out of the end of the insertion
        // until the caption fits in characters and in stored bytes.
        const int end = std::clamp(FLastInsertEnd, 0, int(text.size()));
        int start = end;
        // Steps back from the insertion's end. If an insertion ending at 12 is two characters over
        // the limit, start reaches 10 and characters 10 and 11 are removed.
        while (start > 0 && !CaptionFits(text.left(start) + text.mid(end)))
            start -= (start >= 2 && text[start - 1].isLowSurrogate() && text[start - 2].isHighSurrogate()) ? 2 : 1;
        FLimiting = true;
        QTextCursor cursor(EDText->document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // The caret is placed at the cut point.
        EDText->setTextCursor(cursor);
        FLimiting = false;
        text = EDText->toPlainText();
    }
    // If the whole insertion was removed, the text equals the previous one and nothing is emitted.
    if (text == FLastText) return;
    FLastText = text;
    // FLastText is updated even when quiet, so later edits compare against the text set by code.
    if (FQuiet) return;
    emit ParametersChanged(this);
    emit TextEdited(this);
}

QString TFRText::Text() const {
    return EDText->toPlainText();
}

void TFRText::SetText(const QString& text) {
    FSettingText = true;
    EDText->setPlainText(text);
    FSettingText = false;
}

TFontEfect TFRText::TextStyle() const {
    const int index = CBTextStyle->currentIndex();
    // An index of -1 means the stored style is outside the list, so that value is returned
    // unchanged.
    return index >= 0 ? TFontEfect(index) : FStyleOutsideList;
}

void TFRText::SetTextStyle(TFontEfect style) {
    FQuiet = true;
    // A stored value the list does not know selects nothing and is kept as it is.
    FStyleOutsideList = style;
    // FQuiet stops the index change from emitting ParametersChanged.
    CBTextStyle->setCurrentIndex(int(style) < kTextStyleCount ? int(style) : -1);
    FQuiet = false;
}

TAlignment TFRText::LeftAlign() const {
    return FLeftAlign;
}
TAlignmentTop TFRText::TopAlign() const {
    return FTopAlign;
}

void TFRText::SetAlignment(TAlignment left, TAlignmentTop top) {
    FLeftAlign = left;
    FTopAlign = top;
    FRalign1->SetLeftAlign(left);
    FRalign1->SetTopAlign(top);
}

TPointI TFRText::TextMargin() const {
    return FTextMargin;
}

void TFRText::SetTextMargin(TPointI margin) {
    FTextMargin = margin;
    FRalign1->SetMargins(margin.X, margin.Y);
}

TButtonFont TFRText::Font() const {
    TButtonFont font = FFont;
    font.Color = FCDialog1->UserColor();
    return font;
}

void TFRText::SetFont(const TButtonFont& font) {
    FFont = font;
    FCDialog1->SetUserColor(font.Color);
}

void TFRText::SBFontClick() {
    QFontDialog dialog(ToQFont(Font()), this);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    // Starts from Font() so the colour and the other style bits survive; the dialog supplies only
    // face, size and the four styles.
    TButtonFont font = Font();
    TakeFromQFont(font, dialog.selectedFont());
    FFont = font;
    emit ParametersChanged(this);
}

void TFRText::ResetToDefault() {
    FQuiet = true;
    SetText(QStringLiteral("Your text"));
    // The margins are zeroed both on the frame and in FTextMargin below.
    FRalign1->SetMargins(0, 0);
    SetAlignment(taCenter, alCenter);
    FTextMargin = {0, 0};
    SetTextStyle(feNormal);
    TButtonFont font;
    font.Name = QStringLiteral("Tahoma");
    font.Size = 9;
    font.Style = 0;
    font.Color = clBlack;
    SetFont(font);
    FQuiet = false;
    emit ParametersChanged(this);
}

void TFRText::CopyFrom(const TFRText& source) {
    FQuiet = true;
    // The frame is set from the source's frame, and the held fields from the source's fields.
    SetAlignment(source.FRalign1->LeftAlign(), source.FRalign1->TopAlign());
    FRalign1->SetMargins(source.FRalign1->MarginLeft(), source.FRalign1->MarginTop());
    FTextMargin = source.FTextMargin;
    FLeftAlign = source.FLeftAlign;
    FTopAlign = source.FTopAlign;
    SetFont(source.Font());
    // Text set here is not trimmed (FSettingText) and is not notified (FQuiet), but FLastText is
    // updated.
    SetText(source.Text());
    SetTextStyle(source.TextStyle());
    FQuiet = false;
    emit ParametersChanged(this);
}

void TFRText::SetContentsEnabled(bool enabled) {
    // Only direct child widgets are changed, unlike the recursive findChildren in TFRColor; a
    // disabled parent still disables its own children.
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child)) widget->setEnabled(enabled);
}

} // namespace orvel::ui
