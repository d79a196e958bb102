#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

namespace orvel::test {

// Acts on the next modal window once it is shown (polls until it appears; a busy
// machine may take seconds to show a window, so the wait is generous).
void WithNextModal(std::function<void(QWidget* modal)> action, int timeoutMs = 30000);
// Answers the next modal window, a file dialog, with `path` typed into its name
// line, as a user would. Anything else is closed, so that the test fails
// instead of waiting.
void ChooseInNextFileDialog(const QString& path);

// A private application folder (with the shipped dictionaries) and settings
// file for one test; resets the process-wide settings and translator.
class AppSandbox {
public:
    AppSandbox();
    ~AppSandbox();
    QString path(const QString& name) const { return FDir.filePath(name); }
    QString settingsFile() const { return path(QStringLiteral("user-settings.ini")); }

private:
    QTemporaryDir FDir;
};

// The shipped data folder of the source tree.
QString DataFolder();

// Copies a folder with everything below it.
void CopyFolder(const QString& from, const QString& to);
// Puts the shipped menu templates ("HTML Templates") into the sandbox's application folder.
void AddShippedHtmlTemplates(const AppSandbox& sandbox);

} // namespace orvel::test
