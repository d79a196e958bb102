#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace orvel::ui {

class TWindowTranslator;

// "Export successful finished": the folder, each written file with its size,
// and the text telling how to use what was made.
class TFormExportResult : public QDialog {
    Q_OBJECT
public:
    explicit TFormExportResult(QWidget* parent = nullptr);
    ~TFormExportResult() override;

    // The headings, and no rows but the one empty row at the end.
    void ClearResult();
    // A row for the file: its name without folder and its size in " bytes".
    void AddToList(const QString& FileName);
    TWindowTranslator& Translator() { return *FTranslator; }

    QLabel* LBTarget;
    QTableWidget* SG;
    QPlainTextEdit* MHowToUseJS;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TWindowTranslator* FTranslator;
};

} // namespace orvel::ui
