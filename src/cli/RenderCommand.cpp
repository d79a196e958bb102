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

// Checks every argument before loading anything. It then draws one stage of the template onto a
// bitmap of the template's size and writes it as BMP or PNG, chosen by the output's suffix.
int RunRender(const TArgs& args) {
    const QStringList& positional = args.Positional;
    const QString stageName = args.Value(QStringLiteral("--stage"), QStringLiteral("base"));
    const QString output = args.Value(QStringLiteral("--output"));
    // 0 is the default and means keep the template's own size; any given value must lie in 1 to
    // kMaxImageSide.
    const int width = args.Number(QStringLiteral("--width"), 1, kMaxImageSide, 0);
    const int height = args.Number(QStringLiteral("--height"), 1, kMaxImageSide, 0);
    if (positional.size() != 2) throw CliError(QStringLiteral("render needs FILE and INDEX"));
    if (output.isEmpty()) throw CliError(QStringLiteral("render needs -o OUT"));
    if (stageName != QLatin1String("base") && stageName != QLatin1String("over"))
        throw CliError(QStringLiteral("render: --stage is base or over"));
    // The suffix is lower-cased, so "OUT.PNG" is accepted; it alone picks the encoder below.
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != QLatin1String("bmp") && suffix != QLatin1String("png"))
        throw CliError(QStringLiteral("render: the output must be a .bmp or .png file"));
    // "over" draws the active stage, and "base" draws the passive one.
    const TStage stage = stageName == QLatin1String("over") ? stActive : stPasive;

    CliMessages messages;
    TPackage package;
    // t refers into package, which is not written back, so the size and caption changes below last
    // for this drawing only.
    TEasyButon& t = LoadTemplate(package, positional[0], positional[1], messages);
    if (width > 0) t.SetWidth(width);
    if (height > 0) t.SetHeight(height);
    if (args.Has(QStringLiteral("--text"))) t.SetTextPasive(args.Value(QStringLiteral("--text")));
    if (args.Has(QStringLiteral("--text-over"))) t.SetTextActive(args.Value(QStringLiteral("--text-over")));
    // The check comes after the overrides because the template's own size may be zero or too
    // large. A 0 x 0 template passes only when --width and --height are both given.
    if (!IsAcceptableImageSize(t.Width(), t.Height()) || t.Width() <= 0 || t.Height() <= 0)
        throw CliError(QStringLiteral("render: the template's size %1 x %2 can not be drawn; give --width and --height")
                           .arg(t.Width())
                           .arg(t.Height()));

    Bitmap image(t.Width(), t.Height());
    t.DrawMeAt(0, 0, image, stage);
    // An empty bitmap after drawing is taken to mean the stage has nothing to draw.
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
    // The path is printed only after the file has been written.
    if (!WriteFileSafely(output, bytes)) throw CliError(output + QStringLiteral(": can not write file"));
    std::printf("%s\n", QDir::toNativeSeparators(output).toLocal8Bit().constData());
    return 0;
}

} // namespace

TCommandSpec RenderCommand() {
    return {"render",
            "FILE INDEX -o OUT",
            "draw a stage of a template as a BMP or PNG file",
            {{"--output", "OUT.bmp|OUT.png", "the file written", "-o"},
             {"--stage", "base|over", "the base button (default) or the mouse-over button"},
             {"--width", "N", "the button's width for this drawing"},
             {"--height", "N", "the button's height for this drawing"},
             {"--text", "T", "the base caption for this drawing"},
             {"--text-over", "T", "the mouse-over caption for this drawing"}},
            RunRender};
}

} // namespace orvel::cli
