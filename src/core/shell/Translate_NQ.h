#pragma once

#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <utility>
#include <vector>

namespace orvel {

// Font character-set numbers a dictionary can ask for.
inline constexpr int kDefaultCharset = 1;
inline constexpr int kBalticCharset = 186;
// Dictionaries are a few hundred lines; a larger file is not one and is not read.
inline constexpr qint64 kMaxDictionaryBytes = qint64(16) << 20;

// One language's texts: lines "English text;translated text", read from a
// dictionary file. Lines without ";" are no entry; the first of several
// entries with the same source counts; targets are cut to 1000 characters.
class TDictionary {
public:
    struct Entry {
        QString source;
        QString target;
    };

    // Reads a file in the Unicode encoding its byte-order mark names, or in
    // the 8-bit code page when it has none. False when it cannot be read.
    bool LoadFromFile(const QString& fileName);
    void SetText(const QString& text);
    void Clear() { *this = TDictionary(); }

    bool isEmpty() const { return FEntries.empty(); }
    const std::vector<Entry>& entries() const { return FEntries; }
    // From the "CHARSET=..." marker anywhere in the file's text.
    int charset() const { return FCharset; }

private:
    std::vector<Entry> FEntries;
    int FCharset = kDefaultCharset;
};

// Translates interface texts with a dictionary. Active, it maps English to
// the dictionary's language; inactive, it maps translated texts back to
// English. A text found in no entry never changes. Windows own a translator
// that walks their controls when it is switched (the desktop front end
// derives from this); the global translator serves message boxes.
class TTranslateNQ {
public:
    virtual ~TTranslateNQ() = default;

    virtual QString Translate(const QString& text) const;

    bool Active() const { return FActive; }
    // Stores the state and, when it changed, lets the owner show it.
    void SetActive(bool active);
    bool IgnoreCase() const { return FIgnoreCase; }
    void SetIgnoreCase(bool ignoreCase) { FIgnoreCase = ignoreCase; }
    const TDictionary& Dictionary() const { return FDictionary; }
    void SetDictionary(const TDictionary& dictionary) { FDictionary = dictionary; }
    int CharSet() const { return FDictionary.charset(); }

protected:
    // Called after every change of Active; a window's translator walks its controls here.
    virtual void ActiveChanged() {}

private:
    TDictionary FDictionary;
    bool FActive = false;
    bool FIgnoreCase = true;
};

// The process-wide translator of message texts. Creating it installs it as
// the core's Translate(); it starts inactive.
TTranslateNQ& GlobalTranslator();

} // namespace orvel
