/*
 * Edits a stage's recolour style through three radio buttons with ids 0 to 2, plus its button
 * colour and blur, while brightness and contrast live in plain fields changed through a shared
 * TFormContrast dialog. User clicks on the radios and the check box, picker colour changes and an
 * accepted dialog each emit ParametersChanged. Only clicked signals are connected, so setChecked
 * in the setters does not trigger them. ResetToDefault and CopyFrom emit once at the end.
 */
#include "FrameColor.h"

#include "FormContrast.h"
#include "controls/ColorPicker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace orvel::ui {

TFRColor::TFRColor(TFormContrast* contrastDialog, QWidget* parent) : QGroupBox(parent), FContrastDialog(contrastDialog) {
    auto* grid = new QGridLayout(this);
    auto* styleBox = new QGroupBox(QStringLiteral(" Recolour style "), this);
    auto* styleColumn = new QVBoxLayout(styleBox);
    RGStyle = new QButtonGroup(this);
    int id = 0;
    for (const char* caption : {"None", "Full recolorize", "Tincture"}) {
        auto* item = new QRadioButton(QString::fromLatin1(caption), styleBox);
        // The button ids equal the TRecolorStyle values, with id 0 being None.
        RGStyle->addButton(item, id++);
        styleColumn->addWidget(item);
    }
    RGStyle->button(0)->setChecked(true);
    grid->addWidget(styleBox, 0, 0, 2, 1);
    FCDialog1 = new TFCDialog(this);
    FCDialog1->SetCaption(QStringLiteral("Button color"));
    FCDialog1->SetNasoskaVisible(false);
    FCDialog1->SetUserColor(clWhite);
    grid->addWidget(FCDialog1, 0, 1);
    CHBBlur = new QCheckBox(QStringLiteral("Blur"), this);
    grid->addWidget(CHBBlur, 1, 1);
    // An ampersand is doubled to show as one, as the caption always has.
    SBBrightness = new QPushButton(QStringLiteral("Brightnest && Contrast..."), this);
    grid->addWidget(SBBrightness, 2, 0, 1, 2);

    connect(RGStyle, &QButtonGroup::idClicked, this, [this] { emit ParametersChanged(this); });
    connect(CHBBlur, &QCheckBox::clicked, this, [this] { emit ParametersChanged(this); });
    connect(FCDialog1, &TFCDialog::ColorChanged, this, [this] { emit ParametersChanged(this); });
    connect(SBBrightness, &QPushButton::clicked, this, &TFRColor::EditBrightnessContrast);
}

// With no button checked, checkedId is -1, and max turns that into style 0.
TRecolorStyle TFRColor::RecolorStyle() const { return TRecolorStyle(std::max(0, RGStyle->checkedId())); }

void TFRColor::SetRecolorStyle(TRecolorStyle style) {
    // A style above 2 falls back to the None button; a null button is skipped.
    if (QAbstractButton* b = RGStyle->button(int(style) <= 2 ? int(style) : 0)) b->setChecked(true);
}

TColor TFRColor::Color() const { return FCDialog1->UserColor(); }
void TFRColor::SetColor(TColor color) { FCDialog1->SetUserColor(color); }
bool TFRColor::Blur() const { return CHBBlur->isChecked(); }
void TFRColor::SetBlur(bool blur) { CHBBlur->setChecked(blur); }

void TFRColor::ResetToDefault() {
    SetRecolorStyle(csNone);
    SetColor(clWhite);
    Contrast = 128;
    Brightnes = 128;
    SetBlur(false);
    emit ParametersChanged(this);
}

void TFRColor::CopyFrom(const TFRColor& source) {
    SetRecolorStyle(source.RecolorStyle());
    SetColor(source.Color());
    Contrast = source.Contrast;
    Brightnes = source.Brightnes;
    SetBlur(source.Blur());
    emit ParametersChanged(this);
}

void TFRColor::SetContentsEnabled(bool enabled) {
    // findChildren is recursive, so the radio buttons inside the style box are included as well.
    for (QWidget* child : findChildren<QWidget*>()) child->setEnabled(enabled);
}

void TFRColor::EditBrightnessContrast() {
    // Without a dialog the button does nothing.
    if (!FContrastDialog) return;
    TFormContrast& dialog = *FContrastDialog;
    dialog.TBContrast->setValue(Contrast);
    dialog.TBBrightnes->setValue(Brightnes);
    dialog.RecolorStyle = RecolorStyle();
    dialog.ColorValue = Color();
    // The dialog receives the style, colour and preview bitmap for its own preview, but only
    // contrast and brightness come back. Cancel keeps the old values and sends no notification.
    dialog.SourceBitmap = PreviewBitmap;
    if (dialog.exec() != QDialog::Accepted) return;
    Contrast = dialog.TBContrast->value();
    Brightnes = dialog.TBBrightnes->value();
    emit ParametersChanged(this);
}

} // namespace orvel::ui
