// TEasyButon::DrawMeAt: the one place where a template's settings become
// pixels. Thumbnails, the designer's preview, exported images and every
// animation frame are drawn here.
#include "ButtonRenderer.h"
#include "GraphEffects.h"
#include "LayerTypes.h"
#include "RenderScale.h"
#include "Resample.h"

#include <algorithm>
#include <cstring>

namespace orvel {

QStringList SplitCaptionLines(const QString& caption) {
    QString text = caption;
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) text.truncate(nul);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

namespace {

// Stored margins and sizes are any 32-bit values; positions are worked out
// wide and kept far enough inside int that adding a drawable size to them
// cannot overflow. Anything that far out is off every bitmap anyway.
int ClampedPosition(int64_t position) {
    constexpr int64_t kFarOut = int64_t(1) << 29;
    return int(std::clamp(position, -kFarOut, kFarOut));
}

} // namespace

int AlignedLeft(TAlignment align, int width, int size, int margin) {
    switch (align) {
    case taRightJustify:
        return ClampedPosition(int64_t(width) - size - margin);
    case taCenter:
        return ClampedPosition(int64_t(width / 2) - size / 2 + margin);
    default:
        return ClampedPosition(margin);
    }
}

int AlignedTop(TAlignmentTop align, int height, int size, int margin) {
    switch (align) {
    case alCenter:
        return ClampedPosition(int64_t(height / 2) - size / 2 + margin);
    case alBottom:
        return ClampedPosition(int64_t(height) - size - margin);
    default:
        return ClampedPosition(margin);
    }
}

std::vector<int> CutLineIndexes(int sourceLength, int targetLength, int cut) {
    std::vector<int> map(size_t(std::max(targetLength, 0)));
    if (sourceLength <= 0) return map;
    if (targetLength >= sourceLength) {
        const int n = targetLength - sourceLength;
        const int a = std::clamp(cut, 0, sourceLength - 1);
        for (int r = 0; r < targetLength; ++r)
            map[r] = r < a ? r : (r < a + n ? a : r - n);
    } else {
        const int n = sourceLength - targetLength;
        const int a = std::clamp(cut, 0, targetLength);
        for (int r = 0; r < targetLength; ++r)
            map[r] = r < a ? r : r + n;
    }
    return map;
}

namespace {

bool SamePixel(const uint8_t* p, TColor color) {
    return p[0] == GetBValue(color) && p[1] == GetGValue(color) && p[2] == GetRValue(color);
}

// Copies `source` onto `target` with its top-left at (x, y), clipped; pixels of
// `skip` are left out when it is 0 or above.
void Blit(Bitmap& target, const Bitmap& source, int x, int y, int32_t skip = -1) {
    const int x1 = std::max(x, 0), x2 = std::min(x + source.width(), target.width());
    const int y1 = std::max(y, 0), y2 = std::min(y + source.height(), target.height());
    if (x1 >= x2 || y1 >= y2) return;
    for (int row = y1; row < y2; ++row) {
        const uint8_t* in = source.scanLine(row - y) + size_t(x1 - x) * 3;
        uint8_t* out = target.scanLine(row) + size_t(x1) * 3;
        if (skip < 0) {
            std::memcpy(out, in, size_t(x2 - x1) * 3);
            continue;
        }
        for (int col = x1; col < x2; ++col, in += 3, out += 3)
            if (!SamePixel(in, skip)) std::memcpy(out, in, 3);
    }
}

void FillRect(Bitmap& target, const TRect& rect, TColor color) {
    const int x1 = std::max(rect.Left, 0), x2 = std::min(rect.Right, target.width());
    for (int y = std::max(rect.Top, 0); y < std::min(rect.Bottom, target.height()); ++y) {
        uint8_t* p = target.scanLine(y) + size_t(x1) * 3;
        for (int x = x1; x < x2; ++x, p += 3) {
            p[0] = GetBValue(color);
            p[1] = GetGValue(color);
            p[2] = GetRValue(color);
        }
    }
}

// rsCopy: rows and then columns repeated or removed at the cut lines, no
// pixel interpolated; both steps at once through index maps.
void CopyResize(Bitmap& target, const Bitmap& material, int X, int Y, int W, int H, int cutColumn,
                int cutRow) {
    const std::vector<int> rows = CutLineIndexes(material.height(), H, cutRow);
    const std::vector<int> columns = CutLineIndexes(material.width(), W, cutColumn);
    const int x1 = std::max(X, 0), x2 = std::min(X + W, target.width());
    for (int y = std::max(Y, 0); y < std::min(Y + H, target.height()); ++y) {
        const uint8_t* in = material.scanLine(rows[y - Y]);
        uint8_t* out = target.scanLine(y) + size_t(x1) * 3;
        for (int x = x1; x < x2; ++x, out += 3)
            std::memcpy(out, in + size_t(columns[x - X]) * 3, 3);
    }
}

// The stage's symbol picture, or the animation frame drawn in its place at
// the picture's own size. The frame's see-through pixels take the colour the
// still picture shows there: the picture's transparent colour when it is left
// out, otherwise the white the frames were composed on.
Bitmap PictureSource(const TEasyButon& t, const Bitmap& picture, TColor seeThroughColor, int FrameNum,
                     bool Animated) {
    if (!Animated || FrameNum < 0 || t.TmpFrameBMP == nullptr) return picture;
    const Bitmap& frame = *t.TmpFrameBMP;
    Bitmap source(picture.width(), picture.height(), seeThroughColor);
    const std::vector<uint8_t>* seeThrough = t.TmpFrameSeeThrough;
    if (seeThrough && seeThrough->size() != size_t(frame.width()) * size_t(frame.height()))
        seeThrough = nullptr;
    const int w = std::min(frame.width(), source.width()), h = std::min(frame.height(), source.height());
    for (int y = 0; y < h; ++y) {
        const uint8_t* in = frame.scanLine(y);
        uint8_t* out = source.scanLine(y);
        if (!seeThrough) {
            std::memcpy(out, in, size_t(w) * 3);
            continue;
        }
        const uint8_t* clear = seeThrough->data() + size_t(y) * size_t(frame.width());
        for (int x = 0; x < w; ++x)
            if (!clear[x]) std::memcpy(out + size_t(x) * 3, in + size_t(x) * 3, 3);
    }
    return source;
}

// Storing a template turns its materials' white into near-white, but records
// the mouse-over material's top-right pixel as it was and puts it back on
// reading. Where that pixel was the white the template was drawn against, it
// now differs from the see-through colour by one step and would show as a lone
// white dot in the corner of every mouse-over image on a dark page; it is drawn
// as the see-through colour. The stored template keeps its pixel.
const Bitmap& WithoutCornerDot(const Bitmap& material, TStage stage, TColor background, Bitmap& mended) {
    if (stage != stActive || background != clNearWhite || material.isEmpty() ||
        material.pixel(material.width() - 1, 0) != clWhite)
        return material;
    mended = material;
    mended.setPixel(mended.width() - 1, 0, clNearWhite);
    return mended;
}

// The material brought to S times its size for the cut-line resize at S: the
// see-through colour stays exact, so the cut lines repeat the same rows.
Bitmap ScaledMaterial(const Bitmap& material, int S, TColor background) {
    return ResampleKeepingColor(material, S * material.width(), S * material.height(), background);
}

} // namespace

TButtonTransparency TEasyButon::DrawMeAt(int X, int Y, Bitmap& TargetBmp, TStage Stage, int FrameNum,
                                         bool Animated, bool ExplicitLockColor, int Scale) const {
    const TStageSettings s = StageSettings(Stage);
    const int S = ClampRenderScale(Scale);
    const TColor background = ColorBits(ColorToRGB(s.Background));
    Bitmap mended;
    const Bitmap& material = WithoutCornerDot(Material(Stage), Stage, background, mended);
    const Bitmap& picture = Picture(Stage);
    const TColor pictureBackground = ColorBits(ColorToRGB(s.Picture.Background));
    const TButtonTransparency attributes{background, SaveData.FTransparent != 0};
    const bool lock = SaveData.FTransparent != 0 || ExplicitLockColor;
    const int32_t lockColor = lock ? int32_t(background) : -1;

    // However the drawing ends, the target gets what was drawn.
    Bitmap surface;
    struct Finish {
        Bitmap& target;
        Bitmap& surface;
        ~Finish() { target = std::move(surface); }
    } finish{TargetBmp, surface};

    if (material.isEmpty()) return attributes;
    // W and H stay the 1x size: the layout below is worked out at 1x and
    // multiplied by S where it meets the surface.
    const int W = std::max(0, int(SaveData.FWidth)), H = std::max(0, int(SaveData.FHeight));
    if (S > 1 && !IsAcceptableImageSize(int64_t(S) * W, int64_t(S) * H)) return attributes;
    const TRect button = ScaleRect({X, Y, X + W, Y + H}, S);
    const int SW = S * W, SH = S * H;
    const bool stretch = SaveData.FResizeStyle != rsCopy;
    if (stretch && X == 0 && Y == 0 && TargetBmp.width() == SW && TargetBmp.height() == SH && W > 0 &&
        H > 0) {
        // The usual case: the stretched material covers the whole target, so
        // neither the target's old pixels nor the background fill would show.
        surface = ResampleKeepingColor(material, SW, SH, background);
    } else {
        surface = TargetBmp;
        FillRect(surface, button, background);
        if (W == 0 || H == 0 || surface.isEmpty()) return attributes;
        if (stretch)
            Blit(surface, ResampleKeepingColor(material, SW, SH, background), button.Left, button.Top);
        else if (S == 1)
            CopyResize(surface, material, X, Y, W, H, SaveData.FRightCopyPixels, SaveData.FTopCopyPixels);
        else
            CopyResize(surface, ScaledMaterial(material, S, background), button.Left, button.Top, SW, SH,
                       S * SaveData.FRightCopyPixels, S * SaveData.FTopCopyPixels);
    }

    // Brightness and contrast, then greying and tinting as the style asks.
    RecolorRect(surface, button, s.Colors.Brightness, s.Colors.Contrast, s.Colors.Recolor == csRcolor,
                s.Colors.Recolor == csRcolor || s.Colors.Recolor == csTonize, s.Colors.Color, lockColor);
    if (s.Colors.Blur) FilterRectAtScale(fkStrongBlur, surface, button, S, lockColor);

    const int PW = s.Picture.Width, PH = s.Picture.Height;
    // A picture size no bitmap can take is not drawn (stored sizes are outside input).
    if (!picture.isEmpty() && PW > 0 && PH > 0 && IsAcceptableImageSize(PW, PH)) {
        const int px = AlignedLeft(s.Picture.Align, W, PW, s.Picture.Margin.X);
        const int py = AlignedTop(s.Picture.TopAlign, H, PH, s.Picture.Margin.Y);
        const TColor seeThrough = s.Picture.Transparent ? pictureBackground : clWhite;
        // At S the picture is brought from its source straight to S times
        // its size, not from the 1x picture.
        const Bitmap scaled = ResampleKeepingColor(
            PictureSource(*this, picture, seeThrough, FrameNum, Animated), S * PW, S * PH, pictureBackground);
        Blit(surface, scaled, S * px, S * py, s.Picture.Transparent ? pictureBackground : -1);
        if (s.Picture.Blur)
            FilterRectAtScale(fkSoftBlur, surface, ScaleRect({px - 1, py - 1, px + PW + 1, py + PH + 1}, S),
                              S, lockColor);
    }

    const QStringList lines = SplitCaptionLines(Text(Stage));
    if (!lines.isEmpty()) {
        const int n = int(lines.size());
        const TCaptionSettings& size = s.Caption.Size;
        const int LH = CaptionTextHeight(s.Caption.Font, QStringLiteral("H"), size);
        TCaptionSettings scaledSize = size;
        scaledSize.Scale = S;
        for (int i = 0; i < n; ++i) {
            const int TW = CaptionTextWidth(s.Caption.Font, lines[i], size);
            const int TH = CaptionTextHeight(s.Caption.Font, lines[i], size);
            int x = AlignedLeft(s.Caption.Align, W, TW, s.Caption.Margin.X);
            int y = AlignedTop(s.Caption.TopAlign, H, TH * n, s.Caption.Margin.Y) + i * LH;
            if (S > 1) {
                // The lines keep their 1x places; each is aligned there at its own width at S.
                const int STW = CaptionTextWidth(s.Caption.Font, lines[i], scaledSize);
                const int STH = CaptionTextHeight(s.Caption.Font, lines[i], scaledSize);
                x = ScaledStart(x, TW, STW, S,
                                s.Caption.Align == taCenter         ? 1
                                : s.Caption.Align == taRightJustify ? 2
                                                                    : 0);
                y = ScaledStart(y, TH, STH, S,
                                s.Caption.TopAlign == alCenter   ? 1
                                : s.Caption.TopAlign == alBottom ? 2
                                                                 : 0);
            }
            DrawCaptionText(lines[i], surface, s.Caption.Font, x, y, s.Caption.Effect, scaledSize, lockColor);
        }
    }
    return attributes;
}

} // namespace orvel
