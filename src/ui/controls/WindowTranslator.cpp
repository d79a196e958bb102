/*
 * TextWalk visits every non-empty text of a window through one function: the title, then each
 * widget's tooltip, hint property, captions, item texts and headers, then its actions and
 * non-window children recursively. TWindowTranslator runs the walk with Translate whenever its
 * active state changes, and Refresh forces such a change. CollectWindowTexts runs the same walk
 * with a function that records each text and returns it unchanged.
 */
#include "WindowTranslator.h"

#include "controls/Label3D.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QToolBar>

namespace orvel::ui {

namespace {

// Visits every text of a window once: `change` gets the text and returns what to show.
class TextWalk {
public:
    explicit TextWalk(std::function<QString(const QString&)> change) : FChange(std::move(change)) {}

    // The window's own title comes first, then the widget tree from the window itself down.
    void Window(QWidget* window) {
        window->setWindowTitle(Text(window->windowTitle()));
        Widget(window);
    }

private:
    // Empty texts never reach the change function, so they are neither translated nor collected.
    QString Text(const QString& text) { return text.isEmpty() ? text : FChange(text); }

    void Actions(const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            // An action shared by a window, a menu and a toolbar is changed once per walk; a
            // second visit would feed its already changed text back into the function.
            if (action->isSeparator() || FSeen.contains(action)) continue;
            FSeen.insert(action);
            action->setText(Text(action->text()));
            // Submenus are walked through their menu action, not as child widgets.
            if (action->menu()) Actions(action->menu()->actions());
        }
    }

    void Widget(QWidget* w) {
        w->setToolTip(Text(w->toolTip()));
        // Hints shown elsewhere than in a tooltip (the toolbar's hint panel) ride on a property.
        const QVariant hint = w->property("hint");
        if (hint.isValid()) w->setProperty("hint", Text(hint.toString()));
        if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(Text(button->text()));
        // Rich-text labels are left untouched.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->textFormat() != Qt::RichText)
            label->setText(Text(label->text()));
        if (auto* group = qobject_cast<QGroupBox*>(w)) group->setTitle(Text(group->title()));
        if (auto* label3d = qobject_cast<TLabel3D*>(w)) label3d->SetText(Text(label3d->Text()));
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, Text(tabs->tabText(i)));
        const bool userEntries = w->property(kUserEntriesProperty).toBool();
        // Entries marked as the user's own names are skipped. Otherwise every item is replaced and
        // the selected index is set back afterwards.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && !userEntries) {
            const int selected = combo->currentIndex();
            for (int i = 0; i < combo->count(); ++i) combo->setItemText(i, Text(combo->itemText(i)));
            combo->setCurrentIndex(selected);
        }
        if (auto* list = qobject_cast<QListWidget*>(w); list && !userEntries)
            for (int i = 0; i < list->count(); ++i) list->item(i)->setText(Text(list->item(i)->text()));
        // Only header items that exist are changed; columns without one are skipped.
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < table->columnCount(); ++i)
                if (QTableWidgetItem* header = table->horizontalHeaderItem(i)) header->setText(Text(header->text()));
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int i = 0; i < tree->columnCount(); ++i)
                tree->headerItem()->setText(i, Text(tree->headerItem()->text(i)));
        // Actions are walked only for menu bars, menus, toolbars and windows; actions added to
        // other widgets are not.
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w) || qobject_cast<QToolBar*>(w) || w->isWindow())
            Actions(w->actions());

        // Children are walked depth-first in the object tree's order, which is the order
        // CollectWindowTexts reports.
        for (QObject* child : w->children()) {
            auto* childWidget = qobject_cast<QWidget*>(child);
            // Dialogs are windows with translators of their own; menus belong here.
            if (!childWidget || (childWidget->isWindow() && !qobject_cast<QMenu*>(childWidget))) continue;
            Widget(childWidget);
        }
    }

    std::function<QString(const QString&)> FChange;
    QSet<QAction*> FSeen;
};

} // namespace

void TWindowTranslator::ActiveChanged() {
    // FOwner is a QPointer, so it is null once the owner is destroyed, and the walk is skipped.
    if (!FOwner) return;
    // Every text is passed through Translate, and its result is what the widgets show for the new
    // state.
    TextWalk([this](const QString& text) { return Translate(text); }).Window(FOwner);
}

void TWindowTranslator::Refresh() {
    // An inactive translator stays inactive; nothing is walked.
    if (!Active()) return;
    // Switching off and then on walks the window twice, so texts assigned since the last walk get
    // translated too.
    SetActive(false);
    SetActive(true);
}

QStringList CollectWindowTexts(QWidget* window) {
    QStringList texts;
    // The lambda returns each text unchanged, so collecting leaves the window as it was; equal
    // texts from different widgets are each recorded.
    TextWalk([&texts](const QString& text) {
        texts << text;
        return text;
    }).Window(window);
    return texts;
}

} // namespace orvel::ui
