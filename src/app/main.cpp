// orvel: the desktop application.
#include "app/AppWindows.h"
#include "app/CommandLineFiles.h"
#include "app/FormAbout.h"
#include "app/FormMain.h"
#include "app/OrvelApplication.h"
#include "app/SingleInstance.h"
#include "base/AppIcon.h"
#include "base/Fonts.h"
#include "controls/AppCursors.h"
#include "controls/GuiMessages.h"
#include "shell/Configuration.h"

#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

using namespace orvel;
using namespace orvel::ui;

int main(int argc, char* argv[]) {
    // 1. The error policy is the application object's.
    TOrvelApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvel Rur Oviviro"));
    QApplication::setDesktopFileName(QStringLiteral("orvel"));
    RegisterBundledFonts();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(DrawAppIcon(256))));
    QApplication::setFont(QFont(DefaultFontFace(), 9));

    // 2. The display.
    if (QScreen* screen = QGuiApplication::primaryScreen();
        !screen || !DisplayIsSufficient(screen->depth(), screen->geometry().width())) {
        QMessageBox::information(nullptr, QString(), QString::fromLatin1(kDisplayMessage));
        return 1;
    }

    // 3. One instance per user: a later start hands its files to the first,
    // brings it to the front and ends.
    const QStringList files = FilesFromArguments(QApplication::arguments().mid(1));
    const QString instanceName = TSingleInstance::DefaultName();
    if (TSingleInstance::HandOverToRunning(instanceName, files)) return 0;

    // 4.-5. Addresses and the pipette cursor.
    AppSettings().ProductAddress = ReadProductAddress();
    AppSettings().DownloadAddress = ReadDownloadAddress();
    PipetteCursor();

    // 6. The splash: the about box without its buttons.
    TFormAbout splash;
    splash.SetSplashMode(true);
    splash.show();
    QApplication::processEvents();

    // 7.-8. Every window, once, in order; then the interface language.
    TGuiMessages messages;
    SetMessages(&messages);
    CreateAppWindows();
    TFormMain* main = AppWindows().FormMain;
    messages.setOwner(main);

    TSingleInstance instance(instanceName);
    QObject::connect(&instance, &TSingleInstance::activationRequested, main, &TFormMain::ActivateFromOtherInstance);
    QObject::connect(&instance, &TSingleInstance::filesRequested, main, [main](const QStringList& handed) {
        // After the window came to the front, and outside the socket's handler.
        QTimer::singleShot(0, main, [handed] { OpenCommandLineFiles(AppWindows(), handed); });
    });
    instance.Listen();

    // 9. Run until the main window closes.
    splash.close();
    main->show();
    // Once the event loop runs: a file may open a dialog of its own.
    if (!files.isEmpty()) QTimer::singleShot(0, main, [files] { OpenCommandLineFiles(AppWindows(), files); });
    const int result = QApplication::exec();
    SetMessages(nullptr);
    DestroyAppWindows();
    return result;
}
