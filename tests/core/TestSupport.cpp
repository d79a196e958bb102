#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

namespace orvel::test {

QString SharedFixture(const QString& relativePath) {
    const QString path = QDir(QStringLiteral(ORVEL_SHARED_FIXTURES)).filePath(relativePath);
    return QFileInfo::exists(path) ? path : QString();
}

QString TestFixture(const QString& relativePath) {
    return QDir(QStringLiteral(ORVEL_TEST_FIXTURES)).filePath(relativePath);
}

RecordingMessages::RecordingMessages(Answer answer) : FAnswer(answer) { SetMessages(this); }

RecordingMessages::~RecordingMessages() { SetMessages(nullptr); }

void RecordingMessages::showMessage(const QString& caption, const QString& text, Icon icon) {
    entries.push_back({caption, text, icon});
}

UserMessages::Answer RecordingMessages::askYesNo(const QString& caption, const QString& text) {
    entries.push_back({caption, text, Icon::Question});
    return FAnswer;
}

} // namespace orvel::test
