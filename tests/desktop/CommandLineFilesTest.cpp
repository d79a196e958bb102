// `orvel FILE...`: what each file is, what opening it does, and files handed
// from a later start to the running instance.
#include "app/CommandLineFiles.h"
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"
#include "app/SingleInstance.h"
#include "designer/FWizard.h"
#include "designer/FrameBaseBitmap.h"
#include "packages/CollectionFile.h"
#include "templates/PictureFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QLocalSocket>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QUuid>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::RecordingMessages;
using orvel::test::WithNextModal;

namespace {

// Each test gets a sandboxed app folder whose Packages folder holds Present.bpk, a temporary
// folder outside it, and freshly created app windows. main and designer come from AppWindows() and
// are only valid between SetUp and TearDown.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(sandbox.path(QStringLiteral("Packages")));
        QDir().mkpath(outside.path());
        WritePackage(sandbox.path(QStringLiteral("Packages/Present.bpk")), "Present");
        CreateAppWindows();
        main = AppWindows().FormMain;
        designer = AppWindows().FWizard;
    }
    void TearDown() override { DestroyAppWindows(); }

    // The package holds one sample template named name. A collection is written with
    // SaveCollectionFile, anything else as a package file. A failed ASSERT here only leaves this
    // helper, and the test goes on.
    static void WritePackage(const QString& file, const char* name, bool collection = false) {
        TPackage package;
        package.AddTemplate(sample::MakeSampleTemplate(name, name, RGB(0, 90, 200), RGB(0, 30, 90),
                                                       RGB(200, 90, 0), RGB(90, 30, 0)));
        if (collection)
            ASSERT_TRUE(SaveCollectionFile(package, file));
        else
            ASSERT_TRUE(package.WritePackageFile(file, false));
    }
    QString Outside(const QString& name) const { return QDir(outside.path()).filePath(name); }

    AppSandbox sandbox;
    QTemporaryDir outside;
    TFormMain* main = nullptr;
    TFWizard* designer = nullptr;
};

// The extension decides the kind, in any letter case. A .bpk inside the Packages folder counts as
// installed only if the file exists there. A name with no dot, such as "bpk", is Unknown.
TEST_F(CommandLine, EachFileIsTakenForWhatItsExtensionSays) {
    const struct {
        QString file;
        TCommandLineFile kind;
    } cases[] = {
        {Outside("menu.bcx"), TCommandLineFile::Collection},
        {Outside("MENU.BCX"), TCommandLineFile::Collection},
        {Outside("new.bpk"), TCommandLineFile::Package},
        {sandbox.path(QStringLiteral("Packages/Present.bpk")), TCommandLineFile::InstalledPackage},
        // Named after a package folder's file that is not there: nothing to select.
        {sandbox.path(QStringLiteral("Packages/Gone.bpk")), TCommandLineFile::Package},
        {Outside("logo.png"), TCommandLineFile::Picture},
        {Outside("photo.JPEG"), TCommandLineFile::Picture},
        {Outside("anim.gif"), TCommandLineFile::Picture},
        {Outside("notes.txt"), TCommandLineFile::Unknown},
        {Outside("bpk"), TCommandLineFile::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyCommandLineFile(c.file), c.kind) << c.file.toStdString();
}

TEST_F(CommandLine, ArgumentsBecomeFilesButForOptions) {
    EXPECT_EQ(FilesFromArguments({"a.bpk", "-x", "--verbose", "file:///tmp/b%20c.bcx", "", "--", "-d.png"}),
              (QStringList{"a.bpk", "/tmp/b c.bcx", "-d.png"}));
    EXPECT_TRUE(FilesFromArguments({}).isEmpty());
}

// The first open is answered No, so nothing is copied. The second is answered Yes: the package is
// copied into Packages under its own name, selected, and its template shown.
TEST_F(CommandLine, APackageFromElsewhereIsOfferedForInstallThenShown) {
    WritePackage(Outside("Fresh look.bpk"), "Fresh");
    {
        RecordingMessages declined(UserMessages::Answer::No);
        OpenCommandLineFiles(AppWindows(), {Outside("Fresh look.bpk")});
        ASSERT_EQ(declined.entries.size(), 1u);
        // The question names the package by its file name without the extension.
        EXPECT_EQ(declined.entries[0].text, QStringLiteral("Install package Fresh look?"));
        EXPECT_FALSE(QFile::exists(sandbox.path(QStringLiteral("Packages/Fresh look.bpk"))));
    }
    RecordingMessages accepted(UserMessages::Answer::Yes);
    OpenCommandLineFiles(AppWindows(), {Outside("Fresh look.bpk")});
    EXPECT_TRUE(QFile::exists(sandbox.path(QStringLiteral("Packages/Fresh look.bpk"))));
    EXPECT_EQ(main->SelectedPackageName(), QStringLiteral("Fresh look"));
    ASSERT_TRUE(main->ActualPackage());
    EXPECT_EQ(main->ActualPackage()->Templates(0)->ButtonName(), QStringLiteral("Fresh"));
}

TEST_F(CommandLine, AnInstalledPackageIsSelectedWithoutAQuestion) {
    WritePackage(sandbox.path(QStringLiteral("Packages/Another.bpk")), "Another");
    // Another is selected first, so selecting Present afterwards shows that the open made the
    // change.
    main->RefreshPackageList(QStringLiteral("Another"));
    RecordingMessages messages(UserMessages::Answer::Yes);
    OpenCommandLineFiles(AppWindows(), {sandbox.path(QStringLiteral("Packages/Present.bpk"))});
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_EQ(main->SelectedPackageName(), QStringLiteral("Present"));
    ASSERT_TRUE(main->ActualPackage());
    EXPECT_EQ(main->ActualPackage()->Templates(0)->ButtonName(), QStringLiteral("Present"));
}

TEST_F(CommandLine, ACollectionOpensInTheDesignersMenuPage) {
    WritePackage(Outside("menu.bcx"), "Home", true);
    int page = -1, buttons = -1;
    // The callback runs when the designer shows modally. It records the designer's state, then
    // closes it with SBClose so that OpenCommandLineFiles can return.
    WithNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal, designer);
        page = designer->PG->currentIndex();
        buttons = designer->MenuButtonList.Count();
        designer->SBClose->click();
    });
    OpenCommandLineFiles(AppWindows(), {Outside("menu.bcx")});
    // The collection's single template arrives as one menu button on the menu page.
    EXPECT_EQ(page, int(pgMenu));
    EXPECT_EQ(buttons, 1);
}

TEST_F(CommandLine, APictureOpensANewTemplateOnIt) {
    Bitmap picture = sample::ShadedMaterial(80, 24, RGB(10, 120, 10), RGB(0, 60, 0), RGB(0, 0, 0));
    QString written;
    // written receives the path that was actually saved, which the call builds from the name
    // without an extension.
    ASSERT_TRUE(SaveBitmapAs(picture, Outside("material"), PfrPNG, written, clWhite, false, 8, 9, 90));
    int page = -1;
    QSize base, over;
    WithNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal, designer);
        page = designer->PG->currentIndex();
        base = QSize(designer->FRBaseBitmapPasive->Image().width(),
                     designer->FRBaseBitmapPasive->Image().height());
        over = QSize(designer->FRBaseBitmapActive->Image().width(),
                     designer->FRBaseBitmapActive->Image().height());
        designer->SBClose->click();
    });
    OpenCommandLineFiles(AppWindows(), {written});
    // Opening a picture starts a new template on the material page, with both stage materials
    // taken from the 80 x 24 picture.
    EXPECT_EQ(designer->Mode, mdNewTemplate);
    EXPECT_EQ(page, int(pgButtonMaterial));
    EXPECT_EQ(base, QSize(80, 24));
    EXPECT_EQ(over, QSize(80, 24));
}

// Each failure ends with the same messages as the matching menu command. No message is a question,
// so a broken package gets no install offer. The designer never opens, and Packages still holds
// only Present.bpk.
TEST_F(CommandLine, UnreadableAndUnknownFilesGetTheMenuCommandsMessages) {
    orvel::test::WriteAll(Outside("broken.bpk"), QByteArray(2000, '\x07'));
    orvel::test::WriteAll(Outside("broken.png"), QByteArray("not a picture"));
    orvel::test::WriteAll(Outside("notes.txt"), QByteArray("text"));
    const struct {
        QString file;
        QString caption, text;
    } cases[] = {
        // The package reader's message, and no install question after it.
        {Outside("broken.bpk"), "Error read package file", "Error!, can not read package file!"},
        {Outside("missing.bpk"), "Error read package file", "Error!, can not read package file!"},
        {Outside("missing.bcx"), "Can not load menu list!", "Can not open file missing.bcx"},
        {Outside("broken.png"), "Error", "Incorrect file format!"},
        {Outside("notes.txt"), "Error", "Incorrect file format!"},
    };
    for (const auto& c : cases) {
        RecordingMessages messages(UserMessages::Answer::Yes);
        OpenCommandLineFiles(AppWindows(), {c.file});
        ASSERT_FALSE(messages.entries.empty()) << c.file.toStdString();
        EXPECT_EQ(messages.entries.back().caption, c.caption) << c.file.toStdString();
        EXPECT_EQ(messages.entries.back().text, c.text) << c.file.toStdString();
        for (const auto& entry : messages.entries)
            EXPECT_NE(entry.icon, UserMessages::Icon::Question) << c.file.toStdString();
        EXPECT_FALSE(designer->isVisible());
    }
    EXPECT_EQ(QDir(sandbox.path(QStringLiteral("Packages"))).entryList(QDir::Files).size(), 1);
}

// The file is opened from inside a modal callback. The selection is still Another at that point,
// so the file waits until the dialog closes. The loop then processes events for up to 5 seconds
// until Present is selected.
TEST_F(CommandLine, FilesWaitWhileADialogIsOpen) {
    WritePackage(sandbox.path(QStringLiteral("Packages/Another.bpk")), "Another");
    main->RefreshPackageList(QStringLiteral("Another"));
    QString selectedWhileOpen;
    WithNextModal([&](QWidget* modal) {
        OpenCommandLineFiles(AppWindows(), {sandbox.path(QStringLiteral("Packages/Present.bpk"))});
        selectedWhileOpen = main->SelectedPackageName();
        static_cast<QDialog*>(modal)->reject();
    });
    // exec() blocks here. The WithNextModal callback runs inside it and rejects the dialog to end
    // it.
    QDialog blocking(main);
    blocking.exec();
    EXPECT_EQ(selectedWhileOpen, QStringLiteral("Another"));
    QElapsedTimer waited;
    waited.start();
    while (main->SelectedPackageName() != QLatin1String("Present") && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(main->SelectedPackageName(), QStringLiteral("Present"));
}

// A second `orvel FILE` hands the file to the instance already running and ends.
TEST(SingleInstanceFiles, ASecondStartHandsItsFilesToTheRunningInstance) {
    // A fresh name per test keeps runs apart. The second process gets it through
    // ORVEL_INSTANCE_NAME, and the offscreen platform lets it start without a display.
    const QString name = QStringLiteral("orvel-test-") + QUuid::createUuid().toString(QUuid::Id128);
    TSingleInstance running(name);
    ASSERT_TRUE(running.Listen());
    QSignalSpy files(&running, &TSingleInstance::filesRequested);
    QSignalSpy activated(&running, &TSingleInstance::activationRequested);

    QTemporaryDir work;
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVEL_INSTANCE_NAME"), name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(work.path());
    // Relative to where the second start runs; the running instance works elsewhere.
    second.start(QStringLiteral(ORVEL_APP), {QStringLiteral("menu one.bcx"), QStringLiteral("--x"),
                                             QStringLiteral("/abs/new\nline.bpk")});
    ASSERT_TRUE(second.waitForStarted(10000));
    QElapsedTimer waited;
    waited.start();
    // Activation is the signal waited for, up to 20 seconds, before the files are checked.
    while (activated.isEmpty() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The events processed above may already have seen it end.
    ASSERT_TRUE(second.state() == QProcess::NotRunning || second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(
        files[0][0].toStringList(),
        (QStringList{QDir(work.path()).filePath(QStringLiteral("menu one.bcx")), "/abs/new\nline.bpk"}));
    EXPECT_EQ(activated.size(), 1);

    // A start without files only brings the instance to the front, as before.
    ASSERT_TRUE(TSingleInstance::HandOverToRunning(name));
    waited.restart();
    while (activated.size() < 2 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(activated.size(), 2);
    EXPECT_EQ(files.size(), 1);
}

// Each file line is kFileMessagePrefix plus a Base64 path. A line that is not Base64, that decodes
// to a relative path, or that is empty is dropped. The one good path arrives in a single
// filesRequested signal.
TEST(SingleInstanceFiles, MalformedFileLinesAreIgnored) {
    const QString name = QStringLiteral("orvel-test-") + QUuid::createUuid().toString(QUuid::Id128);
    TSingleInstance running(name);
    ASSERT_TRUE(running.Listen());
    QSignalSpy files(&running, &TSingleInstance::filesRequested);
    QSignalSpy activated(&running, &TSingleInstance::activationRequested);
    QLocalSocket peer;
    peer.connectToServer(name);
    ASSERT_TRUE(peer.waitForConnected(2000));
    // Not Base64, a relative path, an empty one, then a good one.
    peer.write(QByteArray(kFileMessagePrefix) + "***\n" + kFileMessagePrefix +
               QByteArray("rel.bpk").toBase64() + "\n" + kFileMessagePrefix + "\n" + kFileMessagePrefix +
               QByteArray("/ok.bpk").toBase64() + "\n" + kActivateMessage);
    ASSERT_TRUE(peer.waitForBytesWritten(2000));
    QElapsedTimer waited;
    waited.start();
    while (activated.isEmpty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0][0].toStringList(), QStringList{"/ok.bpk"});
}

} // namespace
