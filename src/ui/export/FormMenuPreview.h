#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvel::ui {

class TFMenuParams;
class TWindowTranslator;

// "Preview by HTML template": the menu template a preview is generated from.
// The choice (type, template, attribute values) stays for the next preview.
class TFormMenuPreview : public QDialog {
    Q_OBJECT
public:
    explicit TFormMenuPreview(QWidget* parent = nullptr);
    ~TFormMenuPreview() override;
    TWindowTranslator& Translator() { return *FTranslator; }

    QLabel* Label1;
    TFMenuParams* FMenuParams1;
    QPushButton* OK;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TWindowTranslator* FTranslator;
};

} // namespace orvel::ui
