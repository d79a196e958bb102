// orvel-cli: the command line front end over the core.
#include "CliSupport.h"
#include "base/Fonts.h"

#include <QGuiApplication>
#include <cstdio>
#include <vector>

namespace {

std::vector<orvel::cli::TCommandSpec> Commands() {
    using namespace orvel::cli;
    return {InfoCommand(),   ResaveCommand(),       ExtractCommand(),        PictureCommand(),
            RenderCommand(), ExportCommand(),       PreviewCommand(),        MenuCommand(),
            SheetCommand(),  SaveTemplateCommand(), DeleteTemplateCommand(), TagCommand()};
}

// Qt's own notes about the session (runtime folder, platform plugin) are not
// for the user of a command line tool; only critical messages get through.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "orvel-cli: %s\n", qPrintable(message));
}

void PrintUsage(FILE* out) {
    std::fputs("Usage:\n", out);
    for (const orvel::cli::TCommandSpec& command : Commands())
        std::fputs(orvel::cli::UsageText(command).toLocal8Bit().constData(), out);
}

} // namespace

int main(int argc, char* argv[]) {
    // Text drawing needs a Gui application; the command line never opens a window.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication app(argc, argv);
    orvel::RegisterBundledFonts();

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        PrintUsage(args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 1 : 0;
    }
    const QString name = args.takeFirst();
    try {
        for (const orvel::cli::TCommandSpec& command : Commands())
            if (name == command.Name) return command.Run(orvel::cli::ParseArgs(command, args));
        throw orvel::cli::CliError(QStringLiteral("unknown command \"%1\"; try --help").arg(name));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvel-cli: %s\n", error.what());
        return 1;
    }
}
