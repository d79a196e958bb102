/*
 * Checks how dictionary text becomes lookup entries and how the translator uses them. WithText
 * builds a dictionary from raw text, hands it to a TTranslateNQ and sets whether it is active. The
 * lookup test covers line ends, case folding of ASCII letters only, the first of duplicates
 * winning, the split at the first semicolon and the reverse mapping when inactive. Further tests
 * cover the cut of long targets, the charset marker, file decoding by byte-order mark or code
 * page, and the process-wide translator behind the free Translate, which the last test leaves
 * inactive with an empty dictionary.
 */
#include "base/CodePage.h"
#include "base/Translation.h"
#include "shell/Translate_NQ.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace orvel;

namespace {

// Returns a translator with both its dictionary and its activity flag already set, so each case
// starts from a configured object.
TTranslateNQ WithText(const QString& text, bool active) {
    TDictionary dictionary;
    dictionary.SetText(text);
    TTranslateNQ translator;
    translator.SetDictionary(dictionary);
    translator.SetActive(active);
    return translator;
}

} // namespace

TEST(Translation, LookupRules) {
    // The text mixes CRLF, LF and a lone CR as line ends. "OPEN;Otevřít" and "Open;Otevři" become
    // separate entries only if a lone CR ends a line, and the "Open" case then gets the earlier
    // one. A line without a semicolon yields no entry.
    const TTranslateNQ cz = WithText(QString::fromUtf8("&File;&Soubor\r\nOpen ;Otevřít mezera\n"
                                                       "OPEN;Otevřít\rOpen;Otevři\nno separator here\n"
                                                       " Templates: ; Šablony: \nÉtat;Stav\nA;B;C\n"),
                                     true);
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {"&File", QString::fromUtf8("&Soubor")},
        {"&file", QString::fromUtf8("&Soubor")},         // ASCII letters fold
        {"Open", QString::fromUtf8("Otevřít")},          // the first of the case-blind duplicates
        {"Open ", QString::fromUtf8("Otevřít mezera")},  // blanks count
        {" Templates: ", QString::fromUtf8(" Šablony: ")},
        {"étAT", "étAT"},                                  // only a-z fold
        {"A", "B;C"},                                      // split at the first ";"
        {"Unknown", "Unknown"},
        {"   ", "   "},
    };
    // The input is streamed after a failure so the failing case can be named.
    for (const auto& c : cases) EXPECT_EQ(cz.Translate(c.in), c.out) << c.in.toStdString();

    // Inactive, it maps translations back to English.
    const TTranslateNQ back = WithText(QString::fromUtf8("&File;&Soubor\n"), false);
    // Inactive, the lookup goes from target to source and also folds ASCII case, so "&SOUBOR"
    // finds "&Soubor" and yields "&File". A word that is no target passes through unchanged, as
    // does any word given to a translator with no dictionary.
    EXPECT_EQ(back.Translate(QString::fromUtf8("&SOUBOR")), QStringLiteral("&File"));
    EXPECT_EQ(back.Translate(QStringLiteral("&File")), QStringLiteral("&File"));
    EXPECT_EQ(TTranslateNQ().Translate(QStringLiteral("x")), QStringLiteral("x"));
}

TEST(Translation, TargetsAreCutAndTheCharsetMarkerIsRead) {
    TDictionary d;
    // A target of 1200 characters must come back cut to 1000, and a text without a marker reports
    // the default charset.
    d.SetText(QStringLiteral("long;") + QString(1200, QLatin1Char('x')));
    ASSERT_EQ(d.entries().size(), 1u);
    EXPECT_EQ(d.entries()[0].target.size(), 1000);
    EXPECT_EQ(d.charset(), kDefaultCharset);
    // The charset is derived again on each SetText: the lower-case marker that follows gives the
    // default once more.
    d.SetText(QStringLiteral("CHARSET=BALTIC_CHARSET\nA;B"));
    EXPECT_EQ(d.charset(), kBalticCharset);
    d.SetText(QStringLiteral("charset=baltic_charset\nA;B")); // the marker is case-sensitive
    EXPECT_EQ(d.charset(), kDefaultCharset);
}

TEST(Translation, FileEncodings) {
    // A file without a mark is read in the code page of the language in force.
    SetAnsiCodePage(TCodePage::Windows1252);
    // SetAnsiCodePage fixes Windows-1252 above, so the file without a mark decodes the same way on
    // any machine: its bytes B9 and EA become "¹" and "ê", not the Polish letters that the UTF-8
    // and UTF-16 files carry.
    QTemporaryDir dir;
    const QString text = QString::fromUtf8("Help;Pomoc ąę\n");
    // Every file holds the same line: the UTF-8 one after EF BB BF, the UTF-16LE one after FF FE
    // followed by the raw code units, two bytes per character.
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"utf8", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"utf16le", QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)},
        {"ansi", QByteArray("Help;Pomoc \xB9\xEA\n")}, // bytes of the 8-bit code page
    };
    for (const auto& f : files) {
        QFile file(dir.filePath(f.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.bytes);
        file.close();
        TDictionary d;
        ASSERT_TRUE(d.LoadFromFile(file.fileName()));
        ASSERT_EQ(d.entries().size(), 1u) << f.name;
        if (QByteArray(f.name) != "ansi") EXPECT_EQ(d.entries()[0].target, QString::fromUtf8("Pomoc ąę")) << f.name;
        else EXPECT_EQ(d.entries()[0].target, QString::fromUtf8("Pomoc ¹ê"));
    }
    // A file that does not exist makes LoadFromFile return false.
    TDictionary missing;
    EXPECT_FALSE(missing.LoadFromFile(dir.filePath("none")));
}

TEST(Translation, GlobalTranslatorServesTheCore) {
    TTranslateNQ& global = GlobalTranslator();
    TDictionary d;
    d.SetText(QStringLiteral("Error read package file;Chyba"));
    global.SetDictionary(d);
    // Setting a dictionary alone does not translate; the free Translate applies it only once the
    // global translator is active.
    EXPECT_EQ(Translate(QStringLiteral("Error read package file")), QStringLiteral("Error read package file"));
    global.SetActive(true);
    EXPECT_EQ(Translate(QStringLiteral("Error read package file")), QStringLiteral("Chyba"));
    // Resetting to inactive with an empty dictionary keeps the process-wide translator from
    // affecting later tests.
    global.SetActive(false);
    global.SetDictionary(TDictionary());
}
