#include "Configuration.h"

#include "AppFolders.h"
#include "IniFile.h"

#include "base/BoundedRead.h"
#include "base/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

namespace orvel {

namespace {

const QString kGlobalSection = QStringLiteral("GLOBAL PARAMS");
const QString kUrlSection = QStringLiteral("URL");

// Written as UTF-8 with its mark whatever it was before, so a package name in
// any script survives; a file without the mark still reads in the 8-bit code page.
TIniFile ConfigFile() {
    // An installed copy keeps it in the user's data folder, which a first start has yet to make.
    if (IsInstalledCopy()) QDir().mkpath(GetUserDataFolder());
    TIniFile ini(GetConfigFilePath());
    ini.SetWriteUtf8(true);
    return ini;
}

std::unique_ptr<QSettings> OpenStore() {
    const QString file = qEnvironmentVariable("ORVEL_SETTINGS_FILE");
    if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("NQ Software"), QStringLiteral("Orvel"));
}

} // namespace

TUserSettings::TUserSettings() : FSettings(OpenStore()) {}

TUserSettings::TUserSettings(const QString& iniFile)
    : FSettings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

TUserSettings::~TUserSettings() { Sync(); }

bool TUserSettings::ReadBool(const QString& name, bool defaultValue) const {
    bool ok = false;
    const int value = ReadString(name, QString()).trimmed().toInt(&ok);
    return ok ? value != 0 : defaultValue;
}

void TUserSettings::WriteBool(const QString& name, bool value) {
    WriteString(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TUserSettings::ReadString(const QString& name, const QString& defaultValue) const {
    if (const auto written = FWritten.find(name); written != FWritten.end()) return written->second;
    const QVariant value = FSettings->value(name);
    return value.isValid() ? value.toString() : defaultValue;
}

void TUserSettings::WriteString(const QString& name, const QString& value) {
    FWritten[name] = value;
    FDirty = true;
}

bool TUserSettings::Sync() {
    if (!FDirty) return true;
    const QString path = FSettings->fileName();
    // The file's other values must survive: one that cannot be read whole is not rewritten.
    QByteArray old;
    if (QFileInfo::exists(path) && ReadFileBounded(path, kMaxIniFileBytes, old) != TBoundedRead::Read) return false;

    // Qt's own writer makes the new file as a draft elsewhere. It writes
    // buffered and can leave the draft cut without saying so, so the draft is
    // read back and must hold every old and new value before it replaces the
    // user's file, which is then written unbuffered like every other file.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return false;
    const QString draftPath = scratch.filePath(QStringLiteral("settings.ini"));
    if (!old.isEmpty() && !WriteFileSafely(draftPath, old)) return false;
    QMap<QString, QVariant> expected;
    {
        QSettings draft(draftPath, QSettings::IniFormat);
        for (const QString& key : draft.allKeys())
            expected.insert(key, draft.value(key));
        for (const auto& [name, value] : FWritten) {
            draft.setValue(name, value);
            expected.insert(name, value);
        }
        draft.sync();
        if (draft.status() != QSettings::NoError) return false;
    }
    // Read back under another name: Qt answers for a file it has just written
    // from what it meant to write, as long as size and time stay the same.
    QByteArray bytes;
    if (ReadFileBounded(draftPath, kMaxIniFileBytes, bytes) != TBoundedRead::Read) return false;
    const QString checkPath = scratch.filePath(QStringLiteral("check.ini"));
    if (!WriteFileSafely(checkPath, bytes)) return false;
    const QSettings written(checkPath, QSettings::IniFormat);
    if (written.status() != QSettings::NoError || written.allKeys().size() != expected.size()) return false;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (written.value(it.key()) != it.value()) return false;

    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!WriteFileSafely(path, bytes)) return false;
    FDirty = false;
    return true;
}

TAppSettings& AppSettings() {
    static TAppSettings settings;
    return settings;
}

bool NeedTranslate() {
    const QString& name = AppSettings().DictionaryName;
    return !name.isEmpty() && name != kNoTranslate;
}

QString ReadRegion() { return ConfigFile().ReadString(kUrlSection, QStringLiteral("REGION"), QStringLiteral("US")).toUpper(); }

QString ReadDefaultPackage() {
    return ConfigFile().ReadString(kGlobalSection, QStringLiteral("DEFAULTPACKAGE"), QStringLiteral("Miravo buttons"));
}

bool WriteDefaultPackage(const QString& packageName) {
    TIniFile ini = ConfigFile();
    return ini.WriteString(kGlobalSection, QStringLiteral("DEFAULTPACKAGE"), packageName);
}

int ReadMaxButtonWidth() {
    const TIniFile ini = ConfigFile();
    if (!ini.readable()) return 0;
    return ini.ReadInteger(kGlobalSection, QStringLiteral("MAX_BUTTON_WIDTH"), AppSettings().MaxButtonWidth);
}

QString ReadProductAddress() {
    return ConfigFile().ReadString(kUrlSection, QStringLiteral("PRUDUCT_ADDRESS"), QStringLiteral("https://orvel.example.org/"));
}

QString ReadDownloadAddress() {
    return ConfigFile().ReadString(kUrlSection, QStringLiteral("DOWNLOAD_ADDRESS"),
                                   QStringLiteral("https://orvel.example.org/packages/"));
}

void InitDictionarySetting(TUserSettings& settings) {
    if (!settings.ReadString(kDictValue, QString()).isEmpty()) return;
    settings.WriteString(kDictValue, ReadRegion() == QLatin1String("CZ") ? QStringLiteral("Dict_cz.lng") : kNoTranslate);
}

int LanguageIndexForDict(const QString& dict) {
    const QString upper = dict.toUpper();
    for (size_t i = 1; i < kLanguages.size(); ++i)
        if (upper == QLatin1String(kLanguages[i].dictValue)) return int(i);
    return 0;
}

TCodePage CodePageForDict(const QString& dict) { return kLanguages[size_t(LanguageIndexForDict(dict))].codePage; }

TConfiguration LoadConfiguration(TUserSettings& settings) {
    TConfiguration configuration;
    configuration.AdvancedToolbar = settings.ReadBool(kAdvancedToolbarValue, true);
    configuration.PreviewMode = settings.ReadBool(kPreviewModeValue, true);
    configuration.Dict = settings.ReadString(kDictValue, kNoTranslate);
    AppSettings().DictionaryName = LanguageIndexForDict(configuration.Dict) > 0 ? configuration.Dict : QString();
    SetAnsiCodePage(CodePageForDict(configuration.Dict));
    return configuration;
}

void SaveConfiguration(TUserSettings& settings, const TConfiguration& configuration) {
    settings.WriteBool(kAdvancedToolbarValue, configuration.AdvancedToolbar);
    settings.WriteBool(kPreviewModeValue, configuration.PreviewMode);
    settings.WriteString(kDictValue, configuration.Dict);
    settings.Sync();
}

} // namespace orvel
