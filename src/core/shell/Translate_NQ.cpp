/*
 * Reads dictionary files into source and target pairs and looks texts up in them in either
 * direction; it also holds the process-wide translator. LoadFromFile reads the bytes within a size
 * limit, decodes them by their byte-order mark and passes the text to SetText, which splits it
 * into entries and picks the charset. Translate scans the entries in file order, so the first
 * match wins, and SetActive calls ActiveChanged only when the state really changes.
 */
#include "Translate_NQ.h"

#include "base/BoundedRead.h"
#include "base/CodePage.h"
#include "base/Translation.h"

#include <QFile>
#include <QStringDecoder>

namespace orvel {

namespace {

constexpr int kMaxTargetLength = 1000;

QString DecodeDictionary(const QByteArray& bytes) {
    // The UTF-8 mark is three bytes and the UTF-16 marks two; FF FE means little-endian, FE FF
    // big-endian. Any other start is read as the 8-bit code page.
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decoder.decode(bytes.mid(2));
    }
    return FromAnsi(bytes);
}

// Subtracting 32 moves 'a' (0x61) to 'A' (0x41); every other character passes through unchanged.
char16_t AsciiUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

// Only the letters a-z fold: other letters must match exactly.
bool SameText(const QString& a, const QString& b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    if (!ignoreCase) return a == b;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i].unicode()) != AsciiUpper(b[i].unicode())) return false;
    return true;
}

// Also true for an empty text, so "" and "   " are returned without any search.
bool IsBlank(const QString& text) {
    for (QChar c : text)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

} // namespace

bool TDictionary::LoadFromFile(const QString& fileName) {
    QByteArray bytes;
    // A missing file, a read error or a file over the size limit returns false and leaves the
    // entries and charset as they were.
    if (ReadFileBounded(fileName, kMaxDictionaryBytes, bytes) != TBoundedRead::Read) return false;
    SetText(DecodeDictionary(bytes));
    return true;
}

void TDictionary::SetText(const QString& text) {
    FEntries.clear();
    QString normalised = text;
    // "\r\n" is replaced first so it becomes one line break, not two; a lone "\r" is handled
    // after.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : normalised.split(QLatin1Char('\n'))) {
        // Only the first ';' splits, so "Open;Ouvrir;x" gives source "Open" and target "Ouvrir;x";
        // a line starting with ';' has an empty source.
        const qsizetype separator = line.indexOf(QLatin1Char(';'));
        if (separator < 0) continue;
        FEntries.push_back({line.left(separator), line.mid(separator + 1, kMaxTargetLength)});
    }
    // DEFAULT is tested before BALTIC, so a text naming both, or neither, gets kDefaultCharset.
    if (text.contains(QLatin1String("CHARSET=DEFAULT_CHARSET"))) FCharset = kDefaultCharset;
    else if (text.contains(QLatin1String("CHARSET=BALTIC_CHARSET"))) FCharset = kBalticCharset;
    else FCharset = kDefaultCharset;
}

QString TTranslateNQ::Translate(const QString& text) const {
    if (IsBlank(text) || FDictionary.isEmpty()) return text;
    for (const TDictionary::Entry& entry : FDictionary.entries()) {
        // Active searches the sources and returns the target; inactive searches the targets and
        // returns the source.
        const QString& from = FActive ? entry.source : entry.target;
        if (SameText(text, from, FIgnoreCase)) return FActive ? entry.target : entry.source;
    }
    return text;
}

void TTranslateNQ::SetActive(bool active) {
    if (active == FActive) return;
    FActive = active;
    ActiveChanged();
}

TTranslateNQ& GlobalTranslator() {
    // The static pointer is set once and never deleted, so the pointer captured by the installed
    // function stays valid for the whole process.
    static TTranslateNQ* translator = [] {
        auto* created = new TTranslateNQ;
        SetGlobalTranslator([created](const QString& text) { return created->Translate(text); });
        return created;
    }();
    return *translator;
}

} // namespace orvel
