#pragma once

#include "base/Bitmap.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvel {

// How the GIF writer brings a 24-bit picture down to a colour table: the
// 216-colour web-safe palette, a palette computed for the picture, or a
// computed palette of few colours whose error stays under
// kAutomaticColorsMaxError, chosen for the shorter LZW coding.
enum TGifReductionMethod : uint8_t { grWebPalette = 0, grQuantize = 1, grAutomatic = 2 };

// The exporter's colour setting that leaves the colour count to us.
inline constexpr int kGifColorsAutomatic = 0;

// The most error the automatic colour count allows: the root mean square of
// the colour channels' differences from the full-colour picture, 0..1 (one
// unit is 255 levels). About one and a half levels: gradients stay smooth.
inline constexpr double kAutomaticColorsMaxError = 0.006;

// The writer's colour-reduction pair. Bits is the table size as a power of
// two (1..8); the web palette always goes with 8.
struct TGifColorReduction {
    TGifReductionMethod Method = grQuantize;
    int Bits = 8;
    bool operator==(const TGifColorReduction&) const = default;
};

// The pair for an exporter's colour setting: 9 means the web palette,
// kGifColorsAutomatic the automatic count, 1..8 means 2^n colours (other
// values are brought into that range).
TGifColorReduction ReductionForColorsBit(int gifColorsBit);

// The reduction new GIF frames get when a caller does not choose one.
TGifColorReduction GifColorReduction();
void SetGifColorReduction(TGifColorReduction reduction);

// Sets the writer's reduction for a scope and puts the previous pair back
// however the scope is left.
class ScopedGifColorReduction {
public:
    explicit ScopedGifColorReduction(TGifColorReduction reduction);
    ~ScopedGifColorReduction();
    ScopedGifColorReduction(const ScopedGifColorReduction&) = delete;
    ScopedGifColorReduction& operator=(const ScopedGifColorReduction&) = delete;

private:
    TGifColorReduction FPrevious;
};

// A picture of palette indices, rows top-down without padding.
struct TIndexedImage {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Palette; // at most 256 entries
    std::vector<uint8_t> Pixels; // Width * Height
    // The entry kept for transparency, or -1. It holds the exact transparent
    // colour, and only pixels of exactly that colour use it.
    int TransparentIndex = -1;

    uint8_t index(int x, int y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
    TColor color(int x, int y) const { return Palette[index(x, y)]; }
};

struct TReductionRequest {
    TGifColorReduction Reduction;
    // Pixels of exactly this colour get an entry of their own with exactly this
    // colour; no other pixel is ever mapped to it, however close it is.
    std::optional<TColor> Exact;
    // Keep a free entry for a transparent index even when no pixel has the
    // exact colour (frame optimisation needs one to mark unchanged pixels).
    bool ReserveEntry = false;
};

// Reduces pictures of one size to one shared palette of at most 2^Bits entries
// (the web palette: at most 216 plus the kept entry; automatic: up to 256, the
// fewest colours whose ReductionError stays within kAutomaticColorsMaxError
// for each of two ways of weighting the picture's colours, of which the one
// that codes shorter wins), without dithering: every pixel takes the nearest
// colour. The palette holds only colours in use, in the
// order they are first met, with the kept entry last. Returns false (and
// leaves `out` empty) when the pictures differ in size or are empty or the
// quantiser fails.
bool ReduceColors(const std::vector<const Bitmap*>& pictures, const TReductionRequest& request,
                  std::vector<TIndexedImage>& out);
bool ReduceColors(const Bitmap& picture, const TReductionRequest& request, TIndexedImage& out);

// The root mean square of the colour channels' differences between a picture
// and its reduction, 0..1. Pictures of different sizes give 1.
double ReductionError(const Bitmap& picture, const TIndexedImage& reduced);

// The web-safe colour nearest to `color` (each channel to a multiple of 51).
TColor NearestWebColor(TColor color);
bool IsWebColor(TColor color);

} // namespace orvel
