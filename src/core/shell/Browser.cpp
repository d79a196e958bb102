#include "Browser.h"

#include "PrivateFolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace orvel {

namespace {

// Output of a short helper program; empty when it is missing or fails.
QString RunAndRead(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(3000) || process.exitCode() != 0) {
        process.kill();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The program a desktop entry starts: the first word of its Exec line.
QString ProgramOfDesktopEntry(const QString& entryName) {
    const QString entry =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entryName, QStandardPaths::LocateFile);
    if (entry.isEmpty()) return {};
    QFile file(entry);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.startsWith(QLatin1String("Exec="))) continue;
        const QStringList words = QProcess::splitCommand(line.mid(5));
        if (words.isEmpty()) return {};
        const QString found = QStandardPaths::findExecutable(words.first());
        return found.isEmpty() ? words.first() : found;
    }
    return {};
}

bool StartProgram(const QStringList& command) {
    if (command.isEmpty()) return false;
    return QProcess::startDetached(command.first(), command.mid(1));
}

QUrl UrlOf(const QString& target) {
    return QFileInfo(target).isAbsolute() ? QUrl::fromLocalFile(target) : QUrl::fromUserInput(target);
}

} // namespace

TBrowserInformation GetDefaultBrowser() {
    TBrowserInformation info;
    // The probe sits in the private folder: in the shared one, a link planted
    // at its fixed name would have the probe empty the file it points to.
    // NewOnly (O_EXCL) never opens through a link either.
    const QString folder = PrivateTempFolder();
    const QString probe = folder.isEmpty() ? QString() : folder + QStringLiteral("htmpl.htm");
    if (!probe.isEmpty()) {
        QFile file(probe);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) file.close();
    }
    const QString type = probe.isEmpty()
                             ? QString()
                             : RunAndRead(QStringLiteral("xdg-mime"),
                                          {QStringLiteral("query"), QStringLiteral("filetype"), probe});
    const QString entry =
        RunAndRead(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                type.isEmpty() ? QStringLiteral("text/html") : type});
    const QString program = entry.isEmpty() ? QString() : ProgramOfDesktopEntry(entry);
    if (!program.isEmpty()) {
        const QFileInfo programInfo(program);
        info.Name = programInfo.fileName();
        const QString canonical = programInfo.canonicalFilePath();
        info.Path = canonical.isEmpty() ? programInfo.absolutePath() : QFileInfo(canonical).absolutePath();
    }
    // A folder in the probe's place is not ours to remove; only the probe file is.
    if (!probe.isEmpty() && QFileInfo(probe).isFile() && !QFileInfo(probe).isSymLink()) QFile::remove(probe);
    return info;
}

QStringList BrowserCommandFromEnvironment(const QString& Target) {
    const QString variable = qEnvironmentVariable("BROWSER");
    const QString first = variable.section(QLatin1Char(':'), 0, 0).trimmed();
    QStringList command = QProcess::splitCommand(first);
    if (command.isEmpty()) return {};
    bool placed = false;
    for (QString& word : command)
        if (word.contains(QLatin1String("%s"))) {
            word.replace(QLatin1String("%s"), Target);
            placed = true;
        }
    if (!placed) command << Target;
    return command;
}

void OpenInBrowser(const QString& Target) {
    // Nothing to open (a preview that had no private folder to go to).
    if (Target.isEmpty()) return;
    const QStringList chosen = BrowserCommandFromEnvironment(Target);
    if (!chosen.isEmpty()) {
        if (StartProgram(chosen)) return;
    } else {
        const TBrowserInformation browser = GetDefaultBrowser();
        // Pages from this program are opened in the other browser when
        // that one is the default; the rule stays for the platforms that have both.
        if (browser.Name.compare(QLatin1String("CHROME.EXE"), Qt::CaseInsensitive) == 0 &&
            StartProgram({QStringLiteral("iexplore.exe"), Target}))
            return;
        if (QDesktopServices::openUrl(UrlOf(Target))) return;
    }
    StartProgram({QStringLiteral("xdg-open"), Target});
}

} // namespace orvel
