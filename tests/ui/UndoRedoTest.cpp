// The designer's undo and redo: every kind of change undone and redone with
// the template record and the preview's pixels compared, bursts as one step,
// the keys, the menu items and the length of the history.
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "base/BmpCodec.h"
#include "controls/Btnimage.h"
#include "controls/EditExNQ.h"
#include "controls/Frame_thumb.h"
#include "designer/CutLineEditor.h"
#include "designer/FWizard.h"
#include "designer/FormContrast.h"
#include "designer/FormFontExt.h"
#include "designer/FormQuickParams.h"
#include "designer/FormReplaceAll.h"
#include "designer/FrameBaseBitmap.h"
#include "designer/FrameColor.h"
#include "designer/FramePicture.h"
#include "designer/FrameText.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::WithNextModal;

namespace {

// What the user sees and what would be saved: the record and the preview.
struct Seen {
    // Compared as a whole by operator== to decide whether a change did anything; ExpectSame
    // compares the parts separately to say which one differs.
    TTemplateRecord record;
    QImage preview;
    std::vector<TTemplateRecord> collection;
    bool operator==(const Seen& other) const {
        return record == other.record && preview == other.preview && collection == other.collection;
    }
};

class UndoRedo : public ::testing::Test {
protected:
    void SetUp() override {
        CreateAppWindows();
        wizard = AppWindows().FWizard;
        auto t =
            sample::MakeSampleTemplate(QStringLiteral("Sample"), QStringLiteral("Home"), RGB(90, 160, 230),
                                       RGB(20, 70, 150), RGB(120, 200, 255), RGB(40, 100, 190));
        // Set before the template is handed to the wizard, so these values are part of the opened
        // state that undoing everything must return to.
        t->SetResizeStyle(rsCopy);
        t->SetRightCopyPixels(12);
        t->SetTopCopyPixels(8);
        wizard->SetTemplateButton(std::move(t));
    }
    void TearDown() override {
        wizard->hide();
        DestroyAppWindows();
    }

    void Open(TModeWizard mode) {
        wizard->PrepareOpening(mode);
        // StartHistory comes after TemplateToControls, so the history begins from what the
        // controls already show.
        wizard->TemplateToControls();
        wizard->StartHistory();
        // Shown and active, so that typing has the focus it has for a user.
        wizard->show();
        wizard->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard));
    }
    Seen Look() const {
        // The preview is converted to a QImage so the comparison is pixel by pixel.
        Seen seen{TTemplateRecord::Of(*wizard->TemplateButton()), wizard->IMPreview->pixmap().toImage(), {}};
        for (TEasyButon* b : wizard->CollectionButtons())
            seen.collection.push_back(TTemplateRecord::Of(*b));
        return seen;
    }
    // Undoing gives back the record, the preview and the collection; redoing the changed ones.
    void ExpectSame(const Seen& expected, const char* what) const {
        const Seen now = Look();
        EXPECT_TRUE(now.record == expected.record) << what << ": the template record differs";
        EXPECT_EQ(now.preview, expected.preview) << what << ": the preview's pixels differ";
        // The sizes are checked on their own and the loop stops at the shorter length, so
        // collections of different length report once without indexing past either end.
        EXPECT_EQ(now.collection.size(), expected.collection.size()) << what;
        for (size_t i = 0; i < std::min(now.collection.size(), expected.collection.size()); ++i)
            EXPECT_TRUE(now.collection[i] == expected.collection[i]) << what << ": collection button " << i;
    }
    QString WriteBmpFile(const char* name, const Bitmap& image) {
        const QString path = sandbox.path(QString::fromLatin1(name));
        QFile f(path);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(WriteBmp(image));
        return path;
    }
    struct Change {
        const char* name;
        std::function<void()> make;
        // Runs before the "before" state and the step count are taken, so its own history steps
        // are not counted against the change.
        std::function<void()> prepare = {}; // steps of their own before the change
    };
    // Each change once: one step, undone to exactly what was, redone to exactly what it made.
    void RunTable(const std::vector<Change>& changes) {
        for (const Change& c : changes) {
            SCOPED_TRACE(c.name);
            if (c.prepare) c.prepare();
            const Seen before = Look();
            const int steps = wizard->History().UndoCount();
            c.make();
            const Seen after = Look();
            // Stops the test, since undo and redo comparisons against an unchanged state would
            // prove nothing.
            ASSERT_FALSE(after == before) << c.name << " changed nothing";
            EXPECT_EQ(wizard->History().UndoCount(), steps + 1) << c.name << " is one step";
            wizard->Undo();
            ExpectSame(before, "undo");
            wizard->Redo();
            ExpectSame(after, "redo");
        }
    }

    AppSandbox sandbox;
    TFWizard* wizard = nullptr;
};

TEST_F(UndoRedo, EveryChangeOfTheButtonIsUndoneAndRedoneExactly) {
    Open(mdEditTemplate);
    const QString picture = WriteBmpFile("symbol.bmp", Bitmap(16, 12, RGB(250, 20, 20)));
    const QString material = WriteBmpFile("material.bmp", Bitmap(90, 30, RGB(10, 200, 60)));
    RunTable({
        {"typing a caption",
         [&] {
             wizard->FRTextPasive->EDText->setFocus();
             wizard->FRTextPasive->EDText->selectAll();
             // Seven key presses, which must still add up to a single history step.
             QTest::keyClicks(wizard->FRTextPasive->EDText, QStringLiteral("Contact"));
         }},
        {"text style", [&] { wizard->FRTextPasive->CBTextStyle->setCurrentIndex(2); }},
        {"font",
         [&] {
             TButtonFont font = wizard->FRTextActive->Font();
             font.Size = 14;
             font.Style = 1;
             wizard->FRTextActive->SetFont(font);
             // SetFont alone is followed by an explicit ParametersChanged, the signal the wizard
             // receives for an edit in that frame.
             emit wizard->FRTextActive->ParametersChanged(wizard->FRTextActive);
         }},
        {"advanced font",
         [&] {
             // Registered before the click, because the click opens the dialog modally and does
             // not return until it closes.
             WithNextModal([](QWidget* modal) {
                 auto* dialog = static_cast<TFormFontExt*>(modal);
                 dialog->CHBEnableSizeControl->setChecked(true);
                 dialog->EdWidth->SetValue(8);
                 dialog->accept();
             });
             wizard->FRTextPasive->SBAdvanced->click();
         }},
        {"copy text settings", [&] { wizard->SBCopyTextToActive->click(); }},
        {"recolour style", [&] { wizard->FRColorActive->RGStyle->button(1)->click(); }},
        {"brightness and contrast",
         [&] {
             WithNextModal([](QWidget* modal) {
                 auto* dialog = static_cast<TFormContrast*>(modal);
                 // Seven brightness values (130, 145, … 220) followed by one contrast value, all
                 // of which must become one step once the dialog is accepted.
                 for (int v = 130; v <= 220; v += 15)
                     dialog->TBBrightnes->setValue(v); // a drag
                 dialog->TBContrast->setValue(60);
                 dialog->accept();
             });
             wizard->FRColorPasive->EditBrightnessContrast();
         }},
        {"blur", [&] { wizard->FRColorPasive->CHBBlur->click(); }},
        {"copy colours", [&] { wizard->SBCopyToColorPasive->click(); }},
        {"width typed and Enter",
         [&] {
             wizard->SPFinalWidth->ED->setFocus();
             wizard->SPFinalWidth->ED->selectAll();
             QTest::keyClicks(wizard->SPFinalWidth->ED, QStringLiteral("140"));
             // Return commits the typed width.
             QTest::keyClick(wizard->SPFinalWidth->ED, Qt::Key_Return);
         }},
        {"can be resized", [&] { wizard->RGResizeConnstraints->button(1)->click(); }},
        {"transparent", [&] { wizard->CHBTransparent->click(); }},
        {"resize method", [&] { wizard->RGresizeType->button(0)->click(); }},
        {"cut lines",
         [&] {
             wizard->PanelSetCopyLine->SetCutValues(20, 10);
             emit wizard->PanelSetCopyLine->CutChanged(20, 10);
         }},
        {"symbol picture",
         [&] {
             // A failing ASSERT here leaves only the lambda; the test then stops at the "changed
             // nothing" check.
             ASSERT_TRUE(wizard->FRPicturePasive->LoadFile(picture));
             wizard->PictureLoaded(wizard->FRPicturePasive);
         }},
        {"picture size", [&] { wizard->FRPicturePasive->SPSize->setValue(50); }},
        {"copy picture", [&] { wizard->SBCopyPictToActive->click(); }},
        {"link typed",
         [&] {
             wizard->EDUrl->setFocus();
             QTest::keyClicks(wizard->EDUrl, QStringLiteral("contact.html"));
         }},
        {"link target", [&] { wizard->RGTargetURL->button(1)->click(); }},
        {"material",
         [&] {
             ASSERT_TRUE(wizard->FRBaseBitmapPasive->LoadFile(material));
             wizard->AfterBaseMaterialLoaded();
         }},
    });
    // Everything undone brings the opened template back.
    while (wizard->History().CanUndo())
        wizard->Undo();
    // Undoing all of the changes gives back the caption "Home" in both the template and the text
    // frame, and a width field equal to the template's width.
    EXPECT_EQ(wizard->TemplateButton()->TextPasive(), QStringLiteral("Home"));
    EXPECT_EQ(wizard->FRTextPasive->Text(), QStringLiteral("Home"));
    EXPECT_EQ(wizard->SPFinalWidth->Value().toInt(), wizard->TemplateButton()->Width());
}

TEST_F(UndoRedo, EveryChangeOfTheCollectionIsUndoneAndRedoneExactly) {
    Open(mdMyButton);
    // Used as a prepare step, so each insert or replace stores a button with a caption of its own.
    const auto caption = [this](const char* text) {
        wizard->FRTextPasive->SetText(QString::fromLatin1(text));
    };
    RunTable({
        {"insert", [&] { wizard->SBInsertToCollection->click(); }},
        {"insert another", [&] { wizard->SBInsertToCollection->click(); }, [&] { caption("Second"); }},
        {"replace", [&] { wizard->SBReplaceInCollection->click(); }, [&] { caption("Third"); }},
        {"move", [&] { wizard->SBMoveLeft->click(); }},
        {"quick change",
         [&] {
             WithNextModal([](QWidget* modal) {
                 auto* dialog = static_cast<TFormQuickParams*>(modal);
                 dialog->findChildren<QLineEdit*>().first()->setText(QStringLiteral("quick.html"));
                 dialog->accept();
             });
             wizard->QuickChange(TFWizard::qcLink);
         }},
        {"apply to all",
         [&] {
             WithNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
             wizard->SBApplyToAll->click();
         },
         [&] { wizard->FRColorPasive->RGStyle->button(2)->click(); }},
        {"edit", [&] { wizard->SBEditMenu->click(); }},
        {"remove", [&] { wizard->SBRemove->click(); }},
    });
    // The thumbnails follow the collection they show.
    wizard->Undo();
    ASSERT_EQ(wizard->CollectionButtons().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(wizard->FindCollectionThumb(i)) << i;
        EXPECT_EQ(wizard->FindCollectionThumb(i)->Template(), wizard->CollectionButtons()[size_t(i)]);
    }
}

TEST_F(UndoRedo, ABurstIsOneStepAndTheKeysAndMenusUndoAndRedo) {
    Open(mdEditTemplate);
    QPlainTextEdit* memo = wizard->FRTextPasive->EDText;
    memo->setFocus();
    memo->selectAll();
    // 20 ms between keys, and the typing still has to count as one step.
    QTest::keyClicks(memo, QStringLiteral("Hello there"), Qt::NoModifier, 20);
    EXPECT_EQ(wizard->History().UndoCount(), 1) << "typing is one step";

    // Ctrl+Z in a field is the designer's undo, not the field's own.
    const auto key = [this](QWidget* field, Qt::Key k, Qt::KeyboardModifiers modifiers) {
        // Switches to the page holding the field, so that the field can take the focus.
        for (int page = 0; page < pgCount; ++page)
            if (wizard->Pages[size_t(page)]->isAncestorOf(field)) wizard->PG->setCurrentIndex(page);
        wizard->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard));
        field->setFocus();
        QTest::keyClick(field, k, modifiers);
    };
    // Ctrl+Z in the text, Ctrl+Shift+Z there, Ctrl+Z in the link field and Ctrl+Y in the width
    // field alternately restore "Home" and "Hello there", so each of these fields passes the keys
    // to the designer.
    key(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(wizard->TemplateButton()->TextPasive(), QStringLiteral("Home"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Home"));
    key(memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(wizard->TemplateButton()->TextPasive(), QStringLiteral("Hello there"));
    key(wizard->EDUrl, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(wizard->TemplateButton()->TextPasive(), QStringLiteral("Home"));
    key(wizard->SPFinalWidth->ED, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(wizard->TemplateButton()->TextPasive(), QStringLiteral("Hello there"));
    // Elsewhere in the window the same keys are the commands' shortcuts.
    EXPECT_EQ(wizard->ActUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(wizard->ActRedo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    EXPECT_TRUE(wizard->ActRedo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_EQ(wizard->ActUndo->shortcutContext(), Qt::WindowShortcut);

    // The buttons and the context menus hold the same commands, enabled as the history allows.
    EXPECT_TRUE(wizard->DesignerMenu->actions().contains(wizard->ActUndo));
    EXPECT_TRUE(wizard->DesignerMenu->actions().contains(wizard->ActRedo));
    EXPECT_TRUE(wizard->CollectionMenu->actions().contains(wizard->ActUndo));
    // After the redo just above, the history has nothing left to redo.
    EXPECT_FALSE(wizard->ActRedo->isEnabled());
    EXPECT_FALSE(wizard->SBRedo->isEnabled());
    wizard->ActUndo->trigger();
    EXPECT_EQ(wizard->TemplateButton()->TextPasive(), QStringLiteral("Home"));
    // The typing was the only step, so once it is undone Undo is disabled.
    EXPECT_FALSE(wizard->SBUndo->isEnabled());
    wizard->SBRedo->click();
    EXPECT_EQ(wizard->TemplateButton()->TextPasive(), QStringLiteral("Hello there"));
}

TEST_F(UndoRedo, KeepsAHundredStepsAndEachOpeningStartsANewHistory) {
    Open(mdEditTemplate);
    wizard->RGTargetURL->button(0)->setFocus();
    // Button 1 and button 0 alternate, starting with 1, so each of the 120 clicks changes the
    // target and is a step; only the last 100 are kept.
    for (int i = 1; i <= 120; ++i) {
        wizard->RGTargetURL->button(i % 2)->click(); // alternating: each click a step
    }
    EXPECT_EQ(wizard->History().UndoCount(), 100);
    int undone = 0;
    while (wizard->History().CanUndo()) {
        wizard->Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 100);

    // Makes one step, so the reopening below has a history to discard.
    wizard->SBCopyTextToActive->click();
    ASSERT_TRUE(wizard->History().CanUndo());
    Open(mdMyButton);
    EXPECT_FALSE(wizard->History().CanUndo());
    EXPECT_FALSE(wizard->ActUndo->isEnabled());
}

} // namespace
