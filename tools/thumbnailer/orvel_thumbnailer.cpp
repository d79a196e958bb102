// orvel-thumbnailer: the previews file managers show of package and
// collection list files (freedesktop thumbnailer: -s SIZE INPUT OUTPUT.png).
#include "PackageThumbnail.h"

#include "base/Fonts.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// The loader is bounded, but a file manager must never wait on us: whatever
// happens, the process ends with no thumbnail after this long.
constexpr auto kDeadline = std::chrono::seconds(20);

void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "orvel-thumbnailer: %s\n", qPrintable(message));
}

int Usage() {
    std::fputs("Usage: orvel-thumbnailer [-s SIZE] INPUT.bpk|INPUT.bcx OUTPUT.png\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    std::thread([] {
        std::this_thread::sleep_for(kDeadline);
        std::fputs("orvel-thumbnailer: gave up after the deadline\n", stderr);
        std::_Exit(3);
    }).detach();

    // Text drawing needs a Gui application; a thumbnailer never opens a window.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication app(argc, argv);

    QStringList args = QCoreApplication::arguments().mid(1);
    int size = 128;
    if (args.size() >= 2 && args.first() == QLatin1String("-s")) {
        bool ok = false;
        size = args.at(1).toInt(&ok);
        if (!ok || size < 1 || size > 1024) return Usage();
        args = args.mid(2);
    }
    if (args.size() != 2) return Usage();

    orvel::RegisterBundledFonts();
    QString error;
    const QImage thumbnail = orvel::DrawPackageThumbnail(args.at(0), size, &error);
    if (thumbnail.isNull()) {
        std::fprintf(stderr, "orvel-thumbnailer: %s: %s\n", qPrintable(args.at(0)), qPrintable(error));
        return 1;
    }
    // Written whole or not at all: a file manager must never cache half a picture.
    QSaveFile out(args.at(1));
    if (!out.open(QIODevice::WriteOnly) || !thumbnail.save(&out, "PNG") || !out.commit()) {
        std::fprintf(stderr, "orvel-thumbnailer: can not write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
