// "export": one button written as "Save now" of the export wizard writes it,
// without questions: its two images ("p_" + name + "1", "a_" + name + "1") and,
// on request, a page from a menu template or a menu script. Given a collection
// list file instead, all its buttons are written as one menu.
#include "CliSupport.h"
#include "ExportOptions.h"

namespace orvel::cli {

namespace {

int RunExport(const TArgs& args) {
    ApplyCodePage(args);
    const QString command = QStringLiteral("export");
    const QStringList& positional = args.Positional;
    if (positional.size() != 1 && positional.size() != 2)
        throw CliError(QStringLiteral("export needs FILE and INDEX, or a collection file"));
    TCliExport options = ExportOptionsFrom(args);
    ResolveExportOptions(command, options);

    CliMessages messages;
    TPackage package;
    if (positional.size() == 2) {
        TEasyButon& button = LoadTemplate(package, positional[0], positional[1], messages);
        return WriteExport(command, {&button}, false, options);
    }
    // A collection list file: its buttons as one menu, as "Export my buttons..." writes them.
    LoadPackage(package, positional[0], messages);
    if (!package.IsCollection())
        throw CliError(positional[0] +
                       QStringLiteral(": not a collection list file; give the template's INDEX"));
    if (package.Count() == 0)
        throw CliError(positional[0] + QStringLiteral(": the collection has no buttons"));
    std::vector<TEasyButon*> buttons;
    for (const auto& button : package.TemplateList())
        buttons.push_back(button.get());
    return WriteExport(command, buttons, true, options);
}

} // namespace

TCommandSpec ExportCommand() {
    TOptionSpecs options = ExportOptionSpecs();
    options.push_back(CodePageOption());
    return {
        "export", "FILE INDEX --dir D",
        "write a button as the export wizard does (D is made when missing); export MENU.bcx --dir D writes "
        "a saved collection as a menu",
        options, RunExport};
}

} // namespace orvel::cli
