#pragma once

#include "controls/TranslatedDialog.h"

class QCheckBox;

namespace orvel::ui {

// "Changing Style of All Buttons in Collection": whether the current
// button's icon goes to every button too. Reused, so the box keeps its state.
class TFormReplaceAll : public TTranslatedDialog {
    Q_OBJECT
public:
    explicit TFormReplaceAll(QWidget* parent = nullptr);

    QCheckBox* CHBIncludeIcon;
};

} // namespace orvel::ui
