#pragma once

#include "shell/Translate_NQ.h"

#include <QPointer>
#include <QWidget>

namespace orvel::ui {

// Set to true on a list or combo box whose entries are the user's own names
// (package files): the walk leaves them as they are, so a package named like
// an interface text is never shown, chosen or stored under the translation.
inline constexpr const char* kUserEntriesProperty = "orvelUserEntries";

// A window's translator: switching it on or off walks the window's widgets
// and menus and replaces each text with its translation (on) or puts the
// English text back (off). Child windows (dialogs) have translators of their
// own and are not walked; pop-up menus are part of their window.
class TWindowTranslator : public TTranslateNQ {
public:
    explicit TWindowTranslator(QWidget* owner) : FOwner(owner) {}

    QWidget* owner() const { return FOwner; }
    // Switches off and on again (when on), so that texts set since the last
    // walk are translated too; dialogs do this each time they are shown.
    void Refresh();

protected:
    void ActiveChanged() override;

private:
    QPointer<QWidget> FOwner;
};

// Every text a walk of `window` would translate, in walk order; for the
// check that dictionaries are complete.
QStringList CollectWindowTexts(QWidget* window);

} // namespace orvel::ui
