#pragma once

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

// Takes "--codepage 1250|1252|1254|1257" out of `args` and sets the 8-bit code
// page of package texts from it; without it, from the interface language the
// stored settings name, as the desktop application does. Throws on a bad value.
void TakeCodePageOption(QStringList& args);

// Loads a package; throws with the core's message when it cannot be read.
void LoadPackage(TPackage& package, const QString& fileName, CliMessages& messages);
// Loads a package and returns its template at the index given as text (from 0);
// throws with the core's message or when the index names no template.
TEasyButon& LoadTemplate(TPackage& package, const QString& fileName, const QString& indexText, CliMessages& messages);

int RunInfo(const QStringList& args);
int RunResave(const QStringList& args);
int RunExtract(const QStringList& args);
int RunPicture(const QStringList& args);
int RunRender(const QStringList& args);
int RunMenu(const QStringList& args);
int RunExport(const QStringList& args);
int RunPreview(const QStringList& args);
int RunSheet(const QStringList& args);

} // namespace orvel::cli
