// "export": one button written as "Save now" of the export wizard writes it,
// without questions: its two images ("p_" + name + "1", "a_" + name + "1") and,
// on request, a page from a menu template or a menu script.
#include "CliSupport.h"
#include "ExportOptions.h"

namespace orvel::cli {

int RunExport(const QStringList& args) {
    const QString command = QStringLiteral("export");
    QStringList positional;
    TCliExport options;
    for (int i = 0; i < args.size(); ++i) {
        if (!args[i].startsWith(QLatin1String("--")))
            positional << args[i];
        else if (!TakeExportOption(command, args, i, options))
            throw CliError(QStringLiteral("export: unknown option ") + args[i]);
    }
    if (positional.size() != 2) throw CliError(QStringLiteral("export needs FILE and INDEX"));
    ResolveExportOptions(command, options);

    CliMessages messages;
    TPackage package;
    TEasyButon& button = LoadTemplate(package, positional[0], positional[1], messages);
    return WriteExport(command, {&button}, false, options);
}

} // namespace orvel::cli
