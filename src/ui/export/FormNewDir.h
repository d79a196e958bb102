#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvel::ui {

class TWindowTranslator;

// "New Directory": the name of a folder to make inside the folder shown.
class TFormNewDir : public QDialog {
    Q_OBJECT
public:
    explicit TFormNewDir(QWidget* parent = nullptr);
    ~TFormNewDir() override;

    void SetPath(const QString& path);
    TWindowTranslator& Translator() { return *FTranslator; }

    QLabel* LBPath;
    QLineEdit* EDDir;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnableOk();
    TWindowTranslator* FTranslator;
};

} // namespace orvel::ui
