#include "CliSupport.h"

namespace orvel::cli {

void CliMessages::showMessage(const QString&, const QString& text, Icon) {
    lastText = text;
    lastText.replace(QLatin1Char('\r'), QLatin1Char(' '));
}

UserMessages::Answer CliMessages::askYesNo(const QString&, const QString&) { return Answer::No; }

void LoadPackage(TPackage& package, const QString& fileName, CliMessages& messages) {
    if (!package.LoadPackageFromFile(fileName))
        throw CliError(fileName + QStringLiteral(": ") +
                       (messages.lastText.isEmpty() ? QStringLiteral("can not read package file") : messages.lastText));
}

} // namespace orvel::cli
