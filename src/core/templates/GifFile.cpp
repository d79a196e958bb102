/*
 * Reads a GIF held in memory through giflib into a TGifDocument. ReadFromMemory feeds giflib from
 * a MemoryInput cursor. ReadGif walks the records in file order, holding each graphic control
 * extension in a pending frame until the image that follows it. ReadPixels then decodes that image
 * or skips its data. Interlaced rows are put back top-down, and rows that fail to decode are
 * flagged. Size, frame-count and decoded-pixel limits end reading the way damage does, keeping the
 * earlier frames, and GifCloser closes the giflib handle on every return path.
 */
#include "GifFile.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace orvel {

namespace {

struct MemoryInput {
    const uint8_t* data;
    size_t size;
    size_t position;
};

// giflib's read callback copies at most what is left, so a truncated file gives a short read that
// giflib reports as an error. For example, size 10, position 8 and length 4 copy 2 bytes.
int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto* input = static_cast<MemoryInput*>(gif->UserData);
    if (length <= 0) return 0;
    const size_t n = std::min(size_t(length), input->size - input->position);
    std::memcpy(buffer, input->data + input->position, n);
    input->position += n;
    return int(n);
}

// A deleter for unique_ptr, so the handle is closed whichever way ReadGif returns; the close error
// is dropped.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

std::vector<TColor> PaletteOf(const ColorMapObject* map) {
    std::vector<TColor> palette;
    if (!map || !map->Colors) return palette;
    // The clamp keeps a negative or oversized count from reading beyond 256 entries.
    const int count = std::clamp(map->ColorCount, 0, 256);
    palette.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        palette.push_back(RGB(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    return palette;
}

// Rows in the order they are stored: the four interlace passes, or top-down.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(size_t(std::max(height, 0)));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // For height 5 the passes give rows 0, then 4, then 2, then 1 and 3, matching the order the
    // rows are stored in.
    static const int kStart[] = {0, 4, 2, 1};
    static const int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            rows.push_back(y);
    return rows;
}

void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

QString GiflibError(const char* what, int code) {
    const char* text = GifErrorString(code);
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        text ? QString::fromLatin1(text) : QString::number(code));
}

// The control extension's four bytes: flags, delay (little-endian), transparent index.
void ApplyControl(const GifByteType* block, TGifFrame& pending) {
    pending.HasControl = true;
    // In the packed byte, bits 2–4 hold the disposal method and bit 0 holds the transparency flag.
    pending.Disposal = TGifDisposal((block[0] >> 2) & 7);
    pending.Transparent = (block[0] & 1) != 0;
    pending.Delay = int(block[1]) | (int(block[2]) << 8);
    pending.TransparentIndex = block[3];
}

enum class Step { Next, Stop };

// Reads the pixels of the image whose descriptor giflib has just read.
Step ReadPixels(GifFileType* gif, TGifFrame& frame, bool decode, bool& damaged) {
    // A skipped image's LZW sub-blocks must still be consumed so that giflib reaches the next
    // record; DGifGetCodeNext nulls `block` after the last one.
    if (!decode) {
        int codeSize = 0;
        GifByteType* block = nullptr;
        if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR) return damaged = true, Step::Stop;
        while (block)
            if (DGifGetCodeNext(gif, &block) == GIF_ERROR) return damaged = true, Step::Stop;
        return Step::Next;
    }
    // The buffer is zero-filled first, so rows that are never read hold index 0.
    frame.Pixels.assign(size_t(frame.Width) * size_t(frame.Height), 0);
    const std::vector<int> rows = RowOrder(frame.Height, frame.Interlaced);
    for (size_t i = 0; i < rows.size(); ++i) {
        uint8_t* line = frame.Pixels.data() + size_t(rows[i]) * size_t(frame.Width);
        if (DGifGetLine(gif, line, frame.Width) == GIF_ERROR) {
            // Every row from the failing one onward in stored order is flagged. For interlaced
            // height 5 failing at the third stored row (row 2), rows 2, 1 and 3 are flagged.
            frame.RowMissing.assign(size_t(frame.Height), 0);
            for (size_t j = i; j < rows.size(); ++j)
                frame.RowMissing[size_t(rows[j])] = 1;
            damaged = true;
            return Step::Stop;
        }
    }
    return Step::Next;
}

} // namespace

bool ReadGif(const QByteArray& data, TGifDocument& out, const TGifReadOptions& options, QString* error) {
    // Cleared first so that every failing return leaves `out` empty.
    out = TGifDocument();
    MemoryInput input{reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), 0};
    int openError = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&input, ReadFromMemory, &openError));
    if (!gif) {
        SetError(error, openError == D_GIF_ERR_NOT_GIF_FILE
                            ? QStringLiteral("Not a GIF file")
                            : GiflibError("Cannot read the GIF header", openError));
        return false;
    }
    // The screen is checked before any record, so failure here yields no frames at all.
    if (gif->SWidth <= 0 || gif->SHeight <= 0 || !IsAcceptableImageSize(gif->SWidth, gif->SHeight)) {
        SetError(error, QStringLiteral("Unacceptable GIF size %1 x %2").arg(gif->SWidth).arg(gif->SHeight));
        return false;
    }

    TGifDocument document;
    document.Width = gif->SWidth;
    document.Height = gif->SHeight;
    document.GlobalPalette = PaletteOf(gif->SColorMap);
    document.BackgroundIndex = gif->SBackGroundColor;

    // A control extension applies only to the next image; `pending` is reset after use, so a later
    // image without one gets the defaults.
    TGifFrame pending; // carries the control extension to the next image
    int64_t decodedPixels = 0;
    QString refusal; // why reading stopped at sound data
    bool done = false;
    while (!done) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
            document.Damaged = true;
            break;
        }
        switch (type) {
        case IMAGE_DESC_RECORD_TYPE: {
            // Checked before the descriptor is read; a refusal ends reading the way damage does,
            // keeping the earlier frames.
            if (int(document.Frames.size()) >= kMaxGifFrames)
                refusal = QStringLiteral("The GIF has too many frames");
            if (!refusal.isEmpty() || DGifGetImageDesc(gif.get()) == GIF_ERROR) {
                document.Damaged = true;
                done = true;
                break;
            }
            const GifImageDesc& desc = gif->Image;
            TGifFrame frame = pending;
            pending = TGifFrame();
            frame.Left = desc.Left;
            frame.Top = desc.Top;
            frame.Width = desc.Width;
            frame.Height = desc.Height;
            frame.Interlaced = desc.Interlace;
            frame.LocalPalette = PaletteOf(desc.ColorMap);
            // The area is computed in 64 bits so that a large width times height cannot overflow
            // before the limit checks.
            const int64_t area = int64_t(frame.Width) * int64_t(frame.Height);
            if (!IsAcceptableImageSize(frame.Width, frame.Height))
                refusal =
                    QStringLiteral("Unacceptable GIF frame size %1 x %2").arg(frame.Width).arg(frame.Height);
            else if (int(document.Frames.size()) < options.DecodeFrames &&
                     decodedPixels + area > options.MaxDecodePixels)
                refusal = QStringLiteral("The GIF's frames exceed the decoding limit");
            if (!refusal.isEmpty()) {
                document.Damaged = true;
                done = true;
                break;
            }
            // Frames of zero area are listed but have no pixels decoded.
            const bool decode = int(document.Frames.size()) < options.DecodeFrames && area > 0;
            if (decode) decodedPixels += area;
            // The frame is kept even when its data stops partway, with RowMissing marking the
            // unread rows.
            if (ReadPixels(gif.get(), frame, decode, document.Damaged) == Step::Stop) done = true;
            document.Frames.push_back(std::move(frame));
            break;
        }
        case EXTENSION_RECORD_TYPE: {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) {
                document.Damaged = true;
                done = true;
                break;
            }
            // A looping application block carries an 11-byte identifier. The loop count is in the
            // first data sub-block whose id (low 3 bits) is 1, as a little-endian word.
            const bool looping = code == APPLICATION_EXT_FUNC_CODE && block && block[0] == 11 &&
                                 (std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0 ||
                                  std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0);
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) ApplyControl(block + 1, pending);
            bool first = true;
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
                    document.Damaged = true;
                    done = true;
                    break;
                }
                if (looping && first && block && block[0] >= 3 && (block[1] & 7) == 1)
                    document.LoopCount = int(block[2]) | (int(block[3]) << 8);
                first = false;
            }
            break;
        }
        case TERMINATE_RECORD_TYPE:
            done = true;
            break;
        default:
            document.Damaged = true;
            done = true;
            break;
        }
    }

    // The message chosen is the limit that stopped reading, else giflib's last error when damaged,
    // else that no image was found.
    if (document.Frames.empty()) {
        SetError(error, !refusal.isEmpty() ? refusal
                        : document.Damaged ? GiflibError("Damaged GIF", gif->Error)
                                           : QStringLiteral("The GIF holds no picture"));
        return false;
    }
    // `out` is assigned only on success, after all records are read.
    out = std::move(document);
    return true;
}

} // namespace orvel
