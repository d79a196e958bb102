/*
 * Tests the inspector's value items (numbers, RGB colours, pick lists and text) by owning each
 * through a FakeInspector that stands in for the host and records messages, dialog captions and
 * update calls. Each item reaches its host through OwnerInspector, which Own sets. Refused input
 * is reported through ShowItemMessage unless the host is in silent mode, and OnValueChanged fires
 * only while the host says events are enabled. The last test links items by code name, so one
 * item's value can mark another as ignored and can fill ###name### tags in a document.
 * Locale-sensitive cases wrap their work in LocaleGuard so the process default locale is restored
 * afterwards.
 */
#include "export/FlexiInspectorItems.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace orvel;

namespace {

// The inspector as items see it, recording what they ask of it.
class FakeInspector final : public TInspectorHost {
public:
    // Each answer comes from a public field below, so a test can switch silent mode, events, the
    // input-box answer and the colour-dialog result between calls on the same item.
    bool IncorrectSilentMode() const override { return silent; }
    bool EventsEnabled() const override { return events; }
    void Update() override { ++updates; }
    // Searches only the items registered by Own and ignores case, so the code name GAP is also
    // found as Gap or gap; returns nullptr when nothing matches.
    TInspectoredItems* ItemAsCode(const QString& codeName) const override {
        for (TInspectoredItems* item : items)
            if (item->CodeName.compare(codeName, Qt::CaseInsensitive) == 0) return item;
        return nullptr;
    }
    void ShowItemMessage(const QString& text) override { messages << text; }
    // Records the caption so a test can check which name the prompt showed; an empty optional
    // stands for a cancelled box.
    std::optional<QString> RunInputBox(const QString& caption, const QString& value) override {
        boxCaption = caption;
        (void)value;
        return inputAnswer;
    }
    // Returns false and leaves color untouched when no dialogColor is set, as a cancelled dialog
    // would.
    bool RunColorDialog(TColor& color) override {
        if (!dialogColor) return false;
        color = *dialogColor;
        return true;
    }

    // Sets the item's owner and registers it for code-name lookups and for tag replacement over
    // items; the item must outlive every use of this inspector that reaches it.
    template <class T> T& Own(T& item) {
        item.OwnerInspector = this;
        items.push_back(&item);
        return item;
    }

    bool silent = false;
    bool events = true;
    int updates = 0;
    QStringList messages;
    std::vector<TInspectoredItems*> items;
    std::optional<QString> inputAnswer;
    QString boxCaption;
    std::optional<TColor> dialogColor;
};

// The refusal message for an item named Size; tests name their items Size so this exact text
// matches.
const QString kInvalid =
    QStringLiteral("Položka Size obsahuje neplatnou hodnotu. Bude použita původní/výchozí hodnota");

class LocaleGuard {
public:
    // Saves the current default before replacing it, and the destructor puts it back, so a locale
    // chosen in one case does not leak into the next.
    explicit LocaleGuard(const QLocale& locale) : FOld(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(FOld); }

private:
    QLocale FOld;
};

} // namespace

TEST(NumberItem, AcceptsFullStopAndCommaOnAnyLocale) {
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        LocaleGuard guard(locale);
        // The present value uses the default locale's separator, while the document value always
        // uses a full stop: under German, 1.5 shows as 1,5 but is written as 1.5.
        const QString separator = locale.decimalPoint();
        // Both separators and surrounding spaces are accepted whatever the locale is.
        for (const char* typed : {"1.5", "1,5", " 1.5 "}) {
            // A fresh inspector and item for each input, so messages from one case cannot hide a
            // failure in another.
            FakeInspector inspector;
            TItemNumber number;
            number.Name = QStringLiteral("Size");
            inspector.Own(number);
            number.SetNewValue(QString::fromUtf8(typed));
            EXPECT_EQ(number.Value, 1.5) << typed;
            EXPECT_EQ(number.GetPresentValue(), QStringLiteral("1") + separator + QStringLiteral("5"));
            EXPECT_EQ(number.GetDocumentValue(), QStringLiteral("1.5"));
            EXPECT_TRUE(inspector.messages.isEmpty());
        }
    }
}

TEST(NumberItem, RefusedValuesKeepTheOldOneWithTheirMessage) {
    FakeInspector inspector;
    TItemNumber number;
    number.Name = QStringLiteral("Size");
    inspector.Own(number);
    int changes = 0;
    // Counts change notifications to prove that refused input never fires one.
    number.OnValueChanged = [&changes](TInspectoredItems&) { ++changes; };
    number.SetNewValue(QStringLiteral("12"));
    ASSERT_EQ(changes, 1);

    // Each of these is refused: letters, empty text, two points, a bare exponent, inf and a hex
    // prefix; the stored 12 stays each time.
    for (const char* typed : {"abc", "", "1.2.3", "1e", "inf", "0x10"}) {
        inspector.messages.clear();
        number.SetNewValue(QString::fromUtf8(typed));
        EXPECT_EQ(number.Value, 12) << typed;
        EXPECT_EQ(inspector.messages, QStringList{kInvalid}) << typed;
    }
    EXPECT_EQ(changes, 1);

    // With MinValue 1 and MaxValue 20, the input 25 is refused with the range message rather than
    // clamped; 20 itself is accepted, so the bounds are inclusive.
    number.MinValue = 1;
    number.MaxValue = 20;
    inspector.messages.clear();
    number.SetNewValue(QStringLiteral("25"));
    EXPECT_EQ(number.Value, 12);
    EXPECT_EQ(inspector.messages,
              QStringList{QStringLiteral("Položka Size obsahuje hodnotu mimo povolený rozsah! Bude "
                                         "použita původní/výchozí hodnota.")});
    number.SetNewValue(QStringLiteral("20"));
    EXPECT_EQ(number.Value, 20);

    // Silent mode hides both kinds of message but still refuses the input, so the value stays 20.
    inspector.silent = true;
    inspector.messages.clear();
    number.SetNewValue(QStringLiteral("abc"));
    number.SetNewValue(QStringLiteral("99"));
    EXPECT_TRUE(inspector.messages.isEmpty());
    EXPECT_EQ(number.Value, 20);

    // Once null is allowed, text that is not a number makes the item null with an empty present
    // value, instead of keeping 20.
    number.CanBeNull = true;
    number.SetNewValue(QStringLiteral("abc"));
    EXPECT_TRUE(number.IsNull);
    EXPECT_EQ(number.GetPresentValue(), QString());
}

TEST(NumberItem, IntegersDecimalsUnitsAndSeekers) {
    FakeInspector inspector;
    TItemNumber number;
    number.Name = QStringLiteral("Size");
    inspector.Own(number);

    // Integers round halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2,
    // while 7.2 rounds down to 7.
    number.OnlyInteger = true;
    for (const auto& [typed, stored] : {std::pair{"2.5", 2.0}, {"3.5", 4.0}, {"-2.5", -2.0}, {"7.2", 7.0}}) {
        number.SetNewValue(QString::fromUtf8(typed));
        EXPECT_EQ(number.Value, stored) << typed;
    }

    number.OnlyInteger = false;
    // Extra decimals are rounded rather than refused: 1.239 with two places gives 1.24, and the
    // host still gets the decimal-places message.
    number.MaxDesetinychMist = 2;
    number.SetNewValue(QStringLiteral("1.239"));
    EXPECT_DOUBLE_EQ(number.Value, 1.24);
    EXPECT_EQ(
        inspector.messages,
        QStringList{QStringLiteral(
            "Neplatný počet desetinných míst. Povolený maximální počet je 2. Hodnota bude zaokrouhlena.")});

    // The unit may be typed after the number; the present value shows it after 10px but not after
    // a plain 11.
    number.UnitStr = QStringLiteral("px");
    number.SetNewValue(QStringLiteral("10px"));
    EXPECT_EQ(number.GetPresentValue(), QStringLiteral("10px"));
    number.SetNewValue(QStringLiteral("11"));
    EXPECT_EQ(number.GetPresentValue(), QStringLiteral("11"));

    // From 11 with Increment 1, a step up would reach 12, so it stops at MaxValue 11.5; the next
    // SeekUp returns false because nothing changes, and SeekDown gives 10.5.
    number.MinValue = 0;
    number.MaxValue = 11.5;
    number.Increment = 1;
    EXPECT_TRUE(number.SeekUp());
    EXPECT_EQ(number.Value, 11.5); // stops at the limit
    EXPECT_FALSE(number.SeekUp());
    EXPECT_TRUE(number.SeekDown());
    EXPECT_EQ(number.Value, 10.5);

    // Large numbers use an exponent, 0.1 + 0.2 loses its floating-point tail and prints as 0,3
    // with the given separator, and negative zero prints as 0.
    EXPECT_EQ(FormatGeneralNumber(1e20, QStringLiteral(".")), QStringLiteral("1E20"));
    EXPECT_EQ(FormatGeneralNumber(0.1 + 0.2, QStringLiteral(",")), QStringLiteral("0,3"));
    EXPECT_EQ(FormatGeneralNumber(-0.0, QStringLiteral(".")), QStringLiteral("0"));
    EXPECT_EQ(number.DocTextValues(), QStringLiteral("Number from 0 to 11.5"));
}

TEST(ColorItem, SixHexDigitsWithOrWithoutHash) {
    FakeInspector inspector;
    TItemRGBColor color;
    color.Name = QStringLiteral("Size");
    inspector.Own(color);
    // Typed text is RRGGBB, while the stored value holds the bytes the other way round: #102030 is
    // stored as 0x302010, and the present value turns it back.
    const struct {
        const char* typed;
        TColor stored;
    } accepted[] = {
        {"ff0000", 0x0000FF}, {"#FF0000", 0x0000FF}, {" #00ff80 ", 0x80FF00}, {"#102030", 0x302010}};
    for (const auto& c : accepted) {
        color.SetNewValue(QString::fromUtf8(c.typed));
        EXPECT_EQ(color.Value, c.stored) << c.typed;
    }
    EXPECT_EQ(color.GetPresentValue(), QStringLiteral("#102030"));
    EXPECT_TRUE(inspector.messages.isEmpty());

    // Three or five digits, seven digits, a non-hex letter, empty text and -1 are each refused
    // with the invalid-value message, keeping 0x302010.
    for (const char* refused : {"fff", "#ff00", "ff00000", "#gg0000", "", "-1"}) {
        inspector.messages.clear();
        color.SetNewValue(QString::fromUtf8(refused));
        EXPECT_EQ(color.Value, 0x302010) << refused;
        EXPECT_EQ(inspector.messages, QStringList{kInvalid}) << refused;
    }

    // With null allowed, -1 makes the colour null and its present value empty.
    color.CanBeNull = true;
    color.SetNewValue(QStringLiteral("-1"));
    EXPECT_TRUE(color.IsNull);
    EXPECT_EQ(color.GetPresentValue(), QString());

    // A confirmed dialog sets the value and clears null; ValueAsString gives the stored value as a
    // decimal number.
    inspector.dialogColor = 0x00FF00;
    EXPECT_TRUE(color.RunEditDialog());
    EXPECT_FALSE(color.IsNull);
    EXPECT_EQ(color.GetPresentValue(), QStringLiteral("#00FF00"));
    EXPECT_EQ(color.ValueAsString(), QString::number(0x00FF00));
}

TEST(ListItem, OnlyItsEntriesUnlessManualEditIsOn) {
    FakeInspector inspector;
    TItemStringList list;
    list.Name = QStringLiteral("Font");
    inspector.Own(list);
    list.SL = QStringList{"Arial", "Verdana"};
    // Before any choice, the present value is a single space.
    EXPECT_EQ(list.GetPresentValue(), QStringLiteral(" "));
    EXPECT_EQ(list.PickList(), (QStringList{"Arial", "Verdana"}));
    EXPECT_EQ(list.EditStyle(), esPickList);

    // PickEntry takes a list entry as the choice; an empty SetNewValue then brings back the last
    // choice rather than clearing it.
    list.PickEntry(QStringLiteral("Verdana"));
    EXPECT_EQ(list.GetPresentValue(), QStringLiteral("Verdana"));
    list.SetNewValue(QString()); // empty: the last choice comes back
    EXPECT_EQ(list.GetPresentValue(), QStringLiteral("Verdana"));
    // Manual edit off: only an entry is taken; a page would get anything else as it stands.
    for (const char* refused : {"Custom...", "arial", "Arial;}body{background:red", "left'"}) {
        // Matching is exact and case-sensitive, so arial is refused just like text that is nowhere
        // in the list.
        list.SetNewValue(QString::fromUtf8(refused));
        EXPECT_EQ(list.GetPresentValue(), QStringLiteral("Verdana")) << refused;
    }
    list.SetNewValue(QStringLiteral("Arial"));
    EXPECT_EQ(list.GetPresentValue(), QStringLiteral("Arial"));

    // With manual edit on, Custom... is put first in the pick list; choosing it asks the host for
    // a value with the item's Name as caption, takes the answer and appends it to SL.
    list.AllowManualEdit = true;
    EXPECT_EQ(list.PickList(), (QStringList{"Custom...", "Arial", "Verdana"}));
    inspector.inputAnswer = QStringLiteral("Georgia");
    list.PickEntry(QStringLiteral("Custom..."));
    EXPECT_EQ(inspector.boxCaption, QStringLiteral("Font"));
    EXPECT_EQ(list.GetPresentValue(), QStringLiteral("Georgia"));
    EXPECT_EQ(list.SL, (QStringList{"Arial", "Verdana", "Georgia"}));
    inspector.inputAnswer.reset(); // cancelled: nothing changes
    list.PickEntry(QStringLiteral("Custom..."));
    EXPECT_EQ(list.GetPresentValue(), QStringLiteral("Georgia"));
    EXPECT_FALSE(list.IsNull);
    // The documentation lists SL as it now stands, including the added Georgia.
    EXPECT_EQ(list.DocTextValues(),
              QStringLiteral("Arial, Verdana, Georgia<br> Other values can by set manually with "
                             "using choice <i>Custom...</i> "));
    EXPECT_TRUE(inspector.messages.isEmpty());
}

TEST(TextItem, ValidCharactersTrimmingAndNull) {
    FakeInspector inspector;
    TItemString text;
    text.Name = QStringLiteral("Size");
    inspector.Own(text);
    text.SetNewValue(QStringLiteral(" Our menu "));
    EXPECT_EQ(text.GetPresentValue(), QStringLiteral(" Our menu "));
    // TrimValue trims only what is shown: Value() still holds the spaces, as the next check
    // confirms.
    text.TrimValue = true;
    EXPECT_EQ(text.GetPresentValue(), QStringLiteral("Our menu"));

    // With ValidChars set, any other character refuses the whole text, keeping the old value and
    // sending the invalid-value message.
    text.ValidChars = QStringLiteral("0123456789");
    text.SetNewValue(QStringLiteral("12a"));
    EXPECT_EQ(text.Value(), QStringLiteral(" Our menu "));
    EXPECT_EQ(inspector.messages, QStringList{kInvalid});

    // Empty text gives a non-null empty value unless CanBeNull is set, in which case it makes the
    // item null.
    text.ValidChars.clear();
    text.SetNewValue(QString());
    EXPECT_FALSE(text.IsNull);
    text.CanBeNull = true;
    text.SetNewValue(QString());
    EXPECT_TRUE(text.IsNull);
}

TEST(InspectorItems, EventsDisablingRulesAndDocumentTags) {
    FakeInspector inspector;
    // mode gets its value before the items are owned; the DisablingItems entries refer to it by
    // code name, resolved through the inspector.
    TItemStringList mode;
    mode.CodeName = QStringLiteral("mode");
    mode.SL = QStringList{"image", "text"};
    mode.SetNewValue(QStringLiteral("text"));
    TItemRGBColor ink;
    ink.CodeName = QStringLiteral("ink");
    // ink is ignored while mode holds image, the value given in the entry's second field.
    ink.DisablingItems.push_back({QStringLiteral("mode"), QStringLiteral("image"), QString()});
    TItemNumber gap;
    gap.CodeName = QStringLiteral("GAP");
    // With the second field empty and text listed in the third, gap is used while mode is text and
    // ignored once mode is image.
    gap.DisablingItems.push_back({QStringLiteral("mode"), QString(), QStringLiteral("text;both ways")});
    inspector.Own(mode);
    inspector.Own(ink);
    inspector.Own(gap);

    QString why;
    EXPECT_FALSE(ink.EmIIgnored());
    EXPECT_FALSE(gap.EmIIgnored());
    mode.SetNewValue(QStringLiteral("image"));
    // The optional pointer receives the reason, which names the deciding attribute and its value.
    EXPECT_TRUE(ink.EmIIgnored(&why));
    EXPECT_EQ(why,
              QStringLiteral("Attribute is ignored because the attribute <mode> is set to value: image"));
    EXPECT_TRUE(gap.EmIIgnored());

    int changes = 0;
    gap.OnValueChanged = [&changes](TInspectoredItems&) { ++changes; };
    // With events off at the host, setting a value does not call OnValueChanged; turning them back
    // on restores the call.
    inspector.events = false;
    gap.SetNewValue(QStringLiteral("3"));
    EXPECT_EQ(changes, 0);
    inspector.events = true;
    gap.SetNewValue(QStringLiteral("4"));
    EXPECT_EQ(changes, 1);

    ink.SetNewValue(QStringLiteral("#0000ff"));
    // Tags are matched to code names without regard to case, and each value is wrapped in the
    // given prefix and suffix: Gap gives <b>4</b> and MODE gives <b>image</b>.
    const QString doc =
        SelfReplaceInDocByCodeNameTag(inspector.items, QStringLiteral("[###Gap###|###MODE###]"),
                                      QStringLiteral("<b>"), QStringLiteral("</b>"));
    EXPECT_EQ(doc, QStringLiteral("[<b>4</b>|<b>image</b>]"));
}
