#include "ScrollablePages.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace orvel::ui {

namespace {

// Room the window manager takes around a window: its frame and title bar.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

// Lays `window` out again after its pages' minimum sizes changed. Hidden pages
// do not tell their parents that their size changed: without this the
// window's layout would keep the page control's old minimum.
void Relayout(QWidget* window, QTabWidget* pages) {
    pages->updateGeometry();
    if (QLayout* layout = window->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

} // namespace

QWidget* InsertScrollablePage(QTabWidget* pages, int index, const QString& caption) {
    auto* content = new QWidget;
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("PageScroller"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    pages->insertTab(index, area, caption);
    return content;
}

void FitPagesToScreen(QWidget* window, QTabWidget* pages) {
    std::vector<std::pair<QScrollArea*, QSize>> areas;
    for (int i = 0; i < pages->count(); ++i)
        if (auto* area = qobject_cast<QScrollArea*>(pages->widget(i)); area && area->widget()) {
            // The content's own layout knows its minimum; texts may have changed since the last showing.
            if (QLayout* layout = area->widget()->layout()) layout->activate();
            const QSize full = area->widget()->minimumSizeHint();
            area->setMinimumSize(full);
            areas.emplace_back(area, full);
        }
    Relayout(window, pages);
    const QScreen* screen = window->screen();
    if (!screen || areas.empty()) return;
    const QSize room = screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight);
    const QSize needed = window->minimumSizeHint();
    const int overWidth = std::max(0, needed.width() - room.width());
    const int overHeight = std::max(0, needed.height() - room.height());
    if (overWidth == 0 && overHeight == 0) return;
    for (auto& [area, full] : areas)
        area->setMinimumSize(std::max(0, full.width() - overWidth), std::max(0, full.height() - overHeight));
    Relayout(window, pages);
    window->resize(window->size().boundedTo(room).expandedTo(window->minimumSizeHint()));
}

} // namespace orvel::ui
