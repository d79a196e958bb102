#pragma once

class QString;
class QTabWidget;
class QWidget;

namespace orvel::ui {

// A page of `pages` whose content scrolls when the window cannot give it its
// full size (a small screen, a long translation). Returns the content widget
// to build the page on; the tab holds a frameless scroll area around it.
QWidget* InsertScrollablePage(QTabWidget* pages, int index, const QString& caption);

// Gives every scrollable page of `pages` the minimum size of its content, so
// that nothing scrolls while the screen has room for the whole window, and
// lets the pages give up what the screen of `window` lacks; the window is
// then made to fit that screen. Call it before the window shows.
void FitPagesToScreen(QWidget* window, QTabWidget* pages);

} // namespace orvel::ui
