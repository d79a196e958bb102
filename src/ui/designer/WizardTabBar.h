#pragma once

#include <QTabBar>
#include <functional>

namespace orvel::ui {

// The designer's page tabs: an indicator picture per page, navy text, and the
// active tab in bold with an orange bar along its top.
class TWizardTabBar : public QTabBar {
public:
    explicit TWizardTabBar(QWidget* parent = nullptr);
    // The page a tab shows (tabs of hidden pages are removed, so they differ).
    std::function<int(int tab)> PageOfTab;
    static QPixmap Indicator(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;
};

} // namespace orvel::ui
