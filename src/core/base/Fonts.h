#pragma once

#include <QString>

namespace orvel {

// Makes the Tahoma clone and its bold face known to Qt's font database (they
// live outside fontconfig's path) so that QFont("Tahoma") finds them. Call once
// after the Gui application object exists; safe to call again.
void RegisterBundledFonts();

// The face new templates and the interface use when nothing else is said.
QString DefaultFontFace();

// The installed free face that draws a face stored templates name: metric
// compatible where one exists, otherwise the nearest in width whose bold is
// really heavier than its regular. A face the table does not know is kept.
QString InstalledFace(const QString& storedFace);

} // namespace orvel
