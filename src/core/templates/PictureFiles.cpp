/*
 * Loads and saves template pictures in several formats. LoadPictureFile picks a decoder by the
 * file's extension after reading the whole file under a size cap, and it copies results into the
 * caller's outputs only once decoding has succeeded. SaveBitmapAs picks an encoder by format and
 * may matte the edges or build an alpha image first. It also sets the shared GIF colour reduction,
 * which EncodeGif and EncodePng read when they build their ReduceColors request, and restores it
 * on return. Encoded bytes go to WriteFileSafely only after encoding succeeded.
 */
#include "PictureFiles.h"

#include "AlphaPng.h"
#include "ColorReduction.h"
#include "EdgeAlpha.h"
#include "GIFFrameExtractor.h"
#include "GifWriter.h"
#include "JpegFile.h"
#include "PngFile.h"
#include "WebpFile.h"
#include "base/BmpCodec.h"
#include "base/BoundedRead.h"
#include "base/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace orvel {

namespace {

// Every caller may pass a null error pointer when it does not want the text.
void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

bool ReadWholeFile(const QString& fileName, QByteArray& bytes, QString* error) {
    // At most kMaxPictureFileBytes are read, and each outcome of the bounded read gets its own
    // one-line message.
    switch (ReadFileBounded(fileName, kMaxPictureFileBytes, bytes)) {
    case TBoundedRead::Read:
        return true;
    case TBoundedRead::TooLarge:
        SetError(error, QStringLiteral("%1 is too large for a picture").arg(fileName));
        return false;
    case TBoundedRead::CannotOpen:
        SetError(error, QStringLiteral("Cannot open %1").arg(fileName));
        return false;
    // Failed falls through to the generic read message below, as does any value the switch does
    // not list.
    case TBoundedRead::Failed:
        break;
    }
    SetError(error, QStringLiteral("Cannot read %1").arg(fileName));
    return false;
}

// The first frame on white at the screen size, and what it proposes as the
// transparent colour.
bool LoadGif(const QByteArray& bytes, Bitmap& picture, TColor& transparentColor, bool& isAnimated,
             bool& canBeTransparent, QString* error) {
    TGifDocument gif;
    TGifReadOptions options;
    // Only one frame is decoded, while the animation test below counts gif.Frames as ReadGif fills
    // it.
    options.DecodeFrames = 1;
    if (!ReadGif(bytes, gif, options, error)) return false;
    isAnimated = gif.Frames.size() > 1;

    // A one-frame copy is composed so that no later frame can overwrite the picture.
    TGifDocument first = gif;
    first.Frames.resize(1);
    // The canvas has the logical-screen size and starts white, so any area the frame leaves
    // uncovered or transparent stays white.
    picture = Bitmap(gif.Width, gif.Height, clWhite);
    // The callback keeps the display it is handed as the picture.
    ComposeGifFrames(first, clWhite, [&picture](int, const Bitmap& display) {
        picture = display;
        return false;
    });

    const TGifFrame& frame = gif.Frames.front();
    // The top-left pixel is the fallback proposal. It stands when there is no control extension,
    // no pixel data, or no matching pixel.
    transparentColor = picture.pixel(0, 0);
    if (!frame.HasControl) return true;
    // Without a control extension, canBeTransparent keeps the true the caller set.
    canBeTransparent = frame.Transparent;
    if (frame.Pixels.empty()) return true;
    // Where the frame's own image first has the transparent index's colour,
    // the picture now shows the colour that stands for transparency.
    const std::vector<TColor>& palette = gif.PaletteOf(frame);
    // Matching by colour rather than by index also accepts any other index whose palette colour
    // equals the transparent one.
    const TColor wanted = GifIndexColor(palette, frame.TransparentIndex);
    // The scan runs column by column, so the first match is the topmost one in the leftmost column
    // that has one.
    for (int x = 0; x < frame.Width; ++x)
        for (int y = 0; y < frame.Height; ++y) {
            if (!frame.rowPresent(y)) continue;
            const uint8_t index = frame.Pixels[size_t(y) * size_t(frame.Width) + size_t(x)];
            if (!SameColor(GifIndexColor(palette, index), wanted)) continue;
            // The frame may sit anywhere on the screen; its pixel is looked up there.
            const TColor shown = picture.pixel(frame.Left + x, frame.Top + y);
            // A clInvalid answer leaves the fallback in place. Either way the search ends at this
            // first match.
            if (shown != clInvalid) transparentColor = shown;
            return true;
        }
    return true;
}

bool EncodeGif(const Bitmap& bitmap, TColor transparentColor, bool transparent, QByteArray& bytes,
               QString* error) {
    // Transparency is written only when the colour actually occurs. Otherwise the file is fully
    // opaque even when transparent is set.
    const bool found = FindColorPosition(bitmap, transparentColor).X >= 0;
    const bool useTransparency = transparent && found;
    TIndexedImage image;
    TReductionRequest request{GifColorReduction(), std::nullopt, false};
    // Exact makes the reduction keep this colour as its own entry, and the index it reports
    // becomes the transparent index below.
    if (useTransparency) request.Exact = transparentColor;
    if (!ReduceColors(bitmap, request, image)) {
        SetError(error, QStringLiteral("Colour reduction failed"));
        return false;
    }
    TGifDocument gif = GifFromIndexed(image);
    if (useTransparency) {
        TGifFrame& frame = gif.Frames.front();
        // A control extension is added only with transparency, and it brings delay 1 and
        // restore-to-background disposal with it.
        frame.HasControl = true;
        frame.Transparent = true;
        frame.TransparentIndex = image.TransparentIndex;
        frame.Delay = 1;
        frame.Disposal = gdRestoreBackground;
    }
    return WriteGif(gif, bytes, error);
}

bool EncodePng(Bitmap& bitmap, TColor transparentColor, bool transparent, int compressLevel,
               QByteArray& bytes, QString* error) {
    // The occurrence test runs before any pixel is rewritten, on the caller's bitmap, which this
    // function then changes.
    const bool useTransparency = transparent && FindColorPosition(bitmap, transparentColor).X >= 0;
    if (useTransparency) {
        // The transparent colour becomes white, the colour the transparency
        // chunk marks. White that was part of the picture must not vanish
        // with it, so it moves to near-white first; a pixel is changed once.
        const TColor wanted = ColorBits(transparentColor);
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) {
                const TColor c = bitmap.pixel(x, y);
                if (c == wanted)
                    bitmap.setPixel(x, y, clWhite);
                else if (c == clWhite)
                    bitmap.setPixel(x, y, clNearWhite);
            }
    }
    TIndexedImage image;
    TReductionRequest request{GifColorReduction(), std::nullopt, false};
    // White is then kept exactly, and WritePng marks the index the reduction reports for it as
    // transparent.
    if (useTransparency) request.Exact = clWhite;
    if (!ReduceColors(bitmap, request, image)) {
        SetError(error, QStringLiteral("Colour reduction failed"));
        return false;
    }
    return WritePng(image, compressLevel, bytes, error);
}

} // namespace

// A value outside the enum gives an empty string, which SaveBitmapAs treats as an unknown format.
QString PictureFormatExtension(TPictureFormat format) {
    switch (format) {
    case pfrGIF:
        return QStringLiteral(".gif");
    case PfrPNG:
        return QStringLiteral(".png");
    case pfrJPG:
        return QStringLiteral(".jpg");
    case pfrBMP:
        return QStringLiteral(".bmp");
    case pfrWEBP:
        return QStringLiteral(".webp");
    }
    return QString();
}

bool LoadPictureFile(Bitmap& holder, TColor& TransparentColor, const QString& FileName, bool& IsAnimated,
                     bool& CanBeTransparent, QString* error) {
    // The outputs are reset first so that every failure leaves these defaults behind.
    holder.clear();
    TransparentColor = clWhite;
    IsAnimated = false;
    CanBeTransparent = true;
    try {
        // Only the suffix picks the decoder, so a PNG named .jpg goes to the JPEG reader.
        const QString extension = QFileInfo(FileName).suffix().toUpper();
        if (extension == QLatin1String("WMF")) {
            SetError(error, QStringLiteral("WMF pictures are not supported"));
            return false;
        }
        const bool gif = extension == QLatin1String("GIF");
        const bool png = extension == QLatin1String("PNG");
        const bool jpeg = extension == QLatin1String("JPG") || extension == QLatin1String("JPEG");
        const bool bmp = extension == QLatin1String("BMP");
        // WebP and any other suffix are refused before the file is read.
        if (!gif && !png && !jpeg && !bmp) {
            SetError(error, QStringLiteral("Unknown picture type: %1").arg(FileName));
            return false;
        }
        QByteArray bytes;
        if (!ReadWholeFile(FileName, bytes, error)) return false;

        // Results go to locals first and reach the caller's references only after decoding has
        // succeeded.
        Bitmap picture;
        TColor transparentColor = clWhite;
        bool isAnimated = false;
        bool canBeTransparent = true;
        if (gif) {
            if (!LoadGif(bytes, picture, transparentColor, isAnimated, canBeTransparent, error)) return false;
        } else if (png) {
            TColor marked = clBlack;
            bool hasTransparency = false;
            if (!ReadPng(bytes, picture, &marked, &hasTransparency, error)) return false;
            // Without a transparency chunk the proposal is black, not the top-left pixel.
            transparentColor = hasTransparency ? marked : clBlack;
        } else {
            if (jpeg ? !ReadJpeg(bytes, picture, error) : !ReadBmp(bytes, picture, error)) return false;
            // JPEG and BMP carry no transparency, so the top-left pixel is proposed.
            transparentColor = picture.pixel(0, 0);
        }
        holder = std::move(picture);
        TransparentColor = transparentColor;
        IsAnimated = isAnimated;
        CanBeTransparent = canBeTransparent;
        return true;
    } catch (const std::exception& e) {
        // An exception from any decoder is reported by its message and leaves the holder empty.
        holder.clear();
        SetError(error, QString::fromLocal8Bit(e.what()));
        return false;
    }
}

bool SaveBitmapAs(Bitmap& bitmap, const QString& FileName, TPictureFormat PictureFormat,
                  QString& ResultFileName, TColor TransparentColor, bool Transparent, int GifColorsBit,
                  int CompressLevel, int Quality, QString* error) {
    // Default TEdgeSettings mean one-bit transparency, no matte and the PNG palette path.
    return SaveBitmapAs(bitmap, FileName, PictureFormat, ResultFileName, TransparentColor, Transparent,
                        GifColorsBit, CompressLevel, Quality, TEdgeSettings(), error);
}

bool SaveBitmapAs(Bitmap& bitmap, const QString& FileName, TPictureFormat PictureFormat,
                  QString& ResultFileName, TColor TransparentColor, bool Transparent, int GifColorsBit,
                  int CompressLevel, int Quality, const TEdgeSettings& edges, QString* error) {
    // Whatever this call sets, the writer's reduction is as before afterwards.
    ScopedGifColorReduction previous(GifColorReduction());
    try {
        const QString extension = PictureFormatExtension(PictureFormat);
        if (extension.isEmpty()) {
            SetError(error, QStringLiteral("Unknown picture format"));
            return false;
        }
        // ResultFileName is set before the empty-bitmap check, so the caller sees the intended
        // name even when nothing is written.
        ResultFileName = FileName + extension;
        if (bitmap.isEmpty()) {
            SetError(error, QStringLiteral("No picture to write"));
            return false;
        }
        QByteArray bytes;
        bool encoded = false;
        // The see-through colour when it shows at all; the edges are worked out from it.
        const TColor seeThrough = Transparent && FindColorPosition(bitmap, TransparentColor).X >= 0
                                      ? ColorBits(TransparentColor)
                                      : -1;
        // A matte needs both a non-negative Matte and a see-through colour that occurs. Otherwise
        // the edges are left alone.
        const bool matte = edges.Matte >= 0 && seeThrough >= 0;
        switch (PictureFormat) {
        case pfrGIF: {
            // GifColorsBit chooses the reduction that EncodeGif's ReduceColors request picks up.
            SetGifColorReduction(ReductionForColorsBit(GifColorsBit));
            Bitmap matted;
            if (matte) {
                // The GIF path mattes a copy, so the caller's bitmap stays unchanged here.
                matted = bitmap;
                MatteEdges(matted, seeThrough, edges.Matte);
            }
            encoded = EncodeGif(matte ? matted : bitmap, TransparentColor, Transparent, bytes, error);
            break;
        }
        case PfrPNG:
            // Both alpha PNG paths take the edge-alpha image built from seeThrough, which is -1
            // when no transparency applies. They use neither the matte nor the GIF reduction.
            if (edges.PngAlpha == paPalette) {
                encoded = WritePngPaletteAlpha(EdgeAlpha(bitmap, seeThrough), CompressLevel, bytes, error);
                break;
            }
            if (edges.PngAlpha == paRgba) {
                encoded = WritePngRgba(EdgeAlpha(bitmap, seeThrough), CompressLevel, bytes, error);
                break;
            }
            // One-bit PNG always quantizes to 8 bits, up to 256 colours, whatever GifColorsBit
            // says.
            SetGifColorReduction({grQuantize, 8});
            // Unlike the GIF path, this mattes the caller's bitmap in place, and EncodePng then
            // changes it further.
            if (matte) MatteEdges(bitmap, seeThrough, edges.Matte);
            encoded = EncodePng(bitmap, TransparentColor, Transparent, CompressLevel, bytes, error);
            break;
        case pfrWEBP:
            // WebP uses the edge settings' own lossless flag and quality, not Quality.
            encoded = WriteWebp(EdgeAlpha(bitmap, seeThrough), {edges.WebpLossless, edges.WebpQuality}, bytes,
                                error);
            break;
        case pfrJPG:
            encoded = WriteJpeg(bitmap, Quality, bytes, error);
            break;
        case pfrBMP:
            // WriteBmp reports failure only through an empty result.
            bytes = WriteBmp(bitmap);
            encoded = !bytes.isEmpty();
            break;
        }
        // Each encoder sets its own error text, and no file is touched when encoding fails.
        if (!encoded) return false;
        return WriteFileSafely(ResultFileName, bytes, error);
    } catch (const std::exception& e) {
        SetError(error, QString::fromLocal8Bit(e.what()));
        return false;
    }
}

TPointI FindColorPosition(const Bitmap& bitmap, TColor color) {
    // Each pixel is 3 bytes in blue, green, red order, so the colour is split the same way before
    // comparing.
    const uint8_t b = GetBValue(color), g = GetGValue(color), r = GetRValue(color);
    for (int x = 0; x < bitmap.width(); ++x)
        for (int y = 0; y < bitmap.height(); ++y) {
            const uint8_t* p = bitmap.scanLine(y) + size_t(x) * 3;
            if (p[0] == b && p[1] == g && p[2] == r) return {x, y};
        }
    // Callers here test only X >= 0 against this result.
    return {-1, -1};
}

} // namespace orvel
