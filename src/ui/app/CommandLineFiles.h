#pragma once

// Files given to `orvel FILE...` (or handed over by a later start): each opens
// as the menu command for its kind would open it.

#include <QString>
#include <QStringList>

namespace orvel::ui {

struct TAppWindows;

enum class TCommandLineFile {
    Collection,       // .bcx: the designer's collection, as "Open buttons collection..."
    Package,          // .bpk elsewhere: offered for install, then shown
    InstalledPackage, // .bpk in a packages folder: selected in the list
    Picture,          // .bmp .gif .png .jpg .jpeg: a new template on it
    Unknown,
};

// Decided by the extension in any letter case, as the open dialogs filter.
TCommandLineFile ClassifyCommandLineFile(const QString& file);

// The files among a start's arguments: every argument but options ("-x"),
// and all after "--"; file: URLs become paths.
QStringList FilesFromArguments(const QStringList& arguments);

// Opens each file in turn (a dialog it opens is closed before the next one).
// While another dialog is open the files wait for it to close.
void OpenCommandLineFiles(TAppWindows& windows, const QStringList& files);

} // namespace orvel::ui
