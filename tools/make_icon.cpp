// Writes the program's icon as a PNG for the desktop entry.
#include "base/AppIcon.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fputs("Usage: orvel-make-icon OUT.png SIZE\n", stderr);
        return 1;
    }
    return orvel::DrawAppIcon(args[2].toInt()).save(args[1], "PNG") ? 0 : 1;
}
