/*
 * An event filter owned by the tab widget intercepts Ctrl+Tab and Ctrl+Shift+Tab on it. It moves
 * to the next or previous tab that is both visible and enabled, wrapping round, and consumes the
 * key so Qt's own paging does not run as well.
 */
#include "ShownPagesPaging.h"

#include <QKeyEvent>
#include <QTabWidget>

namespace orvel::ui {

namespace {

// Sees the key presses that travel up to the page control from its pages.
class TShownPagesPaging : public QObject {
public:
    explicit TShownPagesPaging(QTabWidget* pages) : QObject(pages), FPages(pages) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses delivered to the page control itself are handled; everything else
        // passes through untouched.
        if (watched != FPages || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool paging = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                            key->modifiers().testFlag(Qt::ControlModifier);
        if (!paging) return false;
        // Ctrl+Shift+Tab can arrive as Backtab or as Tab with Shift held, so both step backwards.
        const int step =
            key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1;
        const int count = FPages->count();
        int page = FPages->currentIndex();
        // At most count steps are tried. With 4 pages, current 3 and step 1, the next page is (3 +
        // 1 + 4) % 4 = 0. With no page qualifying, the current one stays, and with zero pages the
        // loop never divides.
        for (int tried = 0; tried < count; ++tried) {
            page = (page + step + count) % count;
            if (FPages->isTabVisible(page) && FPages->isTabEnabled(page)) {
                FPages->setCurrentIndex(page);
                break;
            }
        }
        // The key is consumed even when no other page could be chosen.
        return true;
    }

private:
    QTabWidget* FPages;
};

} // namespace

void PageOnlyThroughShownTabs(QTabWidget* pages) {
    pages->installEventFilter(new TShownPagesPaging(pages));
}

} // namespace orvel::ui
