// The package commands the windows and the command line share: what each
// stores, and that none of them writes over a package it could not read whole.
#include "shell/PackageFileCommands.h"
#include "TestSupport.h"
#include "base/Extended80.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

using namespace orvel;
using orvel::test::ReadAll;
using orvel::test::RecordingMessages;
using orvel::test::WriteAll;
using Error = TPackageCommandError;

namespace {

// Builds a template with a stamp of 1.0, so a save that stamps it afresh shows a different value,
// and with a solid 6x4 passive picture, so every template has picture data to store.
std::unique_ptr<TEasyButon> Named(const QString& name) {
    auto t = std::make_unique<TEasyButon>();
    t->SetButtonName(name);
    t->SetTimeUpdated(1.0);
    t->BitmapPasive = Bitmap(6, 4, RGB(30, 60, 90));
    return t;
}

// Lists each template's button name in package order; the tests compare the list whole or joined
// with single spaces.
QStringList Names(const TPackage& p) {
    QStringList names;
    for (int i = 0; i < p.Count(); ++i)
        names << p.Templates(i)->ButtonName();
    return names;
}

// Each test gets a fresh temporary folder, and path() names files inside it, so no test sees
// another's packages.
class PackageFileCommands : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // A saved package of the templates A, B, C, tagged Favourite, "Old" its description.
    QString SavedThree(const QString& name = QStringLiteral("three.bpk")) {
        // Calling this again under the same name writes the same three templates over the file,
        // which gives each case of the table test a fresh start.
        TPackage p;
        for (const char* n : {"A", "B", "C"})
            p.AddTemplate(Named(QLatin1String(n)));
        p.SetDescription(QStringLiteral("Old"));
        p.SetTag(ptFav);
        EXPECT_TRUE(p.WritePackageFile(path(name), false));
        return path(name);
    }
    // A failed load is reported as a test failure, but the package is still returned (empty), so
    // the checks that follow still run.
    TPackage Read(const QString& file) {
        TPackage p;
        EXPECT_TRUE(p.LoadPackageFromFile(file));
        return p;
    }
};

} // namespace

TEST_F(PackageFileCommands, SaveTemplateReplacesOrAppendsAndTakesTheTextsOnlyOnAReplace) {
    // Traced: position -1 appends, giving "A B C New". Position 1 puts New in place of B and takes
    // Texts[0] "Given" as the description only when ReplaceTexts is set. Position 7 lies past the
    // three templates, so it appends unless ExactPosition is set, which gives NoSuchTemplate and
    // leaves the file as it was.
    const struct {
        const char* what;
        int position;
        bool replaceTexts;
        bool exact;
        Error error;
        const char* names; // afterwards
        const char* description;
    } cases[] = {
        {"append", -1, true, false, Error::None, "A B C New", "Old"},
        {"replace", 1, false, false, Error::None, "A New C", "Old"},
        {"replace with texts", 1, true, false, Error::None, "A New C", "Given"},
        {"no template there appends", 7, true, false, Error::None, "A B C New", "Old"},
        {"no template there, exactly", 7, true, true, Error::NoSuchTemplate, "A B C", "Old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = SavedThree();
        auto made = Named(QStringLiteral("New"));
        made->PictureActive = Bitmap(5, 3, RGB(0, 200, 0));
        made->SetPictureActiveBackgroundColor(RGB(1, 2, 3));
        TSaveTemplateRequest request;
        request.File = file;
        request.Position = c.position;
        request.ExactPosition = c.exact;
        request.ReplaceTexts = c.replaceTexts;
        request.TemplateDescription = QStringLiteral("Mine");
        request.Texts = {QStringLiteral("Given"), QStringLiteral("Ann"), QString()};
        const TPackageCommandResult result = SaveTemplateToPackage(*made, request);
        EXPECT_EQ(result.Error, c.error);
        const TPackage after = Read(file);
        EXPECT_EQ(Names(after).join(' '), QLatin1String(c.names));
        EXPECT_EQ(after.Description(), QLatin1String(c.description));
        EXPECT_EQ(after.Tag(), ptFav); // a change, not a new package
        // A failed case has no position or stamp to check, so it stops here.
        if (!result.Ok()) continue;
        EXPECT_EQ(result.WrittenFile, file);
        // result.Position is where the template ended up: 3 after an append, 1 after a replace.
        const TEasyButon& stored = *after.Templates(result.Position);
        EXPECT_EQ(stored.ButtonName(), QStringLiteral("New"));
        EXPECT_EQ(stored.ButtonDesc(), QStringLiteral("Mine"));
        EXPECT_DOUBLE_EQ(stored.TimeUpdated(), result.Stamp);
        // The stamp is set by the save, not copied from the template's 1.0.
        EXPECT_GT(result.Stamp, 40000.0);
        // The stored copy's mouse-over corner carries the background colour; the template given stays.
        EXPECT_EQ(stored.PictureActive.pixel(4, 0) & 0xFFFFFF, RGB(1, 2, 3));
        EXPECT_EQ(made->PictureActive.pixel(4, 0) & 0xFFFFFF, RGB(0, 200, 0));
    }
}

// Without CreateMissing the command refuses and creates nothing. With it, the file is written
// inside the "sub" folder that does not exist yet.
TEST_F(PackageFileCommands, AMissingPackageIsMadeOnlyWhenAskedFor) {
    auto made = Named(QStringLiteral("New"));
    TSaveTemplateRequest request;
    request.File = path("sub/fresh.bpk");
    // Texts are taken in the order description, author, contact, as the checks below and in the
    // properties test show.
    request.Texts = {QStringLiteral("Fresh"), QStringLiteral("Cy"), QStringLiteral("cy@example.org")};
    EXPECT_EQ(SaveTemplateToPackage(*made, request).Error, Error::NoSuchPackage);
    EXPECT_FALSE(QFile::exists(request.File));

    request.CreateMissing = true;
    const TPackageCommandResult result = SaveTemplateToPackage(*made, request);
    ASSERT_TRUE(result.Ok()) << result.Message.toStdString();
    const TPackage created = Read(request.File);
    EXPECT_EQ(Names(created), QStringList{"New"});
    EXPECT_EQ(created.Tag(), ptNew);
    EXPECT_EQ(created.Description(), QStringLiteral("Fresh"));
    EXPECT_EQ(created.Contact(), QStringLiteral("cy@example.org"));
    // The only template in a new package sits at index 0.
    EXPECT_EQ(result.Position, 0);
}

// A package read in part (damaged) or from a newer program is never written
// over by any command: what could not be read would be lost. The user is told.
TEST_F(PackageFileCommands, NoCommandWritesOverAPackageNotReadWhole) {
    const QByteArray good = ReadAll(SavedThree());
    QByteArray damaged = good;
    const int32_t tooShort = 16;
    int32_t first;
    // Reads a 32-bit value at a fixed offset of the good file, then writes 16 over the four bytes
    // that lie that many bytes further on. The copy stays the same length but no longer reads
    // whole.
    std::memcpy(&first, good.constData() + 1271, 4);
    std::memcpy(damaged.data() + 1271 + first, &tooShort, 4);
    QByteArray newer = good;
    // Writes 3.05 as an 80-bit extended value over the first bytes of a second copy. That copy is
    // the one the test calls newer.
    WriteExtended(3.05, reinterpret_cast<uint8_t*>(newer.data()));

    const QString file = path("partly.bpk");
    const struct {
        const char* what;
        std::function<TPackageCommandResult(TPackage&)> run;
    } commands[] = {
        {"save template",
         [&](TPackage&) {
             auto made = Named(QStringLiteral("New"));
             return SaveTemplateToPackage(*made, {file});
         }},
        {"delete template", [&](TPackage& p) { return DeleteTemplateFromPackage(p, file, 0); }},
        {"tag", [&](TPackage& p) { return TagPackage(p, file, ptNone); }},
        {"properties",
         [&](TPackage& p) {
             return SetPackageProperties(p, file, {"D", "A", "C"}, ptNone);
         }},
    };
    // Two byte patterns times four commands gives eight runs. Each run rewrites the file, so every
    // command starts from the same bytes.
    for (const QByteArray& bytes : {damaged, newer})
        for (const auto& command : commands) {
            SCOPED_TRACE(command.what);
            WriteAll(file, bytes);
            RecordingMessages messages;
            TPackage package;
            package.LoadPackageFromFile(file);
            messages.entries.clear();
            const TPackageCommandResult result = command.run(package);
            // A damaged file fails the save's own read; a newer one is read and refused.
            EXPECT_TRUE(result.Error == Error::NotWritable || result.Error == Error::NotRead);
            EXPECT_TRUE(result.Told);
            ASSERT_EQ(messages.entries.size(), 1u);
            // The shown message has its carriage returns turned into spaces before it is compared
            // with the result's message.
            EXPECT_EQ(result.Message, messages.entries[0].text.replace('\r', ' '));
            // Byte for byte equality shows that no command wrote anything.
            EXPECT_EQ(ReadAll(file), bytes);
        }
}

// One package object carries every change, so each later command writes the earlier deletion
// again; the last check shows A and C survive the properties change.
TEST_F(PackageFileCommands, DeleteTagAndPropertiesWriteTheirChange) {
    const QString file = SavedThree();
    TPackage package = Read(file);
    // Three templates have indexes 0 to 2, so index 3 is refused.
    EXPECT_EQ(DeleteTemplateFromPackage(package, file, 3).Error, Error::NoSuchTemplate);
    ASSERT_TRUE(DeleteTemplateFromPackage(package, file, 1).Ok());
    EXPECT_EQ(Names(Read(file)), QStringList({"A", "C"}));
    ASSERT_TRUE(TagPackage(package, file, ptNone).Ok());
    EXPECT_EQ(Read(file).Tag(), ptNone);
    ASSERT_TRUE(SetPackageProperties(package, file, {"D", "Ann", "ann@example.org"}, ptNew).Ok());
    const TPackage after = Read(file);
    EXPECT_EQ(after.Author(), QStringLiteral("Ann"));
    EXPECT_EQ(after.Tag(), ptNew);
    EXPECT_EQ(Names(after), QStringList({"A", "C"}));
}

// Consent to a partial copy does not allow replacing an existing file; both commands refuse, and
// the file keeps its bytes.
TEST_F(PackageFileCommands, NewPackagesAndCopiesNeverReplaceAFile) {
    const QString file = SavedThree();
    const QByteArray before = ReadAll(file);
    TPackage package = Read(file);
    EXPECT_EQ(CreatePackage(file, {}).Error, Error::PackageExists);
    EXPECT_EQ(SavePackageCopy(package, file, true).Error, Error::PackageExists);
    EXPECT_EQ(ReadAll(file), before);

    ASSERT_TRUE(CreatePackage(path("empty.bpk"), {"E", "", ""}).Ok());
    EXPECT_EQ(Read(path("empty.bpk")).Count(), 0);
    EXPECT_EQ(Read(path("empty.bpk")).Tag(), ptNew);
    ASSERT_TRUE(SavePackageCopy(package, path("copy.bpk"), false).Ok());
    EXPECT_EQ(Names(Read(path("copy.bpk"))), QStringList({"A", "B", "C"}));
    // A copy gets the ptNew tag, even though the source was tagged ptFav.
    EXPECT_EQ(Read(path("copy.bpk")).Tag(), ptNew);
}

// The third argument is consent. Without it the copy is refused and no file appears; with it, all
// three templates are written.
TEST_F(PackageFileCommands, ACopyOfAPackageReadInPartNeedsConsent) {
    QByteArray bytes = ReadAll(SavedThree());
    WriteExtended(3.05, reinterpret_cast<uint8_t*>(bytes.data()));
    WriteAll(path("newer.bpk"), bytes);
    RecordingMessages messages;
    TPackage package;
    package.LoadPackageFromFile(path("newer.bpk"));
    EXPECT_EQ(SavePackageCopy(package, path("copy.bpk"), false).Error, Error::PartialCopy);
    EXPECT_FALSE(QFile::exists(path("copy.bpk")));
    ASSERT_TRUE(SavePackageCopy(package, path("copy.bpk"), true).Ok());
    EXPECT_EQ(Read(path("copy.bpk")).Count(), 3);
}

// A plain file stands where the folder should be, so neither the folder nor the package can be
// created.
TEST_F(PackageFileCommands, AFailedWriteSaysWhereAndChangesNothing) {
    WriteAll(path("blocker"), "a file where a folder should be");
    auto made = Named(QStringLiteral("New"));
    TSaveTemplateRequest request;
    request.File = path("blocker/new.bpk");
    request.CreateMissing = true;
    RecordingMessages messages;
    TPackageCommandResult result = SaveTemplateToPackage(*made, request);
    EXPECT_EQ(result.Error, Error::WriteFailed);
    EXPECT_FALSE(result.Told); // the caller words it, naming what the user typed
    // WrittenFile holds the path asked for, even though nothing was written there.
    EXPECT_EQ(result.WrittenFile, request.File);
    EXPECT_EQ(CreatePackage(request.File, {}).Error, Error::WriteFailed);
}
