/*
 * Tests the package dialog as the main window uses it: viewing a package's properties, making a
 * new package, refusing names that are taken or would leave the packages folder, saving edited
 * properties, and saving a copy under a new name. Each test writes packages into a sandbox with
 * Write, opens the windows, queues an answer for the next modal dialog with AnswerDialog, and then
 * runs the command that shows it. The answer must be queued before the command runs, because the
 * callback acts on the modal that opens next. Afterwards the test checks the files on disk and the
 * main window's selection, tag marks and thumbnails.
 */
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"
#include "app/PackageCommands.h"
#include "controls/Btnimage.h"
#include "packages/PackageDescFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtEndian>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::RecordingMessages;
using orvel::test::WithNextModal;

namespace {

class PackageDialog : public ::testing::Test {
protected:
    // The packages folder must exist before Write puts files into it. Tests call Write before
    // Open, so the packages are on disk when the windows are made.
    void SetUp() override { QDir().mkpath(sandbox.path("Packages")); }
    // Each test ends with the windows destroyed, so the next test's Open builds a fresh set.
    void TearDown() override { DestroyAppWindows(); }

    // Template i is named T<i> and updated at 40000.5 + i, so the newest time is 40000.5 +
    // templates - 1. For two templates that is 40001.5, which the properties dialog must show.
    // Description, author and contact are the name plus a suffix, so "Alpha" gets "Alpha author".
    void Write(const QString& name, int templates, TPackageTag tag = ptNone) {
        TPackage package;
        for (int i = 0; i < templates; ++i) {
            package.AddTemplate(sample::MakeSampleTemplate(QStringLiteral("T%1").arg(i), QStringLiteral("Go"),
                                                           RGB(10, 20, 200), RGB(0, 0, 90), RGB(90, 90, 255),
                                                           RGB(0, 0, 160)));
            package.Templates(i)->SetTimeUpdated(40000.5 + i);
        }
        package.SetDescription(name + QStringLiteral(" description"));
        package.SetAuthor(name + QStringLiteral(" author"));
        package.SetContact(name + QStringLiteral(" contact"));
        package.SetTag(tag);
        // ASSERT_TRUE in a void helper returns only from the helper; the calling test goes on and
        // fails on its later checks.
        ASSERT_TRUE(package.WritePackageFile(sandbox.path("Packages/" + name + ".bpk"), false));
    }
    // A failed load is reported with the package name, and the package is still returned, so the
    // caller's checks on its contents fail as well.
    TPackage Read(const QString& name) {
        TPackage package;
        EXPECT_TRUE(package.LoadPackageFromFile(sandbox.path("Packages/" + name + ".bpk")))
            << name.toStdString();
        return package;
    }
    // Comparisons against exact lists rely on this returning only files, sorted by name.
    QStringList PackageFiles() { return QDir(sandbox.path("Packages")).entryList(QDir::Files, QDir::Name); }
    TFormMain& Open() {
        CreateAppWindows();
        return *AppWindows().FormMain;
    }
    // Uses the system locale's short format, so expected dates follow the machine running the
    // test.
    static QString LocalDateTime(TDateTime dt) {
        return QLocale::system().toString(DateTimeFromTDateTime(dt), QLocale::ShortFormat);
    }
    // Lets `look` see and fill the next package dialog, then presses its "Save".
    static void AnswerDialog(std::function<void(TFormPackageDesc*)> look, bool save = true) {
        WithNextModal([look, save](QWidget* modal) {
            auto* dialog = qobject_cast<TFormPackageDesc*>(modal);
            ASSERT_NE(dialog, nullptr);
            look(dialog);
            // Passing save as false clicks Cancel, so the command writes nothing.
            save ? dialog->BSave->click() : dialog->BCancel->click();
        });
    }

    AppSandbox sandbox;
};

} // namespace

// The properties dialog of a tagged package is cancelled first; the new-package dialog that
// follows must not carry over any of its fields.
TEST_F(PackageDialog, NewPackageStartsEmptyEvenAfterShowingAPackage) {
    Write("Alpha", 2, ptFav);
    TFormMain& main = Open();
    AnswerDialog(
        [](TFormPackageDesc* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Package Properties"));
            EXPECT_EQ(dialog->EDName->text(), QStringLiteral("Alpha"));
            EXPECT_FALSE(dialog->EDName->isEnabled());
            EXPECT_EQ(dialog->EDAuthor->text(), QStringLiteral("Alpha author"));
            EXPECT_EQ(dialog->ChosenTag(), ptFav);
            EXPECT_TRUE(dialog->TagButtons[0]->isEnabled());
            EXPECT_EQ(dialog->InfoCaption(1), QStringLiteral("Templates"));
            EXPECT_EQ(dialog->InfoValue(0), QStringLiteral("3.00"));
            EXPECT_EQ(dialog->InfoValue(1), QStringLiteral("2"));
            // Two templates updated at 40000.5 and 40001.5: the later time is shown.
            EXPECT_EQ(dialog->InfoValue(2), LocalDateTime(40001.5));
        },
        false);
    main.RunCommand(cmProperties);

    AnswerDialog([](TFormPackageDesc* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("New Package"));
        EXPECT_TRUE(dialog->EDName->isEnabled());
        for (QLineEdit* edit : {dialog->EDName, dialog->EDAuthor, dialog->EDContact})
            EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_TRUE(dialog->MemoDescription->toPlainText().isEmpty());
        EXPECT_EQ(dialog->InfoValue(0), QStringLiteral("3.00"));
        EXPECT_EQ(dialog->InfoValue(1), QStringLiteral("0"));
        EXPECT_EQ(dialog->InfoValue(2), QString());
        EXPECT_EQ(dialog->ChosenTag(), ptNew);
        // A new package starts tagged ptNew, and tag button 2 is disabled.
        EXPECT_FALSE(dialog->TagButtons[2]->isEnabled());
        // Save stays disabled until a name is typed.
        EXPECT_FALSE(dialog->BSave->isEnabled());
        // Surrounding spaces and a typed ".bpk" are dropped: the file made is Gamma.bpk.
        dialog->EDName->setText(QStringLiteral("  Gamma.bpk "));
        EXPECT_TRUE(dialog->BSave->isEnabled());
        dialog->EDAuthor->setText(QStringLiteral("Gus"));
        dialog->EDContact->setText(QString(200, QLatin1Char('c'))); // the edit holds 128
        dialog->MemoDescription->setPlainText(QString(300, QLatin1Char('d')));
    });
    // The toolbar's button reaches the same command.
    ASSERT_TRUE(main.IMBNewPackage->OnClick);
    // The answer queued above serves this click, because the button reaches the same dialog.
    main.IMBNewPackage->OnClick(main.IMBNewPackage);

    EXPECT_EQ(PackageFiles(), QStringList({"Alpha.bpk", "Gamma.bpk"}));
    TPackage gamma = Read("Gamma");
    EXPECT_EQ(gamma.Count(), 0);
    EXPECT_EQ(gamma.Tag(), ptNew);
    EXPECT_EQ(gamma.Author(), QStringLiteral("Gus"));
    // The 200 typed letters are cut to 128 by the edit, and the stored description is cut from 300
    // to 255.
    EXPECT_EQ(gamma.Contact(), QString(128, QLatin1Char('c')));
    EXPECT_EQ(gamma.Description(), QString(255, QLatin1Char('d')));
    // The new package becomes the main window's selection and the shown package, with no
    // templates.
    EXPECT_EQ(main.SelectedPackageName(), QStringLiteral("Gamma"));
    EXPECT_EQ(main.ActualPackage()->Count(), 0);
}

TEST_F(PackageDialog, NewPackageRefusesTakenAndUnsafeNames) {
    Write("Alpha", 1);
    TFormMain& main = Open();
    struct Case {
        const char* typed;
        const char* text;
    };
    // Each case is refused with a message, and no file is made anywhere: "alpha.bpk" clashes with
    // Alpha despite its letter case, and the other two are rejected as names. The message quotes
    // the trimmed text.
    const Case cases[] = {
        // Letter case does not make another package: the list could not tell them apart.
        {"alpha.bpk", "Package Alpha.bpk allready exist or file name not valid!"},
        {"../Outside", "Package name is not valid: ../Outside\rIt can not be empty or hold a slash, a "
                       "backslash or two dots."},
        {" .bpk ",
         "Package name is not valid: .bpk\rIt can not be empty or hold a slash, a backslash or two dots."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A recorder made for each case starts that case with no entries, so each case expects
        // exactly one message.
        RecordingMessages messages;
        AnswerDialog(
            [&c](TFormPackageDesc* dialog) { dialog->EDName->setText(QString::fromLatin1(c.typed)); });
        main.RunCommand(cmNewPackage);
        ASSERT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Can not create package file"));
        EXPECT_EQ(messages.entries[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(PackageFiles(), QStringList({"Alpha.bpk"}));
        // The sandbox root is checked too, because "../Outside" would land there.
        EXPECT_TRUE(QDir(sandbox.path(".")).entryList({QStringLiteral("*.bpk")}, QDir::Files).isEmpty());
    }
}

TEST_F(PackageDialog, PropertiesAreSavedMarkedAndTheTagMarkFollowsWithoutNewThumbnails) {
    Write("Alpha", 2);
    Write("Empty", 0);
    TFormMain& main = Open();
    // Rows follow the sorted file names, so row 1 is Empty and row 0 is Alpha.
    main.LBPackages->setCurrentRow(1);
    // An empty package was modified at date-time 0.
    AnswerDialog(
        [](TFormPackageDesc* dialog) {
            EXPECT_EQ(dialog->InfoValue(1), QStringLiteral("0"));
            // A package with no templates shows date-time 0 as its modification time.
            EXPECT_EQ(dialog->InfoValue(2), LocalDateTime(0));
        },
        false);
    main.RunCommand(cmProperties);

    main.LBPackages->setCurrentRow(0);
    // The thumbnail pointers are kept so the test can show that saving properties reuses the shown
    // thumbnails instead of making new ones.
    const std::vector<TThumb*> thumbs = main.Thumbs();
    AnswerDialog([](TFormPackageDesc* dialog) {
        dialog->EDAuthor->setText(QStringLiteral("New author"));
        dialog->MemoDescription->setPlainText(QStringLiteral("New description"));
        // In this dialog tag button 2 gives ptFav, as the reread package shows.
        dialog->TagButtons[2]->click();
    });
    QAction* fromList = main.MIPopProperties; // the package list's menu
    ASSERT_TRUE(fromList->isEnabled());
    fromList->trigger();

    EXPECT_EQ(main.Thumbs(), thumbs);
    // The list item keeps the package's tag in Qt::UserRole + 1, and this value follows the saved
    // tag.
    EXPECT_EQ(main.LBPackages->item(0)->data(Qt::UserRole + 1).toInt(), ptFav);
    EXPECT_EQ(main.SelectedPackageName(), QStringLiteral("Alpha"));
    TPackage alpha = Read("Alpha");
    EXPECT_EQ(alpha.Count(), 2);
    EXPECT_EQ(alpha.Tag(), ptFav);
    EXPECT_EQ(alpha.Author(), QStringLiteral("New author"));
    EXPECT_EQ(alpha.Description(), QStringLiteral("New description"));
    // A field that was left alone keeps its stored value.
    EXPECT_EQ(alpha.Contact(), QStringLiteral("Alpha contact"));
    QFile file(sandbox.path("Packages/Alpha.bpk"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The first little-endian 32-bit value after the header must be at least ProtectedSizeOffset,
    // the form the file takes once it has been saved from the dialog.
    EXPECT_GE(qFromLittleEndian<qint32>(bytes.constData() + kHeaderSize),
              ProtectedSizeOffset); // the marked form
}

TEST_F(PackageDialog, SaveAsTagsTheCopyAndTheShownPackageNew) {
    Write("Alpha", 2, ptFav);
    Write("Beta", 1);
    TFormMain& main = Open();
    main.LBPackages->setCurrentRow(0);
    {
        // The inner scope ends this recorder before the second save, so the one message it expects
        // is the refusal.
        RecordingMessages taken;
        // "Beta" already exists, so Save As refuses it and nothing is written.
        AnswerDialog([](TFormPackageDesc* dialog) { dialog->EDName->setText(QStringLiteral("Beta")); });
        main.RunCommand(cmSaveAs);
        ASSERT_EQ(taken.entries.size(), 1u);
        EXPECT_EQ(taken.entries[0].text,
                  QStringLiteral("Package Beta.bpk allready exist or file name is not valid!"));
    }
    AnswerDialog([](TFormPackageDesc* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save package as"));
        EXPECT_TRUE(dialog->EDName->isEnabled());
        EXPECT_TRUE(dialog->EDName->text().isEmpty());
        EXPECT_EQ(dialog->EDAuthor->text(), QStringLiteral("Alpha author"));
        EXPECT_EQ(dialog->InfoValue(1), QStringLiteral("2")); // the package being copied
        dialog->EDName->setText(QStringLiteral(" Copy of Alpha "));
        // Only the name is taken from a Save As dialog: the copy keeps Alpha's author.
        dialog->EDAuthor->setText(QStringLiteral("Not applied"));
    });
    main.MIPopSaveAs->trigger();

    TPackage copy = Read("Copy of Alpha");
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Tag(), ptNew);
    EXPECT_EQ(copy.Author(), QStringLiteral("Alpha author"));
    // The copy is tagged ptNew while the original keeps ptFav, and the selection moves to the copy
    // together with its two thumbnails.
    EXPECT_EQ(Read("Alpha").Tag(), ptFav);
    EXPECT_EQ(main.SelectedPackageName(), QStringLiteral("Copy of Alpha"));
    EXPECT_EQ(main.ActualPackage()->Tag(), ptNew);
    EXPECT_EQ(main.Thumbs().size(), 2u);
}
