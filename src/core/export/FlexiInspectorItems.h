#pragma once

// The items behind the rows of the property inspector: each holds one typed
// value, checks every new value by its own rules and says what to show in the
// grid and write into generated pages (its present value). The grid itself is
// a widget (ui/export/FlexiInspectorNQ); the items reach it only through
// TInspectorHost, so they are tested without a screen.

#include "base/Color.h"
#include "templates/TemplateTypes.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvel {

class TInspectoredItems;
class TItemFile;

// Kinds AddCItems can make; tiDate and tiFont make nothing.
enum TItemType { tiNumber, tiDate, tiValueList, tiRgbColor, tiFont, tiString };
// How the grid edits a row's value.
enum TItemEditStyle { esSimple, esEllipsis, esPickList, esReadOnly };

// The inspector as its items see it. Items without an inspector show no
// messages and open no dialogs.
class TInspectorHost {
public:
    virtual ~TInspectorHost() = default;
    virtual bool IncorrectSilentMode() const = 0;
    virtual bool EventsEnabled() const = 0;
    // Re-reads every row's present value into the grid.
    virtual void Update() = 0;
    virtual void BeforeItemChange(TInspectoredItems& item) { (void)item; }
    virtual TInspectoredItems* ItemAsCode(const QString& codeName) const = 0;
    // An item that is being freed leaves the inspector that shows it.
    virtual void ItemDestroyed(TInspectoredItems& item) { (void)item; }
    // The inspector's own (Czech, untranslated) messages; shown through the core's message sink.
    virtual void ShowItemMessage(const QString& text);
    // Dialogs belong to the widget; the defaults answer "cancelled".
    virtual bool RunColorDialog(TColor& color) {
        (void)color;
        return false;
    }
    virtual bool RunFileDialog(const TItemFile& item, QString& fileName) {
        (void)item, (void)fileName;
        return false;
    }
    // An input box titled `caption`, preset with `value`; empty when cancelled.
    virtual std::optional<QString> RunInputBox(const QString& caption, const QString& value) {
        (void)caption, (void)value;
        return std::nullopt;
    }
};

// A rule that marks an item ignored while another item (found by code name)
// holds one of DisablingValues, or none of EnablingValues when those are given.
// Both lists are ";"-separated; spaces inside values are kept.
struct TDisablingItem {
    QString CodeName;
    QString DisablingValues;
    QString EnablingValues;
};

class TInspectoredItems {
public:
    TInspectoredItems() = default;
    virtual ~TInspectoredItems();
    TInspectoredItems(const TInspectoredItems&) = delete;
    TInspectoredItems& operator=(const TInspectoredItems&) = delete;

    QString Name;
    QString CodeName;
    bool Enabled = true;
    bool Visible = true;
    bool CanBeNull = false;
    bool IsNull = false;
    bool AllowManualEdit = true;

    std::function<void(TInspectoredItems&)> OnValueChanged;
    // value text in, shown text out; an empty result keeps the plain value.
    std::function<void(TInspectoredItems&, const QString&, QString&)> OnFormatPresentText;
    // current text in; accepted and the new text out.
    std::function<void(TInspectoredItems&, const QString&, bool&, QString&)> OnRunDialog;
    std::function<void(TInspectoredItems&, const QString&, QString&)> OnSelfReplaceInDocByCodeNameTag;

    TColor ColorColName = clWhite;
    TColor ColorColValue = clWhite;
    QString FontName;
    int FontSize = 8;
    int FontStyles = 0; // TFontStyleBit bits
    TColor FontColorName = clBlack;
    TColor FontColorValue = clBlack;
    TColor FontColorNameIgnored = RGB(128, 128, 0);

    bool ButtonAVisible = false;
    bool ButtonBVisible = false;
    std::function<void(TInspectoredItems&)> OnButtonAClicked;
    std::function<void(TInspectoredItems&)> OnButtonBClicked;
    QString HintButtonA;
    QString HintButtonB;

    int FilterLevel = 0;
    bool HighlightIfSelected = true;
    QString Hint;
    std::vector<TDisablingItem> DisablingItems;
    TInspectorHost* OwnerInspector = nullptr;
    int OriginalHeight = 24;

    virtual QString ValueAsString() const;
    virtual void SetValueAsString(const QString& value);
    // The text shown in the grid (through OnFormatPresentText) and written into pages.
    virtual QString GetPresentValue() const;
    // What a generated page receives; the present value unless a kind says otherwise.
    virtual QString GetDocumentValue() const { return GetPresentValue(); }
    // A value typed or chosen by the user, or given by a program.
    virtual void SetNewValue(const QString& value);
    virtual void IncorrectValue();
    // The "..." button; true when the value changed.
    virtual bool RunEditDialog();
    virtual void Selected() {}
    virtual QString DocTextValues() const { return {}; }

    virtual TItemEditStyle EditStyle() const;
    virtual QStringList PickList() const { return {}; }
    virtual bool IsHeader() const { return false; }

    // The present value as the grid shows it, after OnFormatPresentText.
    QString ShownValue() const;
    // True when a disabling rule applies; `why` then explains it.
    bool EmIIgnored(QString* why = nullptr) const;

protected:
    // Events on, then OnValueChanged.
    void ValueChanged();
    void BeforeChange();
    void UpdateGrid() const;
    void ShowMessage(const QString& text) const;
    bool SilentMode() const;
};

using TInspectorItemList = std::vector<std::unique_ptr<TInspectoredItems>>;

class TItemNumber : public TInspectoredItems {
public:
    TItemNumber() = default;

    double Value = 0;
    QString UnitStr;
    double Increment = 1;
    bool OnlyInteger = false;
    int MaxDesetinychMist = -1; // most decimals allowed; -1 = any
    bool ShowErrorMessageOnOutOfLimits = true;
    bool AllowSeeker = true;
    double MinValue = 0;
    double MaxValue = 0; // both 0: no limits

    QString ValueAsString() const override;
    void SetValueAsString(const QString& value) override;
    QString GetPresentValue() const override;
    // Pages always get "." as decimal point, so CSS and script read the number on any locale.
    QString GetDocumentValue() const override;
    void SetNewValue(const QString& value) override;
    QString DocTextValues() const override;

    bool HasLimits() const { return MinValue != 0 || MaxValue != 0; }
    // The seek buttons: one Increment up or down, unless a limit is reached. True when it moved.
    bool SeekUp();
    bool SeekDown();
    bool UnitTyped() const { return FUnitTyped; }

private:
    bool FUnitTyped = false;
};

class TItemRGBColor : public TInspectoredItems {
public:
    TItemRGBColor() = default;

    TColor Value = clBlack; // -1 = none

    QString ValueAsString() const override;
    void SetValueAsString(const QString& value) override;
    QString GetPresentValue() const override;
    void SetNewValue(const QString& value) override;
    bool RunEditDialog() override;
    QString DocTextValues() const override { return QStringLiteral("RGB Color"); }
    TItemEditStyle EditStyle() const override;
};

class TItemStringList : public TInspectoredItems {
public:
    TItemStringList();

    QString Value = QStringLiteral(" ");
    QStringList SL;
    QString CustomText = QStringLiteral("Custom...");
    bool TrimValue = false;

    QString ValueAsString() const override;
    void SetValueAsString(const QString& value) override { SetNewValue(value); }
    QString GetPresentValue() const override;
    void SetNewValue(const QString& value) override;
    void IncorrectValue() override;
    QString DocTextValues() const override;
    TItemEditStyle EditStyle() const override;
    QStringList PickList() const override;

    // A choice from the pick list; "Custom..." asks for a value when manual edit is allowed.
    void PickEntry(const QString& entry);

private:
    QString FLastPicked = QStringLiteral(" ");
};

class TItemString : public TInspectoredItems {
public:
    TItemString() = default;

    QString ValidChars; // empty: any character
    bool TrimValue = false;
    // Written into pages as markup, unescaped: only when the template's
    // declaration asks for it (the word MARKUP in an <#XEL_STRING tag).
    bool AllowMarkup = false;

    virtual QString Value() const;
    virtual void SetValue(const QString& value);

    QString ValueAsString() const override { return Value(); }
    void SetValueAsString(const QString& value) override { SetNewValue(value); }
    QString GetPresentValue() const override;
    void SetNewValue(const QString& value) override;
    QString DocTextValues() const override { return QStringLiteral("Text"); }

protected:
    QString FValue;
};

class TItemFile : public TItemString {
public:
    TItemFile() = default;

    bool OnlyBrowse = true; // the name is chosen through "...", not typed
    QString FileFilter;

    bool RunEditDialog() override;
    TItemEditStyle EditStyle() const override;
};

class TItemImage : public TItemFile {
public:
    TItemImage() = default;

    // An optional drawing of the preview.
    std::function<void(const QString& fileName, QImage& preview)> DrawPreview;

    void SetValue(const QString& value) override;
    QString DocTextValues() const override { return QStringLiteral("Image File Name"); }
    // 18 x 18, 24 bits.
    const QImage& Preview() const { return FPreview; }

private:
    void RefreshPreview();
    QImage FPreview;
};

class TItemHeader : public TInspectoredItems {
public:
    TItemHeader() = default;

    bool Supress = false;
    std::vector<TInspectoredItems*> SuppressedItems; // the rows the header collapses, in order
    std::function<void(TItemHeader&)> OnExpand;
    std::function<void(TItemHeader&)> OnCollapse;

    bool CanSupress() const { return !SuppressedItems.empty(); }
    QString GetPresentValue() const override { return {}; }
    void SetNewValue(const QString& value) override { (void)value; }
    TItemEditStyle EditStyle() const override { return esReadOnly; }
    bool IsHeader() const override { return true; }
};

// Formats a number the way the grid shows it: shortest general form, up to 15
// significant digits, with `decimalPoint`.
QString FormatGeneralNumber(double value, const QString& decimalPoint);
// The user's decimal separator.
QString UserDecimalSeparator();
// A number as the inspector reads one typed: "." and "," both stand for the
// decimal separator, blanks around it are allowed; none when it is no number.
std::optional<double> ParseTypedNumber(QString text);

// Replaces every "###" + code name + "###" in `docText` (any letter case) by
// prefix + value + postfix for each item.
QString SelfReplaceInDocByCodeNameTag(const std::vector<TInspectoredItems*>& items, const QString& docText,
                                      const QString& prefix, const QString& postfix);

} // namespace orvel
