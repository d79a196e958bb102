#pragma once

#include <QByteArray>
#include <QString>

namespace orvel {

enum class TBoundedRead { Read, CannotOpen, TooLarge, Failed };

// Reads a whole file of at most `maxBytes` bytes. The limit holds for what is
// actually read, not for the size the file system reports, so a device or a
// pipe in place of a file (reporting size 0) cannot make the reader run on.
// `bytes` is filled only on success.
TBoundedRead ReadFileBounded(const QString& fileName, qint64 maxBytes, QByteArray& bytes);

} // namespace orvel
