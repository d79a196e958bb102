#pragma once

// A button's link is kept in an 8-bit field of its template: 255 bytes in the
// code page of the language. A link is kept whole or the user is told; it
// never loses letters to "?" or its end to the field's length in silence.

#include <QString>

namespace orvel {

inline constexpr int kLinkFieldBytes = 255;

// `url` as the link field keeps it without loss: each character the current
// code page lacks is written percent-encoded as UTF-8, which is how a page
// sends it anyway.
QString StorableLink(const QString& url);

// The bytes StorableLink(url) takes in the field.
int StoredLinkBytes(const QString& url);

// True when the link fits the field whole.
inline bool LinkFitsField(const QString& url) {
    return StoredLinkBytes(url) <= kLinkFieldBytes;
}

} // namespace orvel
