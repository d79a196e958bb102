#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace orvel {

// Every write that replaces a user's file goes through QSaveFile, so the new
// content takes the old file's place only when complete. QSaveFile must be
// opened unbuffered for that to hold: buffered, a write reports bytes that are
// still in memory, and when flushing them at commit() fails half-way (a full
// disk) the cut file is renamed into place all the same. Unbuffered, each
// write reports what the system took, and a short write cancels the file.
bool OpenSafeFile(QSaveFile& file);

// What a write does with a symbolic link standing at the name it writes.
enum class TLinkAtName {
    // The link itself is replaced by the new file; whatever it points to is
    // left alone. Right for every name the program makes up itself (previews,
    // exported images and pages, its own configuration): a link planted there
    // must not make the program overwrite another file.
    Replace,
    // The file the link points to is replaced: only for a name the user chose
    // in a file dialog, where following the link is what the user asked for.
    Follow,
};

// Replaces `fileName` with `bytes` that way. On failure the old file is as it
// was, no temporary file is left, and `error` (when given) says why.
bool WriteFileSafely(const QString& fileName, const QByteArray& bytes, QString* error = nullptr,
                     TLinkAtName links = TLinkAtName::Replace);

} // namespace orvel
