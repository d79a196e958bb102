/*
 * Defines the byte-exact layout of a button template's settings record and its font sub-record,
 * with compile-time checks that pin every field offset and the 1898-byte total. Packing to one
 * byte removes all padding, so 4-byte fields and the double sit at odd offsets, such as
 * FTimeUpdated at 301 and FWidth at 1545, matching the stored blob. Adding, removing or resizing
 * any field breaks a static_assert instead of silently shifting every later field.
 */
#pragma once

#include "TemplateTypes.h"
#include "base/Color.h"
#include "base/ShortString.h"

#include <cstddef>
#include <cstdint>

namespace orvel {

#pragma pack(push, 1)

// The stored copy of a caption font.
struct TFontSaveData {
    // A ShortString<41> takes 41 bytes, so Size lands at 41; with no padding the record is 41 + 4
    // + 1 + 4 + 4 = 54 bytes.
    ShortString<41> Name;
    int32_t Size;
    uint8_t Style;
    int32_t Charset;
    TColor Color;
};

// Every setting of a button template, laid out byte for byte as template blobs
// store it. Booleans are bytes (0 false, 1 true) so that any stored value
// survives; reserved fields are carried unchanged.
struct TSaveData {
    int32_t FTotalSize;
    // Kept as ten raw bytes because C++ has no portable 80-bit floating type; as bytes, the value
    // passes through unchanged.
    uint8_t FVersion[10]; // 80-bit extended
    // A ShortString<31> takes 31 bytes: 14 + 31 = 45, where FButtonDesc starts.
    ShortString<31> FButtonName;
    // 256 bytes: 45 + 256 = 301.
    ShortString<256> FButtonDesc;
    double FTimeUpdated; // TDateTime
    uint8_t FProtected;
    TColor Bug_FixColorInBmpActive;
    TColor Bug_FixColorInSymbolActive;
    uint32_t FontWidth;  // low half base stage, high half active stage
    uint32_t ExtendBoolValue;
    uint32_t FontHeight; // low half base stage, high half active stage
    uint32_t PictureFrameCount;
    int32_t AnimatedGIFSizePasive;
    int32_t AnimatedGIFSizeActive;
    int32_t FUTURE_INTEGER;
    int32_t Future_Int_9_Unicode;
    // Ten 4-byte values: 350 + 40 = 390.
    int32_t Future_Float[10];
    // Each of these three strings takes 256 bytes: 390, 646, 902, then 1158.
    ShortString<256> Future_SH_0;
    ShortString<256> Future_SH_1;
    ShortString<256> FURL;
    // Raw 129-byte arrays: 1158 + 129 = 1287, and + 129 = 1416.
    uint8_t FTextLongActive[129];
    uint8_t FTextLongPasive[129];
    // 1416 + 129 = 1545, where FWidth starts.
    ShortString<129> FTargetURL;
    int32_t FWidth;
    int32_t FHeight;
    TColor FBackgroundColorPasive;
    TColor FBackgroundColorActive;
    uint8_t FTransparent;
    // This enum and TResizeConstraints take one byte each, as the offsets 1562 and 1563 require;
    // the same holds for the recolor, font-effect and alignment enums below.
    TResizeStyle FResizeStyle;
    TResizeConstraints FResizeConstraints;
    // Ten raw bytes like FVersion: 1564 + 10 = 1574.
    uint8_t FScaleCoef[10]; // 80-bit extended
    int32_t FRightCopyPixels;
    int32_t FTopCopyPixels;
    int32_t FBmpOriginalPasiveWidth;
    int32_t FBmpOriginalPasiveHeight;
    int32_t FBmpOriginalActiveWidth;
    int32_t FBmpOriginalActiveHeight;
    int32_t FPicOriginalPasiveWidth;
    int32_t FPicOriginalPasiveHeight;
    int32_t FPicOriginalActiveWidth;
    int32_t FPicOriginalActiveHeight;
    TColor FColorActive;
    TColor FColorPasive;
    TRecolorStyle FRecolorStyleActive;
    TRecolorStyle FRecolorStylePasive;
    int32_t FBrightnesPasive;
    int32_t FBrightnesActive;
    int32_t FContrastActive;
    int32_t FContrastPasive;
    uint8_t FBlurPasive;
    uint8_t FBlurActive;
    TFontEfect FFontEfectActive;
    TFontEfect FFontEfectPasive;
    ShortString<31> FTextPasive;
    ShortString<31> FTextActive;
    TAlignment FTextPasiveLeftAlign;
    TAlignmentTop FTextPasiveTopAlign;
    TAlignment FTextActiveLeftAlign;
    TAlignmentTop FTextActiveTopAlign;
    // A TPointI takes 8 bytes: 1710 to 1718.
    TPointI FTextPasiveMargin;
    TPointI FTextActiveMargin;
    // Two 54-byte font records: 1726 + 54 = 1780, and + 54 = 1834.
    TFontSaveData FontPasiveParams;
    TFontSaveData FontActiveParams;
    TColor FPicturePasiveBackgroundColor;
    TColor FPictureActiveBackgroundColor;
    int32_t FPictureActiveWidth;
    int32_t FPicturePasiveWidth;
    int32_t FPictureActiveHeight;
    int32_t FPicturePasiveHeight;
    uint8_t FPictureActiveTransparent;
    uint8_t FPicturePasiveTransparent;
    uint8_t FPictureActiveBlur;
    uint8_t FPicturePasiveBlur;
    TPointI FPicturePasiveMargin;
    TPointI FPictureActiveMargin;
    TAlignment FPicturePasiveLeftAlign;
    TAlignmentTop FPicturePasiveTopAlign;
    TAlignment FPictureActiveLeftAlign;
    TAlignmentTop FPictureActiveTopAlign;
    int32_t BitmapPasive_Size;
    int32_t BitmapActive_Size;
    int32_t PicturePasive_Size;
    // The last field ends at 1894 + 4 = 1898, which equals kSaveDataSize.
    int32_t PictureActive_Size;
};

#pragma pack(pop)

// The size of the record as stored; the assert below fails to compile if any field changes size.
inline constexpr size_t kSaveDataSize = 1898;
static_assert(sizeof(TFontSaveData) == 54);
static_assert(sizeof(TSaveData) == kSaveDataSize);
// Also pins the font record's inner offsets, since it is embedded twice.
static_assert(offsetof(TFontSaveData, Size) == 41 && offsetof(TFontSaveData, Style) == 45 &&
              offsetof(TFontSaveData, Charset) == 46 && offsetof(TFontSaveData, Color) == 50);

// The record layout is the stored format: each field at its fixed offset.
#define ORVEL_AT(field, offset) static_assert(offsetof(TSaveData, field) == (offset), #field)
// Each check passes the field name as the assert message, so a failure names the field that moved.
ORVEL_AT(FVersion, 4);
ORVEL_AT(FButtonName, 14);
ORVEL_AT(FButtonDesc, 45);
ORVEL_AT(FTimeUpdated, 301);
ORVEL_AT(FProtected, 309);
ORVEL_AT(Bug_FixColorInBmpActive, 310);
ORVEL_AT(Bug_FixColorInSymbolActive, 314);
ORVEL_AT(FontWidth, 318);
ORVEL_AT(ExtendBoolValue, 322);
ORVEL_AT(FontHeight, 326);
ORVEL_AT(PictureFrameCount, 330);
ORVEL_AT(AnimatedGIFSizePasive, 334);
ORVEL_AT(AnimatedGIFSizeActive, 338);
ORVEL_AT(FUTURE_INTEGER, 342);
ORVEL_AT(Future_Int_9_Unicode, 346);
ORVEL_AT(Future_Float, 350);
ORVEL_AT(Future_SH_0, 390);
ORVEL_AT(Future_SH_1, 646);
ORVEL_AT(FURL, 902);
ORVEL_AT(FTextLongActive, 1158);
ORVEL_AT(FTextLongPasive, 1287);
ORVEL_AT(FTargetURL, 1416);
ORVEL_AT(FWidth, 1545);
ORVEL_AT(FHeight, 1549);
ORVEL_AT(FBackgroundColorPasive, 1553);
ORVEL_AT(FBackgroundColorActive, 1557);
ORVEL_AT(FTransparent, 1561);
ORVEL_AT(FResizeStyle, 1562);
ORVEL_AT(FResizeConstraints, 1563);
ORVEL_AT(FScaleCoef, 1564);
ORVEL_AT(FRightCopyPixels, 1574);
ORVEL_AT(FTopCopyPixels, 1578);
ORVEL_AT(FBmpOriginalPasiveWidth, 1582);
ORVEL_AT(FBmpOriginalPasiveHeight, 1586);
ORVEL_AT(FBmpOriginalActiveWidth, 1590);
ORVEL_AT(FBmpOriginalActiveHeight, 1594);
ORVEL_AT(FPicOriginalPasiveWidth, 1598);
ORVEL_AT(FPicOriginalPasiveHeight, 1602);
ORVEL_AT(FPicOriginalActiveWidth, 1606);
ORVEL_AT(FPicOriginalActiveHeight, 1610);
ORVEL_AT(FColorActive, 1614);
ORVEL_AT(FColorPasive, 1618);
ORVEL_AT(FRecolorStyleActive, 1622);
ORVEL_AT(FRecolorStylePasive, 1623);
ORVEL_AT(FBrightnesPasive, 1624);
ORVEL_AT(FBrightnesActive, 1628);
ORVEL_AT(FContrastActive, 1632);
ORVEL_AT(FContrastPasive, 1636);
ORVEL_AT(FBlurPasive, 1640);
ORVEL_AT(FBlurActive, 1641);
ORVEL_AT(FFontEfectActive, 1642);
ORVEL_AT(FFontEfectPasive, 1643);
ORVEL_AT(FTextPasive, 1644);
ORVEL_AT(FTextActive, 1675);
ORVEL_AT(FTextPasiveLeftAlign, 1706);
ORVEL_AT(FTextPasiveTopAlign, 1707);
ORVEL_AT(FTextActiveLeftAlign, 1708);
ORVEL_AT(FTextActiveTopAlign, 1709);
ORVEL_AT(FTextPasiveMargin, 1710);
ORVEL_AT(FTextActiveMargin, 1718);
ORVEL_AT(FontPasiveParams, 1726);
ORVEL_AT(FontActiveParams, 1780);
ORVEL_AT(FPicturePasiveBackgroundColor, 1834);
ORVEL_AT(FPictureActiveBackgroundColor, 1838);
ORVEL_AT(FPictureActiveWidth, 1842);
ORVEL_AT(FPicturePasiveWidth, 1846);
ORVEL_AT(FPictureActiveHeight, 1850);
ORVEL_AT(FPicturePasiveHeight, 1854);
ORVEL_AT(FPictureActiveTransparent, 1858);
ORVEL_AT(FPicturePasiveTransparent, 1859);
ORVEL_AT(FPictureActiveBlur, 1860);
ORVEL_AT(FPicturePasiveBlur, 1861);
ORVEL_AT(FPicturePasiveMargin, 1862);
ORVEL_AT(FPictureActiveMargin, 1870);
ORVEL_AT(FPicturePasiveLeftAlign, 1878);
ORVEL_AT(FPicturePasiveTopAlign, 1879);
ORVEL_AT(FPictureActiveLeftAlign, 1880);
ORVEL_AT(FPictureActiveTopAlign, 1881);
ORVEL_AT(BitmapPasive_Size, 1882);
ORVEL_AT(BitmapActive_Size, 1886);
ORVEL_AT(PicturePasive_Size, 1890);
ORVEL_AT(PictureActive_Size, 1894);
#undef ORVEL_AT

} // namespace orvel
