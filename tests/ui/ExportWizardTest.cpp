/*
 * Drives the export wizard page by page as a user would, and checks the requests it builds, the
 * files it writes into the sandbox's out folder and the dialogs it opens. The fixture owns three
 * sample buttons, and Show hands the first `count` of them to the wizard with the collection flag.
 * ToTarget then clicks Next until the target page. WithNextModal handlers must be registered
 * before the click that opens their modal dialog, because that click does not return until the
 * dialog is closed. Results are read back from the result dialog, the recorded messages and the
 * files on disk.
 */
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "controls/Form_FileDialog.h"
#include "export/FormExportResult.h"
#include "export/FormNewDir.h"
#include "export/FormWizardSave.h"
#include "export/FrSaveDialog.h"
#include "export/WebMenuParams.h"
#include "export/WizardPageTab.h"
#include "templates/ColorReduction.h"
#include "templates/GifWriter.h"
#include "templates/LayerTypes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::RecordingMessages;
using orvel::test::WithNextModal;

namespace {

using orvel::test::ReadAll;

// The application's windows over a sandbox with the shipped menu templates,
// and the export wizard set up for `count` buttons of a collection (or one).
class ExportWizard : public ::testing::Test {
protected:
    // The shipped HTML templates and the Packages and out folders are put into the sandbox before
    // the windows are created.
    void SetUp() override {
        orvel::test::AddShippedHtmlTemplates(sandbox);
        QDir().mkpath(sandbox.path(QStringLiteral("Packages")));
        QDir().mkpath(sandbox.path(QStringLiteral("out")));
        CreateAppWindows();
        wizard = AppWindows().FormWizardSave;
        // The buttons live in the fixture for the whole test. The wizard only receives raw
        // pointers to them.
        for (int k = 1; k <= 3; ++k)
            buttons.push_back(sample::MakeSampleTemplate("T", QStringLiteral("Item %1").arg(k),
                                                         RGB(0, 0, 200), 0, RGB(0, 0, 255), 0));
    }
    void TearDown() override { DestroyAppWindows(); }

    // Clearing Buttons first makes a second Show in one test replace the list rather than append
    // to it. `count` may be at most 3, the number of buttons made in SetUp.
    void Show(int count, bool multi) {
        wizard->FMulti = multi;
        wizard->Buttons.clear();
        for (int i = 0; i < count; ++i)
            wizard->Buttons.push_back(buttons[size_t(i)].get());
        wizard->show(); // not modal: the dialogs it opens are the modal ones
        // Every save in these tests goes to the out folder because the folder is set again on each
        // Show.
        wizard->FrSaveDialog->SetFolder(Out());
    }
    // Clicks through to " Target directory " with the page choice made.
    void ToTarget(TWhatCreate what) {
        // Next is clicked until the target page or until Next is disabled, so a page that refuses
        // to move on ends the loop. An ASSERT in this helper returns only from the helper, so the
        // calling test carries on after a failure.
        wizard->RGWhatCreate->button(what)->click();
        while (wizard->ActivePage() != wpTarget && wizard->SBNext->isEnabled())
            wizard->SBNext->click();
        ASSERT_EQ(wizard->ActivePage(), wpTarget);
    }
    QString Out(const QString& name = QString()) const {
        // An empty name gives the folder itself. Example: Out("a.gif") gives <sandbox>/out/a.gif.
        return sandbox.path(QStringLiteral("out")) + (name.isEmpty() ? QString() : QLatin1Char('/') + name);
    }
    // Clicks "Save now" and reads the result dialog's rows and text, then closes it.
    QStringList SaveAndReadResult(QString* text = nullptr) {
        QStringList rows;
        // Each row becomes "name|size", built from columns 0 and 1. Rows with no item in column 0
        // are skipped. The modal is closed whatever it turns out to be, so an unexpected dialog
        // cannot block the click.
        WithNextModal([&rows, text](QWidget* modal) {
            auto* result = qobject_cast<TFormExportResult*>(modal);
            if (result) {
                for (int r = 0; r < result->SG->rowCount(); ++r)
                    if (result->SG->item(r, 0))
                        rows << result->SG->item(r, 0)->text() + QLatin1Char('|') +
                                    result->SG->item(r, 1)->text();
                if (text) *text = result->MHowToUseJS->toPlainText();
            }
            modal->close();
        });
        wizard->SBSaveNow1->click();
        // `rows` is filled by the handler while the click at the line above is still running.
        return rows;
    }
    // Answers the overwrite question with the button whose caption starts with `answer`.
    static void Answer(const QString& answer, QStringList* captions = nullptr) {
        // The '&' mnemonic marks are removed before comparing, so "&Cancel" matches "Cancel".
        // Every matching button among the four is clicked, in the listed order.
        WithNextModal([answer, captions](QWidget* modal) {
            auto* dialog = qobject_cast<TFileDlg*>(modal);
            ASSERT_TRUE(dialog);
            if (captions) *captions << dialog->windowTitle();
            for (QPushButton* b : {dialog->Bok, dialog->Bno, dialog->Ball, dialog->Bcancel})
                if (b->text().remove(QLatin1Char('&')).startsWith(answer)) b->click();
        });
    }

    AppSandbox sandbox;
    TFormWizardSave* wizard = nullptr;
    std::vector<std::unique_ptr<TEasyButon>> buttons;
};

TEST_F(ExportWizard, PagesFollowTheChoiceOfWhatToCreateBothWays) {
    Show(1, false);
    EXPECT_EQ(wizard->ActivePage(), wpPictureSpec);
    EXPECT_FALSE(wizard->SBBack->isEnabled());
    EXPECT_EQ(wizard->PageTab->text(), QStringLiteral(" Picture specification "));
    // Images only goes straight to the target page, Web goes through the HTML parameters page and
    // JavaScript goes through the script page. From the target page, Back returns to that middle
    // page, or to the choice page for images only.
    const struct {
        TWhatCreate what;
        TWizardSavePage middle;
    } cases[] = {{wcImagesOnly, wpTarget}, {wcWeb, wpHtmlParams}, {wcJavascript, wpJavascript}};
    for (const auto& c : cases) {
        // Each case starts again from the choice page, so the cases do not depend on one another.
        wizard->SetActivePage(wpWhatCreate);
        wizard->RGWhatCreate->button(c.what)->click();
        wizard->SBNext->click();
        EXPECT_EQ(wizard->ActivePage(), c.middle);
        if (c.middle != wpTarget) wizard->SBNext->click();
        EXPECT_EQ(wizard->ActivePage(), wpTarget);
        EXPECT_FALSE(wizard->SBNext->isEnabled());
        EXPECT_TRUE(wizard->SBSaveNow1->isEnabled());
        EXPECT_TRUE(wizard->FrSaveDialog->CanRefresh());
        wizard->SBBack->click();
        EXPECT_EQ(wizard->ActivePage(), c.what == wcImagesOnly ? wpWhatCreate : c.middle);
    }
}

TEST_F(ExportWizard, NamesThatAreBadOrLeaveTheFolderKeepNextDisabledWithAReason) {
    Show(1, false);
    wizard->RGWhatCreate->button(wcJavascript)->click();
    wizard->SetActivePage(wpJavascript);
    // A script name containing a space, made only of blanks, or empty is refused. Letters, digits,
    // '-' and '_' pass. The problem label is empty exactly when Next is enabled.
    const struct {
        const char* name;
        bool next;
    } scripts[] = {{"mainmenu", true}, {"main menu", false}, {"  ", false}, {"", false}, {"top-nav_2", true}};
    for (const auto& c : scripts) {
        wizard->EDJsName->setText(QString::fromUtf8(c.name));
        EXPECT_EQ(wizard->SBNext->isEnabled(), c.next) << c.name;
        EXPECT_EQ(wizard->LBNameProblem->text().isEmpty(), c.next) << c.name;
    }
    wizard->SetActivePage(wpHtmlParams);
    // A page name that climbs out of the folder, goes into a subfolder or is empty keeps Next
    // disabled.
    for (const char* page : {"../index", "sub/index", ""}) {
        wizard->HTmlFileName->setText(QString::fromUtf8(page));
        EXPECT_FALSE(wizard->SBNext->isEnabled()) << page;
    }
    wizard->HTmlFileName->setText(QStringLiteral("index"));
    EXPECT_TRUE(wizard->SBNext->isEnabled());
    wizard->SetActivePage(wpPictureSpec);
    wizard->EDPictureName->setText(QStringLiteral("../btn"));
    EXPECT_FALSE(wizard->SBNext->isEnabled());
    EXPECT_FALSE(wizard->LBNameProblem->text().isEmpty());
    wizard->EDPictureName->clear();
    EXPECT_FALSE(wizard->SBNext->isEnabled());
}

TEST_F(ExportWizard, FormatSettingsColourReductionAndAnimationOptions) {
    Show(1, false);
    // BMP has no settings tab, so the tab text is not checked for it. Every format's extension
    // label is checked.
    const struct {
        TPictureFormat format;
        bool tabShown;
        const char* tab;
        const char* label;
    } formats[] = {{pfrGIF, true, "Gif specification", ".Gif"},
                   {PfrPNG, true, "Png specification", ".Png"},
                   {pfrJPG, true, "Jpeg specification", ".jpeg"},
                   {pfrBMP, false, "", ".Bmp"},
                   {pfrWEBP, true, "WebP specification", ".webp"}};
    for (const auto& f : formats) {
        wizard->RGFormat->button(f.format)->click();
        EXPECT_EQ(wizard->PGFormat->isVisible(), f.tabShown) << f.label;
        if (f.tabShown) {
            EXPECT_EQ(wizard->FormatTab->text(), QString::fromUtf8(f.tab));
        }
        EXPECT_EQ(wizard->LBExtension->text(), QString::fromUtf8(f.label));
    }
    const int bits[] = {3, 4, 5, 6,
                        7, 8, 9, kGifColorsAutomatic}; // "8" ... "256", "Netscape 216", "Automatic"
    // Colour-reduction button i must set GifColorsBit to bits[i].
    for (int i = 0; i < 8; ++i) {
        wizard->RGColorReduction->button(i)->click();
        EXPECT_EQ(wizard->Request().Image.GifColorsBit, bits[i]);
    }
    // Animation options only for animated buttons, and kept between showings.
    EXPECT_FALSE(wizard->ChBCropFrames->isEnabled());
    // CanBeAnimated is changed while the wizard is hidden and takes effect on the next Show.
    // Before that, the crop option was disabled.
    wizard->hide();
    wizard->CanBeAnimated = true;
    Show(1, false);
    EXPECT_TRUE(wizard->ChBCropFrames->isEnabled());
    wizard->CHBMergeColor->setChecked(true);
    wizard->hide();
    Show(1, false);
    // The merge choice survives a hide and a new Show as the merge bit in OptimizeOptions, while
    // cropping stays unchecked.
    EXPECT_EQ(wizard->OptimizeOptions, int(ooMerge));
    EXPECT_TRUE(wizard->CHBMergeColor->isChecked());
    EXPECT_FALSE(wizard->ChBCropFrames->isChecked());
}

// The edge settings reach the request; the matte row shows for formats with
// one see-through colour, with the chosen template's matte until the user
// picks a colour of their own.
TEST_F(ExportWizard, EdgeSettingsAndTheTemplatesMatte) {
    // The matte row shows for PNG with its default alpha setting and hides once palette alpha is
    // chosen. It also stays hidden for WebP.
    Show(1, false);
    wizard->RGFormat->button(PfrPNG)->click();
    EXPECT_TRUE(wizard->PNMatte->isVisible());
    wizard->RGPngAlpha->button(paPalette)->click();
    EXPECT_EQ(wizard->Request().Image.Edges.PngAlpha, paPalette);
    EXPECT_FALSE(wizard->PNMatte->isVisible());
    wizard->RGFormat->button(pfrWEBP)->click();
    EXPECT_FALSE(wizard->PNMatte->isVisible());
    // The WebP quality slider is disabled until lossy is chosen. Only after that does the quality
    // value set here reach the request.
    EXPECT_FALSE(wizard->TBQWebp->isEnabled());
    wizard->RBWebpLossy->click();
    wizard->TBQWebp->setValue(75);
    EXPECT_FALSE(wizard->Request().Image.Edges.WebpLossless);
    EXPECT_EQ(wizard->Request().Image.Edges.WebpQuality, 75);
    EXPECT_EQ(wizard->Request().Image.Format, pfrWEBP);
    EXPECT_FALSE(wizard->Request().Image.Write2x);
    wizard->CHBWrite2x->click();
    EXPECT_TRUE(wizard->Request().Image.Write2x);

    wizard->RGFormat->button(pfrGIF)->click();
    ASSERT_TRUE(wizard->PNMatte->isVisible());
    // The Web choice gives the request a layer, and the expected matte is read from that layer.
    // The matte must be a non-negative colour value.
    ToTarget(wcWeb);
    const TExportRequest request = wizard->Request();
    ASSERT_NE(request.Layer, nullptr);
    const TColor matte = request.Layer->MatteColor();
    ASSERT_GE(matte, 0);
    EXPECT_EQ(EffectiveEdges(request.Image, request.Layer).Matte, matte);
    // The button shows the matte as a #rrggbb name. RGB(1, 2, 3) gives "#010203".
    EXPECT_EQ(wizard->SBMatteColor->text(),
              QColor(GetRValue(matte), GetGValue(matte), GetBValue(matte)).name());
    // A colour of the user's own.
    wizard->MatteColor = RGB(1, 2, 3);
    // Unchecking the template box is what makes the wizard's own MatteColor, set just before, the
    // effective matte.
    wizard->CHBMatteFromTemplate->setChecked(false);
    EXPECT_EQ(EffectiveEdges(wizard->Request().Image, request.Layer).Matte, RGB(1, 2, 3));
    EXPECT_EQ(wizard->SBMatteColor->text(), QStringLiteral("#010203"));
}

// One button as a Web page yields three rows. The first is the button's normal image, whose size
// must match the file on disk exactly, and the last is the page. A successful save closes the
// wizard.
TEST_F(ExportWizard, OneButtonAsImagesAndPageListsEveryFileWithItsSize) {
    Show(1, false);
    ToTarget(wcWeb);
    QString text;
    const QStringList rows = SaveAndReadResult(&text);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("p_menubutton1.gif|")));
    EXPECT_EQ(rows[0],
              QStringLiteral("p_menubutton1.gif|%1 bytes").arg(QFileInfo(Out("p_menubutton1.gif")).size()));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("Sample.html|")));
    EXPECT_EQ(text, QStringLiteral("Images and Web \"%1\" successful created")
                        .arg(wizard->MenuParams->GetHtmlLayerProperty()->Name));
    EXPECT_FALSE(wizard->isVisible());
}

TEST_F(ExportWizard, CollectionOfTwoWritesNumberedImagesAndTheScriptLine) {
    Show(2, true);
    ToTarget(wcJavascript);
    QString text;
    const QStringList rows = SaveAndReadResult(&text);
    QStringList names;
    for (const QString& row : rows)
        names << row.section(QLatin1Char('|'), 0, 0);
    // The order is each button's p_ image then its a_ image, then the script. The result text ends
    // with the script line to paste.
    EXPECT_EQ(names, (QStringList{"p_menubutton1.gif", "a_menubutton1.gif", "p_menubutton2.gif",
                                  "a_menubutton2.gif", "mainmenu.js"}));
    EXPECT_TRUE(
        text.endsWith(QStringLiteral(": \n<script language=\"JavaScript\" src=\"mainmenu.js\"></script>")))
        << text.toStdString();
    EXPECT_TRUE(ReadAll(Out("mainmenu.js")).contains("a_menubutton2.gif"));
}

TEST_F(ExportWizard, CancelKeepsOneButtonsWizardOpenAndClosesACollectionsWithoutResult) {
    // The existing file holds "old", so that whether it was replaced can be read back.
    QFile old(Out("p_menubutton1.gif"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    Show(1, false);
    ToTarget(wcImagesOnly);
    QStringList captions;
    Answer(QStringLiteral("Cancel"), &captions);
    wizard->SBSaveNow1->click();
    // With one button, Cancel asks "Overwrite?" and leaves the wizard open, and nothing after the
    // refused file is written.
    EXPECT_EQ(captions, QStringList{"Overwrite?"});
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_FALSE(QFileInfo::exists(Out("a_menubutton1.gif")));

    wizard->hide();
    Show(2, true);
    ToTarget(wcImagesOnly);
    Answer(QStringLiteral("Cancel"), &captions);
    wizard->SBSaveNow1->click();
    // `captions` keeps both answers, so last() is the collection's question: "Overwrite" without
    // '?'. Cancel there closes the wizard, keeps the old file and writes no later button.
    EXPECT_EQ(captions.last(), QStringLiteral("Overwrite"));
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(ReadAll(Out("p_menubutton1.gif")), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(Out("p_menubutton2.gif")));
}

TEST_F(ExportWizard, FilesThatCanNotBeWrittenAreNamedInsteadOfASuccess) {
    // A folder in the place of the mouse-over image.
    QDir().mkpath(Out("a_menubutton1.gif"));
    // Even with the replace answer, the file cannot be created where a folder stands. The result
    // is exactly one "Save error" naming that file, and the wizard closes.
    Show(1, false);
    ToTarget(wcImagesOnly);
    RecordingMessages messages;
    Answer(QStringLiteral("Yes A")); // replace: the folder is still in the way
    wizard->SBSaveNow1->click();
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Save error"));
    EXPECT_TRUE(messages.entries[0].text.startsWith(QStringLiteral("Error: Can not create file")));
    EXPECT_TRUE(messages.entries[0].text.contains(QStringLiteral("a_menubutton1.gif")));
    EXPECT_FALSE(wizard->isVisible());
}

TEST_F(ExportWizard, PreviewOfACollectionUsesTheWizardsFormatAndCountsEveryButton) {
    // TMPDIR and XDG_RUNTIME_DIR point into the sandbox only around the preview click, so the
    // preview files land under sandbox/tmp. qputenv with an empty value would leave the runtime
    // variable set, so it is unset when it had no value before.
    const QByteArray oldTemp = qgetenv("TMPDIR"), oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    QDir().mkpath(sandbox.path(QStringLiteral("tmp")));
    qputenv("TMPDIR", sandbox.path(QStringLiteral("tmp")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", sandbox.path(QStringLiteral("tmp")).toUtf8());
    QStringList opened;
    // OpenPage is replaced so the preview page is recorded instead of being opened.
    wizard->OpenPage = [&opened](const QString& page) { opened << page; };
    Show(3, true);
    wizard->RGFormat->button(PfrPNG)->click();
    wizard->RGWhatCreate->button(wcWeb)->click();
    wizard->SetActivePage(wpHtmlParams);
    wizard->SBPreview->click();
    qputenv("TMPDIR", oldTemp);
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    if (oldRuntime.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
    const QString temp = sandbox.path(QStringLiteral("tmp/orvel-preview"));
    EXPECT_EQ(opened, QStringList{temp + QStringLiteral("/sample.html")});
    // The preview names its files after "Sample" and uses the wizard's PNG format, with a p_ and
    // an a_ image for each of the three buttons. The page must not mention a fourth.
    EXPECT_EQ(QDir(temp).entryList(QDir::Files, QDir::Name),
              (QStringList{"a_Sample1.png", "a_Sample2.png", "a_Sample3.png", "p_Sample1.png",
                           "p_Sample2.png", "p_Sample3.png", "sample.html"}));
    const QByteArray page = ReadAll(temp + QStringLiteral("/sample.html"));
    EXPECT_TRUE(page.contains("a_Sample3.png"));
    EXPECT_FALSE(page.contains("Sample4"));
    EXPECT_TRUE(wizard->isVisible()); // a preview leaves the wizard where it was
}

TEST_F(ExportWizard, NewDirMakesAndSelectsTheFolderAndTheListShowsOnlyPictures) {
    // The files are created empty. The listing filters by extension and ignores case, so c.txt is
    // left out and a.GIF is kept.
    for (const char* name : {"a.GIF", "b.png", "c.txt", "d.jpeg"}) {
        QFile f(Out(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Show(1, false);
    TFrSaveDialog& chooser = *wizard->FrSaveDialog;
    EXPECT_EQ(chooser.ListedFiles(), (QStringList{"a.GIF", "b.png", "d.jpeg"}));
    WithNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TFormNewDir*>(modal);
        ASSERT_TRUE(dialog);
        // OK stays disabled for an empty name and for one that climbs out of the folder. "site" is
        // made, selected and listed as empty.
        EXPECT_FALSE(dialog->BOK->isEnabled());
        dialog->EDDir->setText(QStringLiteral("../up"));
        EXPECT_FALSE(dialog->BOK->isEnabled());
        dialog->EDDir->setText(QStringLiteral("site"));
        dialog->BOK->click();
    });
    chooser.SBNewDir->click();
    EXPECT_TRUE(QFileInfo(Out("site")).isDir());
    EXPECT_EQ(chooser.SelectedFolder(), Out("site"));
    EXPECT_TRUE(chooser.ListedFiles().isEmpty());

    // A name taken by a file: the folder can not be made, and the user is told.
    QFile taken(Out("site/taken"));
    // The plain file named "taken" stands where the new folder would go.
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    // The folder tree reads folders in the background: let it take in the new one.
    QTest::qWait(200);
    // The folder is set again after the wait, so the chooser starts from "site" as the tree now
    // knows it.
    chooser.SetFolder(Out("site"));
    RecordingMessages messages;
    WithNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TFormNewDir*>(modal);
        ASSERT_TRUE(dialog);
        dialog->EDDir->setText(QStringLiteral("taken"));
        dialog->BOK->click();
    });
    chooser.SBNewDir->click();
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error"));
    // The message names the full path. The selection stays on "site".
    EXPECT_EQ(messages.entries[0].text, QStringLiteral("Can not create directory: ") + Out("site/taken"));
    EXPECT_EQ(chooser.SelectedFolder(), Out("site"));

    // A typed path chooses its folder; one that is no folder changes nothing.
    chooser.EDPath->setText(Out());
    // returnPressed is emitted directly, as Enter in the path field would do. A path to a file
    // keeps the selected folder and puts the folder's path back into the field.
    emit chooser.EDPath->returnPressed();
    EXPECT_EQ(chooser.SelectedFolder(), Out());
    chooser.EDPath->setText(Out("b.png"));
    emit chooser.EDPath->returnPressed();
    EXPECT_EQ(chooser.SelectedFolder(), Out());
    EXPECT_EQ(chooser.EDPath->text(), Out());
}

} // namespace
