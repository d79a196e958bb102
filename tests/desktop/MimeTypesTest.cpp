// The file types: the shared-mime-info definition the install puts in place
// recognises package and collection files by their header, whatever their
// name, and leaves other files alone. Checked with GLib's own detection (what
// file managers use), against a private MIME database built from the definition.
#include "ProcessRun.h"
#include "SampleContent.h"
#include "TestSupport.h"
#include "packages/CollectionFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace orvel;

namespace {

class MimeTypes : public ::testing::Test {
protected:
    void SetUp() override {
        const QString packages = data.filePath(QStringLiteral("mime/packages"));
        ASSERT_TRUE(QDir().mkpath(packages));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVEL_MIME_XML), packages + QStringLiteral("/orvel.xml")));
        const test::ProcessRun update =
            test::RunProgram(QStringLiteral("update-mime-database"), {data.filePath(QStringLiteral("mime"))});
        ASSERT_EQ(update.exitCode, 0) << update.err.toStdString();
    }

    // What GLib makes of the file, by name and content.
    QString TypeOf(const QString& file) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/local/share:/usr/share"));
        const test::ProcessRun gio =
            test::RunProgram(QStringLiteral("gio"), {"info", "-a", "standard::content-type", file}, env);
        for (const QString& line : QString::fromUtf8(gio.out).split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(QLatin1String("standard::content-type:")))
                return line.section(QLatin1Char(':'), -1).trimmed();
        return QStringLiteral("(none: %1)").arg(QString::fromUtf8(gio.err));
    }
    QString Write(const QString& name, bool collection) {
        TPackage package;
        sample::FillSamplePackage(package);
        const QString file = files.filePath(name);
        if (collection)
            EXPECT_TRUE(SaveCollectionFile(package, file)); // writes NAME.bcx
        else
            EXPECT_TRUE(package.WritePackageFile(file, false));
        return collection ? CollectionFileName(file) : file;
    }

    QTemporaryDir data, files;
};

TEST_F(MimeTypes, PackagesAndCollectionsAreKnownByNameAndByHeader) {
    const QString package = Write(QStringLiteral("Buttons.bpk"), false);
    const QString collection = Write(QStringLiteral("Menu.bcx"), true);
    EXPECT_EQ(TypeOf(package), QStringLiteral("application/x-orvel-package"));
    EXPECT_EQ(TypeOf(collection), QStringLiteral("application/x-orvel-collection"));

    // Without their extension only the header tells.
    const QString bare = files.filePath(QStringLiteral("downloaded"));
    const QString bareMenu = files.filePath(QStringLiteral("menu-attachment"));
    ASSERT_TRUE(QFile::copy(package, bare));
    ASSERT_TRUE(QFile::copy(collection, bareMenu));
    EXPECT_EQ(TypeOf(bare), QStringLiteral("application/x-orvel-package"));
    EXPECT_EQ(TypeOf(bareMenu), QStringLiteral("application/x-orvel-collection"));
}

TEST_F(MimeTypes, OtherFilesAreNotTakenForPackages) {
    QByteArray random(4096, '\0');
    QRandomGenerator generator(27);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    // The version bytes of a package one byte off, and random bytes.
    QByteArray nearMiss = orvel::test::ReadAll(Write(QStringLiteral("near.bpk"), false));
    nearMiss[7] = '\x80';
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"random", random}, {"near-miss", nearMiss}, {"zeros", QByteArray(2000, '\0')}};
    for (const auto& c : cases) {
        const QString file = files.filePath(QString::fromLatin1(c.name));
        orvel::test::WriteAll(file, c.bytes);
        EXPECT_FALSE(TypeOf(file).startsWith(QLatin1String("application/x-orvel"))) << c.name;
    }
}

} // namespace
