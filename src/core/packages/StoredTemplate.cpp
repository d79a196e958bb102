#include "StoredTemplate.h"

#include "templates/LayerTypes.h"

#include <QHash>

namespace orvel {

bool TPackageSource::Read(qint64 offset, qint64 length, QByteArray& bytes) {
    if (offset < 0 || length < 0 || !FFile.seek(offset)) return false;
    bytes.resize(qsizetype(length));
    return FFile.read(bytes.data(), length) == length;
}

size_t BlobHash(const QByteArray& blob) {
    return qHash(QByteArrayView(blob), size_t(0));
}

std::unique_ptr<TEasyButon> DecodeStoredTemplate(const TStoredTemplate& stored) {
    QByteArray blob;
    if (!stored.Source || !stored.Source->Read(stored.Offset, stored.Length, blob) ||
        BlobHash(blob) != stored.Hash)
        return nullptr;
    auto templ = std::make_unique<TEasyButon>();
    int32_t size = 0;
    // A blob whose parts do not decode gives what was read, as when the package was loaded.
    templ->DeserializeData(blob.constData(), blob.size(), size);
    return templ;
}

} // namespace orvel
