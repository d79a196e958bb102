#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace orvel {

void RegisterBundledFonts() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QLatin1String(path))) QFontDatabase::addApplicationFont(QLatin1String(path));
}

QString DefaultFontFace() {
    // Without the Tahoma clone, DejaVu Sans has the nearest metrics of the fonts we install.
    return QFontDatabase::families().contains(QStringLiteral("Tahoma")) ? QStringLiteral("Tahoma")
                                                                         : QStringLiteral("DejaVu Sans");
}

} // namespace orvel
