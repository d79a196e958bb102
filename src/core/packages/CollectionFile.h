#pragma once

// Collection list files (.bcx): a package file whose header marks it as the
// buttons of one menu, in menu order.

#include "PackageTypes.h"

namespace orvel {

// The chosen name with its extension (the text after the last "." of the
// file name) replaced by "bcx", or "bcx" appended when it has none.
QString CollectionFileName(const QString& chosen);

// Marks the list as a collection and writes it in the plain form. When the
// write fails, "Can not create file " + name + " !" is shown with the caption
// "Can not create menu list file" (after any message of the writer itself).
bool SaveCollectionFile(TPackage& list, const QString& fileName);

enum class TCollectionLoad { Loaded, Unreadable, NotACollection };
// Reads a collection file into `list`, replacing its header and templates.
// An unreadable file shows "Can not open file " + name ("Can not load menu
// list!"); an ordinary package leaves the list empty and shows nothing.
TCollectionLoad LoadCollectionFile(TPackage& list, const QString& fileName);

} // namespace orvel
