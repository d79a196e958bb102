#include "EdgeAlpha.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

namespace orvel {

namespace {

using TRgb = std::array<float, 3>;

// A foreground this close to the see-through colour cannot be told apart
// from it (a white highlight on a white background): such pixels stay opaque.
constexpr float kMinContrast = 24.0f;
// A rim pixel this far off the line between the see-through colour and the
// button's colour is not a mix of the two but a detail of its own.
constexpr float kMaxOffLine = 48.0f;
// Colours that explain a rim pixel within this much of the best are as good.
constexpr float kNearTie = 6.0f;
// Looks at each rim ring: the first with the colours further in only, the
// others also with those along the ring, each carrying an outline colour one
// pixel further round a corner.
constexpr int kRingPasses = 4;

TRgb ColorOf(const uint8_t* bgr) {
    return {float(bgr[2]), float(bgr[1]), float(bgr[0])};
}
TRgb ColorOf(TColor c) {
    return {float(GetRValue(c)), float(GetGValue(c)), float(GetBValue(c))};
}

float Dot(const TRgb& a, const TRgb& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
TRgb Minus(const TRgb& a, const TRgb& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

uint8_t ToByte(float v) {
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

// What the rim analysis finds for each pixel: its coverage (0 for the
// see-through colour, 1 for the opaque body) and, on the rim, the colour of
// the button it is a mix of.
struct TCoverage {
    int Width = 0, Height = 0;
    std::vector<float> Alpha;
    std::vector<TRgb> Foreground;
};

TCoverage FindCoverage(const Bitmap& stage, TColor seeThrough, int rimWidth) {
    TCoverage c;
    c.Width = stage.width();
    c.Height = stage.height();
    const size_t n = size_t(c.Width) * size_t(c.Height);
    c.Alpha.assign(n, 1.0f);
    c.Foreground.resize(n);
    if (seeThrough < 0 || n == 0) return c;
    const TColor bits = ColorBits(seeThrough);
    const TRgb B = ColorOf(bits);
    const int W = c.Width, H = c.Height;

    // Every pixel of the see-through colour is see-through. The rim, though,
    // is only sought around the see-through area that reaches the picture's
    // edge (the outside of the button): a pixel of that colour inside the
    // button, such as the core of a caption in the same colour, is no edge.
    const int body = rimWidth + 1;
    std::vector<int> distance(n, body);
    std::vector<size_t> outside;
    for (int y = 0; y < H; ++y) {
        const uint8_t* p = stage.scanLine(y);
        for (int x = 0; x < W; ++x, p += 3) {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            c.Foreground[i] = ColorOf(p);
            if (p[0] == GetBValue(bits) && p[1] == GetGValue(bits) && p[2] == GetRValue(bits)) {
                distance[i] = 0;
                c.Alpha[i] = 0.0f;
                if (x == 0 || y == 0 || x == W - 1 || y == H - 1) outside.push_back(i);
            }
        }
    }
    std::vector<uint8_t> reached(n, 0);
    for (size_t i : outside) reached[i] = 1;
    for (size_t k = 0; k < outside.size(); ++k) {
        const size_t i = outside[k];
        const int x = int(i % size_t(W)), y = int(i / size_t(W));
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& q : next) {
            if (q[0] < 0 || q[1] < 0 || q[0] >= W || q[1] >= H) continue;
            const size_t j = size_t(q[1]) * size_t(W) + size_t(q[0]);
            if (distance[j] == 0 && !reached[j]) {
                reached[j] = 1;
                outside.push_back(j);
            }
        }
    }
    // Distance (8-connected, in pixels) from the outside, capped one past the
    // rim: 1..rimWidth rim, rimWidth + 1 body.
    std::deque<size_t> queue(outside.begin(), outside.end());
    if (queue.empty()) return c;
    while (!queue.empty()) {
        const size_t i = queue.front();
        queue.pop_front();
        const int x = int(i % size_t(W)), y = int(i / size_t(W));
        if (distance[i] + 1 >= body) continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
                const size_t j = size_t(ny) * size_t(W) + size_t(nx);
                if (distance[j] > distance[i] + 1) {
                    distance[j] = distance[i] + 1;
                    queue.push_back(j);
                }
            }
    }

    // From the innermost rim ring outwards, each rim pixel is explained as a
    // mix of the see-through colour and the button colour of a neighbour
    // further in. A pixel no neighbour explains is a detail of the button and
    // stays opaque; an opaque pixel is its own button colour. Later looks
    // at each ring also take the colours found along the ring itself: on a
    // rounded corner the outline the rim fades from runs along the ring.
    const std::vector<TRgb> drawn = c.Foreground;
    std::vector<TRgb> ringColour;
    for (int d = rimWidth; d >= 1; --d)
        for (int pass = 0; pass < kRingPasses; ++pass) {
            ringColour = c.Foreground;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const size_t i = size_t(y) * size_t(W) + size_t(x);
                    if (distance[i] != d) continue;
                    const TRgb toPixel = Minus(drawn[i], B);
                    struct TCandidate {
                        const TRgb* colour;
                        float alpha, offLine;
                    };
                    TCandidate candidates[8];
                    int count = 0;
                    float leastOff = kMaxOffLine * kMaxOffLine;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx, ny = y + dy;
                            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
                            const size_t j = size_t(ny) * size_t(W) + size_t(nx);
                            if (distance[j] < d || (distance[j] == d && pass == 0)) continue;
                            const TRgb* colour = &ringColour[j];
                            const TRgb toButton = Minus(*colour, B);
                            const float reach = Dot(toButton, toButton);
                            if (reach < kMinContrast * kMinContrast) continue;
                            const float alpha = std::clamp(Dot(toPixel, toButton) / reach, 0.0f, 1.0f);
                            const TRgb off = {toPixel[0] - alpha * toButton[0],
                                              toPixel[1] - alpha * toButton[1],
                                              toPixel[2] - alpha * toButton[2]};
                            const float offLine = Dot(off, off);
                            if (offLine > kMaxOffLine * kMaxOffLine) continue;
                            candidates[count++] = {colour, alpha, offLine};
                            leastOff = std::min(leastOff, offLine);
                        }
                    // Of the colours that explain the pixel about equally well,
                    // the one furthest out (the least alpha) is taken: a rim
                    // mixes the see-through colour with the button's outline
                    // rather than with the body behind it.
                    const TRgb* best = nullptr;
                    float bestAlpha = 1.0f;
                    for (int k = 0; k < count; ++k)
                        if (candidates[k].offLine <= leastOff + kNearTie * kNearTie &&
                            (!best || candidates[k].alpha < bestAlpha)) {
                            best = candidates[k].colour;
                            bestAlpha = candidates[k].alpha;
                        }
                    if (!best || bestAlpha >= 1.0f) {
                        c.Alpha[i] = 1.0f; // opaque, its own colour
                        c.Foreground[i] = drawn[i];
                    } else {
                        c.Alpha[i] = bestAlpha;
                        c.Foreground[i] = *best;
                    }
                }
        }
    return c;
}

} // namespace

bool TAlphaImage::isOneBit() const {
    for (size_t i = 3; i < Rgba.size(); i += 4)
        if (Rgba[i] != 0 && Rgba[i] != 255) return false;
    return true;
}

TAlphaImage EdgeAlpha(const Bitmap& stage, TColor seeThrough, int rimWidth) {
    const TCoverage coverage = FindCoverage(stage, seeThrough, std::max(rimWidth, 0));
    TAlphaImage out;
    out.Width = stage.width();
    out.Height = stage.height();
    out.Rgba.resize(size_t(out.Width) * size_t(out.Height) * 4);
    const TRgb B = ColorOf(ColorBits(seeThrough));
    for (int y = 0; y < out.Height; ++y) {
        const uint8_t* p = stage.scanLine(y);
        for (int x = 0; x < out.Width; ++x, p += 3) {
            const size_t i = size_t(y) * size_t(out.Width) + size_t(x);
            uint8_t* q = out.Rgba.data() + i * 4;
            const uint8_t a = ToByte(coverage.Alpha[i] * 255.0f);
            q[3] = a;
            if (a == 255) {
                q[0] = p[2], q[1] = p[1], q[2] = p[0];
            } else if (a == 0) {
                // Invisible; the button colour keeps the edge clean when a
                // viewer filters the image.
                const TRgb& f = coverage.Foreground[i];
                q[0] = ToByte(f[0]), q[1] = ToByte(f[1]), q[2] = ToByte(f[2]);
            } else {
                // Un-mix with the stored alpha, so that compositing the stored
                // pixel over the see-through colour gives back what was drawn.
                const TRgb C = ColorOf(p);
                const float share = float(a) / 255.0f;
                for (int k = 0; k < 3; ++k)
                    q[k] = ToByte(B[size_t(k)] + (C[size_t(k)] - B[size_t(k)]) / share);
            }
        }
    }
    return out;
}

void MatteEdges(Bitmap& stage, TColor seeThrough, TColor matte, int rimWidth) {
    if (seeThrough < 0) return;
    const TCoverage coverage = FindCoverage(stage, seeThrough, std::max(rimWidth, 0));
    const TColor bits = ColorBits(seeThrough);
    const TRgb B = ColorOf(bits), M = ColorOf(ColorBits(matte));
    for (int y = 0; y < stage.height(); ++y) {
        uint8_t* p = stage.scanLine(y);
        for (int x = 0; x < stage.width(); ++x, p += 3) {
            const float alpha = coverage.Alpha[size_t(y) * size_t(stage.width()) + size_t(x)];
            if (alpha <= 0.0f || alpha >= 1.0f) continue;
            // What was drawn over B, drawn over M instead: C + (1 - a)(M - B).
            const TRgb C = ColorOf(p);
            uint8_t rgb[3];
            for (int k = 0; k < 3; ++k)
                rgb[k] = ToByte(C[size_t(k)] + (1.0f - alpha) * (M[size_t(k)] - B[size_t(k)]));
            // A rim pixel must not turn into the see-through colour itself.
            if (RGB(rgb[0], rgb[1], rgb[2]) == bits) rgb[0] = rgb[0] > 0 ? rgb[0] - 1 : 1;
            p[0] = rgb[2], p[1] = rgb[1], p[2] = rgb[0];
        }
    }
}

Bitmap CompositeOver(const TAlphaImage& image, TColor background) {
    Bitmap out(image.Width, image.Height, background);
    const TRgb D = ColorOf(ColorBits(background));
    for (int y = 0; y < image.Height; ++y) {
        uint8_t* p = out.scanLine(y);
        for (int x = 0; x < image.Width; ++x, p += 3) {
            const uint8_t* q = image.at(x, y);
            const float a = float(q[3]) / 255.0f;
            for (int k = 0; k < 3; ++k)
                p[2 - k] = ToByte(a * float(q[k]) + (1.0f - a) * D[size_t(k)]);
        }
    }
    return out;
}

} // namespace orvel
