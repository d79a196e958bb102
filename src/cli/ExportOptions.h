#pragma once

// The options an export takes on the command line (images, page or script,
// overwriting), shared by the commands that export buttons.

#include "CliOptions.h"
#include "export/ButtonExport.h"

#include <memory>

namespace orvel::cli {

struct TCliExport {
    TExportRequest Request;
    bool Force = false;     // replace existing files instead of failing
    int Transparent = -1;   // -1: each button's own setting
    QString HtmlTemplate;   // the listed name of a page template (--html)
    QString Script;         // "classic" or "navbar" (--js)
    QStringList Attributes; // NAME=VALUE
    // The chosen template's layer, owned here.
    TTemplateDefinitions Definitions;
    std::unique_ptr<THtmlLayer> ScriptLayer;
    QString TemplateName;
};

// The options of an export, for the tables of the commands that export.
TOptionSpecs ExportOptionSpecs();
// The export options given; throws on a bad value.
TCliExport ExportOptionsFrom(const TArgs& args);

// Checks the names and finds the chosen template and attribute values.
void ResolveExportOptions(const QString& command, TCliExport& options);

// Sets each "NAME=VALUE" of --attr on `layer`; throws naming the attribute and
// what it takes when a value is refused, or the names there are when none matches.
void ApplyAttributeSettings(const QString& command, THtmlLayer& layer, const QStringList& settings);

// Writes the buttons (a menu when `menu`), printing each written file; without
// --force an existing file fails the command before anything is written.
// Returns the exit code: 1 when any file could not be written.
int WriteExport(const QString& command, const std::vector<TEasyButon*>& buttons, bool menu,
                TCliExport& options);

} // namespace orvel::cli
