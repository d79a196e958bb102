/*
 * Renders a package file's preview. The package is read whole and its version checked, then the
 * base stage of up to kThumbnailButtons drawable templates is rendered. These images are stacked
 * vertically with a gap, scaled uniformly to fit `size` (enlarged at most 2x) and centred
 * horizontally on a transparent image. Each failure returns a null image through Fail, which sets
 * `error` when a pointer is given.
 */
#include "PackageThumbnail.h"

#include "base/Bitmap.h"
#include "packages/PackageTypes.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace orvel {

namespace {

// Unscaled pixels between stacked buttons; the gap scales with the buttons.
constexpr int kGap = 4;
// Small buttons are enlarged to fill the thumbnail, but not into a blur.
constexpr double kMaxEnlargement = 2.0;

QImage Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return {};
}

} // namespace

QImage DrawPackageThumbnail(const QString& file, int size, QString* error) {
    if (size <= 0) return Fail(error, QStringLiteral("the size must be positive"));
    TPackage package;
    // The loader applies the program's own limits (file size, pixels held) and
    // stops at damaged data; a partly read file is shown nowhere, so not here.
    if (!package.LoadPackageFromFile(file) || !package.ReadWhole())
        return Fail(error, QStringLiteral("the file can not be read whole"));
    if (!TPackage::IsVersionSupported(package.Version()))
        return Fail(error, QStringLiteral("the file comes from a newer version of the program"));

    std::vector<QImage> buttons;
    for (int i = 0; i < package.Count() && int(buttons.size()) < kThumbnailButtons; ++i) {
        TEasyButon& t = *package.Templates(i);
        // Templates with no area or an unacceptable size are skipped and do not count toward the
        // limit.
        if (t.Width() <= 0 || t.Height() <= 0 || !IsAcceptableImageSize(t.Width(), t.Height())) continue;
        Bitmap image(t.Width(), t.Height());
        t.DrawMeAt(0, 0, image, stPasive);
        if (!image.isEmpty()) buttons.push_back(image.view().copy());
    }
    if (buttons.empty()) return Fail(error, QStringLiteral("the file holds no button to draw"));

    // Starting at -kGap leaves n-1 gaps for n buttons: heights 30 and 30 give -4 + 34 + 34 = 64.
    int width = 0, height = -kGap;
    for (const QImage& button : buttons) {
        width = std::max(width, button.width());
        height += button.height() + kGap;
    }
    // With width 120, height 64 and size 128, the scale is min(1.07, 2.0, 2.0) = 1.07, so the
    // wider side fills the size.
    const double scale = std::min({double(size) / width, double(size) / height, kMaxEnlargement});
    // Each side is at least one pixel, so a very small scale still yields a non-null image.
    const int outW = std::max(1, int(width * scale)), outH = std::max(1, int(height * scale));
    QImage thumbnail(outW, outH, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    double top = 0;
    for (const QImage& button : buttons) {
        // Narrower buttons are offset by half their scaled shortfall to centre them under the
        // widest.
        const QRectF target((width - button.width()) * scale / 2, top, button.width() * scale,
                            button.height() * scale);
        painter.drawImage(target, button);
        top += (button.height() + kGap) * scale;
    }
    painter.end();
    return thumbnail;
}

} // namespace orvel
