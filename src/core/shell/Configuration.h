#pragma once

#include "base/CodePage.h"

#include <QString>
#include <array>
#include <map>
#include <memory>

class QSettings;

namespace orvel {

// The per-user settings store (QSettings "NQ Software" / "Orvel"). Every value
// is a string; booleans are written "1" / "0" and read back as numbers, so a
// missing value or one that is not a number reads as the default and any
// non-zero number is true. ORVEL_SETTINGS_FILE names an INI file to use
// instead (tests, portable installs).
//
// Values written are kept until Sync (or the destructor) replaces the file
// safely. A file that cannot be replaced keeps its old content, and the
// values stay in force for this store.
class TUserSettings {
public:
    TUserSettings();
    explicit TUserSettings(const QString& iniFile);
    ~TUserSettings();

    bool ReadBool(const QString& name, bool defaultValue) const;
    void WriteBool(const QString& name, bool value);
    QString ReadString(const QString& name, const QString& defaultValue) const;
    void WriteString(const QString& name, const QString& value);
    // Writes the values set since the last Sync; false when the file was left as it was.
    bool Sync();

private:
    // Only ever read: Qt writes its settings file through a buffered QSaveFile,
    // which can put a cut file in place of the old one when the disk fills.
    std::unique_ptr<QSettings> FSettings;
    // Every value written through this store; they read before the file's.
    std::map<QString, QString> FWritten;
    bool FDirty = false; // values not yet in the file
};

// Value names of the per-user store.
inline const QString kAdvancedToolbarValue = QStringLiteral("AddvancedToolbar");
inline const QString kPreviewModeValue = QStringLiteral("PreviewMode");
inline const QString kDictValue = QStringLiteral("Dict");
inline const QString kSModeValue = QStringLiteral("SMode");
inline const QString kNoTranslate = QStringLiteral("NoTranslate");

// Settings read once and shared by every window.
struct TAppSettings {
    QString DictionaryName;   // the Dict value in force; empty or "NoTranslate" = English
    int MaxButtonWidth = 500; // widest material picture and final button, in pixels
    QString ProductAddress;
    QString DownloadAddress;
};
TAppSettings& AppSettings();

// True when a dictionary is in use.
bool NeedTranslate();

// --- ovcfg.ini, beside the executable ---
QString ReadRegion(); // upper case, "US" when not set
QString ReadDefaultPackage();
bool WriteDefaultPackage(const QString& packageName);
// With the current MaxButtonWidth as default; 0 when the file cannot be read.
int ReadMaxButtonWidth();
QString ReadProductAddress();
QString ReadDownloadAddress();

// First run: no Dict yet -> Czech in the Czech region, English elsewhere.
void InitDictionarySetting(TUserSettings& settings);

// The languages of the interface, in the order of the language menu.
struct TLanguage {
    const char* itemName; // the menu item's name
    const char* caption;  // the menu caption, before translation
    const char* dictValue;
    const char* locale;   // the locale of the toolkit's own texts (standard buttons, dialogs)
    TCodePage codePage;   // of the 8-bit text fields in packages and of ovcfg.ini without a BOM
};
inline constexpr std::array<TLanguage, 9> kLanguages = {{
    {"England", "&English", "NoTranslate", "en", TCodePage::Windows1252},
    {"BrasilianPort", "Brasilian Portuguese", "DICT_PTBR.LNG", "pt_BR", TCodePage::Windows1252},
    {"Czech", "&Czech", "DICT_CZ.LNG", "cs", TCodePage::Windows1250},
    {"German", "&German", "DICT_GER.LNG", "de", TCodePage::Windows1252},
    {"Italien", "Italiano", "DICT_ITA.LNG", "it", TCodePage::Windows1252},
    {"Latvia", "&Latvia", "DICT_LAT.LNG", "lv", TCodePage::Windows1257},
    {"Poland", "&Polish", "DICT_POL.LNG", "pl", TCodePage::Windows1250},
    {"Turkey", "&Turkish", "DICT_TR.LNG", "tr", TCodePage::Windows1254},
    {"Hungaria", "Hungaria", "DICT_HU.LNG", "hu", TCodePage::Windows1250},
}};
// Index into kLanguages of the language a Dict value names (compared in upper
// case); 0 (English) for "NoTranslate" and for any name that is not ours.
int LanguageIndexForDict(const QString& dict);
// The 8-bit code page of the language a Dict value names.
TCodePage CodePageForDict(const QString& dict);

// The three per-user choices the menus show.
struct TConfiguration {
    bool AdvancedToolbar = true;
    bool PreviewMode = true;
    QString Dict = kNoTranslate;
};
// Reads the store, sets DictionaryName (empty when Dict names no language of ours)
// and the 8-bit code page of that language.
TConfiguration LoadConfiguration(TUserSettings& settings);
void SaveConfiguration(TUserSettings& settings, const TConfiguration& configuration);

} // namespace orvel
