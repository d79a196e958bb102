/*
 * Support code for the core tests: paths into fixture folders fixed at build time, whole-file
 * reads and writes, and a UserMessages that records instead of showing. RecordingMessages
 * registers itself through SetMessages when constructed and clears the registration when
 * destroyed.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvel::test {

QString SharedFixture(const QString& relativePath) {
    const QString path = QDir(QStringLiteral(ORVEL_SHARED_FIXTURES)).filePath(relativePath);
    // An empty result is how a test learns the shared corpora are absent and skips.
    return QFileInfo::exists(path) ? path : QString();
}

QString TestFixture(const QString& relativePath) {
    return QDir(QStringLiteral(ORVEL_TEST_FIXTURES)).filePath(relativePath);
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_* returns from this void helper, so a failed open or short write ends only the helper;
// the failure is still recorded on the running test.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

RecordingMessages::RecordingMessages(Answer answer) : FAnswer(answer) { SetMessages(this); }

RecordingMessages::~RecordingMessages() { SetMessages(nullptr); }

void RecordingMessages::showMessage(const QString& caption, const QString& text, Icon icon) {
    entries.push_back({caption, text, icon});
}

// Questions are recorded with the Question icon beside ordinary messages, and each one gets the
// same fixed answer given at construction.
UserMessages::Answer RecordingMessages::askYesNo(const QString& caption, const QString& text) {
    entries.push_back({caption, text, Icon::Question});
    return FAnswer;
}

} // namespace orvel::test
