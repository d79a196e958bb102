/*
 * Tests the package file format of TPackage: a header of 1271 bytes, followed by one
 * length-prefixed blob for each template. A QTemporaryDir fixture holds the files, and SavedThree
 * writes a package of the templates A, B and C that most tests start from. The tests read and
 * patch raw bytes at known offsets (10 for the stored count, 460 for Reserved, 465 for the tag,
 * 1271 for the first blob's length). They cover byte-exact round trips, damaged input, refusal to
 * write a partly read package over its file, progress callbacks, tags, failed saves, text limits
 * and versions.
 */
#include "TestSupport.h"
#include "base/Extended80.h"
#include "packages/PackageTypes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstring>

using namespace orvel;
using orvel::test::RecordingMessages;

namespace {

// Each template gets its name, its update time and a small 6×4 bitmap, and its passive text equals
// its name, so tests can check both the order and the contents.
std::unique_ptr<TEasyButon> Named(const QString& name, double updated = 1.0) {
    auto t = std::make_unique<TEasyButon>();
    t->SetButtonName(name);
    t->SetTimeUpdated(updated);
    t->BitmapPasive = Bitmap(6, 4, RGB(30, 60, 90));
    t->SetTextPasive(name);
    return t;
}

using orvel::test::ReadAll;
using orvel::test::WriteAll;

// Uses memcpy so that odd offsets need no alignment and the four bytes are read in host byte
// order; the offset plus 4 must lie inside the array.
int32_t IntAt(const QByteArray& bytes, qsizetype offset) {
    int32_t v;
    std::memcpy(&v, bytes.constData() + offset, 4);
    return v;
}

QStringList Names(const TPackage& p) {
    QStringList names;
    for (int i = 0; i < p.Count(); ++i) names << p.Templates(i)->ButtonName();
    return names;
}

class PackageFile : public ::testing::Test {
protected:
    // The folder and every file written in it are removed after each test, so tests do not see
    // each other's files.
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // A saved package of three templates A, B, C.
    QString SavedThree(bool marked = false) {
        TPackage p;
        p.AddTemplate(Named("A"));
        p.AddTemplate(Named("B"));
        p.AddTemplate(Named("C"));
        const QString file = path(marked ? "three-marked.bpk" : "three.bpk");
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT;
        // the path is returned even if saving failed.
        EXPECT_TRUE(p.SavePackageToFile(file, marked));
        return file;
    }
};

} // namespace

TEST_F(PackageFile, NewPackageHeader) {
    TPackage p;
    // Reads the header struct as raw bytes, which are compared as the file would hold them.
    const auto* raw = reinterpret_cast<const uint8_t*>(&p.Header);
    const uint8_t version[10] = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0x40};
    EXPECT_EQ(std::memcmp(raw, version, 10), 0);
    EXPECT_EQ(p.Description(), QStringLiteral("Created by Orvel web buttons ver 3"));
    EXPECT_EQ(p.Author(), QString());
    EXPECT_EQ(int32_t(p.Header.FTotalTemplates), 0);
    EXPECT_EQ(int32_t(p.Header.CollctionFlag), 0);
    EXPECT_EQ(p.Tag(), ptNone);
    EXPECT_EQ(p.DateTimeUpdate(), 0.0);
    // Everything after the description's text is zero.
    for (size_t i = 14 + 1 + 34; i < kHeaderSize; ++i) ASSERT_EQ(raw[i], 0) << i;
}

TEST_F(PackageFile, EmptyPackageIsExactlyTheHeader) {
    TPackage p;
    ASSERT_TRUE(p.SavePackageToFile(path("empty.bpk"), false));
    // 1271 is the header alone; with no templates, no blob follows.
    EXPECT_EQ(ReadAll(path("empty.bpk")).size(), 1271);
    TPackage loaded;
    ASSERT_TRUE(loaded.LoadPackageFromFile(path("empty.bpk")));
    EXPECT_EQ(loaded.Count(), 0);
}

TEST_F(PackageFile, ListOperationsKeepTheCount) {
    TPackage p;
    EXPECT_TRUE(p.AddTemplate(Named("A", 5.0)));
    EXPECT_TRUE(p.AddTemplate(Named("C", 2.0)));
    // Inserting at index 1 places B between A and C. DateTimeUpdate follows the latest template
    // time, 9.0 of 5.0, 2.0 and 9.0.
    EXPECT_TRUE(p.InsertTemplate(Named("B", 9.0), 1));
    EXPECT_EQ(Names(p), QStringList({"A", "B", "C"}));
    EXPECT_EQ(int32_t(p.Header.FTotalTemplates), 3);
    EXPECT_EQ(p.DateTimeUpdate(), 9.0);

    // Index 4 and index -1 are refused for a package of three, as are deleting or swapping at
    // index 3, and the count stays 3.
    EXPECT_FALSE(p.InsertTemplate(Named("X"), 4));
    EXPECT_FALSE(p.InsertTemplate(Named("X"), -1));
    EXPECT_FALSE(p.DeleteTemplateByIndex(3));
    EXPECT_FALSE(p.Swap(0, 3));
    EXPECT_EQ(p.Count(), 3);

    EXPECT_TRUE(p.Swap(0, 2));
    EXPECT_EQ(Names(p), QStringList({"C", "B", "A"}));
    TPackage other;
    other.AddTemplate(Named("B"));
    // Deleting by object matches the pointer, so an equal template owned by another package is
    // refused.
    EXPECT_FALSE(p.DeleteTemplateByObject(other.Templates(0))); // a template of another package
    EXPECT_TRUE(p.DeleteTemplateByObject(p.Templates(1)));
    EXPECT_EQ(Names(p), QStringList({"C", "A"}));
    EXPECT_EQ(int32_t(p.Header.FTotalTemplates), 2);

    // ReplaceTemplate returns ownership of the template it removes.
    auto old = p.ReplaceTemplate(0, Named("D"));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->ButtonName(), QStringLiteral("C")); // handed back, not destroyed
    p.Clear();
    EXPECT_EQ(p.Count(), 0);
    EXPECT_EQ(int32_t(p.Header.FTotalTemplates), 0);
}

TEST_F(PackageFile, RoundTripIsByteForByteInBothForms) {
    for (bool marked : {false, true}) {
        const QString file = SavedThree(marked);
        const QByteArray original = ReadAll(file);
        TPackage loaded;
        ASSERT_TRUE(loaded.LoadPackageFromFile(file));
        EXPECT_EQ(Names(loaded), QStringList({"A", "B", "C"}));
        EXPECT_EQ(loaded.Templates(2)->TextPasive(), QStringLiteral("C"));
        // The first blob's length sits right after the header; the marked form stores it plus
        // ProtectedSizeOffset, which is how this check tells the two forms apart.
        const int32_t firstLength = IntAt(original, 1271);
        EXPECT_EQ(firstLength >= ProtectedSizeOffset, marked);

        ASSERT_TRUE(loaded.SavePackageToFile(file, marked));
        // Loading and then saving in the same form must give back the file exactly as it was.
        EXPECT_EQ(ReadAll(file), original) << "marked " << marked;
    }
}

TEST_F(PackageFile, ReservedHeaderBytesSurviveAndMixedFormsLoad) {
    const QString file = SavedThree();
    QByteArray bytes = ReadAll(file);
    // Sets Reserved at offset 460 and fills bytes 1142 to 1270, the rest of the header, so the
    // check below shows the loader keeps these bytes and the writer writes them back.
    bytes[460] = char(0x5A);
    std::memset(bytes.data() + 1142, 0x33, 129); // Future_SL_3, stale bytes included
    // Mark the second blob's length: forms may be mixed in one file.
    const qsizetype second = 1271 + IntAt(bytes, 1271);
    const int32_t marked = IntAt(bytes, second) + ProtectedSizeOffset;
    std::memcpy(bytes.data() + second, &marked, 4);
    WriteAll(file, bytes);

    TPackage p;
    ASSERT_TRUE(p.LoadPackageFromFile(file));
    EXPECT_EQ(Names(p), QStringList({"A", "B", "C"}));
    EXPECT_EQ(p.Header.Reserved, 0x5A);
    ASSERT_TRUE(p.SavePackageToFile(file, false));
    const QByteArray saved = ReadAll(file);
    EXPECT_EQ(saved.left(1271), bytes.left(1271));
}

TEST_F(PackageFile, DamagedFilesFailWithTheReadMessageAndKeepWhatWasRead) {
    const QByteArray good = ReadAll(SavedThree());
    const qsizetype firstLength = IntAt(good, 1271);
    const qsizetype second = 1271 + firstLength;
    // Copies the good file with one 32-bit value overwritten at the given offset.
    auto withLengthAt = [&](qsizetype offset, int32_t value) {
        QByteArray b = good;
        std::memcpy(b.data() + offset, &value, 4);
        return b;
    };
    const struct {
        const char* name;
        QByteArray bytes;
        // Templates read before the damage stay in the package: 0 when even the header is short, 1
        // when the damage lies in or after the second blob.
        int templatesRead;
    } cases[] = {
        {"shorter than the header", good.left(1270), 0},
        {"second blob runs past the end", good.left(second + 2000), 1},
        {"length field of 0", withLengthAt(second, 0), 1},
        {"negative length", withLengthAt(second, -7), 1},
        {"length too small for a blob", withLengthAt(second, 1898), 1},
        {"length past the end", withLengthAt(second, int32_t(good.size())), 1},
        {"three stray bytes after a blob", good.left(second) + QByteArray("abc"), 1},
    };
    // Each damaged file fails with exactly one message, the same caption and error icon for every
    // case.
    for (const auto& c : cases) {
        WriteAll(path("bad.bpk"), c.bytes);
        RecordingMessages messages;
        TPackage p;
        EXPECT_FALSE(p.LoadPackageFromFile(path("bad.bpk"))) << c.name;
        EXPECT_EQ(p.Count(), c.templatesRead) << c.name;
        ASSERT_EQ(messages.entries.size(), 1u) << c.name;
        EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error read package file"));
        EXPECT_EQ(messages.entries[0].text, QStringLiteral("Error!, can not read package file!"));
        EXPECT_EQ(messages.entries[0].icon, UserMessages::Icon::Error);
    }

    RecordingMessages messages;
    TPackage p;
    // A missing file also fails with a single message.
    EXPECT_FALSE(p.LoadPackageFromFile(path("missing.bpk")));
    EXPECT_EQ(messages.entries.size(), 1u);
}

TEST_F(PackageFile, HeaderCountDoesNotLimitReading) {
    QByteArray bytes = ReadAll(SavedThree());
    const int32_t five = 5;
    // Writes 5 over the stored count at offset 10; loading reads blobs until the end of the file,
    // finds 3, stores 3 in the header, and keeps 5 only in StoredTemplateCount.
    std::memcpy(bytes.data() + 10, &five, 4);
    WriteAll(path("five.bpk"), bytes);
    TPackage p;
    ASSERT_TRUE(p.LoadPackageFromFile(path("five.bpk")));
    EXPECT_EQ(p.Count(), 3);
    EXPECT_EQ(int32_t(p.Header.FTotalTemplates), 3);
    EXPECT_EQ(p.StoredTemplateCount(), 5); // what the file said, for "info"
}

// A package read only in part (damaged after its second template, or from a
// newer program) is never written back over its own file: the templates after
// the damage, or what the newer format holds, would be lost. Another file may
// take what was read.
TEST_F(PackageFile, APackageNotReadWholeIsNeverWrittenOverItsFile) {
    const QByteArray good = ReadAll(SavedThree());
    QByteArray damaged = good;
    const int32_t tooShort = 16;
    // A length of 16 for the second blob makes loading stop after the first template.
    std::memcpy(damaged.data() + 1271 + IntAt(good, 1271), &tooShort, 4);
    QByteArray newer = good;
    // Writes 3.05 as the version into the first bytes, a version newer than the supported ones.
    WriteExtended(3.05, reinterpret_cast<uint8_t*>(newer.data()));
    for (const QByteArray& bytes : {damaged, newer}) {
        WriteAll(path("partly.bpk"), bytes);
        RecordingMessages messages;
        TPackage p;
        p.LoadPackageFromFile(path("partly.bpk"));
        EXPECT_FALSE(p.CanWriteInPlace());
        messages.entries.clear();
        p.SetTag(ptFav);
        EXPECT_FALSE(p.SavePackageToFile(path("partly.bpk"), false));
        // The same file through another spelling of the path is refused too; each of the two
        // refused writes adds one message, and the file's bytes stay as they were.
        EXPECT_FALSE(p.WritePackageFile(path("./partly.bpk"), true));
        EXPECT_EQ(ReadAll(path("partly.bpk")), bytes);
        ASSERT_EQ(messages.entries.size(), 2u);
        EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Package not changed"));
        // Writing what was read to another file is allowed.
        EXPECT_TRUE(p.SavePackageToFile(path("copy.bpk"), false));
    }
    TPackage whole;
    ASSERT_TRUE(whole.LoadPackageFromFile(path("three.bpk")));
    EXPECT_TRUE(whole.ReadWhole());
    EXPECT_TRUE(whole.CanWriteInPlace());
    EXPECT_TRUE(whole.SavePackageToFile(path("three.bpk"), false));
}

TEST_F(PackageFile, ProgressIsReportedWhileLoadingAndSaving) {
    const QString file = SavedThree();
    TPackage p;
    std::vector<std::array<int, 3>> calls;
    p.OnProgress = [&](TPackage& sender, int min, int position, int max) {
        EXPECT_EQ(&sender, &p);
        calls.push_back({min, position, max});
    };
    ASSERT_TRUE(p.LoadPackageFromFile(file));
    // Loading reports once after each template, with positions 1 to 3 of 3.
    EXPECT_EQ(calls, (std::vector<std::array<int, 3>>{{0, 1, 3}, {0, 2, 3}, {0, 3, 3}}));
    calls.clear();
    ASSERT_TRUE(p.SavePackageToFile(file, false));
    // Saving three templates reports positions 0 to 2 against a maximum of 2.
    EXPECT_EQ(calls, (std::vector<std::array<int, 3>>{{0, 0, 2}, {0, 1, 2}, {0, 2, 2}}));
}

TEST_F(PackageFile, NewFilesAreTaggedNewExistingOnesKeepTheirTag) {
    TPackage p;
    p.SetTag(ptFav);
    // The spaces around the name are trimmed; a file that did not exist before gets the tag ptNew,
    // both in memory and at offset 465 in the file.
    ASSERT_TRUE(p.SavePackageToFile(QStringLiteral("  ") + path("tagged.bpk") + QStringLiteral(" "), false));
    EXPECT_EQ(p.Tag(), ptNew);
    EXPECT_TRUE(QFile::exists(path("tagged.bpk"))); // the name was trimmed
    EXPECT_EQ(IntAt(ReadAll(path("tagged.bpk")), 465), ptNew);

    p.SetTag(ptFav);
    // Saving over an existing file keeps the tag the package has.
    ASSERT_TRUE(p.SavePackageToFile(path("tagged.bpk"), false));
    EXPECT_EQ(p.Tag(), ptFav);
    EXPECT_EQ(IntAt(ReadAll(path("tagged.bpk")), 465), ptFav);
}

TEST_F(PackageFile, FailedSaveLeavesTheOldFileWhole) {
    const QString file = SavedThree();
    const QByteArray before = ReadAll(file);
    TPackage p;
    // A folder in place of the file: the write fails quietly, nothing is cut.
    EXPECT_FALSE(p.SavePackageToFile(dir.path(), false));
    // Makes the folder read-only for the owner so that writing the package file cannot replace it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool writable = QFile(path("probe")).open(QIODevice::WriteOnly); // root ignores permissions
    // Skipped when the probe could still be written, since then the folder's permissions did not
    // block writing.
    if (!writable) {
        EXPECT_FALSE(p.SavePackageToFile(file, false));
    }
    // Restores write permission so that QTemporaryDir can remove the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadAll(file), before);
}

TEST_F(PackageFile, LongHeaderTextIsCut) {
    TPackage p;
    p.SetDescription(QString(300, QLatin1Char('d')));
    p.SetAuthor(QString(70, QLatin1Char('a')));
    p.SetContact(QString(140, QLatin1Char('c')));
    // Setters cut the text to 255, 60 and 128 characters.
    EXPECT_EQ(p.Description().size(), 255);
    EXPECT_EQ(p.Author().size(), 60);
    EXPECT_EQ(p.Contact().size(), 128);
}

TEST_F(PackageFile, VersionRuleAndMessage) {
    EXPECT_TRUE(TPackage::IsVersionSupported(3.0));
    EXPECT_TRUE(TPackage::IsVersionSupported(3.04));
    // 3.04 is still supported and 3.05 is not.
    EXPECT_FALSE(TPackage::IsVersionSupported(3.05));
    EXPECT_EQ(FormatPackageVersion(3.0), QStringLiteral("3.00"));

    QByteArray bytes = ReadAll(SavedThree());
    WriteExtended(3.05, reinterpret_cast<uint8_t*>(bytes.data()));
    WriteAll(path("newer.bpk"), bytes);
    EXPECT_DOUBLE_EQ(TPackage::GetPackageVersion(path("newer.bpk")), 3.05);
    EXPECT_EQ(TPackage::GetPackageVersion(path("missing.bpk")), 0.0);
    TPackage p;
    // Loading does not check the version; the caller has to test it with IsVersionSupported.
    ASSERT_TRUE(p.LoadPackageFromFile(path("newer.bpk"))); // the loader accepts any version
    EXPECT_FALSE(TPackage::IsVersionSupported(p.Version()));

    RecordingMessages messages;
    ShowIncorrectPackageVersion(path("newer.bpk"), p.Version());
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Incorrect package version"));
    // The message shows only the file name, a carriage return as separator, and both versions with
    // two decimals.
    EXPECT_EQ(messages.entries[0].text,
              QStringLiteral("Program is too old for package: newer.bpk\rProgram version is: 3.00 Package version is: 3.05"));
}

TEST_F(PackageFile, CollectionListLoadsLikeAPackage) {
    TPackage p;
    // The collection flag set in the header is written and read back, and IsCollection reports it.
    p.Header.CollctionFlag = kCollectionFlag;
    p.AddTemplate(Named("A"));
    ASSERT_TRUE(p.SavePackageToFile(path("menu.bcx"), false));
    TPackage loaded;
    ASSERT_TRUE(loaded.LoadPackageFromFile(path("menu.bcx")));
    EXPECT_TRUE(loaded.IsCollection());
    EXPECT_EQ(loaded.Count(), 1);
}
