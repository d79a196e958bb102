/*
 * Applies in-place effects to bitmaps stored as three bytes per pixel in blue, green, red order:
 * 3x3 weighted filters, per-channel lookup tables for brightness, contrast, greyscale and tint,
 * colour replacement and averaging, and gradient fills. Most effects take a rectangle, which is
 * first clipped to the bitmap, and a lock colour. A negative lock colour means no lock; otherwise
 * pixels of exactly that colour are left as they were. Filtering walks the rows top to bottom,
 * keeping copies of the unfiltered rows it still needs, and runs the two built-in presets on
 * 16-bit vector lanes. Gradients paint a series of bands, boxes or ellipses, each later shape
 * overwriting the earlier ones, with colours stepped between two colours resolved by ColorToRGB.
 */
#include "GraphEffects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace orvel {

namespace {

// The classic desktop scheme: what the system colour names stand for.
constexpr TColor kSystemColors[] = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
    RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(51, 153, 255),  RGB(255, 255, 255),
    RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(67, 78, 84),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
    RGB(181, 181, 181), RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(51, 153, 255),
    RGB(240, 240, 240),
};

// Intersects `r` with the bitmap's bounds. The result can have zero or negative width or height,
// so every caller checks it or loops zero times.
TRect Clipped(const TRect& r, const Bitmap& bitmap) {
    return {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, bitmap.width()),
            std::min(r.Bottom, bitmap.height())};
}

// The three bytes of the lock colour as they sit in a pixel, when a colour is locked.
struct TLock {
    // False for a negative lock colour, so `holds` never matches and no pixel is locked.
    bool on;
    // Kept in the pixel's byte order, so `holds` compares p[0..2] directly.
    uint8_t b, g, r;
    explicit TLock(int32_t color)
        : on(color >= 0), b(GetBValue(color)), g(GetGValue(color)), r(GetRValue(color)) {}
    bool holds(const uint8_t* p) const { return on && p[0] == b && p[1] == g && p[2] == r; }
};

// Runs `f` on every pixel of `rect` (clipped) except the locked ones.
template <typename F> void ForEachUnlocked(Bitmap& bitmap, const TRect& rect, const TLock& lock, F f) {
    // The lock test runs per pixel, so a pixel is skipped only when all three of its bytes match
    // the lock colour.
    const TRect r = Clipped(rect, bitmap);
    if (r.Width() <= 0 || r.Height() <= 0) return;
    for (int y = r.Top; y < r.Bottom; ++y) {
        uint8_t* p = bitmap.scanLine(y) + size_t(r.Left) * 3;
        uint8_t* const end = p + size_t(r.Width()) * 3;
        for (; p != end; p += 3)
            if (!lock.holds(p)) f(p);
    }
}

// Eight channel bytes widened to 16-bit lanes, and back: every sum of the
// two presets fits in 16 bits, and plain SSE2 (or NEON) has all the lane
// operations the filter needs, division by a constant included.
using TLanes = uint16_t __attribute__((vector_size(16)));
using TBytes8 = uint8_t __attribute__((vector_size(8)));

inline TLanes LoadLanes(const uint8_t* p) {
    TBytes8 bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return __builtin_convertvector(bytes, TLanes);
}

inline void StoreLanes(uint8_t* p, TLanes lanes) {
    const TBytes8 bytes = __builtin_convertvector(lanes, TBytes8);
    std::memcpy(p, &bytes, sizeof bytes);
}

// One row of a preset filter: `a`, `m`, `b` are the unfiltered rows above, at
// and below it, n channel bytes each; channels 3 .. n - 4 are written to
// `out`. `col` is room for n vertical sums.
template <int Ring, int Centre, int Divisor>
void PresetRow(uint8_t* out, const uint8_t* a, const uint8_t* m, const uint8_t* b, int n, uint16_t* col) {
    // The worst case is every byte at 255: the nine box bytes times Ring plus the extra centre
    // weight. This bound is what lets the whole row stay in uint16_t lanes without overflow.
    static_assert(Ring >= 0 && Centre >= Ring && Ring * 9 * 255 + (Centre - Ring) * 255 <= 65535);
    constexpr uint16_t ring = Ring, extra = Centre - Ring, divisor = Divisor;
    int i = 0;
    // Pass one stores, for each channel byte, the sum of the three rows at that byte. Pass two
    // adds the sums three bytes apart, which belong to the same channel of the left and right
    // neighbours, giving the 3x3 box.
    for (; i + 8 <= n; i += 8) {
        const TLanes sum = LoadLanes(a + i) + LoadLanes(m + i) + LoadLanes(b + i);
        std::memcpy(col + i, &sum, sizeof sum);
    }
    for (; i < n; ++i)
        col[i] = uint16_t(a[i] + m[i] + b[i]);
    auto lanes = [col](int at) {
        TLanes v;
        std::memcpy(&v, col + at, sizeof v);
        return v;
    };
    // The vector loop stops while i + 8 <= n - 3, so lanes(i + 3) reads at most col[n - 1]. The
    // first and last pixel of the row are never written.
    for (i = 3; i + 8 <= n - 3; i += 8)
        StoreLanes(out + i,
                   (ring * (lanes(i - 3) + lanes(i) + lanes(i + 3)) + extra * LoadLanes(m + i)) / divisor);
    for (; i < n - 3; ++i)
        out[i] = uint8_t((Ring * (col[i - 3] + col[i] + col[i + 3]) + extra * m[i]) / Divisor);
}

// Any other kernel of that shape: int arithmetic, clamped.
void GeneralRow(uint8_t* out, const uint8_t* a, const uint8_t* m, const uint8_t* b, int n,
                const TFilterPreset& k) {
    // Unlike the preset path, weights may be any int and a negative or oversized result is clamped
    // to 0..255. The caller guarantees a non-zero Divisor.
    for (int i = 3; i < n - 3; ++i) {
        const int box = a[i - 3] + a[i] + a[i + 3] + m[i - 3] + m[i] + m[i + 3] + b[i - 3] + b[i] + b[i + 3];
        out[i] = uint8_t(std::clamp((k.Ring * box + (k.Centre - k.Ring) * m[i]) / k.Divisor, 0, 255));
    }
}

// Rolls copies of the unfiltered rows above and at the current one down the
// rectangle (the row below is still untouched in the bitmap). Locked pixels
// are put back afterwards, which keeps the main loop free of branches.
template <typename RowFilter>
void FilterRows(Bitmap& bitmap, const TRect& r, const TLock& lock, RowFilter filterRow) {
    // Needs at least three rows and three pixels per row, which FilterRect checks. The first and
    // last rows and columns of `r` are left unfiltered.
    const int n = r.Width() * 3;
    const size_t left = size_t(r.Left) * 3;
    std::vector<uint8_t> above(n), own(n);
    std::vector<uint16_t> scratch(n);
    std::memcpy(above.data(), bitmap.scanLine(r.Top) + left, n);
    std::memcpy(own.data(), bitmap.scanLine(r.Top + 1) + left, n);
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        uint8_t* out = bitmap.scanLine(y) + left;
        const uint8_t* below = bitmap.scanLine(y + 1) + left;
        // `out` aliases the bitmap row that `own` copies, so the filter reads only the copies and
        // the untouched row below.
        filterRow(out, above.data(), own.data(), below, n, scratch.data());
        // Restores from `own`, the unfiltered copy, so a locked pixel keeps its value but still
        // contributed to its neighbours' sums.
        if (lock.on)
            for (int i = 3; i < n - 3; i += 3)
                if (lock.holds(&own[i])) std::memcpy(out + i, &own[i], 3);
        std::swap(above, own);
        // Copied before the next pass overwrites that row, when it becomes the current one.
        std::memcpy(own.data(), below, n);
    }
}

// Maps each channel of every unlocked pixel of `rect` through its table.
void MapChannels(Bitmap& bitmap, const TRect& rect, const TLock& lock, const TByteTable& blue,
                 const TByteTable& green, const TByteTable& red) {
    ForEachUnlocked(bitmap, rect, lock, [&](uint8_t* p) {
        // All three lookups happen before any write, so the tables may be the same or different
        // without affecting each other.
        const uint8_t b = blue[p[0]], g = green[p[1]], r = red[p[2]];
        p[0] = b;
        p[1] = g;
        p[2] = r;
    });
}

// Linear step with integer division truncating toward zero. For example, start 255, end 0, i 1,
// steps 255 gives 255 + (-255) / 255 = 254. Zero steps gives `start`, which avoids dividing by
// zero.
int StepChannel(int start, int end, int i, int steps) {
    return steps == 0 ? start : start + i * (end - start) / steps;
}

TColor StepColor(TColor start, TColor end, int i, int steps) {
    return RGB(StepChannel(GetRValue(start), GetRValue(end), i, steps),
               StepChannel(GetGValue(start), GetGValue(end), i, steps),
               StepChannel(GetBValue(start), GetBValue(end), i, steps));
}

// Writes pixels x1 to x2 - 1 of row y without clipping, so callers must pass coordinates inside
// the bitmap.
void FillSpan(Bitmap& bitmap, int y, int x1, int x2, TColor color) {
    uint8_t* p = bitmap.scanLine(y) + size_t(x1) * 3;
    const uint8_t b = GetBValue(color), g = GetGValue(color), r = GetRValue(color);
    for (int x = x1; x < x2; ++x, p += 3) {
        p[0] = b;
        p[1] = g;
        p[2] = r;
    }
}

void FillBox(Bitmap& bitmap, const TRect& clip, TRect box, TColor color) {
    // Cuts the box to `clip`. An empty height needs no test because the row loop then runs zero
    // times.
    box = {std::max(box.Left, clip.Left), std::max(box.Top, clip.Top), std::min(box.Right, clip.Right),
           std::min(box.Bottom, clip.Bottom)};
    if (box.Width() <= 0) return;
    for (int y = box.Top; y < box.Bottom; ++y)
        FillSpan(bitmap, y, box.Left, box.Right, color);
}

// The pixels whose centres lie inside the ellipse inscribed in `box`.
void FillEllipse(Bitmap& bitmap, const TRect& clip, const TRect& box, TColor color) {
    if (box.Width() <= 0 || box.Height() <= 0) return;
    // Centre and radii are in pixel-edge coordinates, so a pixel is tested at its centre (x + 0.5,
    // y + 0.5).
    const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
    const double rx = box.Width() / 2.0, ry = box.Height() / 2.0;
    const int top = std::max(box.Top, clip.Top), bottom = std::min(box.Bottom, clip.Bottom);
    for (int y = top; y < bottom; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        const double t = 1.0 - dy * dy;
        if (t < 0) continue;
        const double half = rx * std::sqrt(t);
        // A pixel is in the span when its centre lies within cx ± half. For a 4x4 box at the
        // origin, row 0 has half ≈ 1.32, giving x1 = ceil(0.18) = 1 and x2 = floor(2.82) + 1 = 3,
        // so pixels 1 and 2 are filled. Row 1 has half ≈ 1.94 and fills pixels 0 to 3.
        const int x1 = std::max(int(std::ceil(cx - half - 0.5)), clip.Left);
        const int x2 = std::min(int(std::floor(cx + half - 0.5)) + 1, clip.Right);
        if (x1 < x2) FillSpan(bitmap, y, x1, x2, color);
    }
}

} // namespace

TColor ColorToRGB(TColor color) {
    // A non-negative colour is already RGB. A negative one uses its low byte as an index into the
    // 31-entry scheme, and any index past the table gives black.
    if (color >= 0) return color;
    const unsigned index = unsigned(color) & 0xFFu;
    return index < std::size(kSystemColors) ? kSystemColors[index] : clBlack;
}

void FilterRect(const TFilterPreset& preset, Bitmap& bitmap, const TRect& rect, int32_t lockColor) {
    const TRect r = Clipped(rect, bitmap);
    // Smaller areas have no inner pixel with a full 3x3 neighbourhood, so nothing is changed.
    if (r.Width() < 3 || r.Height() < 3) return;
    // Presets are matched by value, so a kernel equal to one of them takes the vector path
    // whatever object it came from.
    auto same = [&](const TFilterPreset& p) {
        return preset.Ring == p.Ring && preset.Centre == p.Centre && preset.Divisor == p.Divisor;
    };
    const TLock lock(lockColor);
    if (same(fkStrongBlur))
        FilterRows(bitmap, r, lock, PresetRow<fkStrongBlur.Ring, fkStrongBlur.Centre, fkStrongBlur.Divisor>);
    else if (same(fkSoftBlur))
        FilterRows(bitmap, r, lock, PresetRow<fkSoftBlur.Ring, fkSoftBlur.Centre, fkSoftBlur.Divisor>);
    else if (preset.Divisor != 0)
        FilterRows(bitmap, r, lock,
                   [&](uint8_t* out, const uint8_t* a, const uint8_t* m, const uint8_t* b, int n, uint16_t*) {
                       GeneralRow(out, a, m, b, n, preset);
                   });
}

// Contrast is applied first and centred on 128, then brightness is added as an offset of
// brightness - 128. Contrast 128 and brightness 128 give the identity table.
TByteTable BrightnessContrastTable(int brightness, int contrast) {
    TByteTable table{};
    // 64-bit: stored settings may hold any 32-bit value.
    const int64_t c = int64_t(contrast) - 128;
    const int64_t shift = int64_t(brightness) - 128;
    for (int i = 0; i < 256; ++i) {
        int64_t v;
        // At c >= 255 the stretch would divide by zero or a negative number, so it becomes a hard
        // threshold at 128.
        if (c >= 255)
            v = i < 128 ? 0 : 255;
        else if (c > 0)
            v = (i - 128) * 255 / (255 - c) + 128;
        else
            v = (i - 128) * (c + 255) / 255 + 128;
        // Clamped before the shift as well, so a value pushed out of range by contrast cannot be
        // pulled back by brightness.
        v = std::clamp<int64_t>(v, 0, 255);
        table[i] = uint8_t(std::clamp<int64_t>(v + shift, 0, 255));
    }
    return table;
}

void BrightnessContrastRect(Bitmap& bitmap, int brightness, int contrast, const TRect& rect,
                            int32_t lockColor) {
    const TByteTable t = BrightnessContrastTable(brightness, contrast);
    MapChannels(bitmap, rect, TLock(lockColor), t, t, t);
}

void GrayscaleRect(Bitmap& bitmap, const TRect& rect, int32_t lockColor) {
    ForEachUnlocked(bitmap, rect, TLock(lockColor),
                    [](uint8_t* p) { p[0] = p[1] = p[2] = uint8_t((p[0] + p[1] + p[2]) / 3); });
}

namespace {

TByteTable TintTable(int factor) {
    TByteTable t;
    for (int v = 0; v < 256; ++v)
        t[v] = uint8_t(v * factor / 255);
    return t;
}

} // namespace

void TintRect(Bitmap& bitmap, TColor color, const TRect& rect, int32_t lockColor) {
    const TColor rgb = ColorToRGB(color);
    MapChannels(bitmap, rect, TLock(lockColor), TintTable(GetBValue(rgb)), TintTable(GetGValue(rgb)),
                TintTable(GetRValue(rgb)));
}

void RecolorRect(Bitmap& bitmap, const TRect& rect, int brightness, int contrast, bool grey, bool tint,
                 TColor tintColor, int32_t lockColor) {
    const TByteTable bc = BrightnessContrastTable(brightness, contrast);
    const TColor rgb = ColorToRGB(tintColor);
    const TByteTable tb = TintTable(tint ? GetBValue(rgb) : 255), tg = TintTable(tint ? GetGValue(rgb) : 255),
                     tr = TintTable(tint ? GetRValue(rgb) : 255);
    const TLock lock(lockColor);
    auto locked = [&lock](uint8_t b, uint8_t g, uint8_t r) {
        return lock.on && b == lock.b && g == lock.g && r == lock.r;
    };
    // Every byte is read before any is written, so the tables stay in registers.
    ForEachUnlocked(bitmap, rect, lock, [&](uint8_t* p) {
        // Grey and tint test the lock against the colour after brightness and contrast, while
        // ForEachUnlocked has already tested the original pixel.
        uint8_t b = bc[p[0]], g = bc[p[1]], r = bc[p[2]];
        if (grey && !locked(b, g, r)) b = g = r = uint8_t((b + g + r) / 3);
        if (tint && !locked(b, g, r)) {
            b = tb[b];
            g = tg[g];
            r = tr[r];
        }
        p[0] = b;
        p[1] = g;
        p[2] = r;
    });
}

void ReplaceColor(Bitmap& bitmap, TColor from, TColor to) {
    const uint8_t fb = GetBValue(from), fg = GetGValue(from), fr = GetRValue(from);
    const uint8_t tb = GetBValue(to), tg = GetGValue(to), tr = GetRValue(to);
    for (int y = 0; y < bitmap.height(); ++y) {
        uint8_t* p = bitmap.scanLine(y);
        for (int x = 0; x < bitmap.width(); ++x, p += 3)
            if (p[0] == fb && p[1] == fg && p[2] == fr) {
                p[0] = tb;
                p[1] = tg;
                p[2] = tr;
            }
    }
}

TColor AverageColor(const Bitmap& bitmap, const TRect& rect, int kind, int32_t lockColor) {
    // Only pixels that exist count: the part of `rect` outside the bitmap has none.
    const TRect r = Clipped(rect, bitmap);
    // Contrast 128 makes the table a pure shift: +64 for kind 1, -64 for kind 2, and none
    // otherwise. Locked pixels are summed at their raw value.
    const TByteTable t = BrightnessContrastTable(kind == 1 ? 192 : kind == 2 ? 64 : 128, 128);
    const TLock lock(lockColor);
    int64_t sum[3] = {0, 0, 0};
    int64_t count = 0;
    for (int y = r.Top; y < r.Bottom; ++y) {
        const uint8_t* p = bitmap.scanLine(y) + size_t(r.Left) * 3;
        for (int x = r.Left; x < r.Right; ++x, p += 3, ++count)
            for (int c = 0; c < 3; ++c)
                sum[c] += lock.holds(p) ? p[c] : t[p[c]];
    }
    // An empty or fully clipped rectangle gives zero counted pixels, which the floor of one turns
    // into black rather than a division by zero.
    count = std::max<int64_t>(count, 1);
    // sum[0] holds blue, so the channels are reversed here into RGB's red, green, blue order.
    return RGB(int(sum[2] / count), int(sum[1] / count), int(sum[0] / count));
}

TColor ScaleColor(TColor color, int kind) {
    // Every channel value of every kind, worked out once in extended precision
    // so that a product that is exactly a half rounds to the even neighbour.
    using TScaleTables = std::array<TByteTable, 4>;
    // Built once, on first call. Kinds 0 to 3 scale by 1.3, 0.7, 1.6 and 0.4, and values over 255
    // saturate: for example, 200 at kind 0 gives 260, stored as 255.
    static const TScaleTables tables = [] {
        static constexpr long double kFactors[] = {1.3L, 0.7L, 1.6L, 0.4L};
        TScaleTables t;
        for (int k = 0; k < 4; ++k)
            for (int v = 0; v < 256; ++v)
                t[k][v] = uint8_t(std::nearbyint(std::clamp<long double>(v * kFactors[k], 0.0L, 255.0L)));
        return t;
    }();
    // Out-of-range kinds return the colour as given, without resolving a scheme colour.
    if (kind < 0 || kind > 3) return color;
    const TColor rgb = ColorToRGB(color);
    const TByteTable& t = tables[size_t(kind)];
    return RGB(t[GetRValue(rgb)], t[GetGValue(rgb)], t[GetBValue(rgb)]);
}

void GradientFill(Bitmap& bitmap, TColor startColor, TColor endColor, TGradEffecStyle style) {
    GradientFillRect(BitmapRect(bitmap), bitmap, startColor, style, endColor);
}

void GradientFillRect(const TRect& rect, Bitmap& bitmap, TColor startColor, TGradEffecStyle style,
                      TColor endColor) {
    // Shapes are cut to the rectangle: some of the outer ones reach past it.
    const TRect clip = Clipped(rect, bitmap);
    // Coordinates below still come from the unclipped `rect`, so shapes keep their size and
    // position and only their painted part is limited to `clip`.
    if (clip.Width() <= 0 || clip.Height() <= 0) return;
    const TColor start = ColorToRGB(startColor), end = ColorToRGB(endColor);
    const int L = rect.Left, T = rect.Top, R = rect.Right, B = rect.Bottom;
    const int w = R - L, h = B - T;
    switch (style) {
    case geHorizontal:
        // Band i covers [L + i*w/256, L + (i+1)*w/256), so 512 px gives 2 px bands, and below 256
        // px some bands are empty. Band 0 gets the start colour and band 255 the end colour.
        for (int i = 0; i <= 255; ++i)
            FillBox(bitmap, clip, {L + i * w / 256, T, L + (i + 1) * w / 256, B},
                    StepColor(start, end, i, 255));
        break;
    case geVertical:
        for (int i = 0; i <= 255; ++i)
            FillBox(bitmap, clip, {L, T + i * h / 256, R, T + (i + 1) * h / 256},
                    StepColor(start, end, i, 255));
        break;
    case geElliptic: {
        // The outer ellipse extends a third of the size past every side. Each of the 51 ellipses
        // shrinks by sx * i / 100 per side and paints over the larger ones. For w = 300, a = 100
        // and sx = 500; at i = 10, ox = 50, so the box spans L - 50 to R + 50.
        const int a = w / 3, b = h / 3, sx = w + 2 * a, sy = h + 2 * b;
        for (int i = 0; i <= 50; ++i) {
            const int ox = sx * i / 100, oy = sy * i / 100;
            FillEllipse(bitmap, clip, {L - a + ox, T - b + oy, R + a - ox, B + b - oy},
                        StepColor(start, end, i, 50));
        }
        break;
    }
    case geRectangle: {
        // Starts 2 px past the right and bottom edges and moves each side inward by a 255th of
        // half the size per step, before drawing. After 255 steps the left edge reaches L + w/2.
        double x1 = L, y1 = T, x2 = R + 2, y2 = B + 2;
        const double ex = (w / 2.0) / 255, ey = (h / 2.0) / 255;
        for (int i = 0; i <= 255; ++i) {
            x1 += ex;
            y1 += ey;
            x2 -= ex;
            y2 -= ey;
            FillBox(bitmap, clip,
                    {int(std::trunc(x1)), int(std::trunc(y1)), int(std::trunc(x2)), int(std::trunc(y2))},
                    StepColor(start, end, i, 255));
        }
        break;
    }
    case geVertCenter: {
        // Rows are painted in pairs from the top and bottom edges toward the middle, the start
        // colour at the edges. For h = 5, k = 2 and i = 2 paints row T + 2 twice. For h = 1, k = 0
        // and StepColor yields the start colour.
        const int k = h / 2;
        for (int i = 0; i <= k; ++i) {
            const TColor c = StepColor(start, end, i, k);
            FillBox(bitmap, clip, {L, T + i, R, T + i + 1}, c);
            FillBox(bitmap, clip, {L, B - 1 - i, R, B - i}, c);
        }
        break;
    }
    case geHorizCenter: {
        // The same as geVertCenter, with columns from the left and right edges.
        const int k = w / 2;
        for (int i = 0; i <= k; ++i) {
            const TColor c = StepColor(start, end, i, k);
            FillBox(bitmap, clip, {L + i, T, L + i + 1, B}, c);
            FillBox(bitmap, clip, {R - 1 - i, T, R - i, B}, c);
        }
        break;
    }
    }
}

} // namespace orvel
