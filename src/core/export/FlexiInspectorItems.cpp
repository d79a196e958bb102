/*
 * Implements the property-inspector items. A typed edit goes through the kind's SetNewValue, which
 * calls BeforeChange, validates and stores the value, redraws with UpdateGrid and ends in the base
 * SetNewValue, which raises OnValueChanged unless the host has events off. Rejected input goes to
 * IncorrectValue, which warns unless silent and redraws so the kept value reappears. Seek buttons
 * and dialogs take their own paths to the same notifications. Free helpers parse and format
 * numbers with the user's separator and fill ###CodeName### tags in page text.
 */
#include "FlexiInspectorItems.h"

#include "HTMLFunc.h"
#include "base/Translation.h"
#include "base/UserMessages.h"

#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace orvel {

namespace {

// The inspector's messages are its own and stay in Czech whatever the interface language.
QString InvalidValueMessage(const QString& name) {
    return QStringLiteral("Položka ") + name +
           QStringLiteral(" obsahuje neplatnou hodnotu. Bude použita původní/výchozí hodnota");
}

// Shown only by TItemNumber for a parsed number outside MinValue..MaxValue, and only when the item
// is visible, enabled and ShowErrorMessageOnOutOfLimits is set.
QString OutOfRangeMessage(const QString& name) {
    return QStringLiteral("Položka ") + name +
           QStringLiteral(" obsahuje hodnotu mimo povolený rozsah! Bude použita původní/výchozí hodnota.");
}

// SetNewValue rounds the value right after showing this.
QString DecimalsMessage(int maximum) {
    return QStringLiteral("Neplatný počet desetinných míst. Povolený maximální počet je ") +
           QString::number(maximum) + QStringLiteral(". Hodnota bude zaokrouhlena.");
}

// A number typed with `decimalPoint` (leading and trailing blanks allowed), or none.
std::optional<double> ParseNumber(const QString& text, const QString& decimalPoint) {
    QString t = text.trimmed();
    if (decimalPoint != QLatin1String(".")) {
        if (t.contains(QLatin1Char('.'))) return std::nullopt;
        t.replace(decimalPoint, QStringLiteral("."));
    }
    // Accepts an optional sign, digits with an optional point ("5", "5.", "5.25", ".5") and an
    // optional exponent, and refuses anything else, such as inner blanks or a second point.
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!number.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    // "1e999" matches the pattern but is not finite, so it is refused like plain text.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Digits typed after the decimal separator.
int TypedDecimals(const QString& text, const QString& decimalPoint) {
    // Counts only the digits right after the first separator and stops at the first non-digit.
    // With "." as separator, "1.2500" gives 4 and "2.5E3" gives 1.
    const qsizetype at = text.indexOf(decimalPoint);
    if (at < 0) return 0;
    int digits = 0;
    for (qsizetype i = at + decimalPoint.size(); i < text.size() && text[i].isDigit(); ++i)
        ++digits;
    return digits;
}

QStringList SplitRuleValues(const QString& values) {
    // An empty rule string gives no entries instead of one empty entry. Otherwise an empty
    // DisablingValues would match a controller showing empty text.
    return values.isEmpty() ? QStringList() : values.split(QLatin1Char(';'));
}

} // namespace

QString UserDecimalSeparator() {
    // The default QLocale is read on every call, so a changed default applies to the next parse or
    // format.
    return QLocale().decimalPoint();
}

std::optional<double> ParseTypedNumber(QString text) {
    const QString separator = UserDecimalSeparator();
    // Both "." and "," become the user's separator, so "1.5" and "1,5" both read as 1.5. A text
    // holding both characters then has two separators and fails the pattern.
    text.replace(QLatin1Char('.'), separator).replace(QLatin1Char(','), separator);
    return ParseNumber(text, separator);
}

QString FormatGeneralNumber(double value, const QString& decimalPoint) {
    if (value == 0) value = 0; // no "-0"
    // Precision 15 in 'g' form drops trailing zeros and hides binary noise: 0.1+0.2 prints as
    // "0.3". It switches to exponent form only for very large or very small magnitudes.
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // 1e+20 -> 1E20, 1e-05 -> 1E-5
        QString exponent = text.mid(e + 1);
        // For "1.5e-07", the sign is noted and dropped and the leading zeros are stripped down to
        // one digit, giving "1.5E-7". A "+" sign is dropped the same way.
        const bool negative = exponent.startsWith(QLatin1Char('-'));
        exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        text = text.left(e) + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    // The separator is swapped last because QString::number always writes a "." mantissa.
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

void TInspectorHost::ShowItemMessage(const QString& text) {
    // Only the title goes through Translate. The text is shown as built, always with the warning
    // icon.
    Messages().showMessage(Translate(QStringLiteral("Orvel Rur Oviviro")), text, UserMessages::Icon::Warning);
}

// --- TInspectoredItems ---

TInspectoredItems::~TInspectoredItems() {
    // Tells the host before the members go, so it can drop any pointer it keeps to this item. An
    // item without a host is freed without notice.
    if (OwnerInspector) OwnerInspector->ItemDestroyed(*this);
}

QString TInspectoredItems::ValueAsString() const {
    return GetPresentValue();
}

// The base treats stored text as a full edit, with event and redraw. TItemNumber and TItemRGBColor
// override it with quiet parsing.
void TInspectoredItems::SetValueAsString(const QString& value) {
    SetNewValue(value);
}

QString TInspectoredItems::GetPresentValue() const {
    // The base item holds no value, so its present value is empty until a kind overrides this.
    return {};
}

// The last step of each kind's SetNewValue. The subclass has already stored the value, so this
// only raises the change event.
void TInspectoredItems::SetNewValue(const QString& value) {
    (void)value;
    ValueChanged();
}

void TInspectoredItems::IncorrectValue() {
    // The message is skipped when silent or without a host. The redraw always runs, so the grid
    // drops the rejected text.
    if (!SilentMode()) ShowMessage(InvalidValueMessage(Name));
    UpdateGrid();
}

// The handler gets the present value. A declined dialog changes nothing, and an accepted text
// still passes the kind's own checks in SetNewValue. The return reports whether the handler
// accepted.
bool TInspectoredItems::RunEditDialog() {
    if (!OnRunDialog) return false;
    bool accepted = false;
    QString text;
    OnRunDialog(*this, GetPresentValue(), accepted, text);
    if (accepted) SetNewValue(text);
    return accepted;
}

TItemEditStyle TInspectoredItems::EditStyle() const {
    return OnRunDialog ? esEllipsis : esSimple;
}

QString TInspectoredItems::ShownValue() const {
    const QString value = GetPresentValue();
    // A formatter that leaves its output empty keeps the raw value, so it cannot blank a row. The
    // handler takes a non-const item, hence the const_cast.
    if (!OnFormatPresentText) return value;
    QString shown;
    OnFormatPresentText(const_cast<TInspectoredItems&>(*this), value, shown);
    return shown.isEmpty() ? value : shown;
}

bool TInspectoredItems::EmIIgnored(QString* why) const {
    if (!OwnerInspector) return false;
    // Rules are checked in order and the first that applies wins, so `why` names only that
    // controller. Values are compared case-sensitively with the controller's present value. For
    // example, DisablingValues "No;Off" ignores this item while the controller shows "Off", and
    // EnablingValues "Yes" also ignores it while the controller shows "Maybe".
    for (const TDisablingItem& rule : DisablingItems) {
        const TInspectoredItems* controller = OwnerInspector->ItemAsCode(rule.CodeName);
        if (!controller) continue;
        const QString value = controller->GetPresentValue();
        const QStringList enabling = SplitRuleValues(rule.EnablingValues);
        if (SplitRuleValues(rule.DisablingValues).contains(value) ||
            (!enabling.isEmpty() && !enabling.contains(value))) {
            if (why)
                *why = Translate(QStringLiteral(
                                     "Attribute is ignored because the attribute <%1> is set to value: %2"))
                           .arg(rule.CodeName, value);
            return true;
        }
    }
    return false;
}

void TInspectoredItems::ValueChanged() {
    // While the host has events off, OnValueChanged is skipped, not queued. Without a host it
    // always fires.
    if (OwnerInspector && !OwnerInspector->EventsEnabled()) return;
    if (OnValueChanged) OnValueChanged(*this);
}

void TInspectoredItems::BeforeChange() {
    // Kinds call this before validating, so the host hears of a change even when the text is then
    // refused.
    if (OwnerInspector) OwnerInspector->BeforeItemChange(*this);
}

void TInspectoredItems::UpdateGrid() const {
    if (OwnerInspector) OwnerInspector->Update();
}

void TInspectoredItems::ShowMessage(const QString& text) const {
    if (OwnerInspector) OwnerInspector->ShowItemMessage(text);
}

bool TInspectoredItems::SilentMode() const {
    // No host counts as silent, so items built without an inspector never show messages.
    return !OwnerInspector || OwnerInspector->IncorrectSilentMode();
}

// --- TItemNumber ---

QString TItemNumber::ValueAsString() const {
    // The stored form is the bare number with the user's separator and without the unit.
    return IsNull ? QString() : FormatGeneralNumber(Value, UserDecimalSeparator());
}

// A quiet loader: it calls no BeforeChange, shows no message and raises no event. Unreadable text
// makes the item null only when allowed, otherwise the old value stays. An out-of-range number
// keeps the old value and only redraws, and the decimals limit is not applied here.
void TItemNumber::SetValueAsString(const QString& value) {
    QString text = value;
    if (!UnitStr.isEmpty() && text.contains(UnitStr)) {
        text = text.left(text.indexOf(UnitStr));
        FUnitTyped = true;
    } else {
        FUnitTyped = false;
    }
    const QString separator = UserDecimalSeparator();
    text.replace(QLatin1Char('.'), separator).replace(QLatin1Char(','), separator);
    const std::optional<double> number = ParseNumber(text, separator);
    if (!number) {
        if (CanBeNull) IsNull = true;
        return;
    }
    if (HasLimits() && (*number < MinValue || *number > MaxValue)) {
        UpdateGrid();
        return;
    }
    Value = OnlyInteger ? std::nearbyint(*number) : *number;
    IsNull = false;
}

QString TItemNumber::GetPresentValue() const {
    if (IsNull) return {};
    // The unit is appended only if the last text contained it, so "12px" comes back as "12px" and
    // "12" as "12".
    return FormatGeneralNumber(Value, UserDecimalSeparator()) + (FUnitTyped ? UnitStr : QString());
}

QString TItemNumber::GetDocumentValue() const {
    if (IsNull) return {};
    return FormatGeneralNumber(Value, QStringLiteral(".")) + (FUnitTyped ? UnitStr : QString());
}

void TItemNumber::SetNewValue(const QString& value) {
    BeforeChange();
    QString text = value;
    // The text is cut at the first occurrence of the unit and anything after it is dropped. With
    // UnitStr "px", "12px" leaves "12" and marks the unit as typed.
    if (!UnitStr.isEmpty() && text.contains(UnitStr)) {
        text = text.left(text.indexOf(UnitStr));
        FUnitTyped = true;
    } else {
        FUnitTyped = false;
    }
    // A full stop and a comma are both taken as the decimal separator.
    const QString separator = UserDecimalSeparator();
    text.replace(QLatin1Char('.'), separator).replace(QLatin1Char(','), separator);

    const std::optional<double> number = ParseNumber(text, separator);
    // An unreadable or empty text nulls a nullable item and still raises the event. A non-nullable
    // item warns and keeps its value.
    if (!number) {
        if (!CanBeNull) {
            IncorrectValue();
            return;
        }
        IsNull = true;
        UpdateGrid();
        TInspectoredItems::SetNewValue(value);
        return;
    }
    // The range is checked before integer rounding. With limits 1..10 and OnlyInteger, "10.4" is
    // refused rather than rounded to 10.
    if (HasLimits() && (*number < MinValue || *number > MaxValue)) {
        if (!SilentMode() && Visible && Enabled && ShowErrorMessageOnOutOfLimits)
            ShowMessage(OutOfRangeMessage(Name));
        UpdateGrid();
        return;
    }
    Value = *number;
    IsNull = false;
    if (OnlyInteger) {
        Value = std::nearbyint(Value); // halves to the even neighbour
    } else if (MaxDesetinychMist > 0 && TypedDecimals(text, separator) > MaxDesetinychMist) {
        if (!SilentMode()) ShowMessage(DecimalsMessage(MaxDesetinychMist));
        Value = QString::asprintf("%8.*f", MaxDesetinychMist, Value).trimmed().toDouble();
    }
    UpdateGrid();
    TInspectoredItems::SetNewValue(value);
}

QString TItemNumber::DocTextValues() const {
    // An item without limits is documented as just "Number". Otherwise the limits are shown with
    // the user's separator.
    if (!HasLimits()) return QStringLiteral("Number");
    return QStringLiteral("Number from ") + FormatGeneralNumber(MinValue, UserDecimalSeparator()) +
           QStringLiteral(" to ") + FormatGeneralNumber(MaxValue, UserDecimalSeparator());
}

bool TItemNumber::SeekUp() {
    // At or above MaxValue nothing changes and no event fires. For example, Value 9.5, Increment 1
    // and MaxValue 10 give 10, and the next press returns false. A null item steps from its stored
    // Value and becomes non-null.
    if (HasLimits() && Value >= MaxValue) return false;
    BeforeChange();
    // A step never carries the value past the limit it stops at.
    Value = HasLimits() ? std::min(Value + Increment, MaxValue) : Value + Increment;
    IsNull = false;
    UpdateGrid();
    ValueChanged();
    return true;
}

bool TItemNumber::SeekDown() {
    // Value 0.5, Increment 1 and MinValue 0 give 0. Without limits (both 0), the value can go
    // below zero.
    if (HasLimits() && Value <= MinValue) return false;
    BeforeChange();
    Value = HasLimits() ? std::max(Value - Increment, MinValue) : Value - Increment;
    IsNull = false;
    UpdateGrid();
    ValueChanged();
    return true;
}

// --- TItemRGBColor ---

QString TItemRGBColor::ValueAsString() const {
    // Stored as the decimal integer of the colour; -1 and null both give empty text.
    return IsNull || Value == -1 ? QString() : QString::number(Value);
}

void TItemRGBColor::SetValueAsString(const QString& value) {
    bool ok = false;
    // Unreadable text nulls the item only when allowed, otherwise the old colour stays.
    const int number = value.trimmed().toInt(&ok);
    if (ok) {
        Value = number;
        IsNull = false;
    } else if (CanBeNull) {
        IsNull = true;
    }
}

QString TItemRGBColor::GetPresentValue() const {
    if (IsNull || Value == -1) return {};
    return QLatin1Char('#') + ColorToHtmlHex(Value);
}

void TItemRGBColor::SetNewValue(const QString& value) {
    BeforeChange();
    QString text = value.trimmed();
    // Empty text and "-1" both mean no colour. A nullable item stores -1 as well as IsNull, so the
    // -1 checks elsewhere see it.
    if (text.isEmpty() || text == QLatin1String("-1")) {
        if (!CanBeNull) {
            IncorrectValue();
            return;
        }
        IsNull = true;
        Value = -1;
        UpdateGrid();
        TInspectoredItems::SetNewValue(value);
        return;
    }
    // Six characters without "#" get one, so "FF8000" and "#FF8000" are both accepted. Three-digit
    // forms and colour names fail the pattern.
    if (text.size() == 6 && !text.startsWith(QLatin1Char('#'))) text.prepend(QLatin1Char('#'));
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!hex.match(text).hasMatch()) {
        IncorrectValue();
        return;
    }
    const int red = text.mid(1, 2).toInt(nullptr, 16);
    const int green = text.mid(3, 2).toInt(nullptr, 16);
    const int blue = text.mid(5, 2).toInt(nullptr, 16);
    // Red lands in the low byte. For example, "#FF8000" gives 255 + 128*256 = 33023.
    Value = red + green * 256 + blue * 65536;
    IsNull = false;
    UpdateGrid();
    TInspectoredItems::SetNewValue(value);
}

bool TItemRGBColor::RunEditDialog() {
    if (OnRunDialog) return TInspectoredItems::RunEditDialog();
    if (!OwnerInspector) return false;
    // No colour opens the dialog at black. A cancelled dialog changes nothing and fires no event.
    TColor color = IsNull || Value == -1 ? clBlack : Value;
    if (!OwnerInspector->RunColorDialog(color)) return false;
    BeforeChange();
    Value = ColorBits(color);
    IsNull = false;
    UpdateGrid();
    ValueChanged();
    return true;
}

TItemEditStyle TItemRGBColor::EditStyle() const {
    return esEllipsis;
}

// --- TItemStringList ---

TItemStringList::TItemStringList() {
    // A list item accepts only entries of SL until AllowManualEdit is set again, whereas the base
    // default is true.
    AllowManualEdit = false;
}

QString TItemStringList::ValueAsString() const {
    return TrimValue ? Value.trimmed() : Value;
}

QString TItemStringList::GetPresentValue() const {
    return IsNull ? QString() : ValueAsString();
}

void TItemStringList::SetNewValue(const QString& value) {
    BeforeChange();
    // Without manual entry only an entry of the list is taken: a page or script
    // gets the value as it stands, so anything else could change what it does.
    if (!AllowManualEdit && !value.isEmpty() && !SL.isEmpty() && !SL.contains(value)) {
        IncorrectValue();
        return;
    }
    // Empty text, or the custom entry when manual edit is on, restores the last picked value
    // instead of storing the literal, leaving IsNull as it was. Before any pick this is " ".
    if ((AllowManualEdit && value == CustomText) || value.isEmpty()) {
        Value = FLastPicked;
    } else {
        Value = value;
        FLastPicked = value;
        IsNull = false;
    }
    UpdateGrid();
    TInspectoredItems::SetNewValue(value);
}

void TItemStringList::IncorrectValue() {
    // A list item never shows the invalid-value message. The redraw alone puts the kept value
    // back.
    UpdateGrid();
}

void TItemStringList::PickEntry(const QString& entry) {
    // Any entry except the custom entry with manual edit on goes straight to SetNewValue and its
    // checks.
    if (!(AllowManualEdit && entry == CustomText)) {
        SetNewValue(entry);
        return;
    }
    std::optional<QString> answer;
    // OnRunDialog takes priority over the host's input box. With neither, the pick counts as
    // cancelled.
    if (OnRunDialog) {
        bool accepted = false;
        QString text;
        OnRunDialog(*this, Value, accepted, text);
        if (accepted) answer = text;
    } else if (OwnerInspector) {
        answer = OwnerInspector->RunInputBox(Name, Value);
    }
    // Cancelling the box leaves the value as it was.
    if (!answer) {
        UpdateGrid();
        return;
    }
    // A blank answer nulls a nullable item without touching Value, and for other items only
    // redraws.
    if (answer->trimmed().isEmpty()) {
        if (CanBeNull) {
            BeforeChange();
            IsNull = true;
            UpdateGrid();
            ValueChanged();
        } else {
            UpdateGrid();
        }
        return;
    }
    // A new answer is appended to SL first, so it passes the membership check and appears in later
    // pick lists.
    if (!SL.contains(*answer)) SL << *answer;
    SetNewValue(*answer);
}

QString TItemStringList::DocTextValues() const {
    QStringList entries = SL;
    // The custom entry is left out, so the documented list holds real values only.
    entries.removeAll(CustomText);
    QString text = entries.join(QStringLiteral(", "));
    if (AllowManualEdit)
        text += QStringLiteral("<br> Other values can by set manually with using choice <i>Custom...</i> ");
    return text;
}

TItemEditStyle TItemStringList::EditStyle() const {
    return esPickList;
}

QStringList TItemStringList::PickList() const {
    // The custom entry is put first exactly once. With SL "A","B" and manual edit on, the list is
    // "Custom...","A","B"; if SL already starts with it, or manual edit is off, SL is returned as
    // is.
    if (!AllowManualEdit || (!SL.isEmpty() && SL.first() == CustomText)) return SL;
    return QStringList{CustomText} + SL;
}

// --- TItemString ---

QString TItemString::Value() const {
    return FValue;
}

void TItemString::SetValue(const QString& value) {
    FValue = value;
}

QString TItemString::GetPresentValue() const {
    if (IsNull) return {};
    // Trimming affects only the shown text; FValue keeps its blanks.
    return TrimValue ? Value().trimmed() : Value();
}

void TItemString::SetNewValue(const QString& value) {
    BeforeChange();
    // The first character outside ValidChars refuses the whole text. ValidChars "0123456789"
    // refuses "12a" and keeps the old value.
    if (!ValidChars.isEmpty()) {
        for (const QChar c : value)
            if (!ValidChars.contains(c)) {
                IncorrectValue();
                return;
            }
    }
    SetValue(value);
    // Empty text makes the item null only when allowed. Otherwise the empty string is stored as a
    // real value.
    IsNull = value.isEmpty() && CanBeNull;
    UpdateGrid();
    TInspectoredItems::SetNewValue(value);
}

// --- TItemFile ---

bool TItemFile::RunEditDialog() {
    // The host's dialog works on a copy of the name, and only an accepted name goes through
    // SetNewValue, where ValidChars still applies.
    if (OnRunDialog) return TInspectoredItems::RunEditDialog();
    if (!OwnerInspector) return false;
    QString fileName = Value();
    if (!OwnerInspector->RunFileDialog(*this, fileName)) return false;
    SetNewValue(fileName);
    return true;
}

TItemEditStyle TItemFile::EditStyle() const {
    return esEllipsis;
}

// --- TItemImage ---

void TItemImage::SetValue(const QString& value) {
    // Every stored name rebuilds the preview, whether it arrives by loading or by SetNewValue
    // through the virtual SetValue.
    FValue = value;
    RefreshPreview();
}

void TItemImage::RefreshPreview() {
    // Resetting to white first means a missing or unreadable file leaves a blank square, not the
    // previous picture.
    FPreview = QImage(18, 18, QImage::Format_RGB888);
    FPreview.fill(Qt::white);
    // A DrawPreview handler replaces the built-in drawing completely.
    if (DrawPreview) {
        DrawPreview(Value(), FPreview);
        return;
    }
    const QImage picture(Value());
    if (picture.isNull()) return;
    const QImage scaled = picture.scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&FPreview);
    // The picture is centred after an aspect-keeping fit. For example, a 36x18 source becomes 18x9
    // drawn at (0, 4).
    painter.drawImage((18 - scaled.width()) / 2, (18 - scaled.height()) / 2, scaled);
}

// --- TItemHeader ---

// --- documents ---

QString SelfReplaceInDocByCodeNameTag(const std::vector<TInspectoredItems*>& items, const QString& docText,
                                      const QString& prefix, const QString& postfix) {
    QString doc = docText;
    // Items are applied in order to the running text, so each replacement sees the text left by
    // the earlier ones.
    for (TInspectoredItems* item : items) {
        // An item without a code name is skipped, since its tag would be only the six hash marks.
        if (!item || item->CodeName.isEmpty()) continue;
        QString value;
        // Image items use their stored file name, untrimmed, instead of the present value.
        if (dynamic_cast<TItemImage*>(item))
            value = item->ValueAsString();
        else if (dynamic_cast<TItemRGBColor*>(item))
            value = QFileInfo(item->ValueAsString()).fileName();
        else
            value = item->GetPresentValue();
        // The handler's output replaces the value even when empty, so it can blank a tag.
        if (item->OnSelfReplaceInDocByCodeNameTag) {
            QString text;
            item->OnSelfReplaceInDocByCodeNameTag(*item, value, text);
            value = text;
        }
        // The match ignores letter case, so code name "Color" also replaces "###COLOR###". The
        // prefix and postfix wrap each replacement, not the whole text.
        doc.replace(QStringLiteral("###") + item->CodeName + QStringLiteral("###"), prefix + value + postfix,
                    Qt::CaseInsensitive);
    }
    return doc;
}

} // namespace orvel
