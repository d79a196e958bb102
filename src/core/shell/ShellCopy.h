#pragma once

#include <QString>
#include <functional>

namespace orvel {

// Called with (files copied, files in all) while a copy with progress runs;
// returning false stops the copy.
using CopyProgress = std::function<bool(int done, int total)>;

// Copies files or whole folders. `from` is a file, a folder, or a pattern with
// "*" and "?" in its last part ("support/*.gif"); `to` is the target folder
// (created when missing) or, for a single file, a target file name.
// Silent (withProgress false): no questions, existing files are overwritten.
// With progress: `progress` is told how far it got, and a copy whose target
// exists gets a free name ("name (2).ext") instead of replacing it.
// errorCode is 0 on success, otherwise one of the codes below.
bool ShellCopyFiles(const QString& from, const QString& to, bool withProgress, int& errorCode,
                    const CopyProgress& progress = {});

enum ShellCopyError { scOk = 0, scNothingToCopy = 2, scCannotCreateFolder = 3, scCopyFailed = 5, scCancelled = 6 };

} // namespace orvel
