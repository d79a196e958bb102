// Writes the sample package with the core, so that there is always a package
// to look at before any content ships.
#include "SampleContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fputs("Usage: orvel-make-sample FILE.bpk\n", stderr);
        return 1;
    }
    const QString fileName = args[1];
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    orvel::TPackage package;
    orvel::sample::FillSamplePackage(package);
    if (!package.SavePackageToFile(fileName, false)) {
        std::fprintf(stderr, "orvel-make-sample: can not write %s\n", fileName.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
