// orvel-cli: the command line front end over the core.
#include "CliSupport.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

const char* const kUsage =
    "Usage:\n"
    "  orvel-cli info FILE [--json]        describe a package or collection list file\n"
    "  orvel-cli resave IN OUT [--marked]  load a package and write it again\n"
    "  orvel-cli extract FILE INDEX DIR    write one template's images into DIR\n";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 1 : 0;
    }
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("info")) return orvel::cli::RunInfo(args);
        if (command == QLatin1String("resave")) return orvel::cli::RunResave(args);
        if (command == QLatin1String("extract")) return orvel::cli::RunExtract(args);
        throw orvel::cli::CliError(QStringLiteral("unknown command \"%1\"; try --help").arg(command));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvel-cli: %s\n", error.what());
        return 1;
    }
}
