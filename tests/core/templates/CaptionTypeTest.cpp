// Captions as a reader sees them: a bold face that is really bold, every mark
// of accented letters inside every effect, and every script drawn.
#include "EffectsTestSupport.h"
#include "base/Fonts.h"
#include "templates/GraphEffects.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace orvel {
namespace {

using CaptionType = ::testing::Test;

constexpr TColor kPaper = RGB(255, 255, 255);

// A caption line drawn in black on white with one effect.
Bitmap Drawn(const QString& text, const QString& face, int points, bool bold, TFontEfect effect, bool smooth,
             int width = 360, int height = 80, int y = 20) {
    Bitmap b(width, height, kPaper);
    TButtonFont font;
    font.Name = face;
    font.Size = points;
    font.Style = bold ? fsBold : 0;
    font.Color = clBlack;
    TCaptionSettings settings;
    settings.NoSmoothing = !smooth;
    DrawCaptionText(text, b, font, 10, y, effect, settings);
    return b;
}

// Darkness summed over the picture, in whole black pixels.
double Ink(const Bitmap& b) {
    int64_t sum = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const TColor c = b.pixel(x, y);
            sum += 765 - GetRValue(c) - GetGValue(c) - GetBValue(c);
        }
    return double(sum) / 765.0;
}

// The first row that is not all paper; the height when there is none.
int TopInk(const Bitmap& b) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != kPaper) return y;
    return b.height();
}

// The last row that is not all paper; -1 when there is none.
int BottomInk(const Bitmap& b) {
    for (int y = b.height() - 1; y >= 0; --y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != kPaper) return y;
    return -1;
}

TEST_F(CaptionType, StoredFacesMapToInstalledFacesWithARealBold) {
    const QStringList installed = QFontDatabase::families();
    for (const char* face : {"Tahoma", "Verdana", "Arial", "Helvetica", "Times New Roman", "Georgia",
                             "Courier New", "Trebuchet MS", "Comic Sans MS", "Calibri", "MS Sans Serif"}) {
        const QString drawnWith = InstalledFace(QLatin1String(face));
        EXPECT_TRUE(installed.contains(drawnWith)) << face << " -> " << drawnWith.toStdString();
        for (int points : {8, 9, 10, 12, 14, 18, 24})
            for (bool smooth : {true, false}) {
                const QString text = QStringLiteral("Hello World");
                const double regular = Ink(Drawn(text, QLatin1String(face), points, false, feNormal, smooth));
                const double bold = Ink(Drawn(text, QLatin1String(face), points, true, feNormal, smooth));
                EXPECT_GE(bold, 1.3 * regular) << face << " " << points << " pt, smoothing " << smooth;
            }
    }
    EXPECT_EQ(InstalledFace(QStringLiteral("DejaVu Serif")), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(InstalledFace(QStringLiteral("tahoma")), InstalledFace(QStringLiteral("Tahoma")));
}

TEST_F(CaptionType, EffectsDrawnFromMasksKeepTheBold) {
    // The shadows and gradients draw their masks without smoothing, whatever
    // the stage says; bold must survive that.
    for (TFontEfect effect : {feGradientElyptic, feGradientHorizontal, feGradientVerticalSwap, feDarkShadow})
        for (int points : {8, 9, 12, 18})
            for (bool smooth : {true, false}) {
                const QString text = QStringLiteral("Hello World");
                const double regular =
                    Ink(Drawn(text, QStringLiteral("Tahoma"), points, false, effect, smooth));
                const double bold = Ink(Drawn(text, QStringLiteral("Tahoma"), points, true, effect, smooth));
                EXPECT_GE(bold, 1.3 * regular) << int(effect) << " " << points << " pt, smoothing " << smooth;
            }
}

TEST_F(CaptionType, AccentsAndDescendersAreWholeInEveryEffect) {
    // The marks above capitals stand outside the character cell in many faces.
    for (const char* face : {"Tahoma", "Arial", "Times New Roman", "Verdana"})
        for (int effect = feNormal; effect <= feGradientVerticalSwap; ++effect)
            for (bool smooth : {true, false}) {
                SCOPED_TRACE(testing::Message() << face << ", effect " << effect << ", smoothing " << smooth);
                auto draw = [&](const QString& text) {
                    return Drawn(text, QLatin1String(face), 14, false, TFontEfect(effect), smooth);
                };
                const int plain = TopInk(draw(QStringLiteral("SA")));
                const int marked = TopInk(draw(QStringLiteral("\u0160\u1EA4\u1EC4")));
                const int drawnPlainly = TopInk(Drawn(QStringLiteral("\u0160\u1EA4\u1EC4"),
                                                      QLatin1String(face), 14, false, feNormal, false));
                EXPECT_LT(marked, plain - 1) << "the marks above the capitals are cut off";
                EXPECT_LE(marked, drawnPlainly + 1) << "part of the marks is missing";
                const QString low = QStringLiteral("gjpqy\u0163\u0137");
                EXPECT_GE(BottomInk(draw(low)),
                          BottomInk(Drawn(low, QLatin1String(face), 14, false, feNormal, false)) - 1)
                    << "descenders or the marks below are cut off";
            }
}

// The columns [from, to) of `b`, row by row.
std::vector<TColor> Columns(const Bitmap& b, int from, int to) {
    std::vector<TColor> pixels;
    for (int y = 0; y < b.height(); ++y)
        for (int x = from; x < to; ++x)
            pixels.push_back(b.pixel(x, y));
    return pixels;
}

TEST_F(CaptionType, EveryScriptDrawsItsOwnGlyphs) {
    // A letter no installed face has draws the empty box; every sample of a
    // script the Latin face lacks must draw something else, and letters of
    // one script must differ from each other.
    auto glyph = [](const QString& letter) {
        return Drawn(letter, QStringLiteral("Tahoma"), 14, false, feNormal, false, 60, 50, 10);
    };
    const Bitmap box = glyph(QString::fromUcs4(U"\U000F0001"));
    const char32_t* samples[] = {U"\u0416\u0449", U"\u03A9\u03BB", U"\u05D0\u05E9",
                                 U"\u0639\u0642", U"\u4E2D\u6587", U"\u3042\u30AB",
                                 U"\uD55C\uAE00", U"\u0E01\u0E32", U"\U0001F600\U0001F680"};
    for (const char32_t* sample : samples) {
        const QString text = QString::fromUcs4(sample);
        SCOPED_TRACE(text.toStdString());
        const Bitmap first = glyph(text.left(text.size() / 2)), second = glyph(text.mid(text.size() / 2));
        EXPECT_GT(Ink(first), 5.0);
        EXPECT_FALSE(first == box) << "drawn as an empty box";
        EXPECT_FALSE(first == second) << "two letters drawn alike";
    }
}

TEST_F(CaptionType, RightToLeftCaptionsReadFromTheRight) {
    // In a Hebrew line the closing "!" stands at the left end.
    TButtonFont font;
    font.Name = QStringLiteral("Tahoma");
    font.Size = 14;
    TCaptionSettings settings;
    settings.NoSmoothing = true;
    const int bang = CaptionTextWidth(font, QStringLiteral("!"), settings);
    const Bitmap line = Drawn(QStringLiteral("\u05E9\u05DC\u05D5\u05DD!"), QStringLiteral("Tahoma"), 14,
                              false, feNormal, false);
    const Bitmap alone = Drawn(QStringLiteral("!"), QStringLiteral("Tahoma"), 14, false, feNormal, false);
    EXPECT_TRUE(Columns(line, 10, 10 + bang) == Columns(alone, 10, 10 + bang));
}

} // namespace
} // namespace orvel
