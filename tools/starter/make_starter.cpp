// Writes the starter content (packages, clip art, demo collections, the about
// picture) into a folder; the build lays that folder beside the programs.
#include "StarterContent.h"
#include "base/Fonts.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

// Qt's notes about the session (runtime folder, platform plugin) would only
// clutter the build's output.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "orvel-make-starter: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing text needs a Gui application, never a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication app(argc, argv);
    orvel::RegisterBundledFonts();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fputs("Usage: orvel-make-starter FOLDER\n", stderr);
        return 1;
    }
    QString error;
    if (!orvel::starter::WriteStarterContent(args[1], &error)) {
        std::fprintf(stderr, "orvel-make-starter: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
