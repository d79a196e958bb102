#include "LinkFieldGuard.h"

#include "base/Translation.h"
#include "export/LinkField.h"

#include <QLineEdit>
#include <QToolTip>

namespace orvel::ui {

void GuardLinkLength(QLineEdit* edit) {
    // The edit itself would cut a pasted link at its maximum without a word;
    // the check below refuses it and tells the user instead.
    edit->setMaxLength(32767);
    auto* kept = new QString(edit->text());
    QObject::connect(edit, &QObject::destroyed, [kept] { delete kept; });
    // A text set by the program (a template loaded) is what the field already holds.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [kept](const QString& text) {
        if (LinkFitsField(text)) *kept = text;
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, kept](const QString& text) {
        if (LinkFitsField(text)) return;
        const int bytes = StoredLinkBytes(text);
        edit->setText(*kept);
        // clang-format off
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), Translate(QStringLiteral("A link can hold at most 255 characters. This one has %1 and was not taken.")).arg(bytes), edit);
        // clang-format on
    });
}

} // namespace orvel::ui
