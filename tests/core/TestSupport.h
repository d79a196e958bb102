#pragma once

#include "base/UserMessages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace orvel::test {

// Path of a file in the public corpora beside the project, or an empty string
// when the corpora are not present (the caller then skips).
QString SharedFixture(const QString& relativePath);
// Path of a file in tests/fixtures.
QString TestFixture(const QString& relativePath);

// The whole file, or nothing when it cannot be read.
QByteArray ReadAll(const QString& path);
// Writes `bytes` as the whole file, making its folder first; a failure fails the test.
void WriteAll(const QString& path, const QByteArray& bytes);

// Records every message and question while it lives; answers questions with `answer`.
class RecordingMessages final : public UserMessages {
public:
    struct Entry {
        QString caption;
        QString text;
        Icon icon;
    };
    explicit RecordingMessages(Answer answer = Answer::No);
    ~RecordingMessages() override;

    void showMessage(const QString& caption, const QString& text, Icon icon) override;
    Answer askYesNo(const QString& caption, const QString& text) override;

    std::vector<Entry> entries;

private:
    Answer FAnswer;
};

} // namespace orvel::test
