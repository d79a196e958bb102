/*
 * Checks the low-level value types the package format rests on: 80-bit extended floats, day-count
 * date values, single-byte code pages, length-prefixed short strings and 24-bit bitmaps. Each test
 * writes and reads back, and compares against known bytes where the format fixes them.
 */
#include "base/Bitmap.h"
#include "base/CodePage.h"
#include "base/DateTime.h"
#include "base/Extended80.h"
#include "base/ShortString.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

using namespace orvel;

namespace {

// Encodes into a fresh zeroed ten-byte array, so whole encodings can be compared with ==.
std::array<uint8_t, 10> Ext(double value) {
    std::array<uint8_t, 10> bytes{};
    WriteExtended(value, bytes.data());
    return bytes;
}

} // namespace

TEST(Extended80, StoredVersionBytes) {
    // Package headers carry 3.0 as exactly these bytes.
    const std::array<uint8_t, 10> three = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0x40};
    EXPECT_EQ(Ext(3.0), three);
    EXPECT_EQ(ReadExtended(three.data()), 3.0);
    // Zero must encode as all ten bytes zero.
    EXPECT_EQ(Ext(0.0), (std::array<uint8_t, 10>{}));
}

TEST(Extended80, RoundTripsEveryKindOfDouble) {
    // Includes a subnormal (4.9e-324), the largest double and negative zero, so every exponent
    // range maps into and back out of the wider format.
    const double values[] = {1.0, -1.0, 3.04, 0.1, 1.0 / 3.0, 1e300, -2.5e-300, 4.9e-324,
                             std::numeric_limits<double>::max(), -0.0};
    for (double v : values) {
        const auto bytes = Ext(v);
        EXPECT_EQ(ReadExtended(bytes.data()), v) << v;
        // Needed because EXPECT_EQ treats -0.0 and 0.0 as equal; signbit shows the sign survived.
        EXPECT_EQ(std::signbit(ReadExtended(bytes.data())), std::signbit(v)) << v;
    }
    // Infinity and NaN need only keep their kind, and NaN never equals itself, so isinf and isnan
    // are used.
    EXPECT_TRUE(std::isinf(ReadExtended(Ext(INFINITY).data())));
    EXPECT_TRUE(std::isnan(ReadExtended(Ext(NAN).data())));
}

TEST(Extended80, ReadsValuesBeyondDoublePrecision) {
    // 1 + 2^-63: the last significand bit rounds away to 1.0.
    const std::array<uint8_t, 10> bytes = {1, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
    EXPECT_EQ(ReadExtended(bytes.data()), 1.0);
    // An exponent beyond the double range gives infinity rather than garbage.
    const std::array<uint8_t, 10> huge = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F};
    EXPECT_TRUE(std::isinf(ReadExtended(huge.data())));
}

// Values count days from 30 December 1899 with the fraction as time of day: 2.75 is two days on, 1
// January 1900, at 0.75 × 24 = 18:00, while -1.25 is 29 December at 06:00, so for negative values
// the fraction's size is added forward from the day the whole part names.
TEST(DateTime, ConvertsBothWays) {
    const struct {
        double value;
        QDateTime expected;
    } cases[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {2.75, QDateTime(QDate(1900, 1, 1), QTime(18, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {45000.5, QDateTime(QDate(2023, 3, 15), QTime(12, 0))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeFromTDateTime(c.value), c.expected) << c.value;
        EXPECT_DOUBLE_EQ(TDateTimeFromDateTime(c.expected), c.value) << c.value;
    }
    // NaN and values far past any date give an invalid QDateTime instead of a wrapped one.
    EXPECT_FALSE(DateTimeFromTDateTime(std::nan("")).isValid());
    EXPECT_FALSE(DateTimeFromTDateTime(1e300).isValid());
}

TEST(CodePage, WindowsLatinRoundTripAndReplacement) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    EXPECT_EQ(ToAnsi(FromAnsi(all)), all); // every byte survives, unassigned ones too
    EXPECT_EQ(FromAnsi(QByteArray("\x80\x9a\xe9", 3)), QString::fromUtf8("€šé"));
    // ť and č have no byte in the code page in effect, so each becomes "?".
    EXPECT_EQ(ToAnsi(QString::fromUtf8("Žluťoučký €")), QByteArray("\x8Elu?ou?k\xFD \x80"));
    // The emoji is two UTF-16 units in QString yet gives a single "?".
    EXPECT_EQ(ToAnsi(QString::fromUtf8("a😀b")), QByteArray("a?b")); // one "?" per character
}

// Each interface language's letters survive in its code page; a text in another
// code page's letters is named character by character, never lost in silence.
TEST(CodePage, EveryLanguageKeepsItsLettersInItsCodePage) {
    // Each case gives a text in one code page with its exact bytes; besides both directions, all
    // 256 bytes must round-trip through that code page, unassigned ones included.
    const struct {
        TCodePage codePage;
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {TCodePage::Windows1250, "Petr Dvořák Žluťoučký kůň", QByteArray("Petr Dvo\xF8\xE1k \x8Elu\x9Dou\xE8k\xFD k\xF9\xF2")},
        {TCodePage::Windows1250, "Łódź zażółć", QByteArray("\xA3\xF3" "d\x9F za\xBF\xF3\xB3\xE6")},
        {TCodePage::Windows1250, "Árvíztűrő tükörfúrógép", QByteArray("\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p")},
        {TCodePage::Windows1257, "Rīga ķēniņš", QByteArray("R\xEEga \xED\xE7ni\xF2\xF0")},
        {TCodePage::Windows1254, "İstanbul ağış", QByteArray("\xDDstanbul a\xF0\xFD\xFE")},
        {TCodePage::Windows1252, "Müller Ação €", QByteArray("M\xFCller A\xE7\xE3o \x80")},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ToCodePage(c.codePage, text), c.bytes) << c.text;
        EXPECT_EQ(FromCodePage(c.codePage, c.bytes), text) << c.text;
        QByteArray all;
        for (int b = 0; b < 256; ++b) all.append(char(b));
        EXPECT_EQ(ToCodePage(c.codePage, FromCodePage(c.codePage, all)), all) << int(c.codePage);
    }
    SetAnsiCodePage(TCodePage::Windows1250);
    EXPECT_EQ(FromAnsi(ToAnsi(QString::fromUtf8("Dvořák"))), QString::fromUtf8("Dvořák"));
    // Under 1250 Dvořák and Ünal fit, ğ belongs to 1254 and the emoji to no code page; each
    // outside character is listed once, so "ğğ" yields one ğ.
    EXPECT_EQ(CharactersOutsideAnsi(QString::fromUtf8("Dvořák Ünal ğğ 😀")), QString::fromUtf8("ğ😀"));
    SetAnsiCodePage(TCodePage::Windows1252);
    // Under 1252 only ř of Dvořák is outside; this also leaves the mapping the earlier test relies
    // on, where ť has no byte.
    EXPECT_EQ(CharactersOutsideAnsi(QString::fromUtf8("Dvořák")), QString::fromUtf8("ř"));
    TCodePage parsed;
    // The result is written through the reference parameter and the return says whether the number
    // is a supported code page; 1251 is not one.
    EXPECT_TRUE(CodePageFromNumber(1257, parsed));
    EXPECT_EQ(parsed, TCodePage::Windows1257);
    EXPECT_FALSE(CodePageFromNumber(1251, parsed));
}

TEST(ShortString, CutsToCapacityAndKeepsTail) {
    // raw[0] holds the length, so six bytes fit at most five characters and "abcdefgh" is cut to
    // "abcde".
    ShortString<6> s;
    std::memset(s.raw, 'x', sizeof s.raw);
    s.setText(QStringLiteral("abcdefgh"));
    EXPECT_EQ(s.raw[0], 5);
    EXPECT_EQ(s.text(), QStringLiteral("abcde"));
    s.setText(QStringLiteral("hi"));
    EXPECT_EQ(s.text(), QStringLiteral("hi"));
    // After "abcde", raw[1..5] held a to e; "hi" writes only raw[0] = 2, raw[1] and raw[2], so
    // raw[3] still holds 'c'.
    EXPECT_EQ(s.raw[3], 'c'); // bytes after the text stay as they were
    s.raw[0] = 200;           // a length past the field is read as the whole field
    // A stored length of 200 is clamped to the five bytes the field can hold.
    EXPECT_EQ(s.length(), 5);
}

TEST(Bitmap, PixelsRowsAndLimits) {
    Bitmap b(3, 2, RGB(1, 2, 3));
    EXPECT_EQ(b.stride(), 12); // 9 bytes padded to 12
    EXPECT_EQ(b.pixel(2, 1), RGB(1, 2, 3));
    b.setPixel(2, 0, RGB(10, 20, 30));
    // Pixel 2 starts at byte 2 × 3 = 6 of the row, stored blue, green, red, so p[0] is 30 and p[2]
    // is 10.
    const uint8_t* p = b.scanLine(0) + 6;
    EXPECT_EQ(p[0], 30); // blue first
    EXPECT_EQ(p[2], 10);
    // Reads outside the bitmap, and any read of an empty one, give clInvalid; writes outside are
    // dropped.
    EXPECT_EQ(b.pixel(3, 0), clInvalid);
    EXPECT_EQ(Bitmap().pixel(0, 0), clInvalid);
    b.setPixel(-1, 0, 0); // ignored

    // Growing to 4×3 keeps each old pixel at its coordinates and fills the new column and row with
    // the given colour.
    ASSERT_TRUE(b.setSize(4, 3, clWhite));
    EXPECT_EQ(b.pixel(2, 0), RGB(10, 20, 30)); // content kept at top-left
    EXPECT_EQ(b.pixel(3, 2), clWhite);

    // A refused size leaves the bitmap as it was, width still 4; kMaxImageSide on both sides
    // passes the limit per side but not the limit on the pixel total.
    EXPECT_FALSE(b.setSize(-1, 5));
    EXPECT_FALSE(b.setSize(kMaxImageSide + 1, 1));
    EXPECT_FALSE(b.setSize(kMaxImageSide, kMaxImageSide)); // too many pixels in all
    EXPECT_EQ(b.width(), 4);

    const QImage view = b.view();
    // pixel() on the view gives 0xAARRGGBB, so masking off alpha leaves 0x0A141E, the 10, 20, 30
    // set above; converting the view back must give an equal bitmap.
    EXPECT_EQ(view.pixel(2, 0) & 0xFFFFFF, 0x0A141Eu); // QRgb is 0xRRGGBB
    EXPECT_EQ(Bitmap::fromImage(view), b);
}
