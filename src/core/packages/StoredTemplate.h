#pragma once

// A template of a loaded package kept as the place of its blob in the package
// file until someone needs it, so that a package of thousands of templates
// holds little more than the texts its thumbnails show.

#include "base/DateTime.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace orvel {

class TEasyButon;

// The file a package was read from, kept open so its blobs can be read again.
// Package files are replaced by renaming a new file over them, which leaves
// the open file with the bytes that were read; a file changed in place is
// caught by each blob's hash (TStoredTemplate::Hash).
class TPackageSource {
public:
    bool Open(const QString& fileName) {
        FFile.setFileName(fileName);
        return FFile.open(QIODevice::ReadOnly);
    }
    QFile& File() { return FFile; }
    // Reads `length` bytes at `offset` into `bytes`; false when the file holds fewer there.
    bool Read(qint64 offset, qint64 length, QByteArray& bytes);

private:
    QFile FFile;
};

// The hash kept of each blob read.
size_t BlobHash(const QByteArray& blob);

// Where a template's blob lies, and what a thumbnail shows of it without
// decoding it (both taken from the blob when the package was read).
struct TStoredTemplate {
    std::shared_ptr<TPackageSource> Source;
    qint64 Offset = 0;
    int32_t Length = 0;
    size_t Hash = 0;    // of the blob's bytes as they were read
    int64_t Pixels = 0; // what its four images hold together once decoded
    TDateTime TimeUpdated = 0;
    QString Description;
};

// Decodes the stored blob as the package reader did: the same bytes give the
// same template. Null when the blob can no longer be read as it was.
std::unique_ptr<TEasyButon> DecodeStoredTemplate(const TStoredTemplate& stored);

} // namespace orvel
