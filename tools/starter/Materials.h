#pragma once

// Button materials drawn from a short description: the outline of the button,
// how its body is shaded, and the extras (border, gloss, bevel, glow, shadow)
// that make one stage of a template.

#include "base/Bitmap.h"

#include <QColor>
#include <QPainterPath>

namespace orvel::starter {

enum class TShape {
    Rect,      // square corners
    RoundRect, // corners of Radius
    Pill,      // half circles at both ends
    Circle,    // a round button (a pill when widened)
    Tab,       // rounded top corners, open bottom
    SlantTab,  // a trapezoid tab with rounded top corners
    Arrow,     // rounded left end, pointed right end
};

enum class TFinish {
    Flat,     // one colour
    Gradient, // Top to Bottom
    Glass,    // a bright upper half over a deeper lower half, with a hard break between them
    Gel,      // a soft gradient with a bright rim light at the bottom
    Metal,    // reflective bands
    Brushed,  // Metal with fine horizontal streaks
    Outline,  // the background shows through; only the border is drawn
};

struct TLook {
    TShape Shape = TShape::RoundRect;
    double Radius = 6;
    TFinish Finish = TFinish::Gradient;
    QColor Top, Bottom;
    QColor Border; // none when invalid
    double BorderWidth = 1;
    bool Gloss = false;   // a highlight over the upper half
    bool Bevel = false;   // light upper-left and dark lower-right inner edges
    bool Pressed = false; // a shadow inside along the top: pushed in
    QColor Glow;          // a soft halo around the button; none when invalid
    double Shadow = 0;    // drop shadow below, 0 .. 1
    QColor Stripe;        // Tab: the bar the tabs stand on; other shapes: an accent bar at the left
    double Grain = 0.15;  // Brushed: how strong the streaks are, 0 .. 1
};

// Room kept around the button's outline for shadow and glow, the same for both
// stages so that the outline does not move between them.
int LookPadding(const TLook& base, const TLook& over);

// The button's outline within a material of w x h with `pad` pixels of room.
QPainterPath ShapePath(TShape shape, const QRectF& rect, double radius);

// Draws one stage's material at w x h over the (transparent) background colour.
Bitmap DrawMaterial(const TLook& look, int w, int h, int pad, TColor background);

// The cut lines of "Copy/Delete part of material": a column and a row where
// the material is the same across, past every corner, slant, border or
// accent, so that rows and columns repeated or removed there leave them whole.
int CutColumn(const TLook& look, int w, int h, int pad);
int CutRow(const TLook& look, int w, int h, int pad);
// The narrowest material that is straight across its middle, with room to cut in.
int MinimumMaterialWidth(const TLook& look, int h, int pad);

} // namespace orvel::starter
