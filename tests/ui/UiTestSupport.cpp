/*
 * Helpers for the window tests: a polling timer that hands the next visible modal window to a
 * callback, a file-dialog answer built on it, folder copying from the source tree's data folder,
 * and a sandbox that points the application at a temporary folder and settings file. WithNextModal
 * has to be called before the code that opens the modal, because that code blocks in the modal's
 * event loop and the timer only fires while that loop processes events. AppSandbox resets the
 * process-wide settings, code page and translator when it is built and again when it is destroyed,
 * so one test's state does not reach the next.
 */
#include "UiTestSupport.h"

#include "base/CodePage.h"
#include "shell/Configuration.h"
#include "shell/Translate_NQ.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

namespace orvel::test {

void WithNextModal(std::function<void(QWidget*)> action, int timeoutMs) {
    auto* timer = new QTimer;
    // The counter sits behind a shared_ptr because the lambda captures by value and is not
    // mutable. Each tick adds the 20 ms interval, so with the default 30000 the timer gives up
    // after about 1500 ticks.
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, elapsed, timeoutMs] {
        *elapsed += 20;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            // deleteLater rather than delete, since the timer is still inside its own timeout
            // signal here.
            timer->deleteLater();
            action(modal);
        } else if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(20);
}

void ChooseInNextFileDialog(const QString& path) {
    WithNextModal([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit) {
            ADD_FAILURE() << "no file dialog";
            // Rejecting whatever modal did appear ends its event loop, so the waiting call
            // returns.
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        edit->setText(path);
        static_cast<QDialog*>(dialog)->accept(); // public in QDialog
    });
}

QString DataFolder() {
    return QStringLiteral(ORVEL_SOURCE_DIR "/data");
}

void CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            CopyFolder(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}

void AddShippedHtmlTemplates(const AppSandbox& sandbox) {
    CopyFolder(DataFolder() + QStringLiteral("/HTML Templates"),
               sandbox.path(QStringLiteral("HTML Templates")));
}

AppSandbox::AppSandbox() {
    for (const QString& name : QDir(DataFolder()).entryList({QStringLiteral("*.LNG")}, QDir::Files))
        QFile::copy(QDir(DataFolder()).filePath(name), FDir.filePath(name));
    qputenv("ORVEL_APP_DIR", FDir.path().toUtf8());
    qputenv("ORVEL_SETTINGS_FILE", settingsFile().toUtf8());
    AppSettings() = TAppSettings();
    SetAnsiCodePage(TCodePage::Windows1252);
    GlobalTranslator().SetActive(false);
    GlobalTranslator().SetDictionary(TDictionary());
}

AppSandbox::~AppSandbox() {
    qunsetenv("ORVEL_APP_DIR");
    qunsetenv("ORVEL_SETTINGS_FILE");
    AppSettings() = TAppSettings();
    SetAnsiCodePage(TCodePage::Windows1252);
    GlobalTranslator().SetActive(false);
    GlobalTranslator().SetDictionary(TDictionary());
}

} // namespace orvel::test
