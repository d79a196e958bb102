#pragma once

#include "controls/TranslatedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvel::ui {

// "New Directory": the name of a folder to make inside the folder shown.
class TFormNewDir : public TTranslatedDialog {
    Q_OBJECT
public:
    explicit TFormNewDir(QWidget* parent = nullptr);

    void SetPath(const QString& path);

    QLabel* LBPath;
    QLineEdit* EDDir;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnableOk();
};

} // namespace orvel::ui
