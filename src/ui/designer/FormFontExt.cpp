/*
 * Edits a separate character width and height and an antialias flag, with the text "ABCabc" drawn
 * in SourceFont as a sample. The width and height edits take integers from 1 to 40 and are enabled
 * only while the size-control box is ticked. Toggling that box or changing either edit redraws the
 * sample; the antialias box does not. SetValues loads all four values, and the getters read the
 * edits and boxes directly, so they reflect the widgets at the moment of the call.
 */
#include "FormFontExt.h"

#include "controls/EditExNQ.h"
#include "templates/GraphEffects.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvel::ui {

namespace {

constexpr int kSampleWidth = 220;
constexpr int kSampleHeight = 70;
const QString kSampleText = QStringLiteral("ABCabc");

// Appends 2, 4, ... 30 to the list passed in, and the result becomes an edit's history. The width
// edit's list therefore starts with "6", followed by the even numbers.
QStringList EvenNumbers(QStringList list) {
    for (int i = 2; i <= 30; i += 2)
        list << QString::number(i);
    return list;
}

TEditExNQ* MakeSizeEdit(QWidget* parent, int value, const QStringList& history) {
    auto* edit = new TEditExNQ(parent);
    edit->SetKind(ekInteger);
    edit->MinValue = 1;
    edit->MaxValue = 40;
    edit->SetValue(value);
    edit->HistoryList = history;
    edit->setFixedSize(58, 21);
    return edit;
}

} // namespace

TFormFontExt::TFormFontExt(QWidget* parent) : TTranslatedDialog(parent) {
    setObjectName(QStringLiteral("FormFontExt"));
    setWindowTitle(QStringLiteral("Advanced Font Parameters"));

    auto* sizeGroup = new QGroupBox(QStringLiteral(" Font size "), this);
    CHBEnableSizeControl = new QCheckBox(QStringLiteral("Use separable values"), sizeGroup);
    FLBWidth = new QLabel(QStringLiteral("Width:"), sizeGroup);
    FLBHeight = new QLabel(QStringLiteral("Height:"), sizeGroup);
    EdWidth = MakeSizeEdit(sizeGroup, 6, EvenNumbers({QStringLiteral("6")}));
    EdHeight = MakeSizeEdit(sizeGroup, 12, EvenNumbers({}));
    auto* sizeLayout = new QGridLayout(sizeGroup);
    sizeLayout->addWidget(CHBEnableSizeControl, 0, 0, 1, 4);
    sizeLayout->addWidget(FLBWidth, 1, 0);
    sizeLayout->addWidget(EdWidth, 1, 1);
    sizeLayout->addWidget(FLBHeight, 1, 2);
    sizeLayout->addWidget(EdHeight, 1, 3);
    sizeLayout->setColumnStretch(4, 1);

    CHBAntiAlias = new QCheckBox(QStringLiteral("Antialias"), this);

    auto* sampleLabel = new QLabel(QStringLiteral("Sample:"), this);
    IMSample = new QLabel(this);
    IMSample->setFixedSize(kSampleWidth, kSampleHeight);
    IMSample->setFrameShape(QFrame::StyledPanel);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sizeGroup);
    layout->addWidget(CHBAntiAlias);
    layout->addWidget(sampleLabel);
    layout->addWidget(IMSample);
    layout->addLayout(buttons);
    // SetFixedSize gives the dialog its layout's size and keeps the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CHBEnableSizeControl, &QCheckBox::toggled, this, [this] {
        SetEditsEnabled();
        DrawSample();
    });
    const auto redraw = [this](TEditExNQ*, const QVariant&) { DrawSample(); };
    EdWidth->OnValueChanged = redraw;
    EdHeight->OnValueChanged = redraw;
    // The box starts unticked, so the edits and their labels start disabled.
    SetEditsEnabled();
}

void TFormFontExt::SetValues(int width, int height, bool antialias, bool sizeControl) {
    EdWidth->SetValue(width);
    EdHeight->SetValue(height);
    CHBAntiAlias->setChecked(antialias);
    // setChecked emits toggled only when the state changes, so SetEditsEnabled is called again to
    // match the edits to the box either way.
    CHBEnableSizeControl->setChecked(sizeControl);
    SetEditsEnabled();
}

int TFormFontExt::FontWidth() const {
    return EdWidth->Value().toInt();
}
int TFormFontExt::FontHeight() const {
    return EdHeight->Value().toInt();
}
bool TFormFontExt::Antialias() const {
    return CHBAntiAlias->isChecked();
}
bool TFormFontExt::SizeControl() const {
    return CHBEnableSizeControl->isChecked();
}

void TFormFontExt::SetEditsEnabled() {
    const bool on = CHBEnableSizeControl->isChecked();
    // The labels follow their edits so that they gray out together.
    for (QWidget* w : {static_cast<QWidget*>(EdWidth), static_cast<QWidget*>(EdHeight),
                       static_cast<QWidget*>(FLBWidth), static_cast<QWidget*>(FLBHeight)})
        w->setEnabled(on);
}

void TFormFontExt::DrawSample() {
    // Each call starts from a fresh white 220×70 bitmap and draws the text in black, whatever
    // colour SourceFont carries.
    Bitmap sample(kSampleWidth, kSampleHeight, clWhite);
    TButtonFont font = SourceFont;
    font.Color = clBlack;
    TCaptionSettings settings;
    settings.SizeControl = SizeControl();
    settings.FontWidth = FontWidth();
    settings.FontHeight = FontHeight();
    // Always hard-edged: the sample shows the character cell, not the smoothing.
    settings.NoSmoothing = true;
    // Centres the text: a text 60 wide and 20 high gives x = 110 - 30 = 80 and y = 35 - 10 = 25.
    const int x = sample.width() / 2 - CaptionTextWidth(font, kSampleText, settings) / 2;
    const int y = sample.height() / 2 - CaptionTextHeight(font, kSampleText, settings) / 2;
    DrawCaptionText(kSampleText, sample, font, x, y, feNormal, settings);
    IMSample->setPixmap(QPixmap::fromImage(sample.view().copy()));
}

void TFormFontExt::showEvent(QShowEvent* event) {
    // SourceFont is read only by DrawSample, so drawing here picks up a font assigned after
    // construction.
    SetEditsEnabled();
    DrawSample();
    QDialog::showEvent(event);
}

} // namespace orvel::ui
