// A loaded package keeps its templates in the file until they are asked for:
// whoever asks sees them as if they had been decoded on loading, a package
// written without decoding them writes the same bytes, and a file changed
// under the package is never taken for the templates it held.
#include "TestSupport.h"
#include "packages/PackageTypes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

using namespace orvel;
using orvel::test::ReadAll;
using orvel::test::RecordingMessages;
using orvel::test::WriteAll;

namespace {

int32_t IntAt(const QByteArray& bytes, qsizetype offset) {
    int32_t v;
    std::memcpy(&v, bytes.constData() + offset, 4);
    return v;
}

class StoredTemplates : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // Three templates; the second blob in the marked form and the first with a
    // white corner, which writing turns near-white: a file no single write makes.
    QString Written() {
        TPackage p;
        for (const char* name : {"A", "B", "C"}) {
            auto t = std::make_unique<TEasyButon>();
            t->SetButtonName(QString::fromLatin1(name));
            t->SetButtonDesc(QStringLiteral("Template %1").arg(QLatin1String(name)));
            t->SetTimeUpdated(name[0] - 'A' + 10.5);
            t->BitmapPasive = Bitmap(6, 4, RGB(30, 60, 90));
            t->BitmapActive = Bitmap(6, 4, clWhite);
            p.AddTemplate(std::move(t));
        }
        const QString file = path("three.bpk");
        EXPECT_TRUE(p.SavePackageToFile(file, false));
        QByteArray bytes = ReadAll(file);
        const qsizetype second = 1271 + IntAt(bytes, 1271);
        const int32_t marked = IntAt(bytes, second) + ProtectedSizeOffset;
        std::memcpy(bytes.data() + second, &marked, 4);
        WriteAll(file, bytes);
        return file;
    }
};

TEST_F(StoredTemplates, AreDecodedOnlyWhenAskedForAndWriteTheSameBytes) {
    const QString file = Written();
    for (bool marked : {false, true}) {
        TPackage whole;
        ASSERT_TRUE(whole.LoadPackageFromFile(file));
        whole.TemplateList();
        ASSERT_TRUE(whole.SavePackageToFile(path("whole.bpk"), marked));

        TPackage lazy;
        ASSERT_TRUE(lazy.LoadPackageFromFile(file));
        ASSERT_EQ(lazy.Count(), 3);
        // What a thumbnail shows comes without decoding.
        EXPECT_EQ(lazy.TemplateDescription(1), QStringLiteral("Template B"));
        EXPECT_EQ(lazy.TemplateTimeUpdated(2), 12.5);
        EXPECT_EQ(lazy.DateTimeUpdate(), 12.5);
        QString lent;
        EXPECT_TRUE(lazy.LendTemplate(1, [&](TEasyButon& t) { lent = t.ButtonName(); }));
        EXPECT_EQ(lent, QStringLiteral("B"));
        EXPECT_FALSE(lazy.LendTemplate(3, [](TEasyButon&) { FAIL(); }));
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(lazy.TemplateDecoded(i)) << i;

        // One asked for is decoded once and kept; the others stay in the file.
        TEasyButon* c = lazy.Templates(2);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->ButtonName(), QStringLiteral("C"));
        EXPECT_EQ(c->BitmapActive.pixel(5, 0), clWhite);
        EXPECT_EQ(lazy.Templates(2), c);
        EXPECT_EQ(lazy.IndexOf(c), 2);
        EXPECT_TRUE(lazy.TemplateDecoded(2));
        EXPECT_FALSE(lazy.TemplateDecoded(0));

        ASSERT_TRUE(lazy.SavePackageToFile(path("lazy.bpk"), marked));
        EXPECT_EQ(ReadAll(path("lazy.bpk")), ReadAll(path("whole.bpk"))) << "marked " << marked;
        EXPECT_FALSE(lazy.TemplateDecoded(0)); // writing decoded it for the write only
    }
}

// Package files are replaced by renaming a new file over them: the templates
// read stay readable from the file that was opened.
TEST_F(StoredTemplates, SurviveTheirFileBeingReplaced) {
    const QString file = Written();
    TPackage p;
    ASSERT_TRUE(p.LoadPackageFromFile(file));
    TPackage other;
    other.AddTemplate(std::make_unique<TEasyButon>());
    ASSERT_TRUE(other.SavePackageToFile(file, false));
    EXPECT_EQ(p.Templates(1)->ButtonName(), QStringLiteral("B"));
    EXPECT_TRUE(p.CanWriteInPlace());
    ASSERT_TRUE(p.SavePackageToFile(file, false));
    TPackage again;
    ASSERT_TRUE(again.LoadPackageFromFile(file));
    EXPECT_EQ(again.Count(), 3);
}

// Bytes changed in place after loading are not the template that was read:
// the package shows the read error, is no longer whole, and writes nothing
// made from them.
TEST_F(StoredTemplates, ChangedInPlaceAreNeverTakenForWhatWasRead) {
    const QString file = Written();
    TPackage p;
    ASSERT_TRUE(p.LoadPackageFromFile(file));
    {
        QFile changed(file);
        ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
        const qint64 third = changed.size() - 100;
        changed.seek(third);
        changed.write(QByteArray(10, 'x'));
    }
    const QByteArray changedBytes = ReadAll(file);

    RecordingMessages messages;
    EXPECT_FALSE(p.LendTemplate(2, [](TEasyButon&) { FAIL(); }));
    EXPECT_FALSE(p.SavePackageToFile(path("copy.bpk"), false));
    EXPECT_FALSE(QFile::exists(path("copy.bpk")));
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error write package file"));

    messages.entries.clear();
    EXPECT_EQ(p.Templates(0)->ButtonName(), QStringLiteral("A")); // its bytes are as they were
    TEasyButon* third = p.Templates(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->ButtonName(), QString());
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error read package file"));
    EXPECT_FALSE(p.ReadWhole());
    EXPECT_FALSE(p.CanWriteInPlace());
    EXPECT_FALSE(p.SavePackageToFile(file, false));
    EXPECT_EQ(ReadAll(file), changedBytes);
}

} // namespace
