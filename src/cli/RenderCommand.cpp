// "render": one stage of one template drawn at its size (or a size and
// captions given for this run) and written as a BMP or PNG file.
#include "CliSupport.h"

#include "base/BmpCodec.h"
#include "base/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace orvel::cli {

namespace {

int SizeOption(const QString& option, const QString& value) {
    bool ok = false;
    const int size = value.toInt(&ok);
    if (!ok || size <= 0 || size > kMaxImageSide)
        throw CliError(QStringLiteral("render: %1 must be a number from 1 to %2").arg(option).arg(kMaxImageSide));
    return size;
}

} // namespace

int RunRender(const QStringList& args) {
    QStringList positional;
    QString stageName = QStringLiteral("base"), output;
    int width = 0, height = 0;
    QString text, textOver;
    bool hasText = false, hasTextOver = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QLatin1String("-")) || arg == QLatin1String("-")) {
            positional << arg;
            continue;
        }
        if (i + 1 >= args.size()) throw CliError(QStringLiteral("render: %1 needs a value").arg(arg));
        const QString value = args[++i];
        if (arg == QLatin1String("--stage")) stageName = value;
        else if (arg == QLatin1String("-o") || arg == QLatin1String("--output")) output = value;
        else if (arg == QLatin1String("--width")) width = SizeOption(arg, value);
        else if (arg == QLatin1String("--height")) height = SizeOption(arg, value);
        else if (arg == QLatin1String("--text")) text = value, hasText = true;
        else if (arg == QLatin1String("--text-over")) textOver = value, hasTextOver = true;
        else throw CliError(QStringLiteral("render: unknown option ") + arg);
    }
    if (positional.size() != 2) throw CliError(QStringLiteral("render needs FILE and INDEX"));
    if (output.isEmpty()) throw CliError(QStringLiteral("render needs -o OUT"));
    if (stageName != QLatin1String("base") && stageName != QLatin1String("over"))
        throw CliError(QStringLiteral("render: --stage is base or over"));
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != QLatin1String("bmp") && suffix != QLatin1String("png"))
        throw CliError(QStringLiteral("render: the output must be a .bmp or .png file"));
    const TStage stage = stageName == QLatin1String("over") ? stActive : stPasive;

    CliMessages messages;
    TPackage package;
    TEasyButon& t = LoadTemplate(package, positional[0], positional[1], messages);
    if (width > 0) t.SetWidth(width);
    if (height > 0) t.SetHeight(height);
    if (hasText) t.SetTextPasive(text);
    if (hasTextOver) t.SetTextActive(textOver);
    if (!IsAcceptableImageSize(t.Width(), t.Height()) || t.Width() <= 0 || t.Height() <= 0)
        throw CliError(QStringLiteral("render: the template's size %1 x %2 can not be drawn; give --width and --height")
                           .arg(t.Width())
                           .arg(t.Height()));

    Bitmap image(t.Width(), t.Height());
    t.DrawMeAt(0, 0, image, stage);
    if (image.isEmpty())
        throw CliError(QStringLiteral("render: template %1 has no material for the %2 stage").arg(positional[1], stageName));

    // A render shows exactly the drawn pixels: PNG in full colour, no palette.
    QByteArray bytes;
    if (suffix == QLatin1String("png")) {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !image.view().save(&buffer, "PNG"))
            throw CliError(output + QStringLiteral(": can not encode PNG"));
    } else {
        bytes = WriteBmp(image);
    }
    if (!WriteFileSafely(output, bytes)) throw CliError(output + QStringLiteral(": can not write file"));
    std::printf("%s\n", QDir::toNativeSeparators(output).toLocal8Bit().constData());
    return 0;
}

} // namespace orvel::cli
