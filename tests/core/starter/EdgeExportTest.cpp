// The house button on a dark page: exported with true alpha, WebP or a matte
// GIF, its rounded rim must look as if it had been drawn on that page.
#include "Styles.h"
#include "templates/PictureFiles.h"

#include <gtest/gtest.h>
#include <webp/decode.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace orvel;
using namespace orvel::starter;

namespace {

constexpr TColor kDarkBar = RGB(0x2F, 0x3E, 0x56);

// Miravo Blue as the starter package builds it, on any see-through colour.
std::unique_ptr<TEasyButon> MiravoBlue(TColor background) {
    TButtonSpec s =
        Button(QStringLiteral("Miravo Blue"),
               QStringLiteral("Glossy blue glass with rounded corners; lights up under the mouse."),
               QStringLiteral("Home"), 130, 30);
    s.Base = Glass(Hex(0x4C92DE), Hex(0x1657A8));
    s.Over = Glowing(Glass(Hex(0x72B4F5), Hex(0x2372CC)), WithAlpha(Hex(0x72B4F5), 0.55));
    s.Font = Caption(Qt::white, feDarkBorder);
    s.FontOver = Caption(Qt::white, feDarkBorder);
    s.Background = background;
    return BuildTemplate(s, TDateTime());
}

Bitmap Rendered(const TEasyButon& t, TStage stage) {
    Bitmap b(t.Width(), t.Height());
    t.DrawMeAt(0, 0, b, stage, 0, false, false);
    return b;
}

// A picture file with alpha (PNG, GIF through Qt; WebP through libwebp) laid over `page`.
Bitmap OverPage(const QString& file, TColor page) {
    QImage image;
    if (file.endsWith(QLatin1String(".webp"))) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = f.readAll();
        int w = 0, h = 0;
        uint8_t* rgba =
            WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), &w, &h);
        if (!rgba) return {};
        image = QImage(rgba, w, h, w * 4, QImage::Format_RGBA8888).copy();
        WebPFree(rgba);
    } else {
        image.load(file);
    }
    if (image.isNull()) return {};
    QImage page32(image.size(), QImage::Format_RGB32);
    page32.fill(QColor(GetRValue(page), GetGValue(page), GetBValue(page)));
    QPainter(&page32).drawImage(0, 0, image.convertToFormat(QImage::Format_ARGB32));
    return Bitmap::fromImage(page32);
}

// The largest difference of a channel between the two pictures, over the
// pixels the see-through colour had a share in (the rim and what lies beyond).
int WorstRimDifference(const Bitmap& got, const Bitmap& overWhite, const Bitmap& overDark) {
    int worst = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            if (overWhite.pixel(x, y) == overDark.pixel(x, y)) continue; // opaque body
            const TColor a = got.pixel(x, y), b = overDark.pixel(x, y);
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        }
    return worst;
}

TEST(EdgeExport, MiravoOverADarkBarLooksDrawnThere) {
    // The reconstruction is the shipped button.
    const std::unique_ptr<TPackage> shipped = Miravo();
    auto button = MiravoBlue(clWhite);
    ASSERT_TRUE(shipped->Templates(0)->BitmapPasive == button->BitmapPasive);
    auto drawnOnDark = MiravoBlue(kDarkBar);

    // The base stage: its rim is anti-aliased against the see-through colour.
    // (The mouse-over stage's soft glow reaches further than any rim and is
    // kept as drawn.)
    QTemporaryDir dir;
    for (TStage stage : {stPasive}) {
        const Bitmap overWhite = Rendered(*button, stage), overDark = Rendered(*drawnOnDark, stage);
        struct {
            const char* name;
            TPictureFormat format;
            TEdgeSettings edges;
            int most; // the largest difference allowed on the rim
        } cases[] = {
            {"rgba png", PfrPNG, {paRgba}, 12},
            {"palette png", PfrPNG, {paPalette}, 12},
            {"lossless webp", pfrWEBP, {}, 12},
            {"matte gif", pfrGIF, {.Matte = kDarkBar}, 12},
            {"matte one-bit png", PfrPNG, {.Matte = kDarkBar}, 12},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            QString written;
            ASSERT_TRUE(button->SaveFinalImage(stage, dir.filePath(QString::fromLatin1(c.name)), c.format,
                                               100, 9, 8, true, 0, written, c.edges));
            const Bitmap shown = OverPage(written, kDarkBar);
            ASSERT_EQ(shown.width(), overDark.width());
            EXPECT_LE(WorstRimDifference(shown, overWhite, overDark), c.most);
        }
        // Today's GIF keeps the white rim: the comparison sees it.
        QString written;
        ASSERT_TRUE(button->SaveFinalImage(stage, dir.filePath(QStringLiteral("plain")), pfrGIF, 100, 9, 8,
                                           true, 0, written));
        EXPECT_GT(WorstRimDifference(OverPage(written, kDarkBar), overWhite, overDark), 100);
    }
}

// The flat buttons' small rounded corners are drawn right to the material's
// edge. Their corner pixels must end up see-through over a dark page: a pixel
// left a shade off the see-through colour is never made so, and every export
// kept it as a light speck.
TEST(EdgeExport, FlatButtonCornersShowThePage) {
    const std::unique_ptr<TPackage> flat = FlatAndModern();
    QTemporaryDir dir;
    for (int i = 0; i < 3; ++i) {
        TEasyButon& button = *flat->Templates(i);
        SCOPED_TRACE(button.ButtonName().toStdString());
        ASSERT_TRUE(button.Transparent());
        for (const auto& [format, edges] :
             {std::pair{pfrGIF, TEdgeSettings{.Matte = kDarkBar}}, {PfrPNG, TEdgeSettings{paRgba}}}) {
            QString written;
            ASSERT_TRUE(button.SaveFinalImage(stPasive, dir.filePath(QStringLiteral("flat")), format, 100, 9,
                                              8, true, 0, written, edges));
            const Bitmap shown = OverPage(written, kDarkBar);
            const int w = shown.width() - 1, h = shown.height() - 1;
            for (const auto& [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}})
                EXPECT_EQ(shown.pixel(x, y), kDarkBar) << x << "," << y << " " << written.toStdString();
        }
    }
}

} // namespace
