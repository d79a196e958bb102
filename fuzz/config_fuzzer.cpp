// ovcfg.ini beside the program and the per-user settings file: every value
// the program reads at start, and a value written back keeping the rest.
#include "FuzzSupport.h"
#include "shell/Configuration.h"
#include "shell/IniFile.h"

#include <QDir>

using namespace orvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    QDir(fuzz::ScratchFolder()).mkpath(QStringLiteral("app"));
    qputenv("ORVEL_APP_DIR", (fuzz::ScratchFolder() + QStringLiteral("/app")).toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    fuzz::WriteScratchFile(QStringLiteral("app/ovcfg.ini"), bytes);
    ReadRegion();
    ReadMaxButtonWidth();
    ReadProductAddress();
    ReadDownloadAddress();
    ReadDefaultPackage();
    // A value written is the value read, whatever else the file holds.
    if (!WriteDefaultPackage(QStringLiteral("Fuzzed package"))) fuzz::Fail("cannot write ovcfg.ini");
    if (ReadDefaultPackage() != QLatin1String("Fuzzed package")) fuzz::Fail("written value does not read back");

    const QString user = fuzz::WriteScratchFile(QStringLiteral("user.ini"), bytes);
    TUserSettings settings(user);
    LoadConfiguration(settings);
    InitDictionarySetting(settings);
    return 0;
}
