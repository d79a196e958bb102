/*
 * Composes the frames of a decoded GIF into whole screen pictures by replaying each frame's
 * drawing and disposal onto one display bitmap and a per-pixel see-through mask. ComposeGifFrames
 * does the replay and passes each composed picture to a sink. TGifFrameExtractor keeps a copy of
 * the document after AssignGIF, and ExtractFrames then fills one bitmap and mask for each
 * non-empty frame, recording which source frame each one came from. AssignGIF must run before
 * ExtractFrames, and a process-wide flag lets only one extraction run at a time. Small helpers
 * read delays and first-frame transparency without decoding pixels.
 */
#include "GIFFrameExtractor.h"

#include "base/BmpCodec.h"
#include "base/SafeFile.h"

#include <QSaveFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

namespace orvel {

namespace {

// Shared by every extractor. It is set while ExtractFrames composes, so a second extraction
// started meanwhile fails at once instead of waiting.
std::atomic<bool> gExtractionRunning{false};

struct Clip {
    int left, top, right, bottom; // screen coordinates, right and bottom exclusive
    bool empty() const { return right <= left || bottom <= top; }
};

// Intersects the frame rectangle with the logical screen in 64-bit so that Left+Width cannot
// overflow. For example, a 20-wide frame at Left -5 on a 10-wide screen gives left 0 and right 10.
// A frame lying wholly outside gets right equal to left, which is an empty clip.
Clip ClipToScreen(const TGifDocument& gif, const TGifFrame& frame) {
    const int64_t left = std::max<int64_t>(0, frame.Left);
    const int64_t top = std::max<int64_t>(0, frame.Top);
    const int64_t right = std::min<int64_t>(gif.Width, int64_t(frame.Left) + frame.Width);
    const int64_t bottom = std::min<int64_t>(gif.Height, int64_t(frame.Top) + frame.Height);
    return {int(left), int(top), int(std::max(left, right)), int(std::max(top, bottom))};
}

// Restore-to-background disposal paints the area with the start colour and marks it see-through
// again (mask 1).
void FillArea(Bitmap& display, TSeeThroughMask& seeThrough, const Clip& clip, TColor color) {
    for (int y = clip.top; y < clip.bottom; ++y)
        for (int x = clip.left; x < clip.right; ++x) {
            display.setPixel(x, y, color);
            seeThrough[size_t(y) * size_t(display.width()) + size_t(x)] = 1;
        }
}

// Drawn pixels become opaque (mask 0). Pixels with the transparent index leave both colour and
// mask as they were. A frame whose pixel buffer does not hold exactly Width*Height bytes draws
// nothing.
void DrawFrame(const TGifDocument& gif, const TGifFrame& frame, const Clip& clip, Bitmap& display,
               TSeeThroughMask& seeThrough) {
    if (frame.Pixels.size() != size_t(frame.Width) * size_t(frame.Height)) return;
    // B G R bytes per index; indices beyond the palette show black.
    std::array<std::array<uint8_t, 3>, 256> colors{};
    // Colours are stored as B G R so each entry can be copied straight into the 3-byte scanline
    // layout.
    const std::vector<TColor>& palette = gif.PaletteOf(frame);
    for (size_t i = 0; i < palette.size() && i < 256; ++i)
        colors[i] = {GetBValue(palette[i]), GetGValue(palette[i]), GetRValue(palette[i])};
    const int transparent = frame.Transparent ? frame.TransparentIndex : -1;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int row = y - frame.Top;
        if (!frame.rowPresent(row)) continue;
        const uint8_t* source =
            frame.Pixels.data() + size_t(row) * size_t(frame.Width) + (clip.left - frame.Left);
        uint8_t* target = display.scanLine(y) + size_t(clip.left) * 3;
        uint8_t* cover = seeThrough.data() + size_t(y) * size_t(display.width()) + size_t(clip.left);
        for (int x = clip.left; x < clip.right; ++x, ++source, target += 3, ++cover) {
            // transparent is -1 when the frame has no transparency, so no index byte (0..255) can
            // match it.
            if (*source == transparent) continue;
            std::memcpy(target, colors[*source].data(), 3);
            *cover = 0;
        }
    }
}

} // namespace

// Serves callers that have no use for the mask; it forwards to the mask-aware overload.
bool ComposeGifFrames(const TGifDocument& gif, TColor start, const TGifFrameSink& sink, int maxFrames) {
    return ComposeGifFrames(
        gif, start,
        [&sink](int index, const Bitmap& display, const TSeeThroughMask&) { return sink(index, display); },
        maxFrames);
}

bool ComposeGifFrames(const TGifDocument& gif, TColor start, const TGifFrameMaskSink& sink, int maxFrames) {
    // The pixel budget counts only non-empty frames, capped at maxFrames. For example, 3 frames on
    // a 100x100 screen count 30000 pixels.
    if (!IsAcceptableImageSize(gif.Width, gif.Height) || gif.Width <= 0 || gif.Height <= 0) return false;
    const int64_t shown =
        std::min<int64_t>(maxFrames, std::count_if(gif.Frames.begin(), gif.Frames.end(),
                                                   [](const TGifFrame& f) { return !f.isEmpty(); }));
    if (shown * int64_t(gif.Width) * int64_t(gif.Height) > kMaxGifComposePixels) return false;

    // The display starts in the start colour and is wholly see-through until a frame draws on it.
    Bitmap display(gif.Width, gif.Height, start);
    TSeeThroughMask seeThrough(size_t(gif.Width) * size_t(gif.Height), 1);
    std::vector<uint8_t> saved, savedCover;
    int played = 0;
    for (size_t i = 0; i < gif.Frames.size() && played < maxFrames; ++i) {
        const TGifFrame& frame = gif.Frames[i];
        // An empty frame draws nothing and its disposal touches no pixel.
        if (frame.isEmpty()) continue;
        const Clip clip = ClipToScreen(gif, frame);
        // Restore-previous needs both the colours and the mask under the frame saved before
        // drawing, so they can be put back after the sink has seen the frame.
        if (frame.Disposal == gdRestorePrevious && !clip.empty()) {
            const size_t rowBytes = size_t(clip.right - clip.left) * 3;
            saved.resize(rowBytes * size_t(clip.bottom - clip.top));
            for (int y = clip.top; y < clip.bottom; ++y)
                std::memcpy(saved.data() + size_t(y - clip.top) * rowBytes,
                            display.scanLine(y) + size_t(clip.left) * 3, rowBytes);
            const size_t coverBytes = size_t(clip.right - clip.left);
            savedCover.resize(coverBytes * size_t(clip.bottom - clip.top));
            for (int y = clip.top; y < clip.bottom; ++y)
                std::memcpy(savedCover.data() + size_t(y - clip.top) * coverBytes,
                            seeThrough.data() + size_t(y) * size_t(gif.Width) + size_t(clip.left),
                            coverBytes);
        }
        if (!clip.empty()) DrawFrame(gif, frame, clip, display, seeThrough);
        ++played;
        // The sink sees the picture after drawing but before disposal, the way a viewer displays
        // it. A sink returning false ends composing, and that still counts as success.
        if (!sink(int(i), display, seeThrough)) return true;
        if (clip.empty()) continue;
        // Disposal is applied only now, so it shapes the start of the next frame.
        if (frame.Disposal == gdRestoreBackground) {
            FillArea(display, seeThrough, clip, start);
        } else if (frame.Disposal == gdRestorePrevious) {
            const size_t rowBytes = size_t(clip.right - clip.left) * 3;
            const size_t coverBytes = size_t(clip.right - clip.left);
            for (int y = clip.top; y < clip.bottom; ++y) {
                std::memcpy(display.scanLine(y) + size_t(clip.left) * 3,
                            saved.data() + size_t(y - clip.top) * rowBytes, rowBytes);
                std::memcpy(seeThrough.data() + size_t(y) * size_t(gif.Width) + size_t(clip.left),
                            savedCover.data() + size_t(y - clip.top) * coverBytes, coverBytes);
            }
        }
    }
    return true;
}

// On success there is one white placeholder bitmap per non-empty frame, and FSourceFrames maps
// each composed index to its source frame index. The placeholders stay white until ExtractFrames
// runs. If there are no non-empty frames or the budget is exceeded, the copy is dropped.
bool TGifFrameExtractor::AssignGIF(const TGifDocument& SourceGif) {
    ClearAllBitmaps();
    GIF = SourceGif;
    const int64_t frames =
        std::count_if(GIF.Frames.begin(), GIF.Frames.end(), [](const TGifFrame& f) { return !f.isEmpty(); });
    if (frames == 0 || GIF.Width <= 0 || GIF.Height <= 0 || !IsAcceptableImageSize(GIF.Width, GIF.Height) ||
        frames * int64_t(GIF.Width) * int64_t(GIF.Height) > kMaxGifComposePixels) {
        GIF = TGifDocument();
        return false;
    }
    BitmapList.reserve(size_t(frames));
    for (size_t i = 0; i < GIF.Frames.size(); ++i)
        if (!GIF.Frames[i].isEmpty()) {
            BitmapList.emplace_back(GIF.Width, GIF.Height, clWhite);
            FSourceFrames.push_back(int(i));
        }
    return true;
}

bool TGifFrameExtractor::AssignGIF(const QByteArray& gifData, QString* error) {
    TGifDocument gif;
    if (!ReadGif(gifData, gif, {}, error)) {
        ClearAllBitmaps();
        GIF = TGifDocument();
        return false;
    }
    if (!AssignGIF(gif)) {
        if (error) *error = QStringLiteral("The GIF is too large to compose");
        return false;
    }
    return true;
}

bool TGifFrameExtractor::ExtractFrames() {
    if (BitmapList.empty()) return false;
    bool expected = false;
    // The Release guard resets the flag on every exit from here on, exceptions included.
    if (!gExtractionRunning.compare_exchange_strong(expected, true)) return false;
    struct Release {
        ~Release() { gExtractionRunning = false; }
    } release;
    FExtracted = false;
    PaintedFrame = 0;
    FSeeThrough.assign(BitmapList.size(), {});
    // Composition starts from white, like the placeholders. Empty frames never reach the sink, so
    // composed frames arrive in the same order as FSourceFrames, and PaintedFrame can index them.
    // The sink stops once the list is full.
    ComposeGifFrames(GIF, clWhite, [this](int, const Bitmap& display, const TSeeThroughMask& seeThrough) {
        if (PaintedFrame >= Count()) return false;
        FSeeThrough[size_t(PaintedFrame)] = seeThrough;
        BitmapList[size_t(PaintedFrame++)] = display;
        return true;
    });
    // FExtracted is set even if composing stopped early; any bitmaps left unfilled remain white.
    FExtracted = true;
    return true;
}

// An out-of-range index returns a shared empty bitmap instead of failing.
const Bitmap& TGifFrameExtractor::Frames(int index) const {
    static const Bitmap kNone;
    return index >= 0 && index < Count() ? BitmapList[size_t(index)] : kNone;
}

const TSeeThroughMask& TGifFrameExtractor::SeeThrough(int index) const {
    static const TSeeThroughMask kNone;
    return index >= 0 && size_t(index) < FSeeThrough.size() ? FSeeThrough[size_t(index)] : kNone;
}

int TGifFrameExtractor::SourceFrame(int index) const {
    return index >= 0 && index < Count() ? FSourceFrames[size_t(index)] : -1;
}

void TGifFrameExtractor::ClearAllBitmaps() {
    BitmapList.clear();
    FSeeThrough.clear();
    FSourceFrames.clear();
    PaintedFrame = 0;
    FExtracted = false;
}

// Writes each frame as prefix, index and ".bmp", stopping at the first failed write. Files already
// written stay on disk.
bool TGifFrameExtractor::SaveAllBitmapToFiles(const QString& FileNamePrefix) const {
    for (int i = 0; i < Count(); ++i) {
        if (!WriteFileSafely(FileNamePrefix + QString::number(i) + QStringLiteral(".bmp"), WriteBmp(BitmapList[size_t(i)])))
            return false;
    }
    return true;
}

bool GifExtractionRunning() {
    return gExtractionRunning;
}

int GetDelayFromGif(const QByteArray& gifData, int FrameNum) {
    TGifDocument gif;
    TGifReadOptions options;
    options.DecodeFrames = 0;
    // The default delay of 10 is used for unreadable data, a frame number out of range, or a frame
    // without a control block.
    if (!ReadGif(gifData, gif, options) || FrameNum < 0 || FrameNum >= int(gif.Frames.size())) return 10;
    const TGifFrame& frame = gif.Frames[size_t(FrameNum)];
    return frame.HasControl ? frame.Delay : 10;
}

// Reads only the frame list. Unreadable data counts as able to be transparent. Otherwise the first
// frame's control block decides, and a first frame without one also counts as able.
bool GifCanBeTransparent(const QByteArray& gifData) {
    TGifDocument gif;
    TGifReadOptions options;
    options.DecodeFrames = 0;
    if (!ReadGif(gifData, gif, options)) return true;
    const TGifFrame& first = gif.Frames.front();
    return first.HasControl ? first.Transparent : true;
}

} // namespace orvel
