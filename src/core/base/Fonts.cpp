#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace orvel {

namespace {

// Faces stored templates name and what draws them here. Metric-compatible
// faces keep every stored layout; the others were chosen by width. The Tahoma
// clone's bold has regular-weight outlines, so a bold caption would look
// regular: DejaVu Sans Condensed has Tahoma's widths (its bold has the clone
// bold's advances almost to the pixel) and a real bold.
struct TFaceSubstitute {
    const char* stored;
    const char* installed;
};
constexpr TFaceSubstitute kFaceSubstitutes[] = {
    {"Tahoma", "DejaVu Sans Condensed"},
    {"MS Sans Serif", "DejaVu Sans Condensed"},
    {"Microsoft Sans Serif", "DejaVu Sans Condensed"},
    {"Trebuchet MS", "DejaVu Sans Condensed"},
    {"Verdana", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Georgia", "DejaVu Serif"},
    {"Comic Sans MS", "Comic Neue"},
    {"Calibri", "Carlito"},
};

} // namespace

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

QString InstalledFace(const QString& storedFace) {
    const QString face = storedFace.trimmed();
    for (const TFaceSubstitute& s : kFaceSubstitutes)
        if (face.compare(QLatin1String(s.stored), Qt::CaseInsensitive) == 0)
            return QLatin1String(s.installed);
    return storedFace;
}

} // namespace orvel
