// Caption fonts, measuring and the twelve caption effects.
#include "GraphEffects.h"
#include "RenderScale.h"
#include "base/Fonts.h"
#include "base/QtColor.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace orvel {

namespace {

// Points at 96 dpi, rounded the way the stored sizes were meant (halves away from 0).
int PointsToPixels(int points) {
    if (points == 0) points = 8; // no size means the toolkit's default
    const int64_t p = std::abs(int64_t(points));
    return int(std::clamp<int64_t>((p * 96 + 36) / 72, 1, 1 << 20));
}

QFont StageFont(const TButtonFont& font) {
    // Letters the face lacks come from the platform's fallback faces, chosen
    // by script; naming them all in the font would slow every caption down.
    QFont q(InstalledFace(font.Name.isEmpty() ? DefaultFontFace() : font.Name));
    q.setPixelSize(PointsToPixels(font.Size));
    q.setBold(font.Style & fsBold);
    q.setItalic(font.Style & fsItalic);
    q.setUnderline(font.Style & fsUnderline);
    q.setStrikeOut(font.Style & fsStrikeOut);
    return q;
}

int CellHeight(const QFont& font) {
    const QFontMetrics m(font);
    return m.ascent() + m.descent();
}

// The stage font brought to a character cell of `cellHeight` pixels and an
// average character width of `charWidth` (0: natural proportions). Whole pixel
// sizes cannot hit every cell height, so the largest face that fits is taken
// and the cell keeps the height asked for.
QFont SizedFont(QFont q, int cellHeight, int charWidth) {
    q.setStyleStrategy(QFont::PreferOutline);
    if (cellHeight > 0) {
        QFont reference = q;
        reference.setPixelSize(100);
        const QFontMetricsF m(reference);
        const qreal ratio = (m.ascent() + m.descent()) / 100.0;
        int px = std::max(1, int(std::lround(cellHeight / (ratio > 0 ? ratio : 1.0))));
        auto cellAt = [&q](int size) {
            QFont f = q;
            f.setPixelSize(size);
            return CellHeight(f);
        };
        while (px > 1 && cellAt(px) > cellHeight)
            --px;
        for (int guard = 0; guard < 256 && cellAt(px + 1) <= cellHeight; ++guard)
            ++px;
        q.setPixelSize(px);
    }
    if (charWidth > 0) {
        const int natural = QFontMetrics(q).averageCharWidth();
        if (natural > 0) q.setStretch(std::clamp(int(std::lround(100.0 * charWidth / natural)), 1, 4000));
    }
    return q;
}

// The font a caption is measured with: smoothing never changes the layout.
// Every QFont made anew resolves its face again; a caption asks for the same
// font several times in a row, so the last one is kept (per thread).
QFont MeasureFont(const TButtonFont& font, const TCaptionSettings& settings) {
    thread_local struct {
        bool valid = false;
        TButtonFont font;
        TCaptionSettings settings;
        QFont measured;
    } last;
    const bool same = last.valid && last.font.Name == font.Name && last.font.Size == font.Size &&
                      last.font.Style == font.Style && last.settings.Scale == settings.Scale &&
                      last.settings.SizeControl == settings.SizeControl &&
                      (!settings.SizeControl || (last.settings.FontHeight == settings.FontHeight &&
                                                 last.settings.FontWidth == settings.FontWidth));
    if (!same) {
        QFont q = StageFont(font);
        const int k = settings.Scale;
        if (k > 1) q.setPixelSize(q.pixelSize() * k);
        last.measured =
            settings.SizeControl ? SizedFont(q, settings.FontHeight * k, settings.FontWidth * k) : q;
        last.font = font;
        last.settings = settings;
        last.valid = true;
    }
    return last.measured;
}

// `font` with another style strategy. The twin is a new font that would
// resolve its face again on every use; the last few twins are kept.
QFont WithStrategy(const QFont& font, QFont::StyleStrategy strategy) {
    if (font.styleStrategy() == strategy) return font;
    thread_local QFont from[4], twin[4];
    thread_local int next = 0;
    for (int i = 0; i < 4; ++i)
        if (twin[i].styleStrategy() == strategy && from[i] == font) return twin[i];
    from[next] = font;
    twin[next] = font;
    twin[next].setStyleStrategy(strategy);
    const QFont& made = twin[next];
    next = (next + 1) % 4;
    return made;
}

QFont WithoutSmoothing(const QFont& q) {
    return WithStrategy(q, QFont::StyleStrategy(q.styleStrategy() | QFont::NoAntialias));
}

// The advance of a line. Measuring lays the line out; the layout places a
// line and then draws it, so the last answer is kept (per thread).
int LineWidth(const QFont& font, const QString& text) {
    thread_local QFont lastFont;
    thread_local QString lastText;
    thread_local int lastWidth = -1;
    if (lastWidth < 0 || lastText != text || lastFont != font) {
        lastWidth = QFontMetrics(font).horizontalAdvance(text);
        lastFont = font;
        lastText = text;
    }
    return lastWidth;
}

// How much ink `font` puts down for a sample line, as drawn.
int64_t SampleInk(const QFont& font) {
    static const QString sample = QStringLiteral("Hamburgefonstiv 0123");
    const QFontMetrics m(font);
    QImage image(m.horizontalAdvance(sample) + 8, m.height() + 4, QImage::Format_Grayscale8);
    if (image.isNull()) return 0;
    image.fill(255);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(4, 2 + m.ascent(), sample);
    }
    int64_t ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - row[x];
    }
    return ink;
}

// Some faces' bold is hardly heavier than their regular at small sizes (their
// hinting snaps both to one-pixel stems). Such a bold is drawn twice, one
// pixel apart, the way bold was made before faces had bold cuts; the measured
// widths stay the face's own. Decided once per font, by measuring.
bool BoldNeedsOverstrike(const QFont& font) {
    if (!font.bold()) return false;
    // A caption asks about its own font and its mask font over and over.
    static QFont recent[2];
    static bool recentAnswer[2] = {false, false};
    static int next = 0;
    for (int i = 0; i < 2; ++i)
        if (recent[i] == font && recent[i].bold()) return recentAnswer[i];
    static QHash<QString, bool> decided;
    const QString key = font.key() + QLatin1Char('/') + QString::number(int(font.styleStrategy()));
    auto found = decided.constFind(key);
    if (found == decided.constEnd()) {
        QFont regular = font;
        regular.setBold(false);
        found = decided.insert(key, SampleInk(font) * 100 < SampleInk(regular) * 145);
    }
    recent[next] = font;
    recentAnswer[next] = *found;
    next = 1 - next;
    return *found;
}

// Text with the top of its character cell at (x, y), no background box.
void DrawTextOn(QImage& image, const QFont& font, const QColor& color, int x, int y, const QString& text) {
    if (image.isNull()) return;
    const bool overstrike = BoldNeedsOverstrike(font);
    const int baseline = y + QFontMetrics(font).ascent();
    QPainter painter(&image);
    // The painter's direction stays automatic: a line that starts in a
    // right-to-left script reads from the right.
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(x, baseline, text);
    if (overstrike) painter.drawText(x + 1, baseline, text);
}

void DrawText(Bitmap& bitmap, const QFont& font, TColor color, int x, int y, const QString& text) {
    QImage view = bitmap.view();
    DrawTextOn(view, font, ToQColor(ColorToRGB(color)), x, y, text);
}

// Where a caption line may put ink, relative to the top-left corner of its
// character cell: the cell (TW x TH) together with the glyphs' own bounds.
// Accents above capitals and some descenders reach outside the cell; a mask
// of the cell alone would cut them off. One pixel more on every side covers
// rasterisation, and one more on the right a bold drawn twice.
QRect InkRect(const QFont& font, const QString& text, int TW, int TH) {
    const QFontMetrics m(font);
    QRect glyphs = m.boundingRect(text);
    glyphs.translate(0, m.ascent());
    glyphs.adjust(-1, -1, 2, 1);
    return glyphs.united(QRect(0, 0, std::max(TW, 1), std::max(TH, 1)));
}

// A white mask of `area` (cell coordinates) with the text (whose ink lies in
// `ink`) drawn in black without smoothing, its cell at (k, k) for every k from
// `first` to `last`, each copy adding to the mask. One-bit glyphs look the same
// at every whole-pixel offset, so they are drawn once and stamped.
QImage TextMask(const QRect& area, const QRect& ink, const QFont& font, const QString& text, int first,
                int last) {
    QImage mask(std::max(area.width(), 0), std::max(area.height(), 0), QImage::Format_Grayscale8);
    if (mask.isNull()) return mask;
    mask.fill(255);
    const QFont hard = WithoutSmoothing(font);
    if (first == last) {
        DrawTextOn(mask, hard, Qt::black, first - area.left(), first - area.top(), text);
        return mask;
    }
    QImage glyphs(std::max(ink.width(), 0), std::max(ink.height(), 0), QImage::Format_Grayscale8);
    if (glyphs.isNull()) return QImage();
    glyphs.fill(0);
    DrawTextOn(glyphs, hard, Qt::white, -ink.left(), -ink.top(), text);
    const int glyphsWidth = glyphs.width(), glyphsHeight = glyphs.height();
    const int maskWidth = mask.width(), maskHeight = mask.height();
    for (int k = first; k <= last; ++k) {
        const QPoint at(k + ink.left() - area.left(), k + ink.top() - area.top());
        const int fromX = std::max(0, -at.x()), toX = std::min(glyphsWidth, maskWidth - at.x());
        for (int gy = 0; gy < glyphsHeight; ++gy) {
            const int my = at.y() + gy;
            if (my < 0 || my >= maskHeight) continue;
            const uchar* from = glyphs.constScanLine(gy);
            uchar* to = mask.scanLine(my);
            for (int gx = fromX; gx < toX; ++gx)
                if (from[gx]) to[at.x() + gx] = 0;
        }
    }
    return mask;
}

void ShadowEffect(const QString& text, Bitmap& bitmap, const QFont& font, TColor color, int X, int Y,
                  const QRect& ink, int kind, int scale, int32_t lockColor) {
    const int d = CaptionShadowDistance() * scale;
    // The mask covers only the area the shadow may darken: the ink pushed by
    // d + 1 up to 2d. For a line within its cell that is (X + d, Y + d) to
    // (X + TW + 2d, Y + TH + 2d) inclusive.
    const QRect area(ink.left() + d, ink.top() + d, ink.width() + d + 1, ink.height() + d + 1);
    const QImage mask = TextMask(area, ink, font, text, 1, d);
    if (!mask.isNull()) {
        for (int my = 0; my < area.height(); ++my) {
            const int y = Y + area.top() + my;
            if (y < 0 || y >= bitmap.height()) continue;
            const uchar* m = mask.constScanLine(my);
            for (int mx = 0; mx < area.width(); ++mx) {
                const int x = X + area.left() + mx;
                if (m[mx] != 0 || x < 0 || x >= bitmap.width()) continue;
                bitmap.setPixel(x, y, ScaleColor(bitmap.pixel(x, y), kind));
            }
        }
    }
    FilterRectAtScale(fkSoftBlur, bitmap,
                      {X + area.left() - scale, Y + area.top() - scale,
                       X + area.left() + area.width() + scale, Y + area.top() + area.height() + scale},
                      scale, lockColor);
    DrawText(bitmap, font, color, X, Y, text);
}

// The ink area grown by `grow` pixels on every side, placed at (X, Y).
TRect AroundInk(const QRect& ink, int X, int Y, int grow) {
    return {X + ink.left() - grow, Y + ink.top() - grow, X + ink.left() + ink.width() + grow,
            Y + ink.top() + ink.height() + grow};
}

void BorderEffect(const QString& text, Bitmap& bitmap, const QFont& font, TColor color, int X, int Y,
                  const QRect& ink, int kind, int scale, int32_t lockColor) {
    const TRect e = AroundInk(ink, X, Y, scale);
    const TColor border = AverageColor(bitmap, e, kind, lockColor);
    // At a larger scale every step up to the offset is drawn, so the border has no gaps.
    for (int k = 1; k <= scale; ++k) {
        DrawText(bitmap, font, border, X - k, Y, text);
        DrawText(bitmap, font, border, X - k, Y - k, text);
        DrawText(bitmap, font, border, X + k, Y, text);
        DrawText(bitmap, font, border, X + k, Y - k, text);
    }
    FilterRectAtScale(fkStrongBlur, bitmap, e, scale, lockColor);
    FilterRectAtScale(fkStrongBlur, bitmap, e, scale, lockColor);
    DrawText(bitmap, font, color, X, Y, text);
}

void GradientEffect(const QString& text, Bitmap& bitmap, const QFont& font, TColor color, int X, int Y,
                    int TW, int TH, const QRect& ink, TFontEfect effect) {
    if (TW <= 0 || TH <= 0) return;
    const QImage mask = TextMask(ink, ink, font, text, 0, 0);
    Bitmap gradient(TW, TH);
    if (mask.isNull() || gradient.isEmpty()) return;
    const TColor light = ScaleColor(color, 2), dark = ScaleColor(color, 3);
    const bool swap = effect >= feGradientElypticSwap;
    const TFontEfect shape = swap ? TFontEfect(effect - 3) : effect;
    const TGradEffecStyle style = shape == feGradientElyptic      ? geElliptic
                                  : shape == feGradientHorizontal ? geHorizontal
                                                                  : geVertical;
    // The gradient spans the cell; ink outside it takes the colour of the
    // nearest cell pixel, so accents continue the gradient's edge.
    GradientFill(gradient, swap ? dark : light, swap ? light : dark, style);
    const int maskWidth = mask.width(), maskHeight = mask.height();
    for (int my = 0; my < maskHeight; ++my) {
        const int y = Y + ink.top() + my;
        if (y < 0 || y >= bitmap.height()) continue;
        const uchar* m = mask.constScanLine(my);
        const uint8_t* g = gradient.scanLine(std::clamp(ink.top() + my, 0, TH - 1));
        uint8_t* out = bitmap.scanLine(y);
        for (int mx = 0; mx < maskWidth; ++mx) {
            const int x = X + ink.left() + mx;
            if (m[mx] != 0 || x < 0 || x >= bitmap.width()) continue;
            std::memcpy(out + size_t(x) * 3, g + size_t(std::clamp(ink.left() + mx, 0, TW - 1)) * 3, 3);
        }
    }
}

} // namespace

QFont SelectCaptionFont(const TButtonFont& font, const TCaptionSettings& settings) {
    QFont q = MeasureFont(font, settings);
    return settings.NoSmoothing ? WithoutSmoothing(q) : q;
}

int CaptionTextWidth(const TButtonFont& font, const QString& text, const TCaptionSettings& settings) {
    return LineWidth(MeasureFont(font, settings), text);
}

int CaptionTextHeight(const TButtonFont& font, const QString&, const TCaptionSettings& settings) {
    // The cell height: every line of one font is as high, whatever its letters.
    if (settings.SizeControl && settings.FontHeight > 0) return settings.FontHeight * settings.Scale;
    return CellHeight(MeasureFont(font, settings));
}

int CaptionShadowDistance() {
    static const int distance = [] {
        QFont small(DefaultFontFace());
        small.setPixelSize(PointsToPixels(8));
        return QFontMetrics(small).horizontalAdvance(QLatin1Char('A')) / 3;
    }();
    return distance;
}

void DrawCaptionText(const QString& text, Bitmap& bitmap, const TButtonFont& font, int X, int Y,
                     TFontEfect effect, const TCaptionSettings& settings, int32_t lockColor) {
    // An empty line has nothing for an effect to act on; drawing it would only
    // leave a stray blurred patch.
    if (effect > feGradientVerticalSwap || text.isEmpty() || bitmap.isEmpty()) return;
    // One font and one measurement serve the whole line.
    const QFont measure = MeasureFont(font, settings);
    const QFont q = settings.NoSmoothing ? WithoutSmoothing(measure) : measure;
    const TColor color = ColorToRGB(font.Color);
    const int TW = LineWidth(measure, text);
    const int TH = settings.SizeControl && settings.FontHeight > 0 ? settings.FontHeight * settings.Scale
                                                                   : CellHeight(measure);
    const int k = settings.Scale;
    switch (effect) {
    case feNormal:
        DrawText(bitmap, q, color, X, Y, text);
        break;
    case feBlur:
        DrawText(bitmap, q, color, X, Y, text);
        FilterRectAtScale(fkSoftBlur, bitmap, AroundInk(InkRect(q, text, TW, TH), X, Y, k), k, lockColor);
        break;
    case feLightShadow:
        ShadowEffect(text, bitmap, q, color, X, Y, InkRect(q, text, TW, TH), 0, k, lockColor);
        break;
    case feDarkShadow:
        ShadowEffect(text, bitmap, q, color, X, Y, InkRect(q, text, TW, TH), 1, k, lockColor);
        break;
    case feLightBorder:
        BorderEffect(text, bitmap, q, color, X, Y, InkRect(q, text, TW, TH), 1, k, lockColor);
        break;
    case feDarkBorder:
        BorderEffect(text, bitmap, q, color, X, Y, InkRect(q, text, TW, TH), 2, k, lockColor);
        break;
    default:
        GradientEffect(text, bitmap, q, color, X, Y, TW, TH, InkRect(q, text, TW, TH), effect);
        break;
    }
}

} // namespace orvel
