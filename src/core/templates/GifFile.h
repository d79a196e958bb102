#pragma once

#include "base/Bitmap.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <limits>
#include <vector>

namespace orvel {

// GIF89a disposal methods: what happens to a frame's area before the next one.
enum TGifDisposal : uint8_t {
    gdUnspecified = 0, // treated like gdKeep
    gdKeep = 1,
    gdRestoreBackground = 2, // the area goes back to what was there before any frame
    gdRestorePrevious = 3,   // the area goes back to what it was before this frame
};

// One image of a GIF file with its graphic control extension, as stored: the
// indices are not yet coloured or composed.
struct TGifFrame {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Interlaced = false;          // when writing: store rows interlaced
    std::vector<TColor> LocalPalette; // empty: the global palette applies
    // Width * Height indices, rows top-down (already de-interlaced). Empty when
    // the reader was asked not to decode this frame.
    std::vector<uint8_t> Pixels;
    // Rows the reader could not decode (broken or truncated data), one flag a
    // row; empty when every row was read. Missing rows are not drawn.
    std::vector<uint8_t> RowMissing;
    // When writing, optional, one flag a pixel: the pixel looks the same drawn
    // or left transparent (it repeats what is below), so the coder may store
    // the transparent index instead when that compresses better. Needs the
    // transparency flag.
    std::vector<uint8_t> MayBeTransparent;

    bool HasControl = false; // a graphic control extension precedes the image
    TGifDisposal Disposal = gdUnspecified;
    int Delay = 0;            // hundredths of a second
    bool Transparent = false; // the transparency flag
    int TransparentIndex = 0; // as stored, meaningful with the flag

    bool isEmpty() const { return Width <= 0 || Height <= 0; }
    bool rowPresent(int y) const { return RowMissing.empty() || !RowMissing[size_t(y)]; }
};

struct TGifDocument {
    int Width = 0; // logical screen
    int Height = 0;
    std::vector<TColor> GlobalPalette; // empty: none
    int BackgroundIndex = 0;
    int LoopCount = -1; // the looping application extension: 0 = for ever; -1 = none
    std::vector<TGifFrame> Frames;
    // Reading stopped early: the frames before the damage are kept, the last
    // one possibly with missing rows.
    bool Damaged = false;

    const std::vector<TColor>& PaletteOf(const TGifFrame& frame) const {
        return frame.LocalPalette.empty() ? GlobalPalette : frame.LocalPalette;
    }
};

// Work limits for outside GIF data. A GIF cannot claim more than the bitmap
// limits (IsAcceptableImageSize) per screen or frame; beyond that, all frames
// together may decode at most kMaxGifDecodePixels pixels and hold at most
// kMaxGifFrames frames. Reading stops there as at damaged data, keeping the
// frames before. (Composing has its own budget: GIFFrameExtractor.h.)
inline constexpr int64_t kMaxGifDecodePixels = kMaxImagePixels;
inline constexpr int kMaxGifFrames = 65535; // frame counts are stored in 16 bits

struct TGifReadOptions {
    // Frames from this index on are listed with their descriptors and control
    // extensions, but their pixel data is skipped undecoded (Pixels empty).
    int DecodeFrames = std::numeric_limits<int>::max();
    // Pixels all decoded frames may hold together; the frame that would pass
    // it ends the reading as at damaged data.
    int64_t MaxDecodePixels = kMaxGifDecodePixels;
};

// Reads a GIF held in memory. Succeeds when the header and logical screen are
// sound (a screen within IsAcceptableImageSize, neither side 0) and at least
// one frame descriptor was read; a file damaged after that gives what came
// before, with Damaged set. Never reads outside the data. On failure `out` is
// cleared and `error` says why in one line.
bool ReadGif(const QByteArray& data, TGifDocument& out, const TGifReadOptions& options = {},
             QString* error = nullptr);

// The colour a frame's index shows: indices beyond the palette show black,
// as common viewers do.
inline TColor GifIndexColor(const std::vector<TColor>& palette, int index) {
    return index >= 0 && size_t(index) < palette.size() ? palette[size_t(index)] : clBlack;
}

} // namespace orvel
