#pragma once

#include "CodePage.h"

#include <QString>
#include <cstdint>
#include <cstring>

namespace orvel {

// string[N] of the stored records: a length byte, then up to N bytes of text
// in the 8-bit code page. Bytes after the text are left as they were, so a
// record read from a file and written back keeps them.
template <size_t Bytes> struct ShortString {
    static_assert(Bytes >= 2 && Bytes <= 256);
    static constexpr int kCapacity = int(Bytes) - 1;
    uint8_t raw[Bytes];

    int length() const { return raw[0] > kCapacity ? kCapacity : raw[0]; }
    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char*>(raw + 1), length()); }
    QString text() const { return FromAnsi(reinterpret_cast<const char*>(raw + 1), length()); }
    QString latin1Text() const { return FromLatin1Bytes(reinterpret_cast<const char*>(raw + 1), length()); }

    // Converts to the code page and cuts to the capacity.
    void setText(const QString& value) { setBytes(ToAnsi(value)); }
    void setBytes(const QByteArray& value) {
        const int n = int(value.size() < kCapacity ? value.size() : kCapacity);
        raw[0] = uint8_t(n);
        if (n > 0) std::memcpy(raw + 1, value.constData(), size_t(n));
    }
};

} // namespace orvel
