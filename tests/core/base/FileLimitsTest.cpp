// Bounded reading: the limit holds for the bytes that arrive, so a device in
// place of a file cannot make a reader run on.
#include "base/BoundedRead.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace orvel {
namespace {

TEST(FileLimits, ReadsUpToTheLimitAndRefusesBeyondIt) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("f"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(100, 'x'));
    out.close();

    QByteArray bytes("untouched");
    EXPECT_EQ(ReadFileBounded(file, 99, bytes), TBoundedRead::TooLarge);
    EXPECT_EQ(bytes, QByteArray("untouched"));
    EXPECT_EQ(ReadFileBounded(file, 100, bytes), TBoundedRead::Read);
    EXPECT_EQ(bytes, QByteArray(100, 'x'));
    EXPECT_EQ(ReadFileBounded(dir.filePath(QStringLiteral("missing")), 100, bytes), TBoundedRead::CannotOpen);
}

TEST(FileLimits, AnEndlessDeviceIsCutAtTheLimit) {
    if (!QFile::exists(QStringLiteral("/dev/zero"))) GTEST_SKIP() << "no /dev/zero";
    QByteArray bytes;
    // It reports size 0 and never ends.
    EXPECT_EQ(ReadFileBounded(QStringLiteral("/dev/zero"), 3 << 20, bytes), TBoundedRead::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
}

} // namespace
} // namespace orvel
