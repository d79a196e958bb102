#pragma once

#include <cstdint>

namespace orvel {

// Every enumeration is stored as one byte holding its ordinal; values outside
// the listed ones survive a round trip untouched.

enum TStage : uint8_t { stPasive = 0, stActive = 1 };

enum TResizeStyle : uint8_t { rsStretch = 0, rsCopy = 1 };

enum TResizeConstraints : uint8_t { rcHorizontal = 0, rcVertical = 1, rcBoth = 2 };

enum TRecolorStyle : uint8_t { csNone = 0, csRcolor = 1, csTonize = 2 };

enum TAlignment : uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

enum TAlignmentTop : uint8_t { alTop = 0, alCenter = 1, alBottom = 2 };

enum TFontEfect : uint8_t {
    feNormal = 0,
    feBlur = 1,
    feLightShadow = 2,
    feDarkShadow = 3,
    feLightBorder = 4,
    feDarkBorder = 5,
    feGradientElyptic = 6,
    feGradientHorizontal = 7,
    feGradientVertical = 8,
    feGradientElypticSwap = 9,
    feGradientHorizontalSwap = 10,
    feGradientVerticalSwap = 11,
};

enum TGradEffecStyle : uint8_t {
    geHorizontal = 0,
    geVertical = 1,
    geElliptic = 2,
    geRectangle = 3,
    geVertCenter = 4,
    geHorizCenter = 5,
};

// Font style bits as stored.
enum TFontStyleBit : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TPointI {
    int32_t X;
    int32_t Y;
    bool operator==(const TPointI&) const = default;
};

// The per-stage caption settings of a template.
struct TCaptionSettings {
    bool SizeControl = false;
    int FontWidth = 0;  // average character width in pixels; 0 keeps the face's proportions
    int FontHeight = 0; // character cell height in pixels
    bool NoSmoothing = false;
    // Drawn at this many times the size (templates/RenderScale.h): the font
    // and the effects' offsets grow with it. Not stored; the renderer sets it.
    int Scale = 1;
    bool operator==(const TCaptionSettings&) const = default;
};

} // namespace orvel
