#pragma once

// Turns a compact description of a button into a complete template: both
// materials drawn, cut lines placed, caption fonts and effects, an optional
// symbol picture (still or animated), and the texts a package list shows.

#include "Materials.h"
#include "templates/LayerTypes.h"

#include <QColor>
#include <QString>
#include <memory>

namespace orvel::starter {

struct TCaption {
    QString Face = QStringLiteral("Tahoma");
    int Size = 9;
    uint8_t Style = fsBold;
    QColor Color = Qt::white;
    TFontEfect Effect = feNormal;
};

struct TButtonSpec {
    QString Name, Description;
    int Width = 120, Height = 30; // the button as the template offers it
    // The material's width; 0 picks one: the narrowest that cuts well for
    // Copy/Delete, the button's own width for interpolation.
    int MaterialWidth = 0;
    TColor Background = clWhite;
    bool Transparent = true;
    TResizeStyle Resize = rsCopy;
    TResizeConstraints Constraints = rcHorizontal;
    TLook Base, Over;
    QString Text = QStringLiteral("Button"), TextOver; // TextOver empty: the same as Text
    TCaption Font, FontOver;
    TAlignment Align = taCenter;
    TAlignmentTop VAlign = alCenter;
    TPointI Margin{0, 0};
    // The mouse-over caption moves by this much (a pressed button).
    TPointI OverShift{0, 0};
    // Stage settings that the renderer applies over the material.
    int BrightnessOver = 128, ContrastOver = 128;
    TRecolorStyle RecolorOver = csNone;
    QColor RecolorColorOver;
    // A symbol picture on both stages, in the caption's colour unless given.
    QString Symbol;
    QString AnimatedSymbol; // one of AnimationNames(): the mouse-over stage plays it
    int SymbolSize = 16;
    QColor SymbolColor, SymbolColorOver;
    bool SymbolInColor = false; // the symbol's own colours instead of a glyph
    TAlignment SymbolAlign = taLeftJustify;
    TPointI SymbolMargin{8, 0};
    QString Url;
};

std::unique_ptr<TEasyButon> BuildTemplate(const TButtonSpec& spec, TDateTime updated);

} // namespace orvel::starter
