/*
 * Checks and applies attribute values given as text from outside the inspector. Each check finds
 * the item's kind by dynamic_cast, tried in a fixed order (colour, number, string list, string),
 * and applies that kind's rule. SetAttributeFromSetting splits NAME=VALUE and gathers every
 * attribute of that name. It checks the value against all of them before setting any, and
 * otherwise returns a one-line refusal built from AttributeAccepts.
 */
#include "AttributeValues.h"

#include <QRegularExpression>

namespace orvel {

namespace {

// A refused value is quoted back on one line: control characters become spaces.
QString OneLine(QString text) {
    // Only C0 controls (below 0x20) and DEL are replaced; every other character, non-ASCII
    // included, stays as it is.
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
    return text;
}

} // namespace

QString AttributeAccepts(const TInspectoredItems& item) {
    if (dynamic_cast<const TItemRGBColor*>(&item)) return QStringLiteral("a colour #RRGGBB or RRGGBB");
    if (const auto* number = dynamic_cast<const TItemNumber*>(&item)) {
        if (number->HasLimits())
            return QStringLiteral("a number from %1 to %2")
                .arg(FormatGeneralNumber(number->MinValue, QStringLiteral(".")),
                     FormatGeneralNumber(number->MaxValue, QStringLiteral(".")));
        return QStringLiteral("a number such as 4 or 1.5");
    }
    if (const auto* list = dynamic_cast<const TItemStringList*>(&item)) {
        // The custom entry is dropped from the listed choices because AttributeValueFits never
        // accepts it as a value.
        QStringList entries = list->SL;
        entries.removeAll(list->CustomText);
        if (list->AllowManualEdit) return QStringLiteral("any text");
        if (entries.isEmpty()) return QStringLiteral("no value (its list is empty)");
        return QStringLiteral("one of ") + entries.join(QStringLiteral(", "));
    }
    // A string item with empty ValidChars falls through to "any text", as does any kind not
    // matched above.
    if (const auto* text = dynamic_cast<const TItemString*>(&item); text && !text->ValidChars.isEmpty())
        return QStringLiteral("text of the characters ") + text->ValidChars;
    return QStringLiteral("any text");
}

bool AttributeValueFits(const TInspectoredItems& item, const QString& text) {
    if (dynamic_cast<const TItemRGBColor*>(&item)) {
        // The text is trimmed first, so surrounding spaces pass: "#12AB9f" and " 12ab9F " fit,
        // "#12AB9" and "0x12AB9F" do not.
        static const QRegularExpression hex(QStringLiteral("^#?[0-9A-Fa-f]{6}$"));
        return hex.match(text.trimmed()).hasMatch();
    }
    if (const auto* number = dynamic_cast<const TItemNumber*>(&item)) {
        QString typed = text;
        // Everything from the first occurrence of the unit onward is dropped, so with unit "px"
        // both "12px" and "12px extra" are parsed as "12".
        if (!number->UnitStr.isEmpty() && typed.contains(number->UnitStr))
            typed = typed.left(typed.indexOf(number->UnitStr));
        const std::optional<double> value = ParseTypedNumber(typed);
        if (!value) return false;
        // The limits are inclusive: with limits 0 to 10, "10" fits and "10.5" does not.
        return !number->HasLimits() || (*value >= number->MinValue && *value <= number->MaxValue);
    }
    if (const auto* list = dynamic_cast<const TItemStringList*>(&item)) {
        // With manual entry on, any non-empty text fits; an empty text never fits a list.
        if (list->AllowManualEdit) return !text.isEmpty();
        return !text.isEmpty() && text != list->CustomText && list->SL.contains(text);
    }
    if (const auto* string = dynamic_cast<const TItemString*>(&item)) {
        // An empty ValidChars allows every character, and an empty text always fits.
        for (const QChar c : text)
            if (!string->ValidChars.isEmpty() && !string->ValidChars.contains(c)) return false;
        return true;
    }
    // Any other kind of item takes no value from outside.
    return false;
}

QString SetAttributeFromSetting(const TInspectorItemList& attributes, const QString& setting) {
    const qsizetype eq = setting.indexOf(QLatin1Char('='));
    // eq <= 0 refuses both a missing "=" and an empty name ("=5"); the value after "=" may be
    // empty.
    if (eq <= 0) return QStringLiteral("--attr takes NAME=VALUE, not \"%1\"").arg(setting);
    const QString name = setting.left(eq);
    const QString value = setting.mid(eq + 1);
    // A name declared twice is set in both places, as the page replaces both.
    std::vector<TInspectoredItems*> matches;
    QStringList names;
    // Null entries are skipped; names gathers every attribute so that the refusal can list them.
    for (const auto& candidate : attributes) {
        if (!candidate) continue;
        names << candidate->Name;
        if (candidate->Name.compare(name, Qt::CaseInsensitive) == 0) matches.push_back(candidate.get());
    }
    if (matches.empty()) {
        const QString known = names.isEmpty() ? QStringLiteral("it has none")
                                              : QStringLiteral("it has ") + names.join(QStringLiteral(", "));
        return QStringLiteral("the template has no attribute \"%1\" (%2)").arg(OneLine(name), known);
    }
    // All matches are checked before any is set, so a refused value leaves every copy unchanged.
    for (TInspectoredItems* item : matches)
        if (!AttributeValueFits(*item, value))
            return QStringLiteral("attribute \"%1\" takes %2, not \"%3\"")
                .arg(item->Name, AttributeAccepts(*item), OneLine(value));
    for (TInspectoredItems* item : matches)
        item->SetNewValue(value);
    return {};
}

} // namespace orvel
