#pragma once

#include <QWidget>

namespace orvel::ui {

// The main window's status bar: three panels (template count, package file,
// an empty end panel) and the progress bar drawn over the first panel while
// a package opens.
class TStatusPanels : public QWidget {
    Q_OBJECT
public:
    explicit TStatusPanels(QWidget* parent = nullptr);

    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const { return FTexts[panel]; }
    // Draws the progress over the first panel at once (the caller is busy).
    void DrawProgress(int min, int position, int max);
    // The percentage the bar shows for a position: halves go to the even neighbour.
    static int ProgressPercent(int min, int position, int max);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FTexts[3];
    int FProgress = -1; // percent while a package opens, -1 otherwise
};

} // namespace orvel::ui
