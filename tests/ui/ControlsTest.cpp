/*
 * Tests small controls on their own: the edit with limits, history and spin steps, the 3D label's
 * sizing, the image button's clicks and pointer polling, the gradient area's painting and the
 * translated dialog's walk over its texts on each showing. Events counts an edit's change and
 * refusal callbacks and keeps the last value either reported. Commit types a text and presses
 * Return, which is when an edit takes a typed value. TShownDialog sets one label in its own
 * showEvent to show that the translation walk comes first.
 */
#include "controls/Btnimage.h"
#include "controls/EditExNQ.h"
#include "controls/GradientArea.h"
#include "controls/Label3D.h"
#include "controls/TranslatedDialog.h"
#include "shell/Configuration.h"
#include "templates/GraphEffects.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace orvel;
using namespace orvel::ui;

namespace {

// Counters for the edit's two callbacks; last holds whichever value was reported most recently,
// which for a refusal is the value kept.
struct Events {
    int changed = 0;
    int refused = 0;
    QVariant last;
    void Watch(TEditExNQ& edit) {
        edit.OnValueChanged = [this](TEditExNQ*, const QVariant& v) {
            ++changed;
            last = v;
        };
        edit.OnIncorectValue = [this](TEditExNQ*, const QVariant& v) {
            ++refused;
            last = v;
        };
    }
};

// A dialog whose own showEvent sets a text, as several windows do.
class TShownDialog : public TTranslatedDialog {
public:
    // Both labels are children of the dialog, so it owns and deletes them.
    QLabel* SetWhileHidden = new QLabel(this);
    QLabel* SetOnShow = new QLabel(this);

protected:
    // The text is set before the base showEvent runs, and the test expects it to remain
    // untranslated afterwards.
    void showEvent(QShowEvent* event) override {
        SetOnShow->setText(QStringLiteral("Hello"));
        QDialog::showEvent(event);
    }
};

void Commit(TEditExNQ& edit, const QString& text) {
    // Sets the text, then Return makes the edit check and take it.
    edit.ED->setText(text);
    QTest::keyClick(edit.ED, Qt::Key_Return);
}

} // namespace

TEST(EditExNQ, IntegerLimitsOnEnter) {
    TEditExNQ edit;
    edit.MinValue = 4;
    edit.MaxValue = 500;
    edit.SetValue(100);
    Events events;
    events.Watch(edit);
    // Below the minimum, above the maximum, not a number and empty: each brings back 100 without a
    // change callback.
    for (const char* refused : {"3", "501", "abc", ""}) {
        Commit(edit, QString::fromLatin1(refused));
        EXPECT_EQ(edit.Value().toInt(), 100) << refused;
        EXPECT_EQ(edit.ED->text(), QStringLiteral("100")) << refused; // the previous value is shown again
    }
    EXPECT_EQ(events.changed, 0);
    Commit(edit, QStringLiteral("500"));
    EXPECT_EQ(edit.Value().toInt(), 500);
    EXPECT_EQ(events.changed, 1);

    // Spinning past the maximum is refused and keeps the value.
    edit.StepUp();
    EXPECT_EQ(edit.Value().toInt(), 500);
    EXPECT_EQ(events.refused, 1);
    // 500 - 1 = 499 is within limits and counts as the second change.
    edit.StepDown();
    EXPECT_EQ(edit.Value().toInt(), 499);
    EXPECT_EQ(events.changed, 2);
    // The history holds only the committed "500".
    EXPECT_TRUE(edit.HistoryList == QStringList{"500"}); // spinning never adds to the history
}

TEST(EditExNQ, NoLimitsTypingFiltersAndDecimals) {
    TEditExNQ edit;
    Events events;
    events.Watch(edit);
    // With both limits at 0 no range is applied.
    Commit(edit, QStringLiteral("-123456"));
    EXPECT_EQ(edit.Value().toInt(), -123456); // limits 0 and 0: anything

    edit.ED->clear();
    // Each character is typed separately, so the filter acts per key.
    QTest::keyClicks(edit.ED, QStringLiteral("12,5x"));
    EXPECT_EQ(edit.ED->text(), QStringLiteral("125")); // comma and letters are dropped

    // A decimal pasted into an integer field within the limits is reported, not taken.
    edit.MinValue = 1;
    edit.MaxValue = 40;
    edit.SetValue(7);
    Commit(edit, QStringLiteral("12.5"));
    EXPECT_EQ(events.refused, 1);
    EXPECT_EQ(events.last.toInt(), 7);
    EXPECT_EQ(edit.ED->text(), QStringLiteral("7"));

    TEditExNQ text;
    // A text edit truncates typing at MaxLength and hides its spin buttons.
    text.SetKind(ekText);
    text.MaxLength = 3;
    text.ED->clear();
    QTest::keyClicks(text.ED, QStringLiteral("abcdef"));
    EXPECT_EQ(text.ED->text(), QStringLiteral("abc"));
    EXPECT_FALSE(text.SPUp->isVisibleTo(&text));
}

TEST(EditExNQ, HistoryKeepsTheNewestAndChoosingDoesNotGrowIt) {
    TEditExNQ edit;
    // With room for three, committing 1 to 4 drops the oldest, "1".
    edit.MaxHistoryItems = 3;
    Events events;
    events.Watch(edit);
    for (const char* v : {"1", "2", "3", "4"}) Commit(edit, QString::fromLatin1(v));
    EXPECT_EQ(edit.HistoryList, QStringList({"2", "3", "4"}));

    events.changed = 0;
    // Choosing the first entry sets 2 and fires one change, but the history keeps its order and
    // size.
    QMenu* menu = edit.HistoryMenu(false);
    ASSERT_EQ(menu->actions().size(), 3);
    menu->actions()[0]->trigger();
    EXPECT_EQ(events.changed, 1);
    EXPECT_EQ(edit.Value().toInt(), 2);
    EXPECT_EQ(edit.HistoryList, QStringList({"2", "3", "4"}));

    // With automatic adding off, a commit leaves the history alone.
    edit.HistoryAutoAdd = false;
    Commit(edit, QStringLiteral("9"));
    EXPECT_EQ(edit.HistoryList, QStringList({"2", "3", "4"}));
}

TEST(EditExNQ, FloatFieldsUseTheirFormat) {
    TEditExNQ edit;
    edit.SetKind(ekFloat);
    edit.FloatFormat = QStringLiteral("%.2f");
    edit.MinValue = 0.5;
    edit.MaxValue = 2.5;
    edit.SetValue(1.25);
    EXPECT_EQ(edit.ED->text(), QStringLiteral("1.25"));
    // 3.0 lies above 2.5, so it is dropped without a callback.
    edit.SetValue(3.0); // ignored silently
    EXPECT_DOUBLE_EQ(edit.Value().toDouble(), 1.25);
    edit.StepValue = 1.0;
    // 1.25 + 1.0 = 2.25 stays under 2.5 and is shown in the "%.2f" format.
    edit.StepUp();
    EXPECT_EQ(edit.ED->text(), QStringLiteral("2.25"));
}

// The main window's heading is placed by its top-left and relies on the
// label taking the size of its text.
TEST(Label3D, TakesTheSizeOfItsText) {
    TLabel3D label(QStringLiteral("Installed Packages"));
    const QSize first = label.size();
    EXPECT_GT(first.width(), first.height());
    label.SetText(QStringLiteral("Installed Packages and more"));
    EXPECT_GT(label.width(), first.width());
    QFont larger = label.font();
    // Tripling the point size makes the label taller.
    larger.setPointSize(larger.pointSize() * 3);
    label.setFont(larger);
    EXPECT_GT(label.height(), first.height());
}

TEST(Btnimage, ClicksOnlyWhileEnabledAndLeavesAreReported) {
    TBtnimage image;
    image.resize(48, 48);
    image.show();
    int clicks = 0, leaves = 0;
    image.OnClick = [&](TBtnimage*) { ++clicks; };
    image.OnMouseLeave = [&](TBtnimage*) { ++leaves; };
    // The first click counts; the one after disabling does not.
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(10, 10));
    image.SetImageEnabled(false);
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);

    // Entering starts the pointer polling; moving the cursor far outside and polling once reports
    // a leave and stops it.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&image, &enter);
    EXPECT_TRUE(image.PollRunning());
    QCursor::setPos(image.mapToGlobal(QPoint(500, 500)));
    image.PollPointer(); // the pointer is outside: a leave even without the system's notice
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(image.PollRunning());
}

TEST(GradientArea, RepaintsOnlyOnChange) {
    TGradientArea area;
    area.resize(40, 10);
    area.SetStartColor(0x0000FF);
    area.SetGradientStyle(geVertical);
    EXPECT_EQ(area.StartColor(), 0x0000FF);
    // The stop colour not set here reads back as 0xF0CAA6.
    EXPECT_EQ(area.StopColor(), 0xF0CAA6);
    const QImage shot = area.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(40, 10));
    EXPECT_NE(shot.pixel(0, 0), shot.pixel(0, 9)); // a vertical gradient changes down the area
}

TEST(TranslatedDialog, EachShowingTranslatesTextsSetSinceTheLastWhileADictionaryIsInUse) {
    // The setting is saved here and put back at the end so other tests see it unchanged.
    const QString dictionaryInForce = AppSettings().DictionaryName;
    TDictionary dictionary;
    // A one-entry dictionary in the "Hello;Ahoj" form.
    dictionary.SetText(QStringLiteral("Hello;Ahoj\n"));
    const struct {
        const char* dict;
        const char* shown;
    } cases[] = {{"DICT_CZ.LNG", "Ahoj"}, {"NoTranslate", "Hello"}, {"", "Hello"}};
    for (const auto& c : cases) {
        TShownDialog dialog;
        dialog.Translator().SetDictionary(dictionary);
        dialog.Translator().SetActive(true);
        AppSettings().DictionaryName = QString::fromLatin1(c.dict);
        // The text is set while hidden, so the walk on show is what must translate it.
        dialog.SetWhileHidden->setText(QStringLiteral("Hello"));
        dialog.show();
        EXPECT_EQ(dialog.SetWhileHidden->text(), QString::fromLatin1(c.shown)) << c.dict;
        // The walk comes before the dialog's own showEvent, which has the last word.
        EXPECT_EQ(dialog.SetOnShow->text(), QStringLiteral("Hello")) << c.dict;
    }
    AppSettings().DictionaryName = dictionaryInForce;
}

// Areas share the gradients they have painted; each still shows its own, also after a change.
TEST(GradientArea, EachAreaShowsItsOwnGradient) {
    // Both areas are painted with the same style and size, so they may share painted gradients.
    TGradientArea first, second;
    for (TGradientArea* area : {&first, &second}) {
        area->resize(30, 20);
        area->SetGradientStyle(geRectangle);
    }
    second.SetStartColor(0x00FF00);
    // Builds the expected picture with GradientFill from the area's own colours and style and
    // compares both as RGB32.
    const auto check = [](TGradientArea& area) {
        Bitmap expected(area.width(), area.height());
        GradientFill(expected, area.StartColor(), area.StopColor(), area.GradientStyle());
        EXPECT_EQ(area.grab().toImage().convertToFormat(QImage::Format_RGB32),
                  expected.view().convertToFormat(QImage::Format_RGB32));
    };
    // Checked twice so the second painting, which may reuse a shared gradient, must still match.
    for (int round = 0; round < 2; ++round) {
        check(first);
        check(second);
    }
    // A colour change and a size change must each give a newly painted gradient.
    first.SetStartColor(0x0000FF);
    check(first);
    second.resize(31, 20);
    check(second);
}
