// The picture the designer's preview and the thumbnails show of a button.
#include "controls/ButtonPixmap.h"

#include <gtest/gtest.h>

namespace orvel::ui {
namespace {

// On a high-density screen the preview is drawn at the screen's scale and
// shows at the button's size: the same picture as the renderer's at that
// scale, the see-through colour still see-through.
TEST(ButtonPixmap, HighDensityScreensGetTheLargerPictureAtTheButtonsSize) {
    TEasyButon t;
    t.BitmapPasive = Bitmap(8, 8, RGB(20, 60, 140));
    t.BitmapPasive.setPixel(0, 0, clWhite);
    t.SetWidth(40);
    t.SetHeight(16);
    t.SetTextPasive(QStringLiteral("Go"));
    t.SetTransparent(true);
    Bitmap buffer;
    for (const auto& [ratio, scale] : {std::pair{1.0, 1}, {1.25, 2}, {2.0, 2}, {3.0, 3}, {4.0, 3}}) {
        const QPixmap pixmap = RenderButtonPixmap(t, stPasive, buffer, ratio);
        ASSERT_EQ(pixmap.size(), QSize(40 * scale, 16 * scale)) << ratio;
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(40, 16)) << ratio;
        Bitmap expected(40 * scale, 16 * scale);
        t.DrawMeAt(0, 0, expected, stPasive, 0, false, false, scale);
        const QImage shown = pixmap.toImage();
        EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << ratio;
        const TColor middle = expected.pixel(20 * scale, 8 * scale);
        EXPECT_EQ(shown.pixel(20 * scale, 8 * scale) & 0xFFFFFF,
                  qRgb(GetRValue(middle), GetGValue(middle), GetBValue(middle)) & 0xFFFFFF)
            << ratio;
    }
}

} // namespace
} // namespace orvel::ui
