// A package is read whole into memory, so both what the file holds and what
// its templates claim are bounded; beyond either, loading stops with the read
// message as at damaged data.
#include "TestSupport.h"
#include "packages/PackageTypes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

namespace orvel {
namespace {

using test::RecordingMessages;

// A template with no image bytes whose stored sizes claim the given base and
// active materials: reading gives bitmaps of those sizes.
std::unique_ptr<TEasyButon> Claiming(int width, int height, int activeWidth = 0, int activeHeight = 0) {
    auto t = std::make_unique<TEasyButon>();
    t->SaveData.FBmpOriginalPasiveWidth = width;
    t->SaveData.FBmpOriginalPasiveHeight = height;
    t->SaveData.FBmpOriginalActiveWidth = activeWidth;
    t->SaveData.FBmpOriginalActiveHeight = activeHeight;
    return t;
}

// Header and blobs written as they are: the stored sizes stay as claimed.
QByteArray PackageOf(std::vector<std::unique_ptr<TEasyButon>> templates) {
    TPackage package;
    QByteArray bytes(reinterpret_cast<const char*>(&package.Header), qsizetype(kHeaderSize));
    for (auto& t : templates) {
        const TSaveData claimed = t->SaveData;
        QByteArray blob;
        EXPECT_TRUE(t->SerializedData(blob, false));
        // Writing records the bitmaps' real (empty) sizes; put the claims back.
        std::vector<uint8_t> plain(blob.begin(), blob.end());
        ScrambleBlob(plain.data(), int32_t(plain.size()));
        TSaveData record;
        std::memcpy(&record, plain.data(), sizeof record);
        record.FBmpOriginalPasiveWidth = claimed.FBmpOriginalPasiveWidth;
        record.FBmpOriginalPasiveHeight = claimed.FBmpOriginalPasiveHeight;
        record.FBmpOriginalActiveWidth = claimed.FBmpOriginalActiveWidth;
        record.FBmpOriginalActiveHeight = claimed.FBmpOriginalActiveHeight;
        std::memcpy(plain.data(), &record, sizeof record);
        ScrambleBlob(plain.data(), int32_t(plain.size()));
        bytes += QByteArray(reinterpret_cast<const char*>(plain.data()), qsizetype(plain.size()));
    }
    return bytes;
}

TEST(PackageLimits, TemplatesClaimingMorePixelsThanTheBudgetStopTheLoading) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("claims.bpk"));
    // Two materials of kMaxImagePixels fill the budget exactly; one more pixel passes it.
    static_assert(2 * kMaxImagePixels == kMaxPackagePixels);
    std::vector<std::unique_ptr<TEasyButon>> templates;
    templates.push_back(Claiming(kMaxImageSide, int(kMaxImagePixels / kMaxImageSide)));
    templates.push_back(Claiming(0, 0, kMaxImageSide, int(kMaxImagePixels / kMaxImageSide)));
    templates.push_back(Claiming(1, 1));
    templates.push_back(Claiming(1, 1));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(PackageOf(std::move(templates)));
    out.close();

    RecordingMessages messages;
    TPackage package;
    EXPECT_FALSE(package.LoadPackageFromFile(file));
    EXPECT_EQ(package.Count(), 2); // what was read before the budget ran out stays
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].text, QStringLiteral("Error!, can not read package file!"));
}

TEST(PackageLimits, FileLargerThanTheLimitIsRefusedUnread) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("huge.bpk"));
    QFile sparse(file);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(kMaxPackageFileBytes + 1)); // sparse: no disk space is taken
    sparse.close();

    RecordingMessages messages;
    TPackage package;
    EXPECT_FALSE(package.LoadPackageFromFile(file));
    EXPECT_EQ(package.Count(), 0);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error read package file"));
}

} // namespace
} // namespace orvel
