#pragma once

#include "CliOptions.h"
#include "base/UserMessages.h"
#include "packages/PackageTypes.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace orvel::cli {

// A failure that ends the command: one line on stderr, exit code 1.
struct CliError : std::runtime_error {
    explicit CliError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Keeps the core's messages for the one error line the command prints.
class CliMessages final : public UserMessages {
public:
    CliMessages() { SetMessages(this); }
    ~CliMessages() override { SetMessages(nullptr); }
    void showMessage(const QString& caption, const QString& text, Icon icon) override;
    Answer askYesNo(const QString& caption, const QString& text) override;
    QString lastText;
};

// Loads a package; throws with the core's message when it cannot be read.
void LoadPackage(TPackage& package, const QString& fileName, CliMessages& messages);
// Loads a package and returns its template at the index given as text (from 0);
// throws with the core's message or when the index names no template.
TEasyButon& LoadTemplate(TPackage& package, const QString& fileName, const QString& indexText, CliMessages& messages);

// The commands, each in a file of its own.
TCommandSpec InfoCommand();
TCommandSpec ResaveCommand();
TCommandSpec ExtractCommand();
TCommandSpec PictureCommand();
TCommandSpec RenderCommand();
TCommandSpec ExportCommand();
TCommandSpec PreviewCommand();
TCommandSpec MenuCommand();
TCommandSpec SheetCommand();
TCommandSpec SaveTemplateCommand();
TCommandSpec DeleteTemplateCommand();
TCommandSpec TagCommand();

} // namespace orvel::cli
