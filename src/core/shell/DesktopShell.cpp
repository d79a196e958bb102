/*
 * Hands the help page, or any address or file, to the desktop: an absolute path becomes a file
 * URL, other text is read as user input, and an invalid URL is never passed on.
 */
#include "DesktopShell.h"

#include "AppFolders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace orvel {

bool OpenHelp() { return OpenWithDesktop(QDir(GetHelpFolder()).filePath(QStringLiteral("index.html"))); }

bool OpenWithDesktop(const QString& addressOrFile) {
    const QUrl url = QFileInfo(addressOrFile).isAbsolute() ? QUrl::fromLocalFile(addressOrFile)
                                                            : QUrl::fromUserInput(addressOrFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace orvel
