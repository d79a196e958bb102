/*
 * Opens the file and refuses at once when the reported size is over the limit. It then reads in 1
 * MiB pieces, checking the running total before each append, and assigns `bytes` only after a read
 * with no device error.
 */
#include "BoundedRead.h"

#include <QFile>

namespace orvel {

TBoundedRead ReadFileBounded(const QString& fileName, qint64 maxBytes, QByteArray& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return TBoundedRead::CannotOpen;
    const qint64 reported = file.size();
    if (reported > maxBytes) return TBoundedRead::TooLarge;
    QByteArray read;
    read.reserve(qsizetype(reported));
    // In pieces: what counts is what arrives, whatever size was reported.
    constexpr qint64 kPiece = qint64(1) << 20;
    for (;;) {
        const QByteArray piece = file.read(kPiece);
        if (piece.isEmpty()) break;
        // The check comes before the append, so the buffer never exceeds the limit: with a 1.5 MiB
        // limit, a second 1 MiB piece makes 2 MiB and returns TooLarge.
        if (read.size() + piece.size() > maxBytes) return TBoundedRead::TooLarge;
        read += piece;
    }
    // A failed read also ends the loop with an empty piece, so the error has to be checked here.
    if (file.error() != QFileDevice::NoError) return TBoundedRead::Failed;
    bytes = std::move(read);
    return TBoundedRead::Read;
}

} // namespace orvel
