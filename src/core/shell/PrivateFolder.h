#pragma once

#include <QString>

namespace orvel {

// A folder only this user can reach, for files written under fixed names
// (the browser previews, the browser probe): "orvel-preview" in
// $XDG_RUNTIME_DIR when that is set, else "orvel-preview-<uid>" in $TMPDIR
// (or /tmp). It is created with mode 0700; one that exists must be a real
// folder (not a link) owned by this user, and is made 0700 again. When the
// usual name is taken by something else, a fresh folder of that kind is made
// instead. Ends with a separator; empty when no such folder can be had, and
// `error` then says why.
QString PrivateTempFolder(QString* error = nullptr);

} // namespace orvel
