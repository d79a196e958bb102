// "picture": what the designer would take from a picture file, as text or JSON.
#include "CliSupport.h"
#include "templates/GifFile.h"
#include "templates/PictureFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace orvel::cli {

namespace {

// Each channel becomes two lower-case hex digits padded with '0', so red 255, green 0 and blue 16
// give "#ff0010".
QString ColorText(TColor color) {
    return QStringLiteral("#%1%2%3")
        .arg(GetRValue(color), 2, 16, QLatin1Char('0'))
        .arg(GetGValue(color), 2, 16, QLatin1Char('0'))
        .arg(GetBValue(color), 2, 16, QLatin1Char('0'));
}

// Every image stored in a GIF counts; other pictures are one frame.
int FrameCount(const QString& fileName) {
    // The suffix is compared without case, so ".GIF" counts as a GIF; any other suffix returns 1
    // without opening the file.
    if (QFileInfo(fileName).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) != 0) return 1;
    QFile file(fileName);
    // A file that can't be opened or is larger than kMaxPictureFileBytes counts as one frame
    // instead of failing the command.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes) return 1;
    TGifDocument gif;
    TGifReadOptions options;
    options.DecodeFrames = 0;
    // A GIF that ReadGif rejects also counts as one frame.
    return ReadGif(file.readAll(), gif, options) ? int(gif.Frames.size()) : 1;
}

// Needs exactly one FILE. It loads the picture the way the designer does, then prints what the
// loader reported, as text or as indented JSON.
int RunPicture(const TArgs& args) {
    if (args.Positional.size() != 1) throw CliError(QStringLiteral("picture needs exactly one FILE"));
    const QString fileName = args.Positional.first();
    const bool json = args.Has(QStringLiteral("--json"));

    Bitmap picture;
    TColor transparentColor = clWhite;
    bool animated = false;
    bool canBeTransparent = true;
    QString error;
    // The loader fills transparentColor, animated and canBeTransparent; the values set just above
    // apply only where it leaves them as they are.
    if (!LoadPictureFile(picture, transparentColor, fileName, animated, canBeTransparent, &error))
        throw CliError(QStringLiteral("picture: %1: %2").arg(fileName, error));

    // Both outputs use this one object. The text form reads "frames" back from it, so the GIF is
    // read only once.
    const QJsonObject description{
        {"file", fileName},
        {"width", picture.width()},
        {"height", picture.height()},
        {"transparentColor", ColorText(transparentColor)},
        {"animated", animated},
        {"frames", FrameCount(fileName)},
        {"canBeTransparent", canBeTransparent},
    };
    QByteArray out;
    if (json) {
        out = QJsonDocument(description).toJson(QJsonDocument::Indented);
    } else {
        auto yesNo = [](bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); };
        // The single .arg call with two strings fills %4 and %5 together.
        out = QStringLiteral("Picture:            %1\n"
                             "Size:               %2 x %3\n"
                             "Transparent colour: %4\n"
                             "Animated:           %5\n"
                             "Frames:             %6\n"
                             "Can be transparent: %7\n")
                  .arg(fileName)
                  .arg(picture.width())
                  .arg(picture.height())
                  .arg(ColorText(transparentColor), yesNo(animated))
                  .arg(description["frames"].toInt())
                  .arg(yesNo(canBeTransparent))
                  .toUtf8();
    }
    // Writes the bytes as they are, UTF-8 text or JSON, with no further conversion.
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

} // namespace

TCommandSpec PictureCommand() {
    return {"picture",
            "FILE",
            "describe a picture file as the designer reads it",
            {{"--json", "", "as JSON"}},
            RunPicture};
}

} // namespace orvel::cli
