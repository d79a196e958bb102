#include "GifWriter.h"

#include "GifLzw.h"

#include <algorithm>
#include <memory>

namespace orvel {

namespace {

// The pixels of a file whose frames also try the look-ahead coding: about one
// more coding of a 256 x 256 picture, whatever the file's size.
constexpr size_t kLookaheadBudgetPixels = 65536;

// The colour table as stored: 2, 4, ... 256 entries; the padding is never indexed.
int TableBits(size_t entries) {
    int bits = 1;
    while ((size_t(1) << bits) < entries)
        ++bits;
    return bits;
}

void PutTable(QByteArray& out, const std::vector<TColor>& palette) {
    const size_t size = size_t(1) << TableBits(palette.size());
    for (size_t i = 0; i < size; ++i) {
        const TColor c = i < palette.size() ? palette[i] : clBlack;
        out.append(char(GetRValue(c))).append(char(GetGValue(c))).append(char(GetBValue(c)));
    }
}

void PutWord(QByteArray& out, int value) {
    out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

QString Fault(const char* what, int frame = -1) {
    return frame < 0 ? QString::fromLatin1(what)
                     : QStringLiteral("Frame %1: %2").arg(frame).arg(QLatin1String(what));
}

bool CheckFrame(const TGifDocument& gif, const TGifFrame& frame, int index, QString& fault) {
    if (frame.isEmpty() || frame.Pixels.size() != size_t(frame.Width) * size_t(frame.Height))
        return fault = Fault("no pixels", index), false;
    if (frame.Left < 0 || frame.Top < 0 || int64_t(frame.Left) + frame.Width > gif.Width ||
        int64_t(frame.Top) + frame.Height > gif.Height)
        return fault = Fault("outside the screen", index), false;
    const std::vector<TColor>& palette = gif.PaletteOf(frame);
    if (palette.empty() || palette.size() > 256) return fault = Fault("no usable palette", index), false;
    const uint8_t highest = *std::max_element(frame.Pixels.begin(), frame.Pixels.end());
    if (size_t(highest) >= palette.size()) return fault = Fault("index beyond the palette", index), false;
    if (frame.HasControl && frame.Transparent && (frame.TransparentIndex < 0 || frame.TransparentIndex > 255))
        return fault = Fault("transparent index out of range", index), false;
    if (!frame.MayBeTransparent.empty() && frame.MayBeTransparent.size() != frame.Pixels.size())
        return fault = Fault("transparency hints of the wrong size", index), false;
    return true;
}

void PutLooping(QByteArray& out, int loopCount) {
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
    PutWord(out, loopCount);
    out.append('\0');
}

void PutControl(QByteArray& out, const TGifFrame& frame) {
    out.append("\x21\xF9\x04", 3);
    out.append(char(((frame.Disposal & 7) << 2) | (frame.Transparent ? 1 : 0)));
    PutWord(out, std::clamp(frame.Delay, 0, 0xFFFF));
    out.append(char(std::clamp(frame.TransparentIndex, 0, 255)));
    out.append('\0');
}

// Rows in the order they are stored: the four interlace passes, or top-down.
std::vector<uint8_t> StoredOrder(const TGifFrame& frame, const std::vector<uint8_t>& pixels) {
    if (!frame.Interlaced || pixels.empty()) return pixels;
    std::vector<uint8_t> stored;
    stored.reserve(pixels.size());
    static const int kStart[] = {0, 4, 2, 1};
    static const int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < frame.Height; y += kStep[pass])
            stored.insert(stored.end(), pixels.begin() + ptrdiff_t(size_t(y) * size_t(frame.Width)),
                          pixels.begin() + ptrdiff_t(size_t(y + 1) * size_t(frame.Width)));
    return stored;
}

// `lookaheadPixels` is what is left of the file's budget for look-ahead tries.
void PutImage(QByteArray& out, const TGifDocument& document, const TGifFrame& frame, size_t& lookaheadPixels) {
    const bool local = !frame.LocalPalette.empty() && frame.LocalPalette != document.GlobalPalette;
    out.append(',');
    PutWord(out, frame.Left);
    PutWord(out, frame.Top);
    PutWord(out, frame.Width);
    PutWord(out, frame.Height);
    out.append(char((local ? 0x80 | (TableBits(frame.LocalPalette.size()) - 1) : 0) |
                    (frame.Interlaced ? 0x40 : 0)));
    if (local) PutTable(out, frame.LocalPalette);

    // The code size only has to cover the indices this frame uses; a frame of
    // few colours low in the table codes with short codes.
    const bool freeAllowed = frame.HasControl && frame.Transparent && !frame.MayBeTransparent.empty();
    int highest = 0;
    for (size_t i = 0; i < frame.Pixels.size(); ++i)
        highest = std::max(highest, freeAllowed && frame.MayBeTransparent[i] ? frame.TransparentIndex
                                                                             : int(frame.Pixels[i]));
    const int codeSize = GifMinCodeSize(highest);
    const std::vector<uint8_t> pixels = StoredOrder(frame, frame.Pixels);
    const std::vector<uint8_t> free =
        freeAllowed ? StoredOrder(frame, frame.MayBeTransparent) : std::vector<uint8_t>();
    // No one way of coding free pixels, nor of cutting strings, wins
    // everywhere, and frames are small next to what another try costs, so
    // each way is tried; look-ahead, the slowest, while the file's budget
    // lasts (frames in order). Big frames gain least from it: their tables
    // fill and restart often.
    const bool lookahead = pixels.size() <= lookaheadPixels;
    if (lookahead) lookaheadPixels -= pixels.size();
    std::vector<uint8_t> code = GifLzwEncode(pixels, free, frame.TransparentIndex, codeSize);
    for (TGifParse parse : {gpLongest, gpLookahead})
        for (TGifFreeChoice choice :
             {gfcLongestPreferFree, gfcLongestPreferOwn, gfcAllFree, gfcAllOwn, gfcFollowRun}) {
            if (parse == gpLongest && choice == gfcLongestPreferFree) continue; // the first try
            if (parse == gpLookahead && !lookahead) continue;
            if (!freeAllowed && choice != gfcLongestPreferFree) continue;       // all code alike
            std::vector<uint8_t> other =
                GifLzwEncode(pixels, free, frame.TransparentIndex, codeSize, choice, parse);
            if (other.size() < code.size()) code.swap(other);
        }
    out.append(char(codeSize));
    for (size_t at = 0; at < code.size(); at += 255) {
        const size_t length = std::min<size_t>(255, code.size() - at);
        out.append(char(length));
        out.append(reinterpret_cast<const char*>(code.data() + at), qsizetype(length));
    }
    out.append('\0');
}

} // namespace

bool WriteGif(const TGifDocument& gif, QByteArray& out, QString* error) {
    QString fault;
    if (gif.Width <= 0 || gif.Height <= 0 || gif.Width > 0xFFFF || gif.Height > 0xFFFF)
        fault = Fault("bad screen size");
    else if (gif.Frames.empty())
        fault = Fault("no frames");
    else if (gif.GlobalPalette.size() > 256)
        fault = Fault("global palette too large");
    for (size_t i = 0; fault.isEmpty() && i < gif.Frames.size(); ++i)
        CheckFrame(gif, gif.Frames[i], int(i), fault);
    if (!fault.isEmpty()) {
        if (error) *error = fault;
        return false;
    }

    QByteArray bytes("GIF89a");
    PutWord(bytes, gif.Width);
    PutWord(bytes, gif.Height);
    const bool global = !gif.GlobalPalette.empty();
    const int bits = global ? TableBits(gif.GlobalPalette.size()) : 1;
    // Colour resolution follows the table size, as common encoders write it.
    bytes.append(char((global ? 0x80 | (bits - 1) : 0) | ((bits - 1) << 4)));
    bytes.append(char(global ? std::clamp(gif.BackgroundIndex, 0, 255) : 0));
    bytes.append('\0'); // square pixels
    if (global) PutTable(bytes, gif.GlobalPalette);
    if (gif.LoopCount >= 0) PutLooping(bytes, std::min(gif.LoopCount, 0xFFFF));
    size_t lookaheadPixels = kLookaheadBudgetPixels;
    for (const TGifFrame& frame : gif.Frames) {
        if (frame.HasControl) PutControl(bytes, frame);
        PutImage(bytes, gif, frame, lookaheadPixels);
    }
    bytes.append(';');
    out = bytes;
    return true;
}

TGifDocument GifFromIndexed(const TIndexedImage& image) {
    TGifDocument gif;
    gif.Width = image.Width;
    gif.Height = image.Height;
    gif.GlobalPalette = image.Palette;
    TGifFrame frame;
    frame.Width = image.Width;
    frame.Height = image.Height;
    frame.Pixels = image.Pixels;
    gif.Frames.push_back(std::move(frame));
    return gif;
}

namespace {

// What a viewer shows at a pixel: a palette index, or nothing (see-through).
constexpr uint16_t kHole = 256;

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
    bool empty() const { return right <= left || bottom <= top; }
    void add(int x, int y) {
        if (empty()) {
            *this = {x, y, x + 1, y + 1};
            return;
        }
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    void add(const Rect& other) {
        if (other.empty()) return;
        add(other.left, other.top);
        add(other.right - 1, other.bottom - 1);
    }
};

// Bits the later frames' codes start with under an order (new index per old).
size_t CodeSizeCost(const std::vector<std::vector<size_t>>& sets, const std::vector<size_t>& rank) {
    size_t cost = 0;
    for (const std::vector<size_t>& set : sets) {
        size_t highest = 1; // room for a transparent index
        for (size_t c : set)
            highest = std::max(highest, rank[c]);
        cost += size_t(GifMinCodeSize(int(std::min<size_t>(highest, 255))));
    }
    return cost;
}

// Orders the global palette so the frames after the first use low indices
// only and code with short codes: the kept entry first, then either the
// colours most frames draw, or frame by frame the colours each frame draws
// (`sets`, from the frame with the fewest, or in frame order), whichever
// leaves the shorter codes; the rest by use.
void OrderByUse(std::vector<TIndexedImage>& images, const std::vector<std::vector<size_t>>& sets) {
    std::vector<TColor>& palette = images.front().Palette;
    const size_t entries = palette.size();
    const int kept = images.front().TransparentIndex;
    std::vector<uint64_t> inFrames(entries, 0), use(entries, 0);
    for (const std::vector<size_t>& set : sets)
        for (size_t c : set)
            ++inFrames[c];
    for (const TIndexedImage& image : images)
        for (uint8_t i : image.Pixels)
            ++use[i];
    auto byFramesThenUse = [&](size_t a, size_t b) {
        if ((int(a) == kept) != (int(b) == kept)) return int(a) == kept;
        if (inFrames[a] != inFrames[b]) return inFrames[a] > inFrames[b];
        return use[a] > use[b];
    };
    std::vector<size_t> common(entries);
    for (size_t i = 0; i < entries; ++i)
        common[i] = i;
    std::stable_sort(common.begin(), common.end(), byFramesThenUse);

    // The kept entry, then frame by frame the colours not yet placed, then the rest.
    auto grouped = [&](const std::vector<const std::vector<size_t>*>& frameOrder) {
        std::vector<size_t> sequence;
        std::vector<bool> placed(entries, false);
        auto place = [&](size_t c) {
            if (!placed[c]) placed[c] = true, sequence.push_back(c);
        };
        if (kept >= 0) place(size_t(kept));
        for (const std::vector<size_t>* set : frameOrder) {
            std::vector<size_t> colours = *set;
            std::stable_sort(colours.begin(), colours.end(), byFramesThenUse);
            for (size_t c : colours)
                place(c);
        }
        for (size_t c : common)
            place(c);
        return sequence;
    };
    std::vector<const std::vector<size_t>*> inOrder;
    for (const std::vector<size_t>& set : sets)
        inOrder.push_back(&set);
    std::vector<const std::vector<size_t>*> smallFirst = inOrder;
    std::stable_sort(smallFirst.begin(), smallFirst.end(),
                     [](const auto* a, const auto* b) { return a->size() < b->size(); });

    auto ranks = [entries](const std::vector<size_t>& sequence) {
        std::vector<size_t> rank(entries);
        for (size_t n = 0; n < entries; ++n)
            rank[sequence[n]] = n;
        return rank;
    };
    std::vector<size_t> sequence = common;
    size_t cost = CodeSizeCost(sets, ranks(common));
    for (const auto* frameOrder : {&smallFirst, &inOrder}) {
        std::vector<size_t> candidate = grouped(*frameOrder);
        const size_t candidateCost = CodeSizeCost(sets, ranks(candidate));
        if (candidateCost < cost) {
            cost = candidateCost;
            sequence.swap(candidate);
        }
    }
    std::vector<uint8_t> newIndex(entries);
    std::vector<TColor> ordered(entries);
    for (size_t n = 0; n < entries; ++n) {
        newIndex[sequence[n]] = uint8_t(n);
        ordered[n] = palette[sequence[n]];
    }
    for (TIndexedImage& image : images) {
        for (uint8_t& i : image.Pixels)
            i = newIndex[i];
        image.Palette = ordered;
        if (kept >= 0) image.TransparentIndex = newIndex[size_t(kept)];
    }
}

// Appends to `gif` one frame per picture of `indexed`, each drawing what
// changes from the frame before (see below); with `drawnSets`, also the
// colours each frame after the first draws with its own index.
void AppendFrames(const std::vector<TIndexedImage>& indexed, const std::vector<TGifAnimationFrame>& frames,
                  bool crop, bool merge, bool hasTransparentColor, TGifDocument& gif,
                  std::vector<std::vector<size_t>>* drawnSets) {
    const int width = indexed.front().Width, height = indexed.front().Height;
    const int transparentIndex = indexed.front().TransparentIndex;
    // Only pixels of the transparent colour hold the kept entry.
    const bool holes = hasTransparentColor && transparentIndex >= 0;
    const size_t paletteSize = indexed.front().Palette.size();
    const size_t area = size_t(width) * size_t(height);
    auto shown = [&](size_t frame, size_t p) -> uint16_t {
        const uint8_t index = indexed[frame].Pixels[p];
        return holes && index == transparentIndex ? kHole : index;
    };

    // `before` is what the viewer shows before frame i is drawn; it starts
    // see-through. Frame i must turn it into exactly what frame i shows. A
    // drawn frame cannot make a pixel see-through again, so when the next
    // frame (or the first, after a loop) has a hole where this one is opaque,
    // this frame's area is cleared afterwards (restore to background) and
    // covers those pixels.
    std::vector<uint16_t> before(area, kHole);
    const size_t count = frames.size();
    for (size_t i = 0; i < count; ++i) {
        Rect changed, clear;
        const size_t next = (i + 1) % count;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const size_t p = size_t(y) * size_t(width) + size_t(x);
                const uint16_t now = shown(i, p);
                if (now != before[p]) changed.add(x, y);
                if (count > 1 && now != kHole && shown(next, p) == kHole) clear.add(x, y);
            }
        Rect area_;
        // The first frame covers the whole picture even when cropping: what a
        // first frame leaves uncovered is see-through in browsers but the
        // background colour in other decoders.
        if (crop && i > 0) {
            area_ = changed;
            area_.add(clear);
            if (area_.empty()) area_ = {0, 0, 1, 1}; // a frame must hold a pixel to carry its delay
        } else {
            area_ = {0, 0, width, height};
        }

        TGifFrame frame;
        frame.Left = area_.left;
        frame.Top = area_.top;
        frame.Width = area_.right - area_.left;
        frame.Height = area_.bottom - area_.top;
        frame.HasControl = true;
        frame.Delay = frames[i].Delay;
        frame.Disposal = !clear.empty() ? gdRestoreBackground : (crop || merge ? gdKeep : gdUnspecified);
        frame.Pixels.resize(size_t(frame.Width) * size_t(frame.Height));
        if (merge) frame.MayBeTransparent.assign(frame.Pixels.size(), 0);
        // What each pixel must show: a hole over a hole must stay see-through;
        // an unchanged pixel may, and the coder decides which of the two codes
        // shorter. The others must be drawn with their own index.
        bool hasHole = false, hasFree = false;
        std::vector<bool> drawn(paletteSize, false);
        size_t at = 0;
        for (int y = area_.top; y < area_.bottom; ++y)
            for (int x = area_.left; x < area_.right; ++x, ++at) {
                const size_t p = size_t(y) * size_t(width) + size_t(x);
                const uint16_t now = shown(i, p);
                if (now == kHole) {
                    hasHole = true;
                    frame.Pixels[at] = uint8_t(transparentIndex);
                } else {
                    frame.Pixels[at] = uint8_t(now);
                    if (merge && now == before[p]) {
                        frame.MayBeTransparent[at] = 1;
                        hasFree = true;
                    } else {
                        drawn[now] = true;
                    }
                }
                before[p] = now;
            }
        // Holes need the kept entry; free pixels alone take the lowest index
        // no drawn pixel uses, which keeps the codes short.
        int frameTransparent = hasHole ? transparentIndex : -1;
        if (!hasHole && hasFree)
            for (size_t index = 0; index < paletteSize && frameTransparent < 0; ++index)
                if (!drawn[index]) frameTransparent = int(index);
        if (frameTransparent < 0 || !hasFree) frame.MayBeTransparent.clear();
        if (frameTransparent >= 0) {
            frame.Transparent = true;
            frame.TransparentIndex = frameTransparent;
        }
        if (frame.Disposal == gdRestoreBackground)
            for (int y = area_.top; y < area_.bottom; ++y)
                std::fill_n(before.begin() + ptrdiff_t(size_t(y) * size_t(width) + size_t(area_.left)),
                            area_.right - area_.left, kHole);
        if (drawnSets && i > 0) {
            std::vector<size_t>& set = drawnSets->emplace_back();
            for (size_t index = 0; index < paletteSize; ++index)
                if (drawn[index]) set.push_back(index);
        }
        gif.Frames.push_back(std::move(frame));
    }
}

} // namespace

bool MakeAnimatedGif(const std::vector<TGifAnimationFrame>& frames, const TGifAnimationOptions& options,
                     TGifDocument& out, QString* error) {
    out = TGifDocument();
    auto fail = [error](const char* text) {
        if (error) *error = QString::fromLatin1(text);
        return false;
    };
    if (frames.empty()) return fail("no frames");
    const int width = frames.front().Picture.width();
    const int height = frames.front().Picture.height();
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return fail("bad frame size");
    std::vector<const Bitmap*> pictures;
    for (const TGifAnimationFrame& frame : frames) {
        if (frame.Picture.width() != width || frame.Picture.height() != height)
            return fail("frames differ in size");
        pictures.push_back(&frame.Picture);
    }

    const bool crop = options.Optimize.testFlag(ooCrop);
    const bool merge = options.Optimize.testFlag(ooMerge) && frames.size() > 1;
    std::vector<TIndexedImage> indexed;
    // The colours do not depend on the optimisation: merging needs no entry of
    // its own, as each frame picks an index its changed pixels do not use.
    TReductionRequest request{options.Reduction, options.TransparentColor, false};
    if (!ReduceColors(pictures, request, indexed)) return fail("colour reduction failed");
    // What each frame draws does not depend on the palette's order: it is
    // found once with the order as reduced, the order is chosen for it, and
    // the frames are made with that order.
    std::vector<std::vector<size_t>> drawn;
    TGifDocument gif;
    AppendFrames(indexed, frames, crop, merge, options.TransparentColor.has_value(), gif, &drawn);
    OrderByUse(indexed, drawn);
    gif = TGifDocument();
    gif.Width = width;
    gif.Height = height;
    gif.GlobalPalette = indexed.front().Palette;
    gif.LoopCount = options.LoopCount;
    AppendFrames(indexed, frames, crop, merge, options.TransparentColor.has_value(), gif, nullptr);
    out = std::move(gif);
    return true;
}

} // namespace orvel
