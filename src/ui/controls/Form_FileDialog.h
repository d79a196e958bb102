#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvel::ui {

enum TDialoglanguage { lgUS = 0, lgCZ = 1 };

// Answers of the overwrite question, as its modal results.
enum TOverwriteAnswer { owFailed = 0, owYes = 1, owCancel = 2, owNo = 7, owYesToAll = 8 };

// The four-answer question asked before a file is written over an existing
// one: overwrite, skip, overwrite this and every later file, or stop. Its
// button captions follow the interface language by a rule of their own
// (Czech or English), never through the dictionaries.
class TFileDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFileDlg(QWidget* parent = nullptr);

    TDialoglanguage Language = lgUS;

    int FileOverWrite(const QString& message, const QString& caption, const QString& cancelText,
                      const QString& allText, const QString& noText, const QString& yesText);
    int QuickOverWrite(const QString& message, const QString& caption);

    QLabel* Label1;
    QLabel* Image1;
    QPushButton *Bok, *Bno, *Ball, *Bcancel;
};

} // namespace orvel::ui
