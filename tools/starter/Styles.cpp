/*
 * Builds the look, caption and button values the starter packages are made of. Each base finish
 * (glass, gel, metal, flat, outline, tab) sets shape, radius, finish and some colours, and leaves
 * every other TLook field as a default-constructed TLook holds it. The mouse-over variations take
 * a look by value and return a changed copy, so they can be stacked on a base look, for example
 * Glowing(Lit(Glass(...), 0.2), colour).
 */
#include "Styles.h"

namespace orvel::starter {

// Splits 0xRRGGBB into its three bytes, for example 0x2D7FD3 gives red 0x2D, green 0x7F and blue
// 0xD3; anything above the low 24 bits is masked away.
QColor Hex(unsigned rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The braces list the values as face, size, style, colour, effect, which is not the parameter
// order, so a change to TCaption's member order must be matched here.
TCaption Caption(const QColor& color, TFontEfect effect, int size, const QString& face, uint8_t style) {
    return {face, size, style, color, effect};
}

TLook Glass(const QColor& top, const QColor& bottom, TShape shape, double radius) {
    TLook look;
    look.Shape = shape;
    look.Radius = radius;
    look.Finish = TFinish::Glass;
    look.Top = top;
    look.Bottom = bottom;
    // The rim follows the bottom colour, so darker bodies get darker rims.
    look.Border = Darken(bottom, 0.3);
    look.Gloss = true;
    return look;
}

TLook Gel(const QColor& top, const QColor& bottom, TShape shape) {
    // Gel keeps Glass's border, gloss and default radius of 6, and only changes the finish and
    // adds the shadow.
    TLook look = Glass(top, bottom, shape);
    look.Finish = TFinish::Gel;
    look.Shadow = 0.6;
    return look;
}

TLook Metal(const QColor& light, const QColor& dark, TShape shape, double radius, bool brushed) {
    TLook look;
    look.Shape = shape;
    look.Radius = radius;
    look.Finish = brushed ? TFinish::Brushed : TFinish::Metal;
    look.Top = light;
    look.Bottom = dark;
    // Metal darkens its rim a little more than Glass does, 0.35 against 0.3.
    look.Border = Darken(dark, 0.35);
    look.Bevel = true;
    return look;
}

TLook Flat(const QColor& color, TShape shape, double radius) {
    TLook look;
    look.Shape = shape;
    look.Radius = radius;
    look.Finish = TFinish::Flat;
    look.Top = color;
    return look;
}

TLook Outline(const QColor& color, TShape shape, double radius) {
    TLook look;
    look.Shape = shape;
    look.Radius = radius;
    look.Finish = TFinish::Outline;
    look.Border = color;
    look.BorderWidth = 2;
    return look;
}

TLook Tab(const QColor& top, const QColor& bottom, const QColor& border, const QColor& bar, TShape shape,
          double radius) {
    TLook look;
    look.Shape = shape;
    look.Radius = radius;
    look.Finish = TFinish::Gradient;
    look.Top = top;
    look.Bottom = bottom;
    look.Border = border;
    look.Stripe = bar;
    return look;
}

// Both gradient ends move towards white by the same amount, so the gradient's direction is kept.
TLook Lit(TLook look, double amount) {
    look.Top = Lighten(look.Top, amount);
    look.Bottom = Lighten(look.Bottom, amount);
    return look;
}

TLook Glowing(TLook look, const QColor& glow) {
    look.Glow = glow;
    return look;
}

// Swapping the ends turns the gradient upside down, which reads as sunk in; gloss is switched off
// together with it.
TLook PushedIn(TLook look) {
    look.Pressed = true;
    look.Gloss = false;
    std::swap(look.Top, look.Bottom);
    return look;
}

TButtonSpec Button(const QString& name, const QString& description, const QString& text, int width,
                   int height) {
    TButtonSpec spec;
    spec.Name = name;
    spec.Description = description;
    spec.Text = text;
    spec.Width = width;
    spec.Height = height;
    return spec;
}

} // namespace orvel::starter
