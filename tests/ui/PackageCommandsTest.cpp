/*
 * Exercises the main window's package commands: installing packages into the Packages folder,
 * deleting and tagging the selected package, and deleting a template. It also covers the commands
 * offered, the install file dialog and the credits box. Packages are written into a sandbox before
 * the windows are created. A RecordingMessages made with an answer gives the user's reply to each
 * question, and WithNextModal acts on the next modal dialog so nothing waits for input. TearDown
 * destroys the windows after each test.
 */
#include "app/PackageCommands.h"
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormAbout.h"
#include "app/FormMain.h"
#include "controls/Btnimage.h"
#include "designer/FWizard.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <csignal>
#include <sys/resource.h>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::RecordingMessages;
using orvel::test::WithNextModal;

namespace {

class PackageCommands : public ::testing::Test {
protected:
    // Packages is the folder the window lists; elsewhere is a source folder outside it, used for
    // installing.
    void SetUp() override {
        QDir().mkpath(sandbox.path("Packages"));
        QDir().mkpath(sandbox.path("elsewhere"));
    }
    void TearDown() override { DestroyAppWindows(); }
    // Writes a package of `templates` identical samples at a path inside the sandbox and returns
    // that full path; EXPECT_TRUE is used because gtest's ASSERT macros only work in functions
    // returning void.
    QString Write(const QString& relative, int templates = 1) {
        TPackage package;
        for (int i = 0; i < templates; ++i)
            package.AddTemplate(sample::MakeSampleTemplate("T", "Go", RGB(0, 0, 200), 0, RGB(0, 0, 255), 0));
        const QString file = sandbox.path(relative);
        EXPECT_TRUE(package.WritePackageFile(file, false));
        return file;
    }
    TFormMain& Open() {
        CreateAppWindows();
        return *AppWindows().FormMain;
    }
    // Reads the package list rows in display order.
    QStringList Names(TFormMain& main) {
        QStringList names;
        for (int i = 0; i < main.LBPackages->count(); ++i) names << main.LBPackages->item(i)->text();
        return names;
    }
    AppSandbox sandbox;
};

} // namespace

TEST_F(PackageCommands, InstallRenamesTakenNamesAndReportsWhatArrived) {
    Write("Packages/Blue.bpk");
    Write("Packages/Blue-2.bpk");
    // Blue and Blue-2 are taken, so the incoming Blue, with two templates, must arrive as Blue-3.
    const QString blue = Write("elsewhere/Blue.bpk", 2);
    TFormMain& main = Open();
    RecordingMessages messages;
    // The second file does not exist; it is reported by name instead of stopping the install.
    InstallPackages(main, {blue, sandbox.path("elsewhere/missing.bpk")});
    EXPECT_TRUE(QFile::exists(sandbox.path("Packages/Blue-3.bpk")));
    EXPECT_EQ(main.SelectedPackageName(), QStringLiteral("Blue-3"));
    EXPECT_EQ(main.Thumbs().size(), 2u);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Packages installed"));
    // One message lists the results with its lines joined by \r, and the count includes only the
    // package that arrived.
    EXPECT_EQ(messages.entries[0].text, QStringLiteral("1 packages successful installed\rOne or more packages was renamed"
                                                       "\rCould not install: missing.bpk"));
}

TEST_F(PackageCommands, InstallFromThePackagesFolderAborts) {
    const QString own = Write("Packages/Blue.bpk");
    TFormMain& main = Open();
    RecordingMessages messages;
    // Installing a file already in Packages is refused as a whole, so the folder still holds just
    // the one file.
    InstallPackages(main, {own});
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Installation aborted"));
    EXPECT_EQ(QDir(sandbox.path("Packages")).entryList(QDir::Files).size(), 1);
}

TEST_F(PackageCommands, DeletingAsksAndSelectsTheFirstRemaining) {
    Write("Packages/Alpha.bpk");
    Write("Packages/Beta.bpk");
    TFormMain& main = Open();
    // Row 0 is Alpha.
    main.LBPackages->setCurrentRow(0);
    {
        // This recorder answers No and lives only in this block, so it is gone before the Yes
        // recorder below is made.
        RecordingMessages no(UserMessages::Answer::No);
        DeleteSelectedPackage(main);
        EXPECT_EQ(no.entries.size(), 1u);
        EXPECT_EQ(no.entries[0].text, QStringLiteral("Are you sure delete package: Alpha.bpk?"));
    }
    EXPECT_EQ(Names(main), QStringList({"Alpha", "Beta"}));
    RecordingMessages yes(UserMessages::Answer::Yes);
    // Answering Yes deletes Alpha, and the first remaining package, Beta, is then selected.
    DeleteSelectedPackage(main); // the first one
    EXPECT_EQ(Names(main), QStringList({"Beta"}));
    EXPECT_EQ(main.SelectedPackageName(), QStringLiteral("Beta"));
    // Deleting the last package leaves no package open.
    DeleteSelectedPackage(main); // the only one
    EXPECT_TRUE(Names(main).isEmpty());
    EXPECT_EQ(main.ActualPackage(), nullptr);
}

TEST_F(PackageCommands, TaggingRedrawsTheListButKeepsTheThumbnails) {
    Write("Packages/Alpha.bpk", 2);
    TFormMain& main = Open();
    // A copy of the widget pointers, used to show that tagging keeps the same thumbnails rather
    // than making new ones.
    const std::vector<TThumb*> thumbs = main.Thumbs();
    TagSelectedPackage(main, ptFav);
    EXPECT_EQ(main.LBPackages->item(0)->data(Qt::UserRole + 1).toInt(), ptFav);
    EXPECT_EQ(main.Thumbs(), thumbs);
    TPackage reread;
    // The tag is written to the file as well as shown in the list.
    ASSERT_TRUE(reread.LoadPackageFromFile(sandbox.path("Packages/Alpha.bpk")));
    EXPECT_EQ(reread.Tag(), ptFav);
    TagSelectedPackage(main, ptNone);
    EXPECT_EQ(main.LBPackages->item(0)->data(Qt::UserRole + 1).toInt(), ptNone);
}

TEST_F(PackageCommands, DeletingATemplateAsksThenRewritesThePackage) {
    Write("Packages/Alpha.bpk", 3);
    TFormMain& main = Open();
    TPackage* package = main.ActualPackage();
    // These distinct names are set only in memory, so the reread file shows that the rewrite comes
    // from the package in memory, with T1 gone.
    for (int i = 0; i < 3; ++i) package->Templates(i)->SetButtonName(QStringLiteral("T%1").arg(i));
    // Index 1 is the template to delete.
    main.Thumbs()[1]->SetSelected(true);
    {
        RecordingMessages no(UserMessages::Answer::No);
        main.RunCommand(cmDeleteTemplate);
        ASSERT_EQ(no.entries.size(), 1u);
        EXPECT_EQ(no.entries[0].caption, QStringLiteral("Delete template"));
        EXPECT_EQ(no.entries[0].text, QStringLiteral("Are you sure delete template from package?"));
    }
    // Answering No leaves all three templates.
    EXPECT_EQ(main.Thumbs().size(), 3u);
    RecordingMessages yes(UserMessages::Answer::Yes);
    main.RunCommand(cmDeleteTemplate);
    TPackage reread;
    ASSERT_TRUE(reread.LoadPackageFromFile(sandbox.path("Packages/Alpha.bpk")));
    ASSERT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.Templates(0)->ButtonName(), QStringLiteral("T0"));
    EXPECT_EQ(reread.Templates(1)->ButtonName(), QStringLiteral("T2"));
    ASSERT_EQ(main.Thumbs().size(), 2u);
    // After the delete, the first thumbnail is selected.
    EXPECT_EQ(main.LastSelectedThumb, main.Thumbs()[0]);
}

// A write cut short (a full disk: here a file size limit on the process) is
// told; the template stays in the package and in the window.
TEST_F(PackageCommands, DeletingATemplateThatCanNotBeWrittenSaysSo) {
    const QString file = Write("Packages/Alpha.bpk", 3);
    const QByteArray before = orvel::test::ReadAll(file);
    TFormMain& main = Open();
    main.Thumbs()[1]->SetSelected(true);
    RecordingMessages yes(UserMessages::Answer::Yes);
    // SIGXFSZ would end the process when a write passes the limit; while it is ignored, the write
    // fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t oldLimit = limit.rlim_cur;
    // Only the soft limit is lowered; the hard limit is untouched, so the old value can be set
    // back.
    limit.rlim_cur = 2000; // the header, and not all of a template
    setrlimit(RLIMIT_FSIZE, &limit);
    main.RunCommand(cmDeleteTemplate);
    // The old limit and handler are put back before any assertion, since a failing ASSERT returns
    // early and would leave them in place for later tests.
    limit.rlim_cur = oldLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    // There are two messages: the question, answered Yes, and then the write error.
    ASSERT_EQ(yes.entries.size(), 2u);
    EXPECT_EQ(yes.entries[1].caption, QStringLiteral("Error write package file"));
    // The file is byte for byte as before, so the short write did not replace it.
    EXPECT_EQ(orvel::test::ReadAll(file), before);
    EXPECT_EQ(main.Thumbs().size(), 3u);
}

TEST_F(PackageCommands, EveryPackageAndTemplateCommandIsOffered) {
    Write("Packages/Alpha.bpk", 1);
    TFormMain& main = Open();
    // Previews and collections come with their own windows.
    for (int c = 0; c < cmCommandCount; ++c)
        if (c != cmPreview && c != cmOpenCollection) {
            // With a package open, every other command is offered, and each one that has a menu
            // item is enabled.
            EXPECT_TRUE(main.HasCommand(TMainCommand(c))) << c;
            if (main.MenuItems[size_t(c)]) {
                EXPECT_TRUE(main.MenuItems[size_t(c)]->isEnabled()) << c;
            }
        }
    for (QAction* item : {main.MIPopSaveAs, main.MIPopProperties, main.MIPopDelete}) EXPECT_TRUE(item->isEnabled());
    for (TBtnimage* button : {main.IMBNewPackage, main.IMBPackageInfo}) EXPECT_TRUE(button->ImageEnabled());
    // The wizard's save-template handler is set once the windows exist.
    EXPECT_TRUE(AppWindows().FWizard->OnSaveTemplate);
}

// The install dialog says what it is for, takes several packages and adds the extension.
TEST_F(PackageCommands, TheInstallDialogHasItsOwnTitleAndTheDefaultExtension) {
    TFormMain& main = Open();
    const QString chosen = Write("elsewhere/Blue.bpk");
    QString title, suffix;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    // Runs on the next modal window: it records the dialog's settings, types the chosen file and
    // accepts.
    WithNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // fileNameEdit is the object name of the file name field in Qt's own file dialog.
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            ADD_FAILURE() << "no file dialog";
            // Any other modal window is rejected so the test does not hang.
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        title = dialog->windowTitle();
        suffix = dialog->defaultSuffix();
        mode = dialog->fileMode();
        name->setText(chosen);
        static_cast<QDialog*>(dialog)->accept();
        // If accepting did not close the dialog, rejecting it does, so the test never waits.
        if (dialog->isVisible()) static_cast<QDialog*>(dialog)->reject(); // never wait for ever
    });
    // Returns once the dialog closes, with the files that were accepted.
    const QStringList files = ChoosePackagesToInstall(&main);
    EXPECT_EQ(title, QStringLiteral("Install packages"));
    EXPECT_EQ(suffix, QStringLiteral("bpk"));
    EXPECT_EQ(mode, QFileDialog::ExistingFiles);
    EXPECT_EQ(files, QStringList{chosen});
}

// The credits box is drawn in its own colours (its style sheet matches it).
TEST_F(PackageCommands, TheCreditsBoxHasItsBackground) {
    Open();
    QWidget* credits = AppWindows().FormCredits;
    credits->show();
    QApplication::processEvents();
    const QImage shot = credits->grab().toImage();
    // A pixel near the left edge, halfway down, must have the box's background colour.
    EXPECT_EQ(shot.pixelColor(4, shot.height() / 2), QColor(0xFF, 0xFF, 0xE6));
    credits->hide();
}
