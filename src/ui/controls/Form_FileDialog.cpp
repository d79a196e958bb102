/*
 * Builds a fixed-size question dialog with a message, a question picture and four buttons, and
 * runs it modally. Each button closes the dialog with its own TOverwriteAnswer as the result code.
 * FileOverWrite fills in all the texts before running it. QuickOverWrite chooses Czech or English
 * captions and then calls FileOverWrite.
 */
#include "Form_FileDialog.h"

#include "Artwork.h"
#include "shell/Configuration.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace orvel::ui {

TFileDlg::TFileDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FileDlg"));
    setFixedSize(357, 125);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = new QLabel(this);
    Label1->setGeometry(16, 16, 281, 55);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = new QLabel(this);
    Image1->setGeometry(304, 14, 48, 48);
    Image1->setPixmap(QuestionPicture());

    const struct {
        QPushButton** button;
        int left;
        int answer;
    } buttons[] = {{&Bok, 8, owYes}, {&Bno, 96, owNo}, {&Ball, 184, owYesToAll}, {&Bcancel, 272, owCancel}};
    for (const auto& b : buttons) {
        *b.button = new QPushButton(this);
        (*b.button)->setGeometry(b.left, 87, 80, 30);
        (*b.button)->setAutoDefault(false);
        // The answer is copied into a local so that the lambda captures an int rather than the
        // loop's element.
        const int answer = b.answer;
        connect(*b.button, &QPushButton::clicked, this, [this, answer] { done(answer); });
    }
    Bok->setDefault(true);
}

int TFileDlg::FileOverWrite(const QString& message, const QString& caption, const QString& cancelText,
                            const QString& allText, const QString& noText, const QString& yesText) {
    setWindowTitle(caption);
    Label1->setText(message);
    Bok->setText(yesText);
    Bno->setText(noText);
    Ball->setText(allText);
    Bcancel->setText(cancelText);
    // The dialog is centred over its parent before it is shown, because exec alone does not place
    // it.
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    const int result = exec();
    // The close box and Escape reject the dialog: that is "stop".
    return result == QDialog::Rejected ? owCancel : result;
}

int TFileDlg::QuickOverWrite(const QString& message, const QString& caption) {
    // The language is worked out again on every call, overriding any earlier Language. The
    // upper-casing makes the dictionary-name comparison ignore case.
    Language = AppSettings().DictionaryName.toUpper() == QLatin1String("DICT_CZ.LNG") ? lgCZ : lgUS;
    if (Language == lgCZ)
        return FileOverWrite(message, caption, QStringLiteral("&Storno"), QString::fromUtf8("Ano &vše"),
                             QStringLiteral("&Ne"), QStringLiteral("&Ano"));
    return FileOverWrite(message, caption, QStringLiteral("&Cancel"), QStringLiteral("Yes A&ll"),
                         QStringLiteral("&No"), QStringLiteral("&Yes"));
}

} // namespace orvel::ui
