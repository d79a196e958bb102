// "preview": a button in the browser, as the main window's preview shows it:
// the easy preview page, or a page from a menu template (--html). The files
// go to a private folder of the user ($XDG_RUNTIME_DIR/orvel-preview, or
// $TMPDIR/orvel-preview-<uid>); the page is printed, and opened in
// the browser ($BROWSER, or the desktop's) unless --no-open is given.
#include "CliSupport.h"
#include "ExportOptions.h"

#include "export/PreviewFiles.h"
#include "shell/AppFolders.h"
#include "shell/Browser.h"
#include "shell/Configuration.h"
#include "templates/LayerTypes.h"

#include <QDir>
#include <cstdio>

namespace orvel::cli {

namespace {

int RunPreview(const TArgs& args) {
    const QStringList& positional = args.Positional;
    const QStringList attributes = args.Values(QStringLiteral("--attr"));
    const QString templateName = args.Value(QStringLiteral("--html"));
    if (positional.size() != 2) throw CliError(QStringLiteral("preview needs FILE and INDEX"));
    if (!attributes.isEmpty() && templateName.isEmpty())
        throw CliError(QStringLiteral("preview: --attr needs --html"));

    // The pages name the product's address as the desktop's previews do.
    AppSettings().ProductAddress = ReadProductAddress();
    CliMessages messages;
    TPackage package;
    TEasyButon& button = LoadTemplate(package, positional[0], positional[1], messages);
    if (button.Material(stPasive).isEmpty() || button.Material(stActive).isEmpty())
        throw CliError(QStringLiteral("preview: the template has no material for both stages"));

    bool written = false;
    if (templateName.isEmpty()) {
        written = WriteEasyPreview(button, button.Transparent());
    } else {
        const QString folder = GetHtmlTemplatesFolder();
        TTemplateDefinitions definitions = LoadTemplateDefinitions(folder);
        THtmlLayer* layer = nullptr;
        for (THtmlLayers* layers : {&definitions.Normal, &definitions.Tab})
            for (const auto& candidate : *layers)
                if (!layer && candidate->Name.compare(templateName, Qt::CaseInsensitive) == 0) layer = candidate.get();
        if (!layer)
            throw CliError(QStringLiteral("preview: no HTML template \"%1\"; orvel-cli menu --list shows them")
                               .arg(templateName));
        ApplyAttributeSettings(QStringLiteral("preview"), *layer, attributes);
        written = WriteTemplatePreview({{&button, button.Transparent()}}, *layer,
                                       TemplatePath(folder, layer->FileName));
    }
    QString folderProblem;
    const QString folder = GetTempFolder(&folderProblem);
    if (folder.isEmpty())
        throw CliError(QStringLiteral("preview: no private folder for the preview: ") + folderProblem);
    if (!written) throw CliError(QStringLiteral("preview: can not write the preview into ") + folder);
    std::printf("%s\n", QDir::toNativeSeparators(PreviewPageFile()).toLocal8Bit().constData());
    std::fflush(stdout);
    if (!args.Has(QStringLiteral("--no-open"))) OpenInBrowser(PreviewPageFile());
    return 0;
}

} // namespace

TCommandSpec PreviewCommand() {
    return {"preview",
            "FILE INDEX",
            "a button in the browser as the main window previews it (into a private folder in "
            "$XDG_RUNTIME_DIR or $TMPDIR; $BROWSER)",
            {{"--html", "\"TEMPLATE NAME\"", "on a page of that menu template"},
             {"--attr", "NAME=VALUE", "an attribute of the menu template (repeatable)"},
             {"--no-open", "", "write the preview, open no browser"}},
            RunPreview};
}

} // namespace orvel::cli
