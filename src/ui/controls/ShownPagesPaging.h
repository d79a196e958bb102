#pragma once

class QTabWidget;

namespace orvel::ui {

// Windows hide pages that do not belong to the current task (the designer's
// material pages when the user only makes a button). Qt's Ctrl+Tab and
// Ctrl+Shift+Tab skip disabled pages but not hidden ones; after this call they
// go round the shown pages only.
void PageOnlyThroughShownTabs(QTabWidget* pages);

} // namespace orvel::ui
