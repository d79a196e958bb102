#pragma once

#include <QLabel>

namespace orvel::ui {

// The single tab over a wizard's page: only the shown page's caption, in navy
// on the button face, 8 pixels from the tab's left and 4 from its top. A
// label, so that a window's translator treats its caption like any other text.
class TWizardPageTab : public QLabel {
public:
    explicit TWizardPageTab(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvel::ui
