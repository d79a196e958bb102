#pragma once

#include "GifFile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <limits>
#include <vector>

namespace orvel {

// Composing keeps one screen-sized bitmap per frame: frames x screen pixels
// may not exceed this (192 MiB of frames at 24 bits).
inline constexpr int64_t kMaxGifComposePixels = kMaxImagePixels;

// Receives the index (in gif.Frames) of the frame just drawn and the display;
// returns false to stop.
using TGifFrameSink = std::function<bool(int frameIndex, const Bitmap& display)>;

// One byte per display pixel, row by row: 1 where no opaque pixel of any frame
// shows (the display's start colour is seen through), 0 where one does.
using TSeeThroughMask = std::vector<uint8_t>;
// As TGifFrameSink, with the display's see-through pixels beside it.
using TGifFrameMaskSink =
    std::function<bool(int frameIndex, const Bitmap& display, const TSeeThroughMask& seeThrough)>;

// Plays `gif` as a GIF89a viewer does, on a display that starts filled with
// `start`: transparent pixels leave what is below, indices beyond the palette
// show black, rows that could not be read are not drawn, parts outside the
// screen are cut off, and after each frame its disposal method is applied
// (restore to background puts `start` back). `sink` sees the display after
// each non-empty frame is drawn, before its disposal. Only the first
// `maxFrames` non-empty frames are played. Returns false, playing nothing,
// when those frames would exceed kMaxGifComposePixels.
bool ComposeGifFrames(const TGifDocument& gif, TColor start, const TGifFrameSink& sink,
                      int maxFrames = std::numeric_limits<int>::max());
// The same, telling the sink which pixels are still see-through after each frame.
bool ComposeGifFrames(const TGifDocument& gif, TColor start, const TGifFrameMaskSink& sink,
                      int maxFrames = std::numeric_limits<int>::max());

// Composes every frame of an animated GIF into a bitmap of its own: frame i
// is the complete picture a viewer shows after the i-th non-empty frame,
// starting on white. Composing is synchronous.
class TGifFrameExtractor {
public:
    // Keeps a copy of the GIF and prepares one blank (white) bitmap per
    // non-empty frame. False, with no frames, when there is nothing to compose
    // or composing would exceed kMaxGifComposePixels.
    bool AssignGIF(const TGifDocument& SourceGif);
    bool AssignGIF(const QByteArray& gifData, QString* error = nullptr);
    // Composes all frames. While another extraction runs (the process-wide
    // GifExtractionRunning), it returns false at once and the bitmaps stay blank.
    bool ExtractFrames();

    int Count() const { return int(BitmapList.size()); }
    // The composed frame; an empty bitmap for an index out of range.
    const Bitmap& Frames(int index) const;
    // Which pixels of that frame are see-through (the white start showing);
    // empty for an index out of range or before extraction.
    const TSeeThroughMask& SeeThrough(int index) const;
    // The index in the GIF of the frame that composed bitmap `index` shows.
    int SourceFrame(int index) const;
    bool Extracted() const { return FExtracted; }
    void ClearAllBitmaps();
    // Writes frame i as FileNamePrefix + i + ".bmp", i from 0.
    bool SaveAllBitmapToFiles(const QString& FileNamePrefix) const;

    int PaintedFrame = 0; // the next frame to capture

private:
    bool FExtracted = false;
    std::vector<Bitmap> BitmapList;
    std::vector<TSeeThroughMask> FSeeThrough;
    std::vector<int> FSourceFrames;
    TGifDocument GIF;
};

// Set while any extractor is composing.
bool GifExtractionRunning();

// The delay of frame FrameNum (counted over all images of the file) of a GIF
// held in memory, in hundredths of a second: 10 when the frame has no control
// extension or the GIF or the frame cannot be read.
int GetDelayFromGif(const QByteArray& gifData, int FrameNum);

// Whether the GIF's first frame declares transparency: its control
// extension's transparency flag; true when it has none or the GIF cannot be read.
bool GifCanBeTransparent(const QByteArray& gifData);

} // namespace orvel
