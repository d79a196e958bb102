#pragma once

#include <QString>

namespace orvel::ui {

// Package names typed by the user become file names in the packages folder;
// these keep them there.

// True when `name` (already trimmed) can name a file inside the packages
// folder: not empty, no path separator, no "..".
bool IsSafePackageName(const QString& name);
// Tells the user why a typed name was refused.
void ShowUnsafePackageName(const QString& name);
// The packages folder + name + ".bpk"; a listed package of that name in any
// letter case (the user's or a shipped one) is that package's file.
QString PackageFileForName(const QString& name);
// The name typed into the package dialog as it names a file: blanks around it
// removed, a typed extension dropped. Empty when the typed text is not safe
// (the caller has then told the user nothing yet; see IsSafePackageName).
QString PackageNameFromDialog(const QString& typed);

} // namespace orvel::ui
