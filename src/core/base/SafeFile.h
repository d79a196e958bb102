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

// Replaces `fileName` with `bytes` that way. On failure the old file is as it
// was, no temporary file is left, and `error` (when given) says why.
bool WriteFileSafely(const QString& fileName, const QByteArray& bytes, QString* error = nullptr);

} // namespace orvel
