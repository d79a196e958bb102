/*
 * Tests the edit history that backs undo and redo for a template being designed. Each test builds
 * a template, resets the history to its first state, changes the template, records the new state,
 * and then applies the states that Undo and Redo hand back. ClockedHistory replaces the history's
 * clock with a time the test moves itself, so whether records merge depends only on Wait calls.
 * The tests cover exact restoring of records, merging of quick edits of one kind, the step limit,
 * and sharing of unchanged collections between states.
 */
#include "packages/EditHistory.h"

#include <gtest/gtest.h>

using namespace orvel;

namespace {

// Gives passive and active distinct bitmaps and adds a caption and raw picture-frame bytes, so a
// record has several separate parts that could be lost.
std::unique_ptr<TEasyButon> Button(const QString& caption) {
    auto t = std::make_unique<TEasyButon>();
    t->BitmapPasive = Bitmap(20, 10, clWhite); // white survives a record unchanged
    t->BitmapActive = Bitmap(20, 10, 0x00336699);
    t->SetWidth(20);
    t->SetHeight(10);
    t->SetTextPasive(caption);
    t->PictureFramesActive = QByteArray("GIF89a-frames");
    return t;
}

// A history whose clock the test moves.
struct ClockedHistory {
    TEditHistory history;
    TEditHistory::Clock::time_point now{};
    // The Now hook reads the time held in the test, so steps merge or split only through calls to
    // Wait, never through real time passing.
    explicit ClockedHistory(int limit = TEditHistory::kDefaultLimit) : history(limit) {
        // The lambda captures this, so a ClockedHistory must stay where it was built; a copy or
        // move would leave the hook reading the old object's time.
        history.Now = [this] { return now; };
    }
    void Wait(int ms) { now += std::chrono::milliseconds(ms); }
};

// Builds the next state from the template and a base state, so parts the template does not carry,
// such as the collection, come from the base.
TDesignerState State(const TEasyButon& button, const TDesignerState& base) {
    return TDesignerState::Of(button, base, 0);
}

} // namespace

TEST(EditHistory, RecordRestoresEveryPartOfTheTemplateExactly) {
    auto t = Button(QStringLiteral("Home"));
    t->FontActive.Name = QStringLiteral("DejaVu Sans");
    t->SetBrightnesPasive(77);
    const TTemplateRecord record = TTemplateRecord::Of(*t);
    TEasyButon restored;
    record.ApplyTo(restored);
    EXPECT_TRUE(TTemplateRecord::Of(restored) == record);
    EXPECT_EQ(restored.BitmapPasive.pixel(0, 0), clWhite);
    EXPECT_EQ(restored.TextPasive(), QStringLiteral("Home"));
    EXPECT_EQ(restored.FontActive.Name, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(restored.PictureFramesActive, QByteArray("GIF89a-frames"));
    // A change of one unit (77 to 78) makes the records unequal, so the equality check covers
    // fields beyond those compared one by one.
    restored.SetBrightnesPasive(78);
    EXPECT_FALSE(TTemplateRecord::Of(restored) == record);
}

TEST(EditHistory, UndoAndRedoWalkTheStepsAndANewChangeDropsTheRedoneOnes) {
    ClockedHistory h;
    auto t = Button(QStringLiteral("A"));
    TPackage collection;
    // Reset sets the starting state without making an undo step, so CanUndo is false until
    // something is recorded.
    h.history.Reset(TDesignerState::Of(*t, collection, 0));
    EXPECT_FALSE(h.history.CanUndo());
    for (const char* caption : {"B", "C", "D"}) {
        t->SetTextPasive(QString::fromLatin1(caption));
        // The changes come 5 s apart, which keeps the three text edits as separate steps.
        h.Wait(5000);
        EXPECT_TRUE(h.history.Record(State(*t, h.history.Current()), QStringLiteral("text")));
    }
    // An unchanged state adds no step, and Record returns false.
    EXPECT_FALSE(h.history.Record(State(*t, h.history.Current()), QStringLiteral("text")))
        << "no change, no step";
    EXPECT_EQ(h.history.UndoCount(), 3);
    // Undo returns the state to restore; two undos from D reach B, and one redo then returns C.
    h.history.Undo().Button->ApplyTo(*t);
    h.history.Undo().Button->ApplyTo(*t);
    EXPECT_EQ(t->TextPasive(), QStringLiteral("B"));
    h.history.Redo().Button->ApplyTo(*t);
    EXPECT_EQ(t->TextPasive(), QStringLiteral("C"));
    EXPECT_TRUE(h.history.CanRedo());
    t->SetTextPasive(QStringLiteral("X"));
    // Recording after an undo drops the steps that could have been redone, so undoing X goes back
    // to C.
    h.history.Record(State(*t, h.history.Current()), QStringLiteral("text"));
    EXPECT_FALSE(h.history.CanRedo());
    h.history.Undo().Button->ApplyTo(*t);
    EXPECT_EQ(t->TextPasive(), QStringLiteral("C"));
}

// Four keystrokes 200 ms apart of kind "text" merge into one step, and seven brightness values
// from 130 to 190, 50 ms apart, of kind "color" merge into a second step; the edit after the 3 s
// pause, of another kind, is a third.
TEST(EditHistory, BurstsOfOneKindAreOneStep) {
    ClockedHistory h;
    auto t = Button(QString());
    t->SetBrightnesPasive(128);
    h.history.Reset(TDesignerState::Of(*t, TPackage(), 0));
    // Typing "Hello" a key every 200 ms, then a brightness drag, then more typing after a pause.
    for (const QString& text :
         {QStringLiteral("H"), QStringLiteral("He"), QStringLiteral("Hel"), QStringLiteral("Hello")}) {
        h.Wait(200);
        t->SetTextPasive(text);
        h.history.Record(State(*t, h.history.Current()), QStringLiteral("text"));
    }
    for (int b = 130; b < 200; b += 10) {
        h.Wait(50);
        t->SetBrightnesPasive(b);
        h.history.Record(State(*t, h.history.Current()), QStringLiteral("color"));
    }
    h.Wait(3000);
    t->SetTextPasive(QStringLiteral("Hello!"));
    h.history.Record(State(*t, h.history.Current()), QStringLiteral("color-or-text"));
    EXPECT_EQ(h.history.UndoCount(), 3);
    // CloseStep ends the open step, so the next record starts a fourth step even though it has the
    // same kind and comes with no wait.
    h.history.CloseStep();
    t->SetTextPasive(QStringLiteral("Hello!!"));
    h.history.Record(State(*t, h.history.Current()), QStringLiteral("color-or-text"));
    EXPECT_EQ(h.history.UndoCount(), 4) << "a closed step is not extended";
    // The first two undos remove Hello!! and Hello!; the third removes the whole drag at once,
    // back to 128 with the text Hello.
    h.history.Undo();
    h.history.Undo();
    h.history.Undo().Button->ApplyTo(*t);
    EXPECT_EQ(t->BrightnesPasive(), 128) << "the whole drag goes in one undo";
    EXPECT_EQ(t->TextPasive(), QStringLiteral("Hello"));
    h.history.Undo().Button->ApplyTo(*t);
    EXPECT_EQ(t->TextPasive(), QString()) << "so does the burst of typing";
}

TEST(EditHistory, KeepsTheLastHundredSteps) {
    ClockedHistory h;
    auto t = Button(QStringLiteral("0"));
    h.history.Reset(TDesignerState::Of(*t, TPackage(), 0));
    // Records 130 steps with an empty kind, so none merge. The default limit keeps 100 of them,
    // which drops the oldest 30, so undoing everything ends at "30", not "0".
    for (int i = 1; i <= 130; ++i) {
        t->SetTextPasive(QString::number(i));
        h.history.Record(State(*t, h.history.Current()), QString()); // never merged
    }
    EXPECT_EQ(h.history.UndoCount(), 100);
    while (h.history.CanUndo())
        h.history.Undo().Button->ApplyTo(*t);
    EXPECT_EQ(t->TextPasive(), QStringLiteral("30"));
}

TEST(EditHistory, CollectionStatesAreSharedUntilTheyChange) {
    ClockedHistory h;
    auto t = Button(QStringLiteral("A"));
    TPackage collection;
    collection.AddTemplate(Button(QStringLiteral("one")));
    h.history.Reset(TDesignerState::Of(*t, collection, 0));
    // Collection is held by pointer, so comparing pointers shows whether the history reused the
    // collection it had already stored.
    const auto first = h.history.Current().Collection;
    t->SetTextPasive(QStringLiteral("B"));
    h.history.Record(TDesignerState::Of(*t, collection, 0), QString());
    EXPECT_EQ(h.history.Current().Collection, first) << "an equal collection is not held twice";
    collection.AddTemplate(Button(QStringLiteral("two")));
    // Adding a template makes the collection differ, so a new one of size 2 is stored while the
    // earlier step keeps the first.
    h.history.Record(TDesignerState::Of(*t, collection, 1), QString());
    ASSERT_EQ(h.history.Current().Collection->size(), 2u);
    EXPECT_EQ(h.history.Undo().Collection, first);
}
