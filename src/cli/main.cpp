// orvel-cli: the command line front end over the core.
#include "CliSupport.h"
#include "base/Fonts.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstring>

namespace {

struct Command {
    const char* name;
    int (*run)(const QStringList& args);
    const char* usage;
};

const Command kCommands[] = {
    {"info", orvel::cli::RunInfo, "info FILE [--json]          describe a package or collection list file; --codepage 1250|1252|1254|1257"},
    {"resave", orvel::cli::RunResave, "resave IN OUT [--marked]    load a package and write it again; --codepage"},
    {"extract", orvel::cli::RunExtract, "extract FILE INDEX DIR      write one template's images into DIR"},
    {"picture", orvel::cli::RunPicture, "picture FILE [--json]       describe a picture file as the designer reads it"},
    {"render", orvel::cli::RunRender,
     "render FILE INDEX -o OUT    draw a stage as BMP or PNG; --stage base|over, --width, --height, --text, --text-over"},
    {"export", orvel::cli::RunExport,
     "export FILE INDEX --dir D   write a button as the export wizard does (D is made when missing); --name, --format, --colors, "
     "--quality, --level, --transparent, --optimize, --html \"TEMPLATE NAME\" [--html-name Sample] "
     "[--attr NAME=VALUE], --js classic|navbar [--js-name mainmenu], --force, --codepage; "
     "--format webp [--webp-quality 1..100 for lossy] [--animated-webp], --alpha off|palette|rgba (PNG with real "
     "alpha), --matte #RRGGBB|none|template (GIF and one-bit PNG edges; a menu takes its template's); "
     "--2x (each image also at twice the size, NAME@2x.EXT, for high-density screens); "
     "export MENU.bcx --dir D writes a saved collection as a menu"},
    {"preview", orvel::cli::RunPreview,
     "preview FILE INDEX          a button in the browser as the main window previews it (into a private folder in "
     "$XDG_RUNTIME_DIR or $TMPDIR; $BROWSER); "
     "--html \"TEMPLATE NAME\", --attr NAME=VALUE, --no-open"},
    {"menu", orvel::cli::RunMenu,
     "menu FILE INDEX --dir D     a menu, one button per caption in the template's style: --captions \"A|B|C\" "
     "[--links \"a.html|b.html|c.html\"] [--targets \"|_blank|\"] or --captions-file FILE.csv "
     "(caption,link,target per line), [--save-collection MENU.bcx], and the options of export; menu --list. "
     "A link longer than its 255-byte field fails the command unless --truncate-links is given. "
     "--codepage 1250|1252|1254|1257: the 8-bit code page of package texts (default: the interface language's)"},
    {"sheet", orvel::cli::RunSheet,
     "sheet FILE -o OUT.png       every template's base and mouse-over stage side by side; --columns, --scale"},
};

// Qt's own notes about the session (runtime folder, platform plugin) are not
// for the user of a command line tool; only critical messages get through.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "orvel-cli: %s\n", qPrintable(message));
}

void PrintUsage(FILE* out) {
    std::fputs("Usage:\n", out);
    for (const Command& command : kCommands) std::fprintf(out, "  orvel-cli %s\n", command.usage);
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
        for (const Command& command : kCommands)
            if (name == QLatin1String(command.name)) return command.run(args);
        throw orvel::cli::CliError(QStringLiteral("unknown command \"%1\"; try --help").arg(name));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvel-cli: %s\n", error.what());
        return 1;
    }
}
