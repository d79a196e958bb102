#pragma once

#include "controls/TranslatedDialog.h"

class QLabel;
class QPushButton;

namespace orvel::ui {

class TFMenuParams;

// "Preview by HTML template": the menu template a preview is generated from.
// The choice (type, template, attribute values) stays for the next preview.
class TFormMenuPreview : public TTranslatedDialog {
    Q_OBJECT
public:
    explicit TFormMenuPreview(QWidget* parent = nullptr);

    QLabel* Label1;
    TFMenuParams* FMenuParams1;
    QPushButton* OK;
    QPushButton* BitBtn2;
};

} // namespace orvel::ui
