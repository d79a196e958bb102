/*
 * Builds a complete button template from a TButtonSpec. BuildTemplate fills in the names and time,
 * draws the base and mouse-over materials at one shared width, sets the resize data, and sets the
 * fonts, texts and mouse-over adjustments. It then calls PlaceSymbol once for each stage.
 * PlaceSymbol reads colours from the stage's material through ColourUnderSymbol, so the materials
 * have to be drawn before any symbol is placed.
 */
#include "TemplateBuilder.h"

#include "Animations.h"
#include "Paint.h"
#include "Symbols.h"

#include <algorithm>

namespace orvel::starter {

namespace {

// Copies the caption's face, size, style and colour into the renderer's font record. The effect is
// set apart with SetFontEfect*.
TButtonFont FontOf(const TCaption& caption) {
    TButtonFont font;
    font.Name = caption.Face;
    font.Size = caption.Size;
    font.Style = caption.Style;
    font.Color = ToTColor(caption.Color);
    return font;
}

// The material's colour where the symbol's centre will be, so that the
// symbol's soft edges blend into what they are drawn over.
TColor ColourUnderSymbol(const TEasyButon& t, const TButtonSpec& spec, TStage stage) {
    const Bitmap& material = t.Material(stage);
    const int s = spec.SymbolSize;
    // The x position follows the alignment. For a 120-wide material, a 16-pixel symbol and margin
    // X = 8: left gives 8 + 8 = 16, right gives 120 - 8 - 8 = 104, and centre gives 60 + 8 = 68.
    int x = spec.SymbolMargin.X + s / 2;
    if (spec.SymbolAlign == taRightJustify) x = material.width() - spec.SymbolMargin.X - s / 2;
    if (spec.SymbolAlign == taCenter) x = material.width() / 2 + spec.SymbolMargin.X;
    const int y = material.height() / 2 + spec.SymbolMargin.Y;
    // Clamping keeps the sample inside the bitmap when the margins push the centre past an edge.
    return material.pixel(std::clamp(x, 0, material.width() - 1), std::clamp(y, 0, material.height() - 1));
}

void PlaceSymbol(TEasyButon& t, const TButtonSpec& spec, TStage stage) {
    const bool over = stage == stActive;
    // Colour precedence: on the mouse-over stage a valid SymbolColorOver wins, otherwise
    // SymbolColor is used. If neither is valid, the stage's caption colour is used. SymbolInColor
    // resets it to an invalid QColor, which PaintSymbol treats as the symbol's own colours.
    QColor mono = over && spec.SymbolColorOver.isValid() ? spec.SymbolColorOver : spec.SymbolColor;
    if (!mono.isValid()) mono = over ? spec.FontOver.Color : spec.Font.Color;
    if (spec.SymbolInColor) mono = QColor();
    const TColor under = ColourUnderSymbol(t, spec, stage);
    const int s = spec.SymbolSize;

    Bitmap picture;
    if (!spec.AnimatedSymbol.isEmpty()) {
        const TAnimation animation = DrawAnimation(spec.AnimatedSymbol, s, mono);
        // The frames are encoded over the sampled material colour with white as the key. `picture`
        // is passed by address and then stored as the stage's still picture.
        const QByteArray gif = AnimatedGif(animation, under, clWhite, &picture);
        t.PictureFrames(stage) = gif;
        const int frames = int(animation.Frames.size());
        if (over) {
            t.SetPictureGIFSizeActive(int32_t(gif.size()));
            t.SetPictureGIFCountActive(frames);
            t.SetAnimatePictureActive(true);
            t.SetAnimateLoopPictureActive(true);
        } else {
            t.SetPictureGIFSizePasive(int32_t(gif.size()));
            t.SetPictureGIFCountPasive(frames);
            t.SetAnimatePicturePasive(true);
            t.SetAnimateLoopPicturePasive(true);
        }
    } else {
        // The still symbol is flattened onto the colour under it, with white as the key colour.
        // This matches the white background and transparency set below.
        picture = FlattenKeyed(SymbolImage(spec.Symbol, s, mono), under, clWhite);
    }
    t.Picture(stage) = picture;
    // The same settings go to the Active or the Pasive setters by stage: a square of SymbolSize,
    // vertically centred, with the symbol's alignment and margin.
    if (over) {
        t.SetPictureActiveWidth(s);
        t.SetPictureActiveHeight(s);
        t.SetPictureActiveBackgroundColor(clWhite);
        t.SetPictureActiveTransparent(true);
        t.SetPictureActiveLeftAlign(spec.SymbolAlign);
        t.SetPictureActiveTopAlign(alCenter);
        t.SetPictureActiveMargin(spec.SymbolMargin);
    } else {
        t.SetPicturePasiveWidth(s);
        t.SetPicturePasiveHeight(s);
        t.SetPicturePasiveBackgroundColor(clWhite);
        t.SetPicturePasiveTransparent(true);
        t.SetPicturePasiveLeftAlign(spec.SymbolAlign);
        t.SetPicturePasiveTopAlign(alCenter);
        t.SetPicturePasiveMargin(spec.SymbolMargin);
    }
}

} // namespace

std::unique_ptr<TEasyButon> BuildTemplate(const TButtonSpec& spec, TDateTime updated) {
    auto t = std::make_unique<TEasyButon>();
    t->SetButtonName(spec.Name);
    t->SetButtonDesc(spec.Description);
    t->SetTimeUpdated(updated);
    t->SetVersion(3.0);

    const int h = spec.Height;
    const int pad = LookPadding(spec.Base, spec.Over);
    // A circle's material is forced square (width = height). A width of 0 or less is then picked:
    // for rsCopy, the larger minimum of the two looks, so both materials share one width;
    // otherwise the button's own width.
    int mw = spec.MaterialWidth;
    if (spec.Base.Shape == TShape::Circle) mw = h;
    if (mw <= 0)
        mw = spec.Resize == rsCopy
                 ? std::max(MinimumMaterialWidth(spec.Base, h, pad), MinimumMaterialWidth(spec.Over, h, pad))
                 : spec.Width;
    t->BitmapPasive = DrawMaterial(spec.Base, mw, h, pad, spec.Background);
    t->BitmapActive = DrawMaterial(spec.Over, mw, h, pad, spec.Background);
    t->SetBackgroundPasiveColor(spec.Background);
    t->SetBackgroundActiveColor(spec.Background);
    t->SetTransparent(spec.Transparent);
    t->SetWidth(spec.Width);
    t->SetHeight(h);
    t->SetResizeStyle(spec.Resize);
    t->SetResizeConstraints(spec.Constraints);
    // Shorter side over longer side, e.g. mw 40 and h 30 give 0.75.
    t->SetScaleCoef(double(std::min(mw, h)) / std::max(mw, h));
    if (spec.Resize == rsCopy) {
        // The wider of the two looks' cut columns is used, so one cut fits both materials. The top
        // cut row comes from Base only.
        t->SetRightCopyPixels(std::max(CutColumn(spec.Base, mw, h, pad), CutColumn(spec.Over, mw, h, pad)));
        t->SetTopCopyPixels(CutRow(spec.Base, mw, h, pad));
    }

    t->FontPasive = FontOf(spec.Font);
    t->FontActive = FontOf(spec.FontOver);
    t->SetFontEfectPasive(spec.Font.Effect);
    t->SetFontEfectActive(spec.FontOver.Effect);
    t->SetTextPasive(spec.Text);
    t->SetTextActive(spec.TextOver.isEmpty() ? spec.Text : spec.TextOver);
    t->SetTextPasiveLeftAlign(spec.Align);
    t->SetTextActiveLeftAlign(spec.Align);
    t->SetTextPasiveTopAlign(spec.VAlign);
    t->SetTextActiveTopAlign(spec.VAlign);
    t->SetTextPasiveMargin(spec.Margin);
    // The mouse-over caption margin is the margin plus OverShift, e.g. {6,0} + {1,1} = {7,1}.
    t->SetTextActiveMargin({spec.Margin.X + spec.OverShift.X, spec.Margin.Y + spec.OverShift.Y});

    t->SetBrightnesActive(spec.BrightnessOver);
    t->SetContrastActive(spec.ContrastOver);
    t->SetRecolorStyleActive(spec.RecolorOver);
    // The mouse-over recolour colour is only set when one is given.
    if (spec.RecolorColorOver.isValid()) t->SetColorActive(ToTColor(spec.RecolorColorOver));

    // Symbols are placed only after both materials exist, since their blend colour is sampled from
    // them.
    if (!spec.Symbol.isEmpty() || !spec.AnimatedSymbol.isEmpty()) {
        PlaceSymbol(*t, spec, stPasive);
        PlaceSymbol(*t, spec, stActive);
    }
    t->SetURL(spec.Url);
    return t;
}

} // namespace orvel::starter
