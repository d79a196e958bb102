/*
 * Makes a link storable in the 8-bit link field by percent-encoding, as UTF-8, only the characters
 * the code page lacks, and counts the bytes the result takes there.
 */
#include "LinkField.h"

#include "base/CodePage.h"

namespace orvel {

QString StorableLink(const QString& url) {
    const QString outside = CharactersOutsideAnsi(url);
    if (outside.isEmpty()) return url;
    QString out;
    for (qsizetype i = 0; i < url.size(); ++i) {
        // A surrogate pair counts as one character, so both halves go through one UTF-8 encoding.
        const bool pair = url[i].isHighSurrogate() && i + 1 < url.size() && url[i + 1].isLowSurrogate();
        const QString character = url.mid(i, pair ? 2 : 1);
        if (pair) ++i;
        if (!outside.contains(character)) {
            out += character;
            continue;
        }
        for (const char byte : character.toUtf8())
            out += QStringLiteral("%%1")
                       .arg(uint(static_cast<unsigned char>(byte)), 2, 16, QLatin1Char('0'))
                       .toUpper();
    }
    return out;
}

int StoredLinkBytes(const QString& url) {
    return int(ToAnsi(StorableLink(url)).size());
}

} // namespace orvel
