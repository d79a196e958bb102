// Values given to a template's attributes from outside the inspector: each
// kind takes what its editor takes, and a refusal names the attribute and
// what it accepts instead of keeping the old value in silence.
#include "export/AttributeValues.h"
#include "export/HtmlLayer.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace orvel;

namespace {

// Builds a fresh list of the four declared attributes (colour, number, list and string) by passing
// each declaration line to ParseAttributeDeclarations, so every case starts from the declared
// defaults.
TInspectorItemList Declared() {
    TInspectorItemList items;
    for (const char* line : {"<#XEL_RGB NAME=\"Bar colour\" DEFAULT=\"#2F3E56\">",
                             "<#XEL_NUM NAME=\"Button gap\" DEFAULT=\"6\">",
                             "<#XEL_LIST NAME=\"Alignment\" DEFAULT=\"left\" VALUES=\"left;center;right\">",
                             "<#XEL_STRING NAME=\"Title\" DEFAULT=\"Menu\">"})
        ParseAttributeDeclarations(QString::fromUtf8(line), items);
    return items;
}

TEST(AttributeSettings, EachKindTakesWhatItsEditorTakes) {
    const QLocale old;
    // With a German default locale the user's decimal separator is ",", so both "1.5" and "2,5"
    // must be taken and written back to the page as "1.5" and "2.5".
    QLocale::setDefault(QLocale(QLocale::German)); // "," is the user's separator; "." is taken all the same
    struct {
        const char* setting;
        const char* document; // the value the page gets afterwards
    } const accepted[] = {
        {"Bar colour=#102030", "#102030"},
        {"bar COLOUR=a0b0c0", "#A0B0C0"},
        {"Button gap=1.5", "1.5"},
        {"Button gap=2,5", "2.5"},
        {"Button gap= 7 ", "7"},
        {"Alignment=right", "right"},
        {"Title=Fish & Chips <Ltd>", "Fish & Chips <Ltd>"},
        {"Title=", ""},
    };
    for (const auto& c : accepted) {
        // Each case gets new items, so a value accepted in one case cannot carry over into the
        // next.
        TInspectorItemList items = Declared();
        EXPECT_EQ(SetAttributeFromSetting(items, QString::fromUtf8(c.setting)), QString()) << c.setting;
        // The name is the text before the first '=' and is matched case-insensitively: "bar
        // COLOUR=a0b0c0" finds "Bar colour", whose document value must then be "#A0B0C0".
        const QString name = QString::fromUtf8(c.setting).section(QLatin1Char('='), 0, 0);
        for (const auto& item : items)
            if (item->Name.compare(name, Qt::CaseInsensitive) == 0)
                EXPECT_EQ(item->GetDocumentValue(), QString::fromUtf8(c.document)) << c.setting;
    }

    struct {
        const char* setting;
        const char* refusal;
    } const refused[] = {
        {"Bar colour=zzz", "attribute \"Bar colour\" takes a colour #RRGGBB or RRGGBB, not \"zzz\""},
        {"Bar colour=#12345", "takes a colour #RRGGBB or RRGGBB"},
        {"Bar colour=#1020304", "takes a colour"},
        {"Bar colour=", "takes a colour"},
        {"Button gap=abc", "attribute \"Button gap\" takes a number such as 4 or 1.5, not \"abc\""},
        {"Button gap=1.000,5", "takes a number"},
        {"Button gap=", "takes a number"},
        {"Button gap=nan", "takes a number"},
        {"Alignment=center;}body{background:red", "attribute \"Alignment\" takes one of left, center, right"},
        {"Alignment=left'", "takes one of left, center, right, not \"left'\""},
        {"Alignment=Center", "takes one of"},
        {"Alignment=", "takes one of"},
        {"Nothing=1",
         "the template has no attribute \"Nothing\" (it has Bar colour, Button gap, Alignment, Title)"},
        {"Bar colour", "--attr takes NAME=VALUE"},
        {"=red", "--attr takes NAME=VALUE"},
    };
    for (const auto& c : refused) {
        TInspectorItemList items = Declared();
        // Each expected refusal is a fragment, so a case pins only the part of the message it is
        // about, such as the accepted forms or the rejected value in quotes.
        const QString refusal = SetAttributeFromSetting(items, QString::fromUtf8(c.setting));
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.refusal)))
            << c.setting << " -> " << refusal.toStdString();
        // Nothing changed.
        EXPECT_EQ(items[0]->GetDocumentValue(), QStringLiteral("#2F3E56"));
        // The first three items must still hold their declared defaults after any refusal, so a
        // refused setting changes nothing.
        EXPECT_EQ(items[1]->GetDocumentValue(), QStringLiteral("6"));
        EXPECT_EQ(items[2]->GetDocumentValue(), QStringLiteral("left"));
    }
    // A refusal is one line, whatever the value held.
    TInspectorItemList items = Declared();
    // The value holds a newline, yet the returned message must still contain none.
    EXPECT_FALSE(
        SetAttributeFromSetting(items, QStringLiteral("Button gap=1\n2")).contains(QLatin1Char('\n')));
    QLocale::setDefault(old);
}

} // namespace
