#pragma once

#include "templates/LayerTypes.h"

#include <QGroupBox>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace orvel::ui {

class TFCDialog;
class TFRalign;

// A stage's caption: text (up to 64 characters, several lines), font and
// colour, alignment and margins, and text style (a TFontEfect).
class TFRText : public QGroupBox {
    Q_OBJECT
public:
    explicit TFRText(QWidget* parent = nullptr);

    QString Text() const;
    // Sets the memo text; raises the memo's change as typing does.
    void SetText(const QString& text);
    TFontEfect TextStyle() const;
    void SetTextStyle(TFontEfect style);
    TAlignment LeftAlign() const;
    TAlignmentTop TopAlign() const;
    void SetAlignment(TAlignment left, TAlignmentTop top);
    TPointI TextMargin() const;
    void SetTextMargin(TPointI margin); // also sets the two margin edits
    TButtonFont Font() const;           // colour included (the picker's)
    void SetFont(const TButtonFont& font);

    void ResetToDefault();
    void CopyFrom(const TFRText& source);
    void SetContentsEnabled(bool enabled);
    // "Font...": the font dialog with the frame's font; OK takes face, size and style.
    void SBFontClick();

    QPlainTextEdit* EDText;
    TFRalign* FRalign1;
    QPushButton* SBFont;
    QPushButton* SBAdvanced; // "Advanced...": handled by the window
    TFCDialog* FCDialog1;
    QComboBox* CBTextStyle;

signals:
    void ParametersChanged(QWidget* sender);
    // The memo text changed (typed or set), for the window's "Synchronize Text".
    void TextEdited(TFRText* sender);

private:
    void MemoChanged();

    TButtonFont FFont;
    TPointI FTextMargin{0, 0};
    TAlignment FLeftAlign = taCenter;
    TAlignmentTop FTopAlign = alCenter;
    TFontEfect FStyleOutsideList = feNormal;
    QString FLastText;
    int FLastInsertEnd = 0;
    bool FQuiet = false;
    bool FSettingText = false;
    bool FLimiting = false;
};

} // namespace orvel::ui
