/*
 * Checks the two-column attribute inspector: what it shows, how values are edited in place,
 * refused and duplicate input, seek buttons, collapsing headers and hint timing. The fixture
 * parses four declarations into `attributes`, a colour, a number, a list and a string, which
 * become rows 0 to 3, and shows the inspector over them. Edit opens a row's value editor by moving
 * the current cell, and Type replaces an editor's text and presses Return. The members are
 * destroyed in reverse order, so the inspector goes first, then the items, then the message
 * recorder, which is active for the whole test.
 */
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "export/FlexiInspectorNQ.h"
#include "export/HtmlLayer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::RecordingMessages;
using orvel::test::WithNextModal;

namespace {

// An inspector showing the attributes of one declared template, as the chooser shows them.
class Inspector : public ::testing::Test {
protected:
    // If an AddItem assertion fails, SetUp stops and gtest skips the test body.
    void SetUp() override {
        ParseAttributeDeclarations(
            QStringLiteral("<#XEL_RGB NAME=\"Back\" DEFAULT=\"#ffffff\">"
                           "<#XEL_NUM NAME=\"Gap\" DEFAULT=\"4\">"
                           "<#XEL_LIST NAME=\"Font\" DEFAULT=\"Arial\" VALUES=\"Arial;Verdana;Tahoma\">"
                           "<#XEL_STRING NAME=\"Title\" DEFAULT=\"Menu\">"),
            attributes);
        for (const auto& item : attributes)
            ASSERT_TRUE(inspector.AddItem(item.get()));
        inspector.resize(260, 200);
        inspector.show();
        QApplication::processEvents();
    }

    // Row and attribute index agree only while the attributes are the sole rows, in their declared
    // order.
    TInspectoredItems& Item(int row) { return *attributes[size_t(row)]; }

    // Starts editing the value cell of `row` and returns its editor.
    template <class T> T* Edit(int row) {
        // Moving to column 0 first makes the move to column 1 a change of current cell even when
        // that cell was already current.
        inspector.setCurrentCell(row, 0);
        inspector.setCurrentCell(row, 1);
        QApplication::processEvents();
        QWidget* editor = inspector.EditList();
        // The editor may be the wanted widget itself or a container holding it, such as the colour
        // field with its "..." button. nullptr means that no editor is open.
        return editor ? (qobject_cast<T*>(editor) ? qobject_cast<T*>(editor) : editor->findChild<T*>())
                      : nullptr;
    }

    void Type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The recorder is declared first, so it is built before the inspector and outlives it.
    RecordingMessages messages;
    TInspectorItemList attributes;
    TFlexiInspectorNQ inspector;
};

} // namespace

TEST_F(Inspector, ShowsNamesAndValuesInTwoColumns) {
    EXPECT_EQ(inspector.horizontalHeaderItem(0)->text(), QStringLiteral("Attribute"));
    EXPECT_EQ(inspector.horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
    // Row 0's value "#ffffff" is shown in upper case as "#FFFFFF", as the values list expects.
    EXPECT_EQ(inspector.columnWidth(0), 127);
    ASSERT_EQ(inspector.rowCount(), 4);
    const QStringList names = {"Back", "Gap", "Font", "Title"};
    const QStringList values = {"#FFFFFF", "4", "Arial", "Menu"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(inspector.item(row, 0)->text(), names[row]);
        EXPECT_EQ(inspector.item(row, 1)->text(), values[row]);
    }
    EXPECT_EQ(inspector.AtributesCount(), 4);
}

TEST_F(Inspector, EditsNumberColourAndListValuesInPlace) {
    QLineEdit* number = Edit<QLineEdit>(1);
    ASSERT_TRUE(number);
    // A comma decimal is stored with a point: "7,5" becomes "7.5". The cell shows the present
    // value.
    Type(number, QStringLiteral("7,5"));
    EXPECT_EQ(Item(1).GetDocumentValue(), QStringLiteral("7.5"));
    EXPECT_EQ(inspector.item(1, 1)->text(), Item(1).GetPresentValue());

    // Colour: typed, then through the "..." button and the colour dialog.
    QLineEdit* colour = Edit<QLineEdit>(0);
    ASSERT_TRUE(colour);
    // A colour typed without '#' gains it and is upper-cased: "00ff00" becomes "#00FF00".
    Type(colour, QStringLiteral("00ff00"));
    EXPECT_EQ(Item(0).GetPresentValue(), QStringLiteral("#00FF00"));
    // The editor is opened again because Return ended the previous edit. The dialog handler is set
    // up before the click that opens it.
    Edit<QLineEdit>(0);
    QToolButton* dots = inspector.EditList()->findChild<QToolButton*>();
    ASSERT_TRUE(dots);
    EXPECT_EQ(dots->text(), QStringLiteral("..."));
    bool dialogSeen = false;
    WithNextModal([&dialogSeen](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        dialogSeen = dialog != nullptr;
        // Any other modal is closed so that the click returns and dialogSeen reports the failure.
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->setCurrentColor(QColor(255, 0, 0));
        dialog->accept();
    });
    QTest::mouseClick(dots, Qt::LeftButton);
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(Item(0).GetPresentValue(), QStringLiteral("#FF0000"));
    EXPECT_EQ(inspector.item(0, 1)->text(), QStringLiteral("#FF0000"));

    // List: only its entries, chosen from a pick list that cannot be typed into.
    QComboBox* list = Edit<QComboBox>(2);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->isEditable());
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentText(), QStringLiteral("Arial"));
    // Down selects the next entry, Verdana. None of the edits in this test may raise a message.
    QTest::keyClick(list, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(Item(2).GetPresentValue(), QStringLiteral("Verdana"));
    EXPECT_EQ(inspector.item(2, 1)->text(), QStringLiteral("Verdana"));
    EXPECT_TRUE(messages.entries.empty());
}

TEST_F(Inspector, RefusedValueComesBackWithItsMessage) {
    // "wide" is refused for the number row. It returns to "4" with exactly one recorded message.
    Type(Edit<QLineEdit>(1), QStringLiteral("wide"));
    QApplication::processEvents();
    EXPECT_EQ(Item(1).GetPresentValue(), QStringLiteral("4"));
    EXPECT_EQ(inspector.item(1, 1)->text(), QStringLiteral("4"));
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].text,
              QStringLiteral("Položka Gap obsahuje neplatnou hodnotu. Bude použita původní/výchozí hodnota"));

    // In silent mode, the refused "#abc" reverts to the old colour and no second message is added.
    inspector.IncorrectSilentModeValue = true;
    Type(Edit<QLineEdit>(0), QStringLiteral("#abc"));
    QApplication::processEvents();
    EXPECT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(Item(0).GetPresentValue(), QStringLiteral("#FFFFFF"));
}

TEST_F(Inspector, DuplicateNamesAreRefusedAndClearAllKeepsTheItems) {
    TItemRGBColor second;
    second.Name = QStringLiteral("BACK");
    // Names are compared without case, so "BACK" clashes with "Back" and "gap" with "Gap". Each
    // clash is refused with one message and no new row.
    EXPECT_FALSE(inspector.AddItem(&second));
    EXPECT_EQ(inspector.rowCount(), 4);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].text, QStringLiteral("Parametr názvu: BACK již existuje v inspektoru"));
    EXPECT_EQ(inspector.AddCItems(QStringLiteral("gap"), {}, QStringLiteral("1"), tiNumber), nullptr);
    TInspectoredItems* made =
        inspector.AddCItems(QStringLiteral("Border"), {}, QStringLiteral("2"), tiNumber);
    ASSERT_TRUE(made);
    EXPECT_EQ(inspector.item(4, 1)->text(), QStringLiteral("2"));
    // The date type with no value is refused.
    EXPECT_EQ(inspector.AddCItems(QStringLiteral("When"), {}, {}, tiDate), nullptr);

    Item(3).SetNewValue(QStringLiteral("Our menu"));
    // ClearAll removes every row and unlinks each item from the inspector but keeps its value.
    // Adding the items again shows the value set before clearing.
    inspector.ClearAll();
    EXPECT_EQ(inspector.rowCount(), 0);
    EXPECT_EQ(Item(3).OwnerInspector, nullptr);
    for (const auto& item : attributes)
        ASSERT_TRUE(inspector.AddItem(item.get()));
    EXPECT_EQ(inspector.item(3, 1)->text(), QStringLiteral("Our menu"));

    // An item freed while shown takes its row with it.
    attributes.pop_back();
    // pop_back destroys the last attribute, "Title", and its row disappears with it.
    EXPECT_EQ(inspector.rowCount(), 3);
}

TEST_F(Inspector, SeekButtonsStepNumbersThatAllowThem) {
    TItemNumber size;
    size.Name = QStringLiteral("Size");
    // The number steps by 2 within 0..5 and is added as row 4. If it starts at 0, four clicks on
    // up give 2, 4, then 6 held at 5, and 5 again. One click on down then gives 3.
    size.Increment = 2;
    size.MinValue = 0;
    size.MaxValue = 5;
    ASSERT_TRUE(inspector.AddItem(&size));
    Edit<QLineEdit>(1); // attribute numbers have no seek buttons
    EXPECT_FALSE(inspector.IsSeekPanelVisible());
    Edit<QLineEdit>(4);
    ASSERT_TRUE(inspector.IsSeekPanelVisible());
    auto* up = inspector.findChild<QToolButton*>(QStringLiteral("SeekUp"));
    ASSERT_TRUE(up);
    EXPECT_TRUE(up->autoRepeat());
    EXPECT_EQ(up->autoRepeatDelay(), 600);
    EXPECT_EQ(up->autoRepeatInterval(), 100);
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(size.Value, 5);
    EXPECT_EQ(inspector.item(4, 1)->text(), QStringLiteral("5"));
    QTest::mouseClick(inspector.findChild<QToolButton*>(QStringLiteral("SeekDown")), Qt::LeftButton);
    EXPECT_EQ(size.Value, 3);
    // Row 3 is the string attribute, so the seek panel hides again.
    Edit<QLineEdit>(3);
    EXPECT_FALSE(inspector.IsSeekPanelVisible());
}

TEST_F(Inspector, HeadersCollapseTheirRowsAndHintsWaitTheirDelay) {
    TItemHeader header;
    header.Name = QStringLiteral("Colours");
    header.SuppressedItems = {&Item(0), &Item(1)};
    int collapsed = 0;
    header.OnCollapse = [&collapsed](TItemHeader&) { ++collapsed; };
    inspector.ClearAll();
    // The header is added first, so it is row 0 and the attributes are rows 1 to 4. Collapsing it
    // hides Back and Gap, which leaves Font at row 1.
    ASSERT_TRUE(inspector.AddItem(&header));
    for (const auto& item : attributes)
        ASSERT_TRUE(inspector.AddItem(item.get()));
    ASSERT_EQ(inspector.rowCount(), 5);

    const QPoint sign = inspector.ExpanderRect(0).center();
    QTest::mouseClick(inspector.viewport(), Qt::LeftButton, {}, sign);
    EXPECT_TRUE(header.Supress);
    EXPECT_EQ(collapsed, 1);
    ASSERT_EQ(inspector.rowCount(), 3);
    EXPECT_EQ(inspector.item(1, 0)->text(), QStringLiteral("Font"));
    QTest::mouseClick(inspector.viewport(), Qt::LeftButton, {}, sign);
    ASSERT_EQ(inspector.rowCount(), 5);
    EXPECT_EQ(inspector.item(1, 0)->text(), QStringLiteral("Back"));

    Item(3).Hint = QStringLiteral("Shown above the buttons");
    // Hints wait 400 ms. Title is row 4 because the header is row 0.
    EXPECT_EQ(inspector.InternalHintTimer, 400);
    QElapsedTimer clock;
    clock.start();
    inspector.ShoWItemHint(inspector.visualRect(inspector.model()->index(4, 0)).center());
    QTest::qWait(100);
    // The early check runs only when less than 350 ms have really passed, so a slow machine does
    // not fail it. The hint then has up to 3 s to appear, and never sooner than 400 ms.
    if (clock.elapsed() < 350) {
        EXPECT_NE(QToolTip::text(), Item(3).Hint);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::text() == Item(3).Hint; }, 3000));
    EXPECT_GE(clock.elapsed(), 400);
}
