/*
 * Tests the designer's collection strip of menu buttons. A fixture opens the designer in "create
 * my button" mode with an empty collection. Each test inserts copies of the designed button
 * through the insert button, then drives replace, move, apply-to-all, quick change, save and open,
 * or preview. It checks the captions in collection order, the selected index, the thumbnails and
 * which buttons are enabled. Modal dialogs are answered before the click that opens them through
 * WithNextModal, and RecordingMessages captures and answers message boxes, so no test waits on a
 * user.
 */
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/CollectionCommands.h"
#include "controls/Btnimage.h"
#include "controls/Frame_thumb.h"
#include "designer/FWizard.h"
#include "designer/FormQuickParams.h"
#include "designer/FormReplaceAll.h"
#include "export/FormMenuPreview.h"
#include "packages/CollectionFile.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::RecordingMessages;
using orvel::test::WithNextModal;

namespace {

// The designer in "create my button" mode with an empty collection.
class Collection : public ::testing::Test {
protected:
    // The template is set before PrepareOpening and TemplateToControls, so the designer opens on
    // it and its controls show the blue "First" button.
    void SetUp() override {
        QDir().mkpath(sandbox.path(QStringLiteral("Packages")));
        CreateAppWindows();
        designer = AppWindows().FWizard;
        SetDesigned("First", RGB(0, 0, 200));
        designer->PrepareOpening(mdMyButton);
        designer->TemplateToControls();
    }
    // Destroying the windows after each test makes the next SetUp build a fresh designer with an
    // empty collection.
    void TearDown() override { DestroyAppWindows(); }

    // Replaces the designer's button with a new sample template named "T" with this caption and
    // colour; a caller that needs the controls to show it must call TemplateToControls afterwards.
    void SetDesigned(const char* caption, TColor colour) {
        designer->SetTemplateButton(sample::MakeSampleTemplate("T", caption, colour, 0, colour, 0));
    }
    // Makes the designer's button read `caption` and inserts it.
    void Insert(const char* caption, int selectFirst = -1) {
        // A non-negative selectFirst selects that thumbnail first, so the insert lands right after
        // it; -1 keeps the current selection, which after an insert is the newly inserted button.
        if (selectFirst >= 0) designer->FindCollectionThumb(selectFirst)->SetSelected(true);
        // Both the base and the mouse-over caption are set, so the inserted copy reads the same in
        // both states.
        designer->TemplateButton()->SetTextPasive(QString::fromUtf8(caption));
        designer->TemplateButton()->SetTextActive(QString::fromUtf8(caption));
        designer->SBInsertToCollection->click();
    }
    // Reads each collection button's base caption, in collection order.
    QStringList Captions() const {
        QStringList captions;
        for (TEasyButon* b : designer->CollectionButtons())
            captions << b->TextPasive();
        return captions;
    }
    // Selects the thumbnail and then calls its OnSelected handler directly, so the designer reacts
    // as it would to a user's click (Replace enabled, move buttons set by position); a missing
    // thumbnail stops the test here.
    void Click(int index) {
        TThumb* thumb = designer->FindCollectionThumb(index);
        ASSERT_TRUE(thumb);
        thumb->SetSelected(true);
        thumb->OnSelected(thumb);
    }

    AppSandbox sandbox;
    TFWizard* designer = nullptr;
};

// Trace: "first" goes in at 0; with 0 selected, "second" goes to 1; with 0 selected again, "third"
// goes to 1 and pushes "second" to 2, leaving "third" selected at index 1.
TEST_F(Collection, EachInsertGoesRightAfterTheSelectionAndBecomesSelected) {
    // With nothing in the collection there is nothing to replace or to apply a style to.
    EXPECT_FALSE(designer->SBReplaceInCollection->isEnabled());
    EXPECT_FALSE(designer->SBApplyToAll->isEnabled());
    Insert("first");
    Insert("second", 0);
    Insert("third", 0);
    EXPECT_EQ(Captions(), (QStringList{"first", "third", "second"}));
    EXPECT_EQ(designer->SelectedCollectionIndex(), 1);
    // Inserting switches the designer to the menu page and leaves the window enabled.
    EXPECT_EQ(designer->PG->currentIndex(), int(pgMenu));
    EXPECT_TRUE(designer->isEnabled());
    // Copies, never the designer's own object.
    for (TEasyButon* b : designer->CollectionButtons())
        EXPECT_NE(b, designer->TemplateButton());
    // Thumbnails in a row, 4 pixels apart, captioned with their sequence and link.
    const TThumb* second = designer->FindCollectionThumb(1);
    // With equal thumbnail widths the second thumbnail sits at x = 4 + width + 4 and y = 4, the
    // first being at the 4-pixel margin.
    EXPECT_EQ(second->pos(), QPoint(4 + second->width() + 4, 4));
    EXPECT_EQ(second->LBChanged->text(), QStringLiteral("Sequence: 2"));
    // The label ends right after "Link: " because this button's link is empty.
    EXPECT_EQ(second->LBDesc->text(), QStringLiteral("Link: "));
}

TEST_F(Collection, ReplaceKeepsThePlaceAndTheSequenceNumber) {
    Insert("a");
    Insert("b");
    Insert("c");
    // Selecting the middle thumbnail makes it the one Replace overwrites and enables Replace.
    Click(1);
    EXPECT_TRUE(designer->SBReplaceInCollection->isEnabled());
    designer->TemplateButton()->SetTextPasive(QStringLiteral("new"));
    // Only the base caption was changed; Replace writes a copy of the designer's button at index 1
    // and keeps it selected there.
    designer->SBReplaceInCollection->click();
    EXPECT_EQ(Captions(), (QStringList{"a", "new", "c"}));
    EXPECT_EQ(designer->SelectedCollectionIndex(), 1);
    EXPECT_EQ(designer->FindCollectionThumb(1)->LBChanged->text(), QStringLiteral("Sequence: 2"));
}

TEST_F(Collection, MovesExchangeNeighboursAndStopAtTheEnds) {
    for (const char* caption : {"a", "b", "c"})
        Insert(caption);
    // After three inserts the last one is selected at the right end, so only Move Left can act.
    EXPECT_EQ(designer->SelectedCollectionIndex(), 2);
    EXPECT_FALSE(designer->SBMoveRight->isEnabled());
    EXPECT_TRUE(designer->SBMoveLeft->isEnabled());
    Click(1);
    // The draw count is kept to check later that the thumbnail moved with its picture rather than
    // being drawn again.
    const int drawnBefore = designer->FindCollectionThumb(1)->DrawCount();
    // Moving "b" right swaps it with "c"; the selection follows "b" to index 2, now the right end.
    designer->SBMoveRight->click();
    EXPECT_EQ(Captions(), (QStringList{"a", "c", "b"}));
    EXPECT_EQ(designer->SelectedCollectionIndex(), 2);
    EXPECT_FALSE(designer->SBMoveRight->isEnabled());
    EXPECT_EQ(designer->FindCollectionThumb(2)->DrawCount(), drawnBefore); // moved, not redrawn
    // The thumbnails change places on screen too.
    EXPECT_LT(designer->FindCollectionThumb(1)->x(), designer->FindCollectionThumb(2)->x());
    Click(0);
    EXPECT_FALSE(designer->SBMoveLeft->isEnabled());
}

TEST_F(Collection, ApplyToAllTakesTheStyleAndKeepsTextsLinksAndIconsUnlessAsked) {
    Insert("Home");
    Insert("Contact");
    // The second button gets its own link and a 6x6 icon, so the test can tell what apply-to-all
    // keeps.
    designer->CollectionButtons()[1]->SetURL(QStringLiteral("contact.html"));
    designer->CollectionButtons()[1]->PicturePasive = Bitmap(6, 6, RGB(9, 9, 9));
    // A new red style template, 120 wide, is pushed into the controls before the apply.
    SetDesigned("Style", RGB(200, 0, 0));
    designer->TemplateButton()->SetWidth(120);
    designer->TemplateToControls();
    Click(0);
    // Runs twice: with the icon box unchecked the 6x6 icon stays; with it checked the icon is
    // replaced by the style's, whose width is 0.
    for (bool includeIcon : {false, true}) {
        SCOPED_TRACE(includeIcon);
        // The dialog is opened modally by the click below, so its answer must be registered first.
        WithNextModal([includeIcon](QWidget* modal) {
            auto* dialog = qobject_cast<TFormReplaceAll*>(modal);
            ASSERT_TRUE(dialog);
            dialog->CHBIncludeIcon->setChecked(includeIcon);
            dialog->findChild<QPushButton*>(QStringLiteral("Apply"))->click();
        });
        designer->SBApplyToAll->click();
        EXPECT_EQ(Captions(), (QStringList{"Home", "Contact"}));
        const TEasyButon& contact = *designer->CollectionButtons()[1];
        EXPECT_EQ(contact.Width(), 120);
        // One material pixel is compared to show the look came from the style while texts and link
        // stayed.
        EXPECT_EQ(contact.BitmapPasive.pixel(5, 10), designer->TemplateButton()->BitmapPasive.pixel(5, 10));
        EXPECT_EQ(contact.URL(), QStringLiteral("contact.html"));
        EXPECT_EQ(contact.PicturePasive.width(), includeIcon ? 0 : 6);
        EXPECT_TRUE(designer->isEnabled());
    }
    // The dialog is reused and keeps the box as it was left.
    EXPECT_TRUE(designer->FormReplaceAll->CHBIncludeIcon->isChecked());
}

TEST_F(Collection, QuickChangeOfTheLinkWritesBackAndRecaptionsTheThumbnail) {
    Insert("a");
    Insert("b");
    Click(1);
    WithNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TFormQuickParams*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Quick change Link"));
        // The "Link" quick change hides the first tab and shows only the link page.
        EXPECT_FALSE(dialog->PageControl->isTabVisible(0));
        dialog->EDUrl->setText(QStringLiteral("about.html"));
        // Radio item 2 is the target read back as "_top".
        dialog->RGTargetURL->button(2)->click();
        dialog->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    designer->MIQuickLink->trigger();
    const TEasyButon& b = *designer->CollectionButtons()[1];
    EXPECT_EQ(b.URL(), QStringLiteral("about.html"));
    EXPECT_EQ(b.TargetURL(), QStringLiteral("_top"));
    EXPECT_EQ(designer->FindCollectionThumb(1)->LBDesc->text(), QStringLiteral("Link: about.html"));

    // Both pages, the target read back as item 2; synchronised captions; Cancel keeps all.
    int checked = -1;
    // The second opening, through the quick-change button, shows both pages and reads the stored
    // target back as item 2.
    WithNextModal([&checked](QWidget* modal) {
        auto* dialog = qobject_cast<TFormQuickParams*>(modal);
        ASSERT_TRUE(dialog);
        checked = dialog->RGTargetURL->checkedId();
        // With the same-text box checked, typing in the base memo fills the mouse-over memo as
        // well.
        dialog->CBSameText->setChecked(true);
        dialog->MemoPasive->setPlainText(QStringLiteral("changed"));
        EXPECT_EQ(dialog->MemoActive->toPlainText(), QStringLiteral("changed"));
        dialog->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    designer->SBQuickChange->click();
    EXPECT_EQ(checked, 2);
    // Cancel leaves the caption "b" as it was.
    EXPECT_EQ(b.TextPasive(), QStringLiteral("b"));
}

TEST_F(Collection, SavedAsTxtBecomesBcxAndOpensTheDesignerOnTheMenu) {
    Insert("one");
    Insert("two");
    // Saving under a .txt name writes menu.bcx instead, which the next line opens.
    ASSERT_TRUE(designer->SaveCollectionAs(sandbox.path(QStringLiteral("menu.txt"))));
    QFile saved(sandbox.path(QStringLiteral("menu.bcx")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A fixed four-byte field of the written file is checked as it stands.
    EXPECT_EQ(saved.readAll().mid(461, 4), QByteArray("\x7B\x00\x00\x00", 4));

    // The recorder answers Yes to the removal question; exactly one question is expected.
    RecordingMessages messages(UserMessages::Answer::Yes);
    designer->SBRemoveAll->click();
    EXPECT_EQ(designer->MenuButtonList.Count(), 0);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Remove all buttons from collection?"));

    int page = -1;
    QStringList shown;
    // Opening a collection file shows the designer modally, so the page and captions are read
    // while it is open and it is then closed.
    WithNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal, designer);
        page = designer->PG->currentIndex();
        shown = Captions();
        designer->SBClose->click();
    });
    OpenCollectionFile(AppWindows(), sandbox.path(QStringLiteral("menu.bcx")));
    EXPECT_EQ(page, int(pgMenu));
    EXPECT_EQ(shown, (QStringList{"one", "two"}));
    // After opening, the designer's own button takes the first menu button's caption.
    EXPECT_EQ(designer->TemplateButton()->TextPasive(), QStringLiteral("one"));
}

TEST_F(Collection, AnOrdinaryPackageEmptiesTheCollectionAndOpensNothing) {
    // Something is inserted first so the test can see the collection emptied.
    Insert("kept?");
    TPackage package;
    package.AddTemplate(sample::MakeSampleTemplate("P", "Package", 0, 0, 0, 0));
    ASSERT_TRUE(package.WritePackageFile(sandbox.path(QStringLiteral("plain.bpk")), false));
    RecordingMessages messages;
    // A package that is not a collection empties the collection without a message and leaves the
    // designer closed.
    OpenCollectionFile(AppWindows(), sandbox.path(QStringLiteral("plain.bpk")));
    EXPECT_EQ(designer->MenuButtonList.Count(), 0);
    EXPECT_EQ(designer->FindCollectionThumb(0), nullptr);
    EXPECT_FALSE(designer->isVisible());
    EXPECT_TRUE(messages.entries.empty());

    // A damaged file: its message, an empty strip, and the designer stays closed.
    QFile broken(sandbox.path(QStringLiteral("broken.bcx")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // 1300 bytes of 0x01 serve as a damaged collection file.
    broken.write(QByteArray(1300, '\x01'));
    broken.close();
    OpenCollectionFile(AppWindows(), broken.fileName());
    ASSERT_FALSE(messages.entries.empty());
    EXPECT_EQ(messages.entries.back().caption, QStringLiteral("Can not load menu list!"));
    EXPECT_FALSE(designer->isVisible());
}

TEST_F(Collection, PreviewOfThreeWritesSixImagesAndOnePage) {
    orvel::test::AddShippedHtmlTemplates(sandbox);
    // The whole fixture setup is repeated because the windows are rebuilt after the templates were
    // added.
    DestroyAppWindows(); // again, with the templates in place
    CreateAppWindows();
    designer = AppWindows().FWizard;
    SetDesigned("x", RGB(0, 0, 200));
    designer->PrepareOpening(mdMyButton);
    designer->TemplateToControls();
    for (const char* caption : {"a", "b", "c"})
        Insert(caption);

    const QString tmp = sandbox.path(QStringLiteral("tmp"));
    const QString temp = tmp + QStringLiteral("/orvel-preview"); // the private folder in the runtime folder
    QDir().mkpath(tmp);
    // The old environment is saved so the test can restore it whatever the preview does.
    const QByteArray oldTemp = qgetenv("TMPDIR"), oldBrowser = qgetenv("BROWSER"),
                     oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    // The preview writes into the sandbox's tmp folder, and BROWSER is set to the "true" command,
    // which exits at once, so no browser opens.
    qputenv("TMPDIR", tmp.toUtf8());
    qputenv("XDG_RUNTIME_DIR", tmp.toUtf8());
    qputenv("BROWSER", "true");
    WithNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TFormMenuPreview*>(modal);
        ASSERT_TRUE(dialog);
        dialog->OK->click();
    });
    ASSERT_TRUE(designer->SBMenuPreview->isEnabled());
    designer->SBMenuPreview->click();
    qputenv("TMPDIR", oldTemp);
    qputenv("BROWSER", oldBrowser);
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    // qputenv with an empty value would leave the variable set but empty, so a previously empty or
    // unset runtime folder is removed instead.
    if (oldRuntime.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
    // Three buttons give one a_ and one p_ picture each, six images, plus one page.
    EXPECT_EQ(QDir(temp).entryList(QDir::Files, QDir::Name),
              (QStringList{"a_Sample1.gif", "a_Sample2.gif", "a_Sample3.gif", "p_Sample1.gif",
                           "p_Sample2.gif", "p_Sample3.gif", "sample.html"}));
}

} // namespace

// Replacing an animated button shows the new button's animation, not the old one's.
TEST_F(Collection, ReplacingAnAnimatedButtonRedrawsItsThumbnail) {
    TPackage samples;
    sample::FillSamplePackage(samples);
    // Builds a template whose base stage takes the mouse-over stage's animated picture, frames,
    // GIF size and count, so its thumbnail shows a movie.
    const auto animated = [&](const char* caption) {
        auto t = std::make_unique<TEasyButon>();
        t->Assign(*samples.Templates(2)); // its mouse-over picture is animated; the base stage takes it too
        t->PicturePasive = t->PictureActive;
        t->PictureFramesPasive = t->PictureFramesActive;
        t->SetPictureGIFSizePasive(t->PictureGIFSizeActive());
        t->SetPictureGIFCountPasive(t->PictureGIFCountActive());
        t->SetAnimatePicturePasive(true);
        t->SetTextPasive(QString::fromLatin1(caption));
        return t;
    };
    designer->SetTemplateButton(animated("Old"));
    designer->TemplateToControls();
    designer->SBInsertToCollection->click();
    TThumb* thumb = designer->FindCollectionThumb(0);
    ASSERT_TRUE(thumb && thumb->IMG->movie());
    // The old animation's current frame is kept for comparison after the replace.
    const QImage oldFrame = thumb->IMG->movie()->currentImage();

    designer->SetTemplateButton(animated("Brand new caption"));
    designer->TemplateToControls();
    designer->SBReplaceInCollection->click();
    // Replace reuses the same thumbnail widget, so its movie must be changed in place.
    ASSERT_EQ(designer->FindCollectionThumb(0), thumb);
    ASSERT_TRUE(thumb->IMG->movie());
    const QImage shown = thumb->IMG->movie()->currentImage();
    EXPECT_NE(shown, oldFrame) << "the old animation still plays";
    // Exactly what a thumbnail made for the new button shows.
    TThumb fresh(designer, nullptr);
    fresh.SetStyle(thsSmall);
    fresh.SetTemplate(designer->CollectionButtons()[0]);
    ASSERT_TRUE(fresh.IMG->movie());
    EXPECT_EQ(shown, fresh.IMG->movie()->currentImage());
}
