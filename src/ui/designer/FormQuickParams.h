#pragma once

#include "controls/TranslatedDialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace orvel {
class TEasyButon;
}

namespace orvel::ui {

// "Quick change": a collection button's captions and link, without the
// rest of the designer.
class TFormQuickParams : public TTranslatedDialog {
    Q_OBJECT
public:
    enum TPages { qpBoth, qpText, qpLink };

    explicit TFormQuickParams(QWidget* parent = nullptr);

    // Shows the pages asked for, with the button's values.
    void Load(const TEasyButon& button, TPages pages, const QString& caption);
    // Writes what the shown pages edit back into the button.
    void Store(TEasyButon& button) const;

    QTabWidget* PageControl;
    QPlainTextEdit* MemoPasive;
    QPlainTextEdit* MemoActive;
    QCheckBox* CBSameText;
    QLineEdit* EDUrl;
    QButtonGroup* RGTargetURL;
    QLineEdit* EDTargetURL;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SameText(QPlainTextEdit* edited);
    TPages FPages = qpBoth;
    bool FSyncing = false;
};

} // namespace orvel::ui
