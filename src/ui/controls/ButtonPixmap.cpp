/*
 * Turns a rendered button bitmap into a screen pixmap, optionally cutting out the template's
 * transparent colour. It also renders one template stage at a whole-number scale that matches the
 * screen's pixel ratio, reusing the caller's buffer.
 */
#include "ButtonPixmap.h"

#include "templates/RenderScale.h"

#include <cmath>

namespace orvel::ui {

QPixmap ButtonPixmap(const Bitmap& rendered, const TButtonTransparency& result, bool transparent) {
    if (rendered.isEmpty()) return {};
    QImage image = rendered.view().convertToFormat(QImage::Format_ARGB32);
    if (transparent) {
        // The key is built fully opaque, so only opaque pixels of exactly that colour become
        // transparent black (0).
        const QRgb key = qRgb(GetRValue(result.TransparentColor), GetGValue(result.TransparentColor),
                              GetBValue(result.TransparentColor));
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == key) line[x] = 0;
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap RenderButtonPixmap(const TEasyButon& templ, TStage stage, Bitmap& buffer, qreal devicePixelRatio) {
    // Subtracting 0.01 stops ratios that sit at a whole number from rounding up, before the result
    // is clamped: 1.0 gives 1, 1.25 gives 2, 2.0 gives 2.
    const int scale = ClampRenderScale(int(std::ceil(devicePixelRatio - 0.01)));
    // Sizes are computed in 64 bits and a negative template size becomes 0. At scales above 1, a
    // size that is too large is refused before the cast to int.
    const int64_t width = int64_t(scale) * std::max(0, templ.Width()),
                  height = int64_t(scale) * std::max(0, templ.Height());
    if (scale > 1 && !IsAcceptableImageSize(width, height)) return {};
    if (!buffer.setSize(int(width), int(height))) return {};
    const TButtonTransparency result = templ.DrawMeAt(0, 0, buffer, stage, 0, false, false, scale);
    QPixmap pixmap = ButtonPixmap(buffer, result, templ.Transparent());
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

} // namespace orvel::ui
