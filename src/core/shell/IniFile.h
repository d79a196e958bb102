#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace orvel {

// The settings files this class reads are a few dozen lines; a larger file
// is not read (its values read as the defaults) and never rewritten.
inline constexpr qint64 kMaxIniFileBytes = qint64(1) << 20;

// An INI file with the rules users of such files expect: "[section]" lines,
// then "key=value" lines; section and key names compare without regard to
// letter case; blanks around names and values are ignored; a missing file,
// section or key reads as the default. Writing one value changes only that
// line (or adds it) and keeps every other line of the file as it was.
class TIniFile {
public:
    explicit TIniFile(QString fileName);

    const QString& fileName() const { return FFileName; }
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // A value that is not a whole number reads as the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // Returns false when the file cannot be written, or exists but cannot be
    // read whole (its other lines would be lost); the old file then stays whole.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    // False when the file exists but cannot be read whole.
    bool readable() const;
    // Writes go out as UTF-8 with a byte-order mark even when the file was in
    // the 8-bit code page, which cannot hold every character a value may have.
    void SetWriteUtf8(bool always) { FWriteUtf8 = always; }

private:
    friend class TIniSnapshot;
    // The file's lines; false when it exists but cannot be read whole.
    bool ReadLines(QStringList& lines, bool* utf8 = nullptr) const;
    QString FFileName;
    bool FWriteUtf8 = false;
};

// The values of an ini file read once, for a reader that asks for hundreds of
// keys (each TIniFile::ReadString reads the whole file again through one).
// Section and key names compare without regard to letter case.
class TIniSnapshot {
public:
    explicit TIniSnapshot(const TIniFile& ini);

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;

private:
    QHash<QString, QString> FValues; // "section\nkey", both case-folded -> the first value given
};

} // namespace orvel
