#include "Configuration.h"

#include "AppFolders.h"
#include "IniFile.h"

#include <QSettings>

namespace orvel {

namespace {

const QString kGlobalSection = QStringLiteral("GLOBAL PARAMS");
const QString kUrlSection = QStringLiteral("URL");

TIniFile ConfigFile() { return TIniFile(GetConfigFilePath()); }

std::unique_ptr<QSettings> OpenStore() {
    const QString file = qEnvironmentVariable("ORVEL_SETTINGS_FILE");
    if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("NQ Software"), QStringLiteral("Orvel"));
}

} // namespace

TUserSettings::TUserSettings() : FSettings(OpenStore()) {}

TUserSettings::TUserSettings(const QString& iniFile)
    : FSettings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

TUserSettings::~TUserSettings() = default;

bool TUserSettings::ReadBool(const QString& name, bool defaultValue) const {
    bool ok = false;
    const int value = FSettings->value(name).toString().trimmed().toInt(&ok);
    return ok ? value != 0 : defaultValue;
}

void TUserSettings::WriteBool(const QString& name, bool value) {
    FSettings->setValue(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TUserSettings::ReadString(const QString& name, const QString& defaultValue) const {
    const QVariant value = FSettings->value(name);
    return value.isValid() ? value.toString() : defaultValue;
}

void TUserSettings::WriteString(const QString& name, const QString& value) { FSettings->setValue(name, value); }

void TUserSettings::Sync() { FSettings->sync(); }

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

TConfiguration LoadConfiguration(TUserSettings& settings) {
    TConfiguration configuration;
    configuration.AdvancedToolbar = settings.ReadBool(kAdvancedToolbarValue, true);
    configuration.PreviewMode = settings.ReadBool(kPreviewModeValue, true);
    configuration.Dict = settings.ReadString(kDictValue, kNoTranslate);
    AppSettings().DictionaryName = LanguageIndexForDict(configuration.Dict) > 0 ? configuration.Dict : QString();
    return configuration;
}

void SaveConfiguration(TUserSettings& settings, const TConfiguration& configuration) {
    settings.WriteBool(kAdvancedToolbarValue, configuration.AdvancedToolbar);
    settings.WriteBool(kPreviewModeValue, configuration.PreviewMode);
    settings.WriteString(kDictValue, configuration.Dict);
    settings.Sync();
}

} // namespace orvel
