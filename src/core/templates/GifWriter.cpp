#include "GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>

namespace orvel {

namespace {

int WriteToMemory(GifFileType* gif, const GifByteType* data, int length) {
    try {
        static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    } catch (...) {
        return 0; // giflib reports the short write
    }
    return length;
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColorMap = std::unique_ptr<ColorMapObject, MapDeleter>;

// giflib wants tables of 2, 4, ... 256 entries; the padding is never indexed.
ColorMap MakeColorMap(const std::vector<TColor>& palette) {
    int size = 2;
    while (size < int(palette.size()))
        size *= 2;
    std::vector<GifColorType> colors(size_t(size), GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i)
        colors[i] = {GetRValue(palette[i]), GetGValue(palette[i]), GetBValue(palette[i])};
    return ColorMap(GifMakeMapObject(size, colors.data()));
}

struct EncoderCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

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
    return true;
}

bool PutLooping(GifFileType* gif, int loopCount) {
    static const char kIdentifier[] = "NETSCAPE2.0";
    const uint8_t block[3] = {1, uint8_t(loopCount & 0xFF), uint8_t((loopCount >> 8) & 0xFF)};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, kIdentifier) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, block) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutControl(GifFileType* gif, const TGifFrame& frame) {
    const int delay = std::clamp(frame.Delay, 0, 0xFFFF);
    const uint8_t block[4] = {uint8_t(((frame.Disposal & 7) << 2) | (frame.Transparent ? 1 : 0)),
                              uint8_t(delay & 0xFF), uint8_t(delay >> 8),
                              uint8_t(std::clamp(frame.TransparentIndex, 0, 255))};
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block) == GIF_OK;
}

bool PutImage(GifFileType* gif, const TGifDocument& document, const TGifFrame& frame) {
    ColorMap local;
    if (!frame.LocalPalette.empty() && frame.LocalPalette != document.GlobalPalette) {
        local = MakeColorMap(frame.LocalPalette);
        if (!local) return false;
    }
    if (EGifPutImageDesc(gif, frame.Left, frame.Top, frame.Width, frame.Height, frame.Interlaced,
                         local.get()) != GIF_OK)
        return false;
    std::vector<int> rows;
    if (frame.Interlaced) {
        static const int kStart[] = {0, 4, 2, 1};
        static const int kStep[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = kStart[pass]; y < frame.Height; y += kStep[pass])
                rows.push_back(y);
    } else {
        for (int y = 0; y < frame.Height; ++y)
            rows.push_back(y);
    }
    // giflib masks the line it is given in place, so it gets a copy.
    std::vector<GifPixelType> line(size_t(frame.Width));
    for (int y : rows) {
        std::copy_n(frame.Pixels.begin() + ptrdiff_t(size_t(y) * size_t(frame.Width)), frame.Width,
                    line.begin());
        if (EGifPutLine(gif, line.data(), frame.Width) != GIF_OK) return false;
    }
    return true;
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

    QByteArray bytes;
    int openError = 0;
    GifFileType* raw = EGifOpen(&bytes, WriteToMemory, &openError);
    if (!raw) {
        if (error) *error = Fault("cannot start the GIF encoder");
        return false;
    }
    std::unique_ptr<GifFileType, EncoderCloser> encoder(raw);
    EGifSetGifVersion(encoder.get(), true);

    ColorMap global;
    if (!gif.GlobalPalette.empty() && !(global = MakeColorMap(gif.GlobalPalette))) {
        if (error) *error = Fault("out of memory");
        return false;
    }
    const int colorResolution = global ? global->BitsPerPixel : 8;
    const int background = gif.GlobalPalette.empty() ? 0 : std::clamp(gif.BackgroundIndex, 0, 255);
    bool ok = EGifPutScreenDesc(encoder.get(), gif.Width, gif.Height, colorResolution, background,
                                global.get()) == GIF_OK;
    if (ok && gif.LoopCount >= 0) ok = PutLooping(encoder.get(), std::min(gif.LoopCount, 0xFFFF));
    for (size_t i = 0; ok && i < gif.Frames.size(); ++i) {
        const TGifFrame& frame = gif.Frames[i];
        if (frame.HasControl) ok = PutControl(encoder.get(), frame);
        if (ok) ok = PutImage(encoder.get(), gif, frame);
    }
    int closeError = 0;
    const int closed = EGifCloseFile(encoder.release(), &closeError);
    if (!ok || closed != GIF_OK) {
        if (error) *error = Fault("the GIF encoder failed");
        return false;
    }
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
    TReductionRequest request{options.Reduction, options.TransparentColor, merge};
    if (!ReduceColors(pictures, request, indexed)) return fail("colour reduction failed");
    const int transparentIndex = indexed.front().TransparentIndex;
    // Only pixels of the transparent colour hold the kept entry; a spare entry
    // (kept for merging) is held by none.
    const bool holes = options.TransparentColor.has_value() && transparentIndex >= 0;

    const size_t area = size_t(width) * size_t(height);
    auto shown = [&](size_t frame, size_t p) -> uint16_t {
        const uint8_t index = indexed[frame].Pixels[p];
        return holes && index == transparentIndex ? kHole : index;
    };

    TGifDocument gif;
    gif.Width = width;
    gif.Height = height;
    gif.GlobalPalette = indexed.front().Palette;
    gif.LoopCount = options.LoopCount;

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
        if (crop) {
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
        bool usesTransparent = false;
        uint8_t* target = frame.Pixels.data();
        for (int y = area_.top; y < area_.bottom; ++y)
            for (int x = area_.left; x < area_.right; ++x) {
                const size_t p = size_t(y) * size_t(width) + size_t(x);
                const uint16_t now = shown(i, p);
                // A hole over a hole, or an unchanged pixel, can stay as it is.
                const bool keepBelow = now == kHole || (merge && now == before[p]);
                if (keepBelow) usesTransparent = true;
                *target++ = keepBelow ? uint8_t(transparentIndex) : uint8_t(now);
                before[p] = now;
            }
        if (usesTransparent) {
            frame.Transparent = true;
            frame.TransparentIndex = transparentIndex;
        }
        if (frame.Disposal == gdRestoreBackground)
            for (int y = area_.top; y < area_.bottom; ++y)
                std::fill_n(before.begin() + ptrdiff_t(size_t(y) * size_t(width) + size_t(area_.left)),
                            area_.right - area_.left, kHole);
        gif.Frames.push_back(std::move(frame));
    }
    out = std::move(gif);
    return true;
}

} // namespace orvel
