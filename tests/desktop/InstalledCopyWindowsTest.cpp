// The main window of an installed copy: shipped packages are listed where they
// lie, a change to one is written to the user's copy, and they are never deleted.
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"
#include "app/PackageCommands.h"
#include "app/PackageListDelegate.h"
#include "shell/AppFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::RecordingMessages;

namespace {

class InstalledCopyWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // XDG_DATA_HOME is pointed at a temporary folder, so the user's copy is written there. The
        // old value is kept so TearDown can restore it for later tests.
        oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        // The marker file makes the sandbox count as an installed copy. The one shipped package,
        // named "Shipped", is then written into its Packages folder before any window exists.
        orvel::test::WriteAll(sandbox.path(QLatin1String(kInstalledMarker)), "installed\n");
        TPackage package;
        package.AddTemplate(sample::MakeSampleTemplate("S", "Shipped", 0, 0, 0, 0));
        QDir().mkpath(sandbox.path(QStringLiteral("Packages")));
        ASSERT_TRUE(package.WritePackageFile(shipped(), false));
        CreateAppWindows();
        main = AppWindows().FormMain;
        // Selects the entry named "Shipped" and loads the file that selection names, so each test
        // starts with the shipped package open.
        main->RefreshPackageList(QStringLiteral("Shipped"));
        main->LoadPackageFile(main->GetSelectedPackageFileName());
    }
    void TearDown() override {
        DestroyAppWindows();
        qputenv("XDG_DATA_HOME", oldDataHome);
    }
    QString shipped() const { return sandbox.path(QStringLiteral("Packages/Shipped.bpk")); }
    // The user's copy has the shipped file's name, under the orvel/Packages folder of the data
    // home set in SetUp.
    QString usersCopy() const { return home.filePath(QStringLiteral("orvel/Packages/Shipped.bpk")); }

    QByteArray oldDataHome;
    QTemporaryDir home;
    AppSandbox sandbox;
    TFormMain* main = nullptr;
};

TEST_F(InstalledCopyWindows, TaggingAShippedPackageWritesTheUsersCopy) {
    EXPECT_EQ(main->GetSelectedPackageFileName(), shipped());
    // The shipped file's bytes are read before tagging, so the later comparison proves it was not
    // rewritten at all.
    const QByteArray before = orvel::test::ReadAll(shipped());
    TagSelectedPackage(*main, ptFav);
    EXPECT_EQ(orvel::test::ReadAll(shipped()), before);
    ASSERT_TRUE(QFile::exists(usersCopy()));
    TPackage copy;
    ASSERT_TRUE(copy.LoadPackageFromFile(usersCopy()));
    EXPECT_EQ(copy.Tag(), ptFav);
    // One entry, now the user's copy, with its tag.
    ASSERT_EQ(main->LBPackages->count(), 1);
    EXPECT_EQ(main->LBPackages->item(0)->data(kPackageTagRole).toInt(), int(ptFav));
    EXPECT_EQ(main->GetSelectedPackageFileName(), usersCopy());
}

TEST_F(InstalledCopyWindows, AShippedPackageIsNeverDeleted) {
    // Every question is answered Yes, so a refusal to delete comes from the program and not from
    // the user declining.
    RecordingMessages messages(UserMessages::Answer::Yes);
    DeleteSelectedPackage(*main);
    EXPECT_TRUE(QFile::exists(shipped()));
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].icon, UserMessages::Icon::Error);

    // The user's copy can go; the shipped one shows again.
    TagSelectedPackage(*main, ptNew);
    ASSERT_TRUE(QFile::exists(usersCopy()));
    // With the user's copy selected, deletion succeeds and the selection falls back to the shipped
    // file of the same name.
    DeleteSelectedPackage(*main);
    EXPECT_FALSE(QFile::exists(usersCopy()));
    EXPECT_EQ(main->GetSelectedPackageFileName(), shipped());
}

} // namespace
