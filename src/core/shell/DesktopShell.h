#pragma once

#include <QString>

namespace orvel {

// Opens the user guide (Help/index.html below the application folder) in the
// desktop's browser. False when the desktop could not be asked.
bool OpenHelp();
// Opens a web address or a local file with the desktop's default program.
bool OpenWithDesktop(const QString& addressOrFile);

} // namespace orvel
