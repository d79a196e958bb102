#pragma once

#include <QString>

namespace orvel {

// Makes the Tahoma clone and its bold face known to Qt's font database (they
// live outside fontconfig's path) so that QFont("Tahoma") finds them. Call once
// after the Gui application object exists; safe to call again.
void RegisterBundledFonts();

// The face new templates and the interface use when nothing else is said.
QString DefaultFontFace();

} // namespace orvel
