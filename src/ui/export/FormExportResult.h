#pragma once

#include "controls/TranslatedDialog.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace orvel::ui {

// "Export successful finished": the folder, each written file with its size,
// and the text telling how to use what was made.
class TFormExportResult : public TTranslatedDialog {
    Q_OBJECT
public:
    explicit TFormExportResult(QWidget* parent = nullptr);

    // The headings, and no rows but the one empty row at the end.
    void ClearResult();
    // A row for the file: its name without folder and its size in " bytes".
    void AddToList(const QString& FileName);

    QLabel* LBTarget;
    QTableWidget* SG;
    QPlainTextEdit* MHowToUseJS;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace orvel::ui
