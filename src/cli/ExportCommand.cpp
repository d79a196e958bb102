// "export": the two images of one button, written as the export wizard writes
// the images of a single button ("p_" + name + "1" and "a_" + name + "1").
#include "CliSupport.h"
#include "templates/GifWriter.h"
#include "templates/PictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace orvel::cli {

namespace {

int NumberOption(const QString& option, const QString& value, int lowest, int highest) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < lowest || number > highest)
        throw CliError(
            QStringLiteral("export: %1 must be a number from %2 to %3").arg(option).arg(lowest).arg(highest));
    return number;
}

TPictureFormat FormatOption(const QString& value) {
    const QString name = value.toLower();
    if (name == QLatin1String("gif")) return pfrGIF;
    if (name == QLatin1String("png")) return PfrPNG;
    if (name == QLatin1String("jpg") || name == QLatin1String("jpeg")) return pfrJPG;
    if (name == QLatin1String("bmp")) return pfrBMP;
    throw CliError(QStringLiteral("export: --format is gif, png, jpg or bmp"));
}

int OptimizeOption(const QString& value) {
    int options = 0;
    for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed().toLower();
        if (name == QLatin1String("crop"))
            options |= ooCrop;
        else if (name == QLatin1String("merge"))
            options |= ooMerge;
        else if (name != QLatin1String("none"))
            throw CliError(
                QStringLiteral("export: --optimize takes crop, merge or both, not \"%1\"").arg(part));
    }
    return options;
}

// The name becomes part of file names in the target folder and must stay there.
void CheckPictureName(const QString& name) {
    if (name.isEmpty()) throw CliError(QStringLiteral("export: --name must not be empty"));
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1String("..")) || name.contains(QChar(0)))
        throw CliError(
            QStringLiteral("export: --name \"%1\" may not contain a path separator or \"..\"").arg(name));
}

} // namespace

int RunExport(const QStringList& args) {
    QStringList positional;
    QString folder, name = QStringLiteral("menubutton");
    TPictureFormat format = pfrGIF;
    int colorsBit = 8, quality = 100, level = 7, transparent = -1, optimize = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            positional << arg;
            continue;
        }
        if (i + 1 >= args.size()) throw CliError(QStringLiteral("export: %1 needs a value").arg(arg));
        const QString value = args[++i];
        if (arg == QLatin1String("--dir"))
            folder = value;
        else if (arg == QLatin1String("--name"))
            name = value;
        else if (arg == QLatin1String("--format"))
            format = FormatOption(value);
        else if (arg == QLatin1String("--colors"))
            colorsBit = NumberOption(arg, value, 3, 9);
        else if (arg == QLatin1String("--quality"))
            quality = NumberOption(arg, value, 1, 100);
        else if (arg == QLatin1String("--level"))
            level = NumberOption(arg, value, 0, 9);
        else if (arg == QLatin1String("--transparent"))
            transparent = NumberOption(arg, value, 0, 1);
        else if (arg == QLatin1String("--optimize"))
            optimize = OptimizeOption(value);
        else
            throw CliError(QStringLiteral("export: unknown option ") + arg);
    }
    if (positional.size() != 2) throw CliError(QStringLiteral("export needs FILE and INDEX"));
    if (folder.isEmpty()) throw CliError(QStringLiteral("export needs --dir D"));
    CheckPictureName(name);

    CliMessages messages;
    TPackage package;
    TEasyButon& t = LoadTemplate(package, positional[0], positional[1], messages);
    if (!QFileInfo(folder).isDir()) throw CliError(folder + QStringLiteral(": no such folder"));

    // Without --transparent the button's own setting applies, as in the wizard.
    const bool asTransparent = transparent < 0 ? t.Transparent() : transparent == 1;
    const QDir dir(folder);
    const struct {
        TStage stage;
        const char* prefix;
        const char* label;
    } stages[] = {{stPasive, "p_", "base"}, {stActive, "a_", "mouse-over"}};
    for (const auto& s : stages) {
        if (t.Material(s.stage).isEmpty())
            throw CliError(QStringLiteral("export: template %1 has no material for the %2 stage")
                               .arg(positional[1])
                               .arg(s.label));
        const QString base = dir.filePath(QLatin1String(s.prefix) + name + QLatin1Char('1'));
        QString written;
        if (!t.SaveFinalImage(s.stage, base, format, quality, level, colorsBit, asTransparent, optimize,
                              written))
            throw CliError(QStringLiteral("export: can not write the %1 image %2")
                               .arg(QLatin1String(s.label), base + PictureFormatExtension(format)));
        std::printf("%s\n", QDir::toNativeSeparators(written).toLocal8Bit().constData());
    }
    return 0;
}

} // namespace orvel::cli
