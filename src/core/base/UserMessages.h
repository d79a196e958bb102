#pragma once

#include <QString>

namespace orvel {

// The one way the core tells the user something or asks a question. The core
// never shows anything itself: the desktop application answers with message
// boxes, the command line with stderr, the tests with a recorder.
// Texts arrive already translated.
class UserMessages {
public:
    enum class Icon { Information, Warning, Error, Question };
    enum class Answer { Yes, No, YesToAll, NoToAll, Cancel };

    virtual ~UserMessages() = default;
    virtual void showMessage(const QString& caption, const QString& text, Icon icon) = 0;
    // A Yes/No question; front ends without a user answer No.
    virtual Answer askYesNo(const QString& caption, const QString& text) = 0;
    // A Yes/No/Cancel question; Cancel for a front end without a user. By
    // default asked as a Yes/No question, whose No a caller treats as Cancel.
    virtual Answer askYesNoCancel(const QString& caption, const QString& text) { return askYesNo(caption, text); }
};

// The process-wide sink. Until a front end installs one, messages go to stderr
// and questions are answered No. Passing nullptr restores that default.
UserMessages& Messages();
void SetMessages(UserMessages* messages);

// Shows an error message through the installed sink, after translating both texts.
void ShowTranslatedError(const QString& caption, const QString& text);

} // namespace orvel
