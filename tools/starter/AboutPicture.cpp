// About.bmp: the picture of the splash and the about box. The about box puts
// its own version label at the lower left, a close button at the upper right
// and a link button at the lower right, so those corners stay plain; the
// product name sits at the upper left where a click opens the web site.
#include "Paint.h"
#include "StarterContent.h"
#include "base/AppIcon.h"
#include "base/BmpCodec.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

namespace orvel::starter {

namespace {

TEasyButon* FindInDefaultPackage(const std::vector<TStarterPackage>& packages, const QString& name) {
    for (const TStarterPackage& p : packages)
        if (p.Name == QLatin1String(kDefaultPackageName))
            for (const auto& t : p.Package->TemplateList())
                if (t->ButtonName() == name) return t.get();
    return nullptr;
}

// One of our own buttons, rendered as an export would render it, its
// transparent background left out as a web page leaves it out.
QImage RenderedButton(TEasyButon* source, const QString& caption) {
    if (!source) return {};
    TEasyButon t;
    t.Assign(*source);
    t.SetTextPasive(caption);
    t.SetTextActive(caption);
    Bitmap image(t.Width(), t.Height());
    const TButtonTransparency transparency = t.DrawMeAt(0, 0, image, stPasive);
    QImage result = image.view().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            if (SameColor(image.pixel(x, y), transparency.TransparentColor)) result.setPixel(x, y, 0);
    return result;
}

void Pointer(QPainter& p, const QPointF& tip) {
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 17);
    arrow.lineTo(4, 13);
    arrow.lineTo(7, 20);
    arrow.lineTo(10, 18.8);
    arrow.lineTo(7.2, 12.2);
    arrow.lineTo(12.5, 12.2);
    arrow.closeSubpath();
    p.save();
    p.translate(tip);
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    p.restore();
}

} // namespace

bool WriteAboutPicture(const QString& folder, const std::vector<TStarterPackage>& packages, QString* error) {
    const int w = kAboutWidth, h = kAboutHeight;
    const QColor paper(0xFF, 0xFE, 0xF2);
    QImage image(w, h, QImage::Format_RGBA64);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, h);
        sky.setColorAt(0, paper);
        sky.setColorAt(1, QColor(0xFF, 0xF6, 0xDC));
        p.fillRect(image.rect(), sky);

        // A soft blue wave along the bottom, behind the buttons.
        QPainterPath wave;
        wave.moveTo(150, h);
        wave.cubicTo(220, 150, 260, 40, w, 14);
        wave.lineTo(w, h);
        wave.closeSubpath();
        QLinearGradient sea(150, h, w, 0);
        sea.setColorAt(0, QColor(0xE4, 0xF0, 0xFC, 0));
        sea.setColorAt(0.35, QColor(0xD6, 0xE8, 0xFA));
        sea.setColorAt(1, QColor(0xB8, 0xD6, 0xF4));
        p.fillPath(wave, sea);

        p.drawImage(QRectF(14, 18, 54, 54), DrawAppIcon(108));
        QFont title(QStringLiteral("DejaVu Sans"));
        title.setBold(true);
        title.setPixelSize(17);
        p.setFont(title);
        p.setPen(QColor(0x0A, 0x3C, 0x78));
        p.drawText(QPointF(74, 42), QStringLiteral("Orvel"));
        p.setPen(QColor(0x1C, 0x6E, 0xD0));
        p.drawText(QPointF(74 + QFontMetricsF(title).horizontalAdvance(QStringLiteral("Orvel ")), 42),
                   QStringLiteral("Rur Oviviro"));
        QFont tagline(QStringLiteral("DejaVu Sans"));
        tagline.setPixelSize(11);
        p.setFont(tagline);
        p.setPen(QColor(0x4A, 0x56, 0x64));
        p.drawText(QPointF(75, 60), QStringLiteral("Web buttons and menus"));
        p.drawText(QPointF(75, 74), QStringLiteral("without an image editor"));

        const struct {
            const char* name;
            const char* caption;
        } buttons[] = {{"Miravo Blue", "Home"}, {"Miravo Green", "Products"}, {"Miravo Orange", "Contact"}};
        for (int i = 0; i < 3; ++i) {
            const int y = 38 + i * 36;
            const QImage button =
                RenderedButton(FindInDefaultPackage(packages, QLatin1String(buttons[i].name)),
                               QLatin1String(buttons[i].caption));
            if (button.isNull()) continue;
            p.drawImage(QPointF(246, y), button);
        }
        Pointer(p, QPointF(344, 86));
    }
    const QString path = QDir(folder).filePath(QStringLiteral("About.bmp"));
    const QByteArray bytes = WriteBmp(Dithered(image));
    QSaveFile file(path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        if (error) *error = path + QStringLiteral(": can not write");
        return false;
    }
    return true;
}

} // namespace orvel::starter
