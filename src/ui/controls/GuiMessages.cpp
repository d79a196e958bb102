/*
 * TGuiMessages shows the core's messages and questions as modal QMessageBox dialogs owned by
 * FOwner, and maps their results to UserMessages answers. Every text is passed through Lines
 * first, and BoxIcon maps the icon kind.
 */
#include "GuiMessages.h"

#include <QMessageBox>

namespace orvel::ui {

namespace {

// Messages join their lines with a single CR; Qt breaks lines at LF.
QString Lines(QString text) {
    // CRLF is replaced first so that it becomes a single LF rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QMessageBox::Icon BoxIcon(UserMessages::Icon icon) {
    switch (icon) {
    case UserMessages::Icon::Error: return QMessageBox::Critical;
    case UserMessages::Icon::Warning: return QMessageBox::Warning;
    case UserMessages::Icon::Question: return QMessageBox::Question;
    // Any other icon kind is shown as information.
    default: return QMessageBox::Information;
    }
}

} // namespace

void TGuiMessages::showMessage(const QString& caption, const QString& text, Icon icon) {
    // FOwner is a QPointer, so it reads as null once the owner is destroyed, and the box then has
    // no parent.
    QMessageBox box(BoxIcon(icon), caption, Lines(text), QMessageBox::Ok, FOwner);
    box.exec();
}

UserMessages::Answer TGuiMessages::askYesNo(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, Lines(text), QMessageBox::Yes | QMessageBox::No, FOwner);
    // Any result other than Yes counts as No.
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

UserMessages::Answer TGuiMessages::askYesNoCancel(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, Lines(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, FOwner);
    // Escape and the close box choose Cancel, and any result other than Yes or No is treated as
    // Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

} // namespace orvel::ui
