/*
 * Limits line edits and plain-text edits to letters that CharactersOutsideAnsi does not report. A
 * line edit gets a validator that rejects any change containing such a letter, so the edit keeps
 * its previous text. A plain-text edit is cleaned after each change instead: refused characters
 * are removed and the cursor is put back among the remaining text. Both kinds show a tooltip just
 * below the edit that names the refused letters.
 */
#include "CodePageGuard.h"

#include "base/CodePage.h"
#include "base/Translation.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolTip>
#include <QValidator>

namespace orvel::ui {

namespace {

void ShowRefused(QWidget* edit, const QString& letters) {
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())),
                       Translate(QStringLiteral("The package file can not hold these letters: ")) + letters,
                       edit);
}

class TCodePageValidator final : public QValidator {
public:
    explicit TCodePageValidator(QLineEdit* edit) : QValidator(edit), FEdit(edit) {}

    State validate(QString& input, int&) const override {
        const QString refused = CharactersOutsideAnsi(input);
        if (refused.isEmpty()) return Acceptable;
        ShowRefused(FEdit, refused);
        return Invalid;
    }

private:
    QLineEdit* FEdit;
};

} // namespace

void GuardCodePage(QLineEdit* edit) {
    edit->setValidator(new TCodePageValidator(edit));
}

void GuardCodePage(QPlainTextEdit* memo) {
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString text = memo->toPlainText();
        const QString refused = CharactersOutsideAnsi(text);
        if (refused.isEmpty()) return;
        // Take the refused letters out, keeping the cursor where it was among the rest.
        const int position = memo->textCursor().position();
        QString kept;
        int keptBeforeCursor = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A surrogate pair is treated as one character, so a letter outside the basic plane is
            // compared and removed whole, never split in half.
            const bool pair =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            const QString character = text.mid(i, pair ? 2 : 1);
            if (!refused.contains(character)) {
                kept += character;
                // Counts the UTF-16 units kept before the old cursor. For example, with text
                // "aXb", the cursor at 3 and X refused, the cursor ends at 2.
                if (i < position) keptBeforeCursor += int(character.size());
            }
            if (pair) ++i;
        }
        // Setting the text re-enters this handler, which then returns at the empty check because
        // the kept text holds none of the refused letters.
        memo->setPlainText(kept);
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(keptBeforeCursor);
        memo->setTextCursor(cursor);
        ShowRefused(memo, refused);
    });
}

} // namespace orvel::ui
