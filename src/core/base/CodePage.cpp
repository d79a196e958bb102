/*
 * Converts between bytes and text with one fixed single-byte table. Bytes 0x80..0x9F map through
 * kHighControls, and every other byte maps to the same code point. Decoding is therefore one
 * character per byte. Encoding searches the table only for characters outside 0x00..0x7F and
 * 0xA0..0xFF.
 */
#include "CodePage.h"

#include <array>

namespace orvel {

namespace {

// Bytes 0x80..0x9F; the other bytes equal their Unicode code points.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t CharForByte(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? kHighControls[b - 0x80] : char16_t(b);
}

char ByteForChar(char16_t c) {
    // U+00E9 becomes 0xE9 directly, while U+20AC is found at index 0 and becomes 0x80.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return char(0x80 + i);
    // A character in neither range nor the table, such as U+0100, becomes "?".
    return '?';
}

} // namespace

QString FromAnsi(const char* bytes, int length) {
    // Leaving the string uninitialized is fine because the loop writes every position.
    QString text(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i) text[i] = QChar(CharForByte(static_cast<unsigned char>(bytes[i])));
    return text;
}

QString FromAnsi(const QByteArray& bytes) { return FromAnsi(bytes.constData(), int(bytes.size())); }

QByteArray ToAnsi(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is one character the code page lacks: one "?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        bytes.append(ByteForChar(c.unicode()));
    }
    return bytes;
}

QString FromLatin1Bytes(const char* bytes, int length) { return QString::fromLatin1(bytes, length); }

} // namespace orvel
