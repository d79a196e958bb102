#pragma once

// Which program shows web pages, and opening a page or address in it.

#include <QString>
#include <QStringList>

namespace orvel {

// The desktop's default program for HTML files.
struct TBrowserInformation {
    QString Name;    // the program's file name without folder; empty when none is registered
    QString Path;    // the program's folder, links resolved
    QString Version; // not known on this platform; always empty
};

// Asks the desktop (xdg-mime) which program opens a probe file "htmpl.htm" of
// the temporary folder; the probe is created when missing and removed again.
TBrowserInformation GetDefaultBrowser();

// The program and arguments OpenInBrowser starts for Target when the BROWSER
// environment variable is set: its first ":"-separated entry split into
// words, "%s" replaced by Target, or Target appended when there is no "%s".
// Empty when BROWSER is not set or names nothing.
QStringList BrowserCommandFromEnvironment(const QString& Target);

// Opens a local file or a web address in a browser. BROWSER, when set, names
// the program to start; otherwise the default browser opens it, and when
// that fails the desktop's default action for it. Programs are started with an
// argument list, never through a shell. Nothing is reported.
void OpenInBrowser(const QString& Target);

} // namespace orvel
