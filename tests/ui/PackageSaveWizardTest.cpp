/*
 * Tests the template save wizard: page 1 holds the template's description, page 2 the target
 * package and its details, and Save stores the template. Templates reach the wizard by editing one
 * in the designer, by a new template's Save, or by the Save template to command. The tests check
 * where the template lands (in place, appended or in a new package), which package fields are
 * written, which package and thumbnail end up selected, and how names typed into the target box
 * are trimmed, matched, refused or made into new packages. AnswerWizard must be queued before the
 * command that opens the wizard.
 */
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"
#include "app/PackageCommands.h"
#include "designer/FWizard.h"
#include "designer/FrameText.h"
#include "packages/PackageSaveForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::RecordingMessages;
using orvel::test::WithNextModal;

namespace {

class PackageSaveWizard : public ::testing::Test {
protected:
    // Write needs this folder; each test writes its packages before Open so the windows find them
    // when they are made.
    void SetUp() override { QDir().mkpath(sandbox.path("Packages")); }
    void TearDown() override { DestroyAppWindows(); }

    // Template i is named T<i>, has passive text "Go <i>" and is updated at 40000 + i, with author
    // "Ann". Checks such as "Go 19" at index 19 rely on this.
    void Write(const QString& name, int templates, const QString& description = QString()) {
        TPackage package;
        for (int i = 0; i < templates; ++i) {
            package.AddTemplate(sample::MakeSampleTemplate(QStringLiteral("T%1").arg(i),
                                                           QStringLiteral("Go %1").arg(i), RGB(10, 20, 200),
                                                           RGB(0, 0, 90), RGB(90, 90, 255), RGB(0, 0, 160)));
            package.Templates(i)->SetTimeUpdated(40000.0 + i);
        }
        package.SetDescription(description);
        package.SetAuthor(QStringLiteral("Ann"));
        ASSERT_TRUE(package.WritePackageFile(sandbox.path("Packages/" + name + ".bpk"), false));
    }
    TPackage Read(const QString& name) {
        TPackage package;
        EXPECT_TRUE(package.LoadPackageFromFile(sandbox.path("Packages/" + name + ".bpk")))
            << name.toStdString();
        return package;
    }
    QStringList PackageFiles() { return QDir(sandbox.path("Packages")).entryList(QDir::Files, QDir::Name); }
    TFormMain& Open() {
        CreateAppWindows();
        return *AppWindows().FormMain;
    }
    // Finds LastSelectedThumb among the shown thumbnails. When no thumbnail matches, find returns
    // the end, so the result equals Thumbs().size().
    int SelectedIndex(TFormMain& main) {
        const auto& thumbs = main.Thumbs();
        return int(std::find(thumbs.begin(), thumbs.end(), main.LastSelectedThumb) - thumbs.begin());
    }
    // Answers the next wizard: `fill` sees page 1, then the wizard goes to page 2,
    // `target` fills that, and "Save" is clicked.
    static void AnswerWizard(std::function<void(TFormPAckageSave*)> fill,
                             std::function<void(TFormPAckageSave*)> target) {
        // The checks fix the page order: page 1 has Save hidden and Back disabled, and after Next,
        // page 2 has Save shown and Next disabled. A null fill or target leaves that page as the
        // wizard set it.
        WithNextModal([fill, target](QWidget* modal) {
            auto* wizard = qobject_cast<TFormPAckageSave*>(modal);
            ASSERT_NE(wizard, nullptr);
            EXPECT_FALSE(wizard->BSave->isVisible());
            EXPECT_FALSE(wizard->BBack->isEnabled());
            if (fill) fill(wizard);
            wizard->BNext->click();
            EXPECT_TRUE(wizard->BSave->isVisible());
            EXPECT_FALSE(wizard->BNext->isEnabled());
            if (target) target(wizard);
            wizard->BSave->click();
            EXPECT_FALSE(wizard->isVisible()); // "Save" closes whatever came of it
        });
    }

    AppSandbox sandbox;
};

} // namespace

TEST_F(PackageSaveWizard, EditedTemplateReplacesItsOriginalInPlaceAndIsSelected) {
    Write("Alpha", 24, QStringLiteral("Old description"));
    Write("Beta", 1);
    TFormMain& main = Open();
    // The window is shown at a fixed size so the thumbnail area has a scroll range to check.
    main.resize(800, 600);
    main.show();
    // The window maximises itself 200 ms after it is made, which lays the
    // thumbnails out again from the top; that must not land after the scroll
    // checked below (it did in slow builds).
    QTest::qWait(300);
    // Row 0 is Alpha; its thumbnail 20 becomes the template to edit.
    main.LBPackages->setCurrentRow(0);
    main.Thumbs()[20]->SetSelected(true);
    TFWizard* designer = AppWindows().FWizard;

    // Edit opens the designer as a modal first. Its callback edits the text, queues the wizard
    // answer, and only then clicks Save to package, which opens the wizard inside the designer.
    // The designer is accepted afterwards.
    WithNextModal([&](QWidget*) {
        designer->FRTextPasive->EDText->setPlainText(QStringLiteral("Edited"));
        AnswerWizard(
            [](TFormPAckageSave* wizard) {
                // The template goes back where it came from: no choice of package.
                EXPECT_FALSE(wizard->CBPackages->isEnabled());
                // The note is hidden when the target is fixed.
                EXPECT_FALSE(wizard->LNote->isVisible());
                wizard->MemoTemplateDesc->setPlainText(QStringLiteral("Now with a caption"));
            },
            [](TFormPAckageSave* wizard) {
                EXPECT_EQ(wizard->CBPackages->currentText(), QStringLiteral("Alpha"));
                EXPECT_EQ(wizard->MemoPackageDesc->toPlainText(), QStringLiteral("Old description"));
                wizard->MemoPackageDesc->setPlainText(QStringLiteral("New description"));
                wizard->EDAuthor->setText(QStringLiteral("Bob"));
            });
        designer->SBSaveToPackage->click();
        designer->accept();
    });
    main.RunCommand(cmEditTemplate);

    TPackage alpha = Read("Alpha");
    ASSERT_EQ(alpha.Count(), 24);
    EXPECT_EQ(alpha.Templates(20)->TextPasive(), QStringLiteral("Edited"));
    EXPECT_EQ(alpha.Templates(20)->ButtonDesc(), QStringLiteral("Now with a caption"));
    // Write stamped this template 40020, so a time past 40100 means saving restamped it.
    EXPECT_GT(alpha.Templates(20)->TimeUpdated(), 40100.0);
    EXPECT_EQ(alpha.Templates(19)->TextPasive(), QStringLiteral("Go 19"));
    // Neighbours keep their texts and the count stays 24: the edited template replaced index 20 in
    // place.
    EXPECT_EQ(alpha.Templates(21)->TextPasive(), QStringLiteral("Go 21"));
    // Editing stores page 2 into the package too.
    EXPECT_EQ(alpha.Description(), QStringLiteral("New description"));
    EXPECT_EQ(alpha.Author(), QStringLiteral("Bob"));

    EXPECT_EQ(main.SelectedPackageName(), QStringLiteral("Alpha"));
    ASSERT_EQ(main.Thumbs().size(), 24u);
    EXPECT_EQ(SelectedIndex(main), 20);
    // The view scrolls the selected thumbnail to 4 pixels below the top, capped at the scroll
    // maximum. For example, a thumbnail at y 1204 with a maximum of 900 gives 900.
    const QScrollBar* scroll = main.ScrollBox->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), std::min(scroll->maximum(), main.LastSelectedThumb->y() - 4));
}

TEST_F(PackageSaveWizard, NewTemplateIsAppendedAndTheTargetKeepsItsDescription) {
    Write("Alpha", 1, QStringLiteral("Alpha's"));
    Write("Beta", 2, QStringLiteral("Beta's"));
    TFormMain& main = Open();
    TFWizard* designer = AppWindows().FWizard;
    auto made = sample::MakeSampleTemplate(QStringLiteral("Mine"), QStringLiteral("Mine"), RGB(200, 0, 0),
                                           RGB(90, 0, 0), RGB(255, 90, 90), RGB(160, 0, 0));
    // Mode mdNewTemplate makes the designer's save offer a free choice of target, with the note
    // shown.
    designer->SetTemplateButton(std::move(made));
    designer->Mode = mdNewTemplate;

    AnswerWizard(nullptr, [](TFormPAckageSave* wizard) {
        EXPECT_TRUE(wizard->CBPackages->isEnabled());
        EXPECT_TRUE(wizard->LNote->isVisible());
        // Index 1 is Beta, since the packages are listed by name.
        wizard->CBPackages->setCurrentIndex(1);
        wizard->MemoPackageDesc->setPlainText(QStringLiteral("Not for Beta"));
        // Page 2 edits do not reach an existing target: Beta keeps its description and its empty
        // contact.
        wizard->EDContact->setText(QStringLiteral("nobody@example.org"));
    });
    ASSERT_TRUE(designer->OnSaveTemplate);
    designer->OnSaveTemplate(); // the designer's "Save template..." button

    TPackage beta = Read("Beta");
    // A new template is appended, so it sits at index 2 after Beta's two, and it is the one
    // selected afterwards.
    ASSERT_EQ(beta.Count(), 3);
    EXPECT_EQ(beta.Templates(2)->ButtonName(), QStringLiteral("Mine"));
    EXPECT_EQ(beta.Templates(0)->ButtonName(), QStringLiteral("T0"));
    EXPECT_EQ(beta.Description(), QStringLiteral("Beta's"));
    EXPECT_EQ(beta.Contact(), QString());
    EXPECT_EQ(Read("Alpha").Count(), 1);

    EXPECT_EQ(main.SelectedPackageName(), QStringLiteral("Beta"));
    EXPECT_EQ(SelectedIndex(main), 2);
}

TEST_F(PackageSaveWizard, SaveTemplateToCopiesTheSelectedTemplateIntoAnotherPackage) {
    Write("Alpha", 2);
    Write("Beta", 1, QStringLiteral("Beta's"));
    TFormMain& main = Open();
    main.LBPackages->setCurrentRow(0);
    main.Thumbs()[1]->SetSelected(true);
    // Reached from the main menu and from the thumbnails' menu alike.
    QAction* fromThumbs = nullptr;
    // The thumbnails' menu action is found by its text, so a change to that text breaks this
    // lookup.
    for (QAction* item : main.PopupThumbs->actions())
        if (item->text() == QStringLiteral("&Save template to...")) fromThumbs = item;
    ASSERT_NE(fromThumbs, nullptr);
    ASSERT_TRUE(fromThumbs->isEnabled());
    AnswerWizard(
        [](TFormPAckageSave* wizard) { wizard->MemoTemplateDesc->setPlainText(QStringLiteral("A copy")); },
        [](TFormPAckageSave* wizard) {
            wizard->CBPackages->setCurrentIndex(1);
            wizard->MemoPackageDesc->setPlainText(QStringLiteral("Changed"));
        });
    fromThumbs->trigger();

    TPackage beta = Read("Beta");
    ASSERT_EQ(beta.Count(), 2);
    // The copy of T1 is appended to Beta with the description from page 1, while Beta's own
    // description stays and Alpha keeps both templates.
    EXPECT_EQ(beta.Templates(1)->ButtonName(), QStringLiteral("T1"));
    EXPECT_EQ(beta.Templates(1)->ButtonDesc(), QStringLiteral("A copy"));
    EXPECT_EQ(beta.Description(), QStringLiteral("Beta's"));
    EXPECT_EQ(Read("Alpha").Count(), 2);
    EXPECT_EQ(main.SelectedPackageName(), QStringLiteral("Beta"));
    EXPECT_EQ(SelectedIndex(main), 1);
}

TEST_F(PackageSaveWizard, TypedNamesMakeNewPackagesInThePackagesFolderOnly) {
    struct Case {
        const char* typed;
        const char* file;     // made in the packages folder; empty when the name is refused
        const char* selected; // the main window's selection afterwards
    };
    // Typed names are trimmed, and a typed ".bpk" stays part of the name, giving Twice.bpk.bpk.
    // Names with a path part, "..", or only spaces are refused and leave Alpha selected.
    const Case cases[] = {
        {"  Fresh  ", "Fresh.bpk", "Fresh"},
        {"Twice.bpk", "Twice.bpk.bpk", "Twice.bpk"}, // a typed extension is part of the name
        {"../Outside", "", "Alpha"},
        {"sub\\Outside", "", "Alpha"},
        {"..", "", "Alpha"},
        {"   ", "", "Alpha"},
    };
    // Every case starts from Alpha alone; the end of the loop destroys the windows and removes
    // every package file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Write("Alpha", 1);
        TFormMain& main = Open();
        const QStringList before = PackageFiles();
        // Yes answers the creation question for the names that are accepted.
        RecordingMessages messages(UserMessages::Answer::Yes);
        AnswerWizard(nullptr, [&c](TFormPAckageSave* wizard) {
            wizard->CBPackages->setEditText(QString::fromLatin1(c.typed));
            wizard->MemoPackageDesc->setPlainText(QStringLiteral("Fresh one"));
            wizard->EDAuthor->setText(QStringLiteral("Cy"));
        });
        main.RunCommand(cmSaveTemplateTo);

        // Each case produces one message: the creation question for a good name, or the refusal.
        ASSERT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(main.SelectedPackageName(), QString::fromLatin1(c.selected));
        if (*c.file) {
            const QString name = QString::fromLatin1(c.typed).trimmed();
            EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Package file not exists"));
            // The question quotes the trimmed name as typed, without adding ".bpk".
            EXPECT_EQ(messages.entries[0].text, "Package " + name + " not exists, do you wish create it?");
            EXPECT_EQ(PackageFiles().size(), before.size() + 1);
            TPackage created;
            ASSERT_TRUE(created.LoadPackageFromFile(sandbox.path("Packages/" + QString::fromLatin1(c.file))));
            EXPECT_EQ(created.Count(), 1);
            // A package made by the wizard is tagged ptNew and takes page 2's description and
            // author, unlike an existing target.
            EXPECT_EQ(created.Tag(), ptNew);
            EXPECT_EQ(created.Description(), QStringLiteral("Fresh one"));
            EXPECT_EQ(created.Author(), QStringLiteral("Cy"));
            EXPECT_EQ(SelectedIndex(main), 0);
        } else {
            EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Can not create package file"));
            EXPECT_EQ(messages.entries[0].icon, UserMessages::Icon::Error);
            EXPECT_EQ(PackageFiles(), before);
            // Nothing may appear in the sandbox root either, where a path such as "../Outside"
            // would resolve.
            EXPECT_EQ(QDir(sandbox.path(".")).entryList({QStringLiteral("*.bpk")}, QDir::Files),
                      QStringList());
        }
        DestroyAppWindows();
        for (const QString& file : PackageFiles())
            QFile::remove(sandbox.path("Packages/" + file));
    }
}

TEST_F(PackageSaveWizard, ANameTypedInAnotherLetterCaseIsTheInstalledPackage) {
    Write("Alpha", 1);
    TFormMain& main = Open();
    RecordingMessages messages;
    // The name " ALPHA" is taken as the installed Alpha despite the leading space and the letter
    // case, so the template is appended there without a creation question and becomes index 1.
    AnswerWizard(nullptr,
                 [](TFormPAckageSave* wizard) { wizard->CBPackages->setEditText(QStringLiteral(" ALPHA")); });
    main.RunCommand(cmSaveTemplateTo);
    EXPECT_TRUE(messages.entries.empty()); // no creation question
    EXPECT_EQ(PackageFiles(), QStringList({"Alpha.bpk"}));
    EXPECT_EQ(Read("Alpha").Count(), 2);
    EXPECT_EQ(main.SelectedPackageName(), QStringLiteral("Alpha"));
    EXPECT_EQ(SelectedIndex(main), 1);
}

TEST_F(PackageSaveWizard, SaveNeedsATargetAndNoToTheCreationQuestionStoresNothing) {
    TFormMain& main = Open(); // no packages at all
    TFWizard* designer = AppWindows().FWizard;
    designer->SetTemplateButton(sample::MakeSampleTemplate(QStringLiteral("Mine"), QStringLiteral("Mine"),
                                                           RGB(200, 0, 0), RGB(90, 0, 0), RGB(255, 90, 90),
                                                           RGB(160, 0, 0)));
    // Mode mdMyButton still lets the target be typed, as the checks on page 2 show.
    designer->Mode = mdMyButton;
    RecordingMessages no(UserMessages::Answer::No);
    AnswerWizard(nullptr, [](TFormPAckageSave* wizard) {
        EXPECT_EQ(wizard->CBPackages->count(), 0);
        // With no packages the target box is empty and Save is disabled until a name is typed.
        EXPECT_FALSE(wizard->BSave->isEnabled());
        wizard->CBPackages->setEditText(QStringLiteral("First"));
        EXPECT_TRUE(wizard->BSave->isEnabled());
    });
    designer->OnSaveTemplate();
    ASSERT_EQ(no.entries.size(), 1u);
    EXPECT_EQ(no.entries[0].caption, QStringLiteral("Package file not exists"));
    // No to the creation question leaves the disk and the package list empty.
    EXPECT_TRUE(PackageFiles().isEmpty());
    EXPECT_EQ(main.LBPackages->count(), 0);
}

TEST_F(PackageSaveWizard, AnUnreadableTargetIsNotWrittenOver) {
    Write("Alpha", 1);
    TFormMain& main = Open();
    // Beta appears after the list was read, cut short inside its header.
    QFile beta(sandbox.path("Packages/Beta.bpk"));
    ASSERT_TRUE(beta.open(QIODevice::WriteOnly));
    beta.write(QByteArray(100, 'x'));
    beta.close();
    RecordingMessages messages;
    AnswerWizard(nullptr,
                 [](TFormPAckageSave* wizard) { wizard->CBPackages->setEditText(QStringLiteral("Beta")); });
    main.RunCommand(cmSaveTemplateTo);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error read package file"));
    // The unreadable file keeps its 100 bytes: the read error stops the save before anything is
    // written.
    EXPECT_EQ(QFileInfo(sandbox.path("Packages/Beta.bpk")).size(), 100);
}

TEST_F(PackageSaveWizard, AFailedNewPackageSaysSo) {
    // The packages folder is a file: nothing can be created in it.
    QDir(sandbox.path(".")).rmdir(QStringLiteral("Packages"));
    QFile blocker(sandbox.path("Packages"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TFormMain& main = Open();
    TFWizard* designer = AppWindows().FWizard;
    designer->SetTemplateButton(sample::MakeSampleTemplate(QStringLiteral("Mine"), QStringLiteral("Mine"),
                                                           RGB(200, 0, 0), RGB(90, 0, 0), RGB(255, 90, 90),
                                                           RGB(160, 0, 0)));
    designer->Mode = mdNewTemplate;
    RecordingMessages yes(UserMessages::Answer::Yes);
    AnswerWizard(nullptr,
                 [](TFormPAckageSave* wizard) { wizard->CBPackages->setEditText(QStringLiteral("Mine ")); });
    designer->OnSaveTemplate();
    // The first message is the creation question, answered Yes; the second reports that the file
    // could not be made.
    ASSERT_EQ(yes.entries.size(), 2u);
    EXPECT_EQ(yes.entries[1].caption, QStringLiteral("Can not create package file"));
    EXPECT_EQ(yes.entries[1].text, QStringLiteral("Package Mine .bpk - file name not valid or disc error !"));
    // The package list stays empty after the failure.
    EXPECT_EQ(main.LBPackages->count(), 0);
}
