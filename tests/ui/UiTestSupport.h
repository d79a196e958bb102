#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

namespace orvel::test {

// Acts on the next modal window once it is shown (polls until it appears).
void WithNextModal(std::function<void(QWidget* modal)> action, int timeoutMs = 5000);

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

} // namespace orvel::test
