// "resave" and "extract": the commands that write files.
#include "CliSupport.h"

#include "base/BmpCodec.h"
#include "base/SafeFile.h"

#include <QDir>
#include <cstdio>

namespace orvel::cli {

namespace {

// Prints each path after it is written; a failed write throws before its path is printed.
void WriteWhole(const QString& fileName, const QByteArray& bytes) {
    if (!WriteFileSafely(fileName, bytes)) throw CliError(fileName + QStringLiteral(": can not write file"));
    std::printf("%s\n", QDir::toNativeSeparators(fileName).toLocal8Bit().constData());
}

// Copies IN to OUT through a full load and write; a failure on either side throws with the core's
// last message when there is one.
int RunResave(const TArgs& args) {
    ApplyCodePage(args);
    const QStringList& files = args.Positional;
    if (files.size() != 2) throw CliError(QStringLiteral("resave needs IN and OUT"));

    CliMessages messages;
    TPackage package;
    LoadPackage(package, files[0], messages);
    // The header goes out as read (tag included): a resave is a faithful copy.
    if (!package.WritePackageFile(files[1], args.Has(QStringLiteral("--marked"))))
        throw CliError(files[1] + QStringLiteral(": ") +
                       (messages.lastText.isEmpty() ? QStringLiteral("can not write package file") : messages.lastText));
    return 0;
}

int RunExtract(const TArgs& parsed) {
    const QStringList& args = parsed.Positional;
    // Unlike resave, extract applies no code page and takes no options.
    if (args.size() != 3) throw CliError(QStringLiteral("extract needs FILE, INDEX and DIR"));
    CliMessages messages;
    TPackage package;
    TEasyButon& t = LoadTemplate(package, args[0], args[1], messages);

    const QDir dir(args[2]);
    // mkpath also succeeds when the folder already exists, creating any missing parents.
    if (!QDir().mkpath(dir.path())) throw CliError(args[2] + QStringLiteral(": can not create folder"));

    const struct {
        const char* name;
        const Bitmap& bitmap;
    } images[] = {{"p_material.bmp", t.BitmapPasive},
                  {"a_material.bmp", t.BitmapActive},
                  {"p_picture.bmp", t.PicturePasive},
                  {"a_picture.bmp", t.PictureActive}};
    // Empty bitmaps are skipped, so a template without pictures writes only its material files.
    for (const auto& image : images)
        if (!image.bitmap.isEmpty()) WriteWhole(dir.filePath(QLatin1String(image.name)), WriteBmp(image.bitmap));

    // Only the bytes the template counts as its animation belong to it.
    const struct {
        const char* name;
        const QByteArray& frames;
        int32_t size;
    } gifs[] = {{"p_animation.gif", t.PictureFramesPasive, t.PictureGIFSizePasive()},
                {"a_animation.gif", t.PictureFramesActive, t.PictureGIFSizeActive()}};
    // The stored frame bytes may run past the animation's counted size, so only the first size
    // bytes are written. A size of 0 or less writes no GIF.
    for (const auto& gif : gifs)
        if (gif.size > 0) WriteWhole(dir.filePath(QLatin1String(gif.name)), gif.frames.left(gif.size));
    return 0;
}

} // namespace

TCommandSpec ResaveCommand() {
    return {"resave",
            "IN OUT",
            "load a package and write it again, the header as read",
            {{"--marked", "", "the templates in the marked form"}, CodePageOption()},
            RunResave};
}

TCommandSpec ExtractCommand() {
    return {"extract", "FILE INDEX DIR", "write one template's images into DIR", {}, RunExtract};
}

} // namespace orvel::cli
