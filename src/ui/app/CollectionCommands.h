#pragma once

#include <QString>

class QWidget;

namespace orvel::ui {

struct TAppWindows;

// "&Open buttons collection..." of the main window.
void WireCollectionCommands(TAppWindows& windows);

// The open dialog: one .bcx file from the demos folder; empty when cancelled.
QString ChooseCollectionToOpen(QWidget* parent);
// Reads a collection list file into the designer's collection and opens the
// designer on it. An ordinary package empties the collection and opens
// nothing; so does a collection without buttons.
void OpenCollectionFile(TAppWindows& windows, const QString& fileName);

} // namespace orvel::ui
