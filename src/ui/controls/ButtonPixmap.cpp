#include "ButtonPixmap.h"

namespace orvel::ui {

QPixmap ButtonPixmap(const Bitmap& rendered, const TButtonTransparency& result, bool transparent) {
    if (rendered.isEmpty()) return {};
    QImage image = rendered.view().convertToFormat(QImage::Format_ARGB32);
    if (transparent) {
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

QPixmap RenderButtonPixmap(const TEasyButon& templ, TStage stage, Bitmap& buffer) {
    if (!buffer.setSize(std::max(0, templ.Width()), std::max(0, templ.Height()))) return {};
    const TButtonTransparency result = templ.DrawMeAt(0, 0, buffer, stage);
    return ButtonPixmap(buffer, result, templ.Transparent());
}

} // namespace orvel::ui
