// The clip art folder: every symbol in three sizes as PNG and GIF with a
// see-through background and as BMP on white, and the animations as GIFs.
#include "Animations.h"
#include "Paint.h"
#include "StarterContent.h"
#include "Symbols.h"
#include "templates/PictureFiles.h"

#include <QDir>
#include <QSaveFile>

namespace orvel::starter {

// The folder name for one size, such as 24x24.
QString ClipArtSizeFolder(int size) {
    return QStringLiteral("%1x%1").arg(size);
}
QString ClipArtAnimatedFolder() {
    return QStringLiteral("Animated");
}

namespace {

bool Fail(QString* error, const QString& message) {
    if (error) *error = message;
    return false;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
// short write leaves no partial file behind.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

// Writes ClipArt/<size>x<size>/<symbol> as PNG, GIF and BMP for each size in kClipArtSizes, then
// ClipArt/Animated/<name>-<size>.gif at 24 and 32 pixels. The first failure stops the run and puts
// the path in error.
bool WriteClipArt(const QString& folder, QString* error) {
    const QDir root(QDir(folder).filePath(QStringLiteral("ClipArt")));
    for (int size : kClipArtSizes) {
        const QString sizeFolder = root.filePath(ClipArtSizeFolder(size));
        if (!QDir().mkpath(sizeFolder))
            return Fail(error, sizeFolder + QStringLiteral(": can not create the folder"));
        for (const QString& name : SymbolNames()) {
            // White is the see-through colour; drawn white turns near-white so it stays.
            Bitmap picture = FlattenKeyed(SymbolImage(name, size), clWhite, clWhite);
            const QString base = QDir(sizeFolder).filePath(name);
            QString written;
            const struct {
                TPictureFormat format;
                bool transparent;
            } formats[] = {{PfrPNG, true}, {pfrGIF, true}, {pfrBMP, false}};
            for (const auto& f : formats) {
                // Each format is saved from its own copy of the flattened picture, so nothing one
                // save does to its bitmap reaches the next.
                Bitmap copy = picture;
                if (!SaveBitmapAs(copy, base, f.format, written, clWhite, f.transparent, 8, 9, 100))
                    return Fail(error,
                                base + PictureFormatExtension(f.format) + QStringLiteral(": can not write"));
            }
        }
    }
    const QString animated = root.filePath(ClipArtAnimatedFolder());
    if (!QDir().mkpath(animated))
        return Fail(error, animated + QStringLiteral(": can not create the folder"));
    for (const QString& name : AnimationNames()) {
        for (int size : {24, 32}) {
            const QString path = QDir(animated).filePath(QStringLiteral("%1-%2.gif").arg(name).arg(size));
            // No single colour is passed, so each animation keeps its own colours. White is both
            // the background blended under the edges and the key.
            const QByteArray gif = AnimatedGif(DrawAnimation(name, size), clWhite, clWhite);
            if (gif.isEmpty() || !WriteFile(path, gif))
                return Fail(error, path + QStringLiteral(": can not write"));
        }
    }
    return true;
}

} // namespace orvel::starter
