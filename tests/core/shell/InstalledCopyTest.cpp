// An installed copy (the marker file beside its data) keeps the user's
// packages and configuration under $XDG_DATA_HOME/orvel and never writes into
// its own folder; a copy without the marker works in its folder as before.
#include "TestSupport.h"
#include "packages/PackageTypes.h"
#include "shell/AppFolders.h"
#include "shell/Configuration.h"
#include "shell/PackageFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace orvel;
using orvel::test::WriteAll;

namespace {

class InstalledCopy : public ::testing::Test {
protected:
    void SetUp() override {
        oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("ORVEL_APP_DIR", app.path().toUtf8());
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        Package(app.filePath(QStringLiteral("Packages/Shipped.bpk")));
        Package(app.filePath(QStringLiteral("Packages/Both.bpk")));
    }
    void TearDown() override {
        qunsetenv("ORVEL_APP_DIR");
        qputenv("XDG_DATA_HOME", oldDataHome);
    }
    void MarkInstalled() { WriteAll(app.filePath(QLatin1String(kInstalledMarker)), "installed\n"); }
    static void Package(const QString& file) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        TPackage package;
        ASSERT_TRUE(package.WritePackageFile(file, false));
    }
    static QStringList Names(const QStringList& files) {
        QStringList names;
        for (const QString& file : files)
            names << QFileInfo(file).fileName();
        names.sort();
        return names;
    }
    QString UserFolder() const { return home.filePath(QStringLiteral("orvel")); }

    QByteArray oldDataHome;
    QTemporaryDir app, home;
};

TEST_F(InstalledCopy, WithoutTheMarkerEverythingStaysInTheApplicationFolder) {
    EXPECT_FALSE(IsInstalledCopy());
    EXPECT_EQ(GetUserDataFolder(), GetAppFolder());
    EXPECT_EQ(GetPackagesFolder(), GetShippedPackagesFolder());
    EXPECT_EQ(GetConfigFilePath(), app.filePath(QStringLiteral("ovcfg.ini")));
    EXPECT_EQ(GetUserCollectionsFolder(), GetDemosFolder());
    const QString shipped = app.filePath(QStringLiteral("Packages/Shipped.bpk"));
    EXPECT_EQ(WritablePackageFile(shipped), shipped);
    EXPECT_EQ(Names(ListPackageFiles()), (QStringList{"Both.bpk", "Shipped.bpk"}));
}

TEST_F(InstalledCopy, UserFilesGoToTheDataHomeAndShippedPackagesAreListedBeside) {
    MarkInstalled();
    ASSERT_TRUE(IsInstalledCopy());
    EXPECT_EQ(GetUserDataFolder(), UserFolder() + QLatin1Char('/'));
    EXPECT_EQ(GetPackagesFolder(), UserFolder() + QStringLiteral("/Packages"));
    EXPECT_EQ(GetShippedPackagesFolder(), app.filePath(QStringLiteral("Packages")));
    EXPECT_EQ(GetConfigFilePath(), UserFolder() + QStringLiteral("/ovcfg.ini"));
    EXPECT_EQ(GetUserCollectionsFolder(), UserFolder() + QStringLiteral("/Collections"));

    // A first start finds the shipped packages where they lie; nothing is copied.
    EXPECT_EQ(Names(ListPackageFiles()), (QStringList{"Both.bpk", "Shipped.bpk"}));
    EXPECT_FALSE(QFileInfo::exists(GetPackagesFolder()));

    // The user's own package of a shipped name hides the shipped one.
    Package(UserFolder() + QStringLiteral("/Packages/both.bpk"));
    Package(UserFolder() + QStringLiteral("/Packages/Mine.bpk"));
    const QStringList listed = ListPackageFiles();
    EXPECT_EQ(listed.size(), 3);
    EXPECT_EQ(FindPackageFile(QStringLiteral("Both")), UserFolder() + QStringLiteral("/Packages/both.bpk"));
    EXPECT_EQ(FindPackageFile(QStringLiteral("shipped")),
              app.filePath(QStringLiteral("Packages/Shipped.bpk")));
    EXPECT_EQ(FindPackageFile(QStringLiteral("Nothing")), QString());
    EXPECT_TRUE(IsInPackagesFolders(app.filePath(QStringLiteral("Packages/Shipped.bpk"))));
    EXPECT_TRUE(IsInPackagesFolders(UserFolder() + QStringLiteral("/Packages/x.bpk")));
    EXPECT_FALSE(IsInPackagesFolders(home.filePath(QStringLiteral("x.bpk"))));
}

TEST_F(InstalledCopy, ChangesToAShippedPackageAreWrittenToTheUsersCopy) {
    MarkInstalled();
    const QString shipped = app.filePath(QStringLiteral("Packages/Shipped.bpk"));
    const QByteArray before = orvel::test::ReadAll(shipped);
    const QString target = WritablePackageFile(shipped);
    EXPECT_EQ(target, UserFolder() + QStringLiteral("/Packages/Shipped.bpk"));
    TPackage package;
    ASSERT_TRUE(package.LoadPackageFromFile(shipped));
    package.SetTag(ptFav);
    // As the save wizard calls it: the file named is where it was written.
    QString file = shipped;
    ASSERT_TRUE(SavePackageChange(package, file, false, &file));
    EXPECT_EQ(file, target);
    EXPECT_EQ(orvel::test::ReadAll(shipped), before);
    EXPECT_EQ(FindPackageFile(QStringLiteral("Shipped")), target);
    // The first copy is the same package changed, not a new one tagged New.
    TPackage copy;
    ASSERT_TRUE(copy.LoadPackageFromFile(target));
    EXPECT_EQ(copy.Tag(), ptFav);
    // The user's own files are written where they are.
    EXPECT_EQ(WritablePackageFile(target), target);
}

TEST_F(InstalledCopy, TheConfigurationIsWrittenToTheDataHome) {
    MarkInstalled();
    WriteDefaultPackage(QStringLiteral("Shipped"));
    EXPECT_EQ(ReadDefaultPackage(), QStringLiteral("Shipped"));
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + QStringLiteral("/ovcfg.ini")));
    EXPECT_FALSE(QFileInfo::exists(app.filePath(QStringLiteral("ovcfg.ini"))));
}

} // namespace
