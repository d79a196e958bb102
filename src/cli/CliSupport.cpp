/*
 * Records the core's messages so that a failed load can report them: CliMessages keeps the last
 * message text, and LoadPackage and LoadTemplate put it into the CliError they throw. A
 * CliMessages object has to exist during the load, because its constructor registers it with the
 * core and its destructor unregisters it.
 */
#include "CliSupport.h"

namespace orvel::cli {

void CliMessages::showMessage(const QString&, const QString& text, Icon) {
    lastText = text;
    // Carriage returns become spaces, so the stored text fits on the single error line.
    lastText.replace(QLatin1Char('\r'), QLatin1Char(' '));
}

// There is no prompt on the command line, so every question the core asks is answered No.
UserMessages::Answer CliMessages::askYesNo(const QString&, const QString&) { return Answer::No; }

void LoadPackage(TPackage& package, const QString& fileName, CliMessages& messages) {
    // An empty lastText means the core reported nothing, so a generic text is used instead.
    if (!package.LoadPackageFromFile(fileName))
        throw CliError(fileName + QStringLiteral(": ") +
                       (messages.lastText.isEmpty() ? QStringLiteral("can not read package file") : messages.lastText));
}

TEasyButon& LoadTemplate(TPackage& package, const QString& fileName, const QString& indexText, CliMessages& messages) {
    LoadPackage(package, fileName, messages);
    bool isNumber = false;
    const int index = indexText.toInt(&isNumber);
    // This rejects text that is not an integer as well as out-of-range numbers; for example, "3"
    // fails for a package of 3 templates, whose indices run from 0 to 2.
    if (!isNumber || index < 0 || index >= package.Count())
        throw CliError(QStringLiteral("index %1 is not a template of %2 (it holds %3)")
                           .arg(indexText, fileName)
                           .arg(package.Count()));
    return *package.Templates(index);
}

} // namespace orvel::cli
