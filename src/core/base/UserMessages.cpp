/*
 * Supplies the stderr sink that a process starts with, and the global pointer that Messages
 * dereferences. SetMessages swaps that pointer and falls back to the stderr sink when given
 * nullptr, so Messages never returns a dangling or null reference.
 */
#include "UserMessages.h"

#include "Translation.h"

#include <cstdio>

namespace orvel {

namespace {

class StderrMessages final : public UserMessages {
public:
    void showMessage(const QString& caption, const QString& text, Icon) override {
        QString line = caption.isEmpty() ? text : caption + ": " + text;
        // Carriage returns become spaces so a terminal does not jump back over the caption;
        // newlines are kept.
        line.replace('\r', ' ');
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
    Answer askYesNo(const QString& caption, const QString& text) override {
        showMessage(caption, text, Icon::Question);
        // With no user to answer, the question is only printed, and the answer is always No.
        return Answer::No;
    }
};

StderrMessages gStderrMessages;
UserMessages* gMessages = &gStderrMessages;

} // namespace

UserMessages& Messages() { return *gMessages; }

void SetMessages(UserMessages* messages) { gMessages = messages ? messages : &gStderrMessages; }

void ShowTranslatedError(const QString& caption, const QString& text) {
    Messages().showMessage(Translate(caption), Translate(text), UserMessages::Icon::Error);
}

} // namespace orvel
