#pragma once

#include <QDialog>

class QCheckBox;

namespace orvel::ui {

class TWindowTranslator;

// "Changing Style of All Buttons in Collection": whether the current
// button's icon goes to every button too. Reused, so the box keeps its state.
class TFormReplaceAll : public QDialog {
    Q_OBJECT
public:
    explicit TFormReplaceAll(QWidget* parent = nullptr);
    ~TFormReplaceAll() override;
    TWindowTranslator& Translator() { return *FTranslator; }

    QCheckBox* CHBIncludeIcon;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TWindowTranslator* FTranslator;
};

} // namespace orvel::ui
