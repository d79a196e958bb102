#pragma once

#include "ColorReduction.h"
#include "GifFile.h"

#include <QByteArray>
#include <QFlags>
#include <QString>
#include <optional>
#include <vector>

namespace orvel {

// Writes `gif` as a GIF89a file: the logical screen with the global palette,
// the looping application extension when LoopCount >= 0, then every frame with
// its graphic control extension (when HasControl) and its local palette (when
// it has one that differs from the global one). Palettes are padded to a power
// of two. Fails on a frame that is empty, lies outside the screen, has no
// palette, or uses an index beyond its palette.
bool WriteGif(const TGifDocument& gif, QByteArray& out, QString* error = nullptr);

// A one-frame document showing `image` at the screen's origin, with the
// image's palette as the global one and no control extension.
TGifDocument GifFromIndexed(const TIndexedImage& image);

// Frame optimisations of animations.
enum TGIFOptimizeOption : uint8_t {
    ooCrop = 0x1,  // store only the area that changed from the frame before
    ooMerge = 0x2, // pixels equal to the frame before become the transparent index
};
Q_DECLARE_FLAGS(TGIFOptimizeOptions, TGIFOptimizeOption)

// One frame of an animation: the complete picture a viewer should show, and
// for how long (hundredths of a second).
struct TGifAnimationFrame {
    Bitmap Picture;
    int Delay = 10;
};

struct TGifAnimationOptions {
    TGifColorReduction Reduction;
    int LoopCount = 0; // 0 = for ever; -1 = no looping extension
    // Pixels of exactly this colour are see-through in every frame; they keep
    // an exact palette entry that no other pixel ever takes.
    std::optional<TColor> TransparentColor;
    TGIFOptimizeOptions Optimize;
};

// Builds an animation that shows exactly `frames` in a GIF89a viewer (each
// frame as given, the transparent colour see-through, whether or not the viewer
// clears the display when it loops). All frames share one palette (the global
// one) made with the given reduction and no dithering. Disposal methods are
// chosen so that a see-through pixel never shows an earlier frame; with
// ooCrop and ooMerge the frames are cut down to what changed. Fails when there
// are no frames, they differ in size, or the reduction fails.
bool MakeAnimatedGif(const std::vector<TGifAnimationFrame>& frames, const TGifAnimationOptions& options,
                     TGifDocument& out, QString* error = nullptr);

} // namespace orvel

Q_DECLARE_OPERATORS_FOR_FLAGS(orvel::TGIFOptimizeOptions)
