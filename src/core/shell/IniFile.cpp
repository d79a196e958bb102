#include "IniFile.h"

#include "base/BoundedRead.h"
#include "base/CodePage.h"
#include "base/SafeFile.h"

#include <QFile>
#include <QSaveFile>

namespace orvel {

namespace {

bool IsSectionLine(const QString& trimmed) { return trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']')); }

QString SectionName(const QString& trimmed) {
    return trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Key of a "key=value" line, or an empty string for comments and other lines.
QString KeyOf(const QString& trimmed) {
    if (trimmed.startsWith(QLatin1Char(';'))) return {};
    const int eq = int(trimmed.indexOf(QLatin1Char('=')));
    return eq > 0 ? trimmed.left(eq).trimmed() : QString();
}

} // namespace

TIniFile::TIniFile(QString fileName) : FFileName(std::move(fileName)) {}

bool TIniFile::readable() const {
    QStringList lines;
    return ReadLines(lines);
}

bool TIniFile::ReadLines(QStringList& lines, bool* utf8) const {
    lines.clear();
    if (utf8) *utf8 = false;
    if (!QFile::exists(FFileName)) return true;
    QByteArray bytes;
    if (ReadFileBounded(FFileName, kMaxIniFileBytes, bytes) != TBoundedRead::Read) return false;
    QString text;
    const bool hasBom = bytes.startsWith("\xEF\xBB\xBF");
    if (utf8) *utf8 = hasBom;
    if (hasBom) text = QString::fromUtf8(bytes.mid(3));
    else text = FromAnsi(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return true;
}

namespace {

QString SnapshotKey(const QString& section, const QString& key) {
    return section.toCaseFolded() + QLatin1Char('\n') + key.toCaseFolded();
}

} // namespace

TIniSnapshot::TIniSnapshot(const TIniFile& ini) {
    QStringList lines;
    ini.ReadLines(lines); // a file that cannot be read whole reads as empty
    QString section;
    bool inSection = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (IsSectionLine(trimmed)) {
            section = SectionName(trimmed);
            inSection = true;
            continue;
        }
        const QString key = KeyOf(trimmed);
        if (!inSection || key.isEmpty()) continue;
        // The first line of a key answers, however often the section or the key repeats;
        // comments and lines without "=" have no key.
        const QString name = SnapshotKey(section, key);
        if (!FValues.contains(name)) FValues.insert(name, trimmed.mid(trimmed.indexOf(QLatin1Char('=')) + 1).trimmed());
    }
}

QString TIniSnapshot::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    return FValues.value(SnapshotKey(section, key), defaultValue); // no stored key is empty
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    // Read afresh on every call, so that a value another program wrote meanwhile is seen.
    return TIniSnapshot(*this).ReadString(section, key, defaultValue);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    bool ok = false;
    const int value = ReadString(section, key, QString()).toInt(&ok);
    return ok ? value : defaultValue;
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    bool utf8 = false;
    QStringList lines;
    // Writing back only the lines that could be read would lose the others.
    if (!ReadLines(lines, &utf8)) return false;
    const QString entry = key + QLatin1Char('=') + value;
    int sectionStart = -1;
    int insertAt = -1;
    bool done = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        const QString trimmed = lines[i].trimmed();
        if (IsSectionLine(trimmed)) {
            if (sectionStart >= 0) break; // the section ended without the key
            if (SameName(SectionName(trimmed), section)) sectionStart = insertAt = i;
        } else if (sectionStart >= 0) {
            if (SameName(KeyOf(trimmed), key)) {
                lines[i] = entry;
                done = true;
            } else if (!trimmed.isEmpty()) {
                insertAt = i;
            }
        }
    }
    if (!done) {
        if (sectionStart < 0) {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
            lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        } else {
            lines.insert(insertAt + 1, entry);
        }
    }
    // The file keeps its encoding (UTF-8 with its mark, or the 8-bit code page) unless told to write UTF-8.
    const QString text = lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    if (FWriteUtf8) utf8 = true;
    return WriteFileSafely(FFileName, utf8 ? QByteArray("\xEF\xBB\xBF") + text.toUtf8() : ToAnsi(text));
}

} // namespace orvel
