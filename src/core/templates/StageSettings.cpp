// The per-stage view of a template's settings record. The record keeps the
// two stages in separate, unaligned fields; here each stage's values are
// copied out and back by value (no reference may bind to a packed field).
#include "LayerTypes.h"

namespace orvel {

namespace {

// A stored flag byte holds any value; it is rewritten only when its meaning
// changes, so that writing an unchanged stage leaves the record as it was.
uint8_t Flag(uint8_t stored, bool on) {
    // Keeps the stored byte when its truth already matches on, otherwise writes 0 or 1: stored 7
    // with on true stays 7, stored 7 with on false becomes 0, stored 0 with on true becomes 1.
    return (stored != 0) == on ? stored : uint8_t(on);
}

} // namespace

// Builds the stage's settings by value from the record; only stActive selects the active fields,
// and any other byte value in stage reads the pasive ones. Flag bytes become bool by comparing
// with zero, and the font-size and animation values come through accessors rather than record
// fields.
TStageSettings TEasyButon::StageSettings(TStage stage) const {
    const TSaveData& d = SaveData;
    if (stage == stActive)
        return {
            // Each braced group fills the settings in member order (background, colours, caption,
            // picture), so the order here must follow the struct's declaration.
            d.FBackgroundColorActive,
            {d.FRecolorStyleActive, d.FColorActive, d.FBrightnesActive, d.FContrastActive,
             d.FBlurActive != 0},
            {FontActive,
             d.FFontEfectActive,
             d.FTextActiveMargin,
             d.FTextActiveLeftAlign,
             d.FTextActiveTopAlign,
             {AllowFontSizeControlActive(), FontWidthActive(), FontHeightActive(), FontNonAntiAliasActive()}},
            {d.FPictureActiveBackgroundColor, d.FPictureActiveWidth, d.FPictureActiveHeight,
             d.FPictureActiveTransparent != 0, d.FPictureActiveBlur != 0, d.FPictureActiveMargin,
             d.FPictureActiveLeftAlign, d.FPictureActiveTopAlign, AnimatePictureActive(),
             AnimateLoopPictureActive()},
        };
    // Every stage other than stActive, including out-of-range values, falls through to the pasive
    // fields.
    return {
        d.FBackgroundColorPasive,
        {d.FRecolorStylePasive, d.FColorPasive, d.FBrightnesPasive, d.FContrastPasive, d.FBlurPasive != 0},
        {FontPasive,
         d.FFontEfectPasive,
         d.FTextPasiveMargin,
         d.FTextPasiveLeftAlign,
         d.FTextPasiveTopAlign,
         {AllowFontSizeControlPasive(), FontWidthPasive(), FontHeightPasive(), FontNonAntiAliasPasive()}},
        {d.FPicturePasiveBackgroundColor, d.FPicturePasiveWidth, d.FPicturePasiveHeight,
         d.FPicturePasiveTransparent != 0, d.FPicturePasiveBlur != 0, d.FPicturePasiveMargin,
         d.FPicturePasiveLeftAlign, d.FPicturePasiveTopAlign, AnimatePicturePasive(),
         AnimateLoopPicturePasive()},
    };
}

// Writes every member of s back to the fields of one stage, choosing it by the same rule as
// StageSettings. Because flag bytes go through Flag, writing back what StageSettings returned
// leaves a stored 7 as 7 instead of turning it into 1.
void TEasyButon::SetStageSettings(TStage stage, const TStageSettings& s) {
    TSaveData& d = SaveData;
    // These references bind to members of s, which is an ordinary struct, not to the record's
    // packed fields.
    const auto& c = s.Colors;
    const auto& t = s.Caption;
    const auto& p = s.Picture;
    if (stage == stActive) {
        d.FBackgroundColorActive = s.Background;
        d.FRecolorStyleActive = c.Recolor;
        d.FColorActive = c.Color;
        d.FBrightnesActive = c.Brightness;
        d.FContrastActive = c.Contrast;
        d.FBlurActive = Flag(d.FBlurActive, c.Blur);
        // The font is a member of the object itself, not of the record, so it is assigned whole
        // rather than through d.
        FontActive = t.Font;
        d.FFontEfectActive = t.Effect;
        d.FTextActiveMargin = t.Margin;
        d.FTextActiveLeftAlign = t.Align;
        d.FTextActiveTopAlign = t.TopAlign;
        SetAllowFontSizeControlActive(t.Size.SizeControl);
        // The int width is cast to uint16_t, so only 0..65535 pass unchanged; 70000 would be
        // stored as 4464.
        SetFontWidthActive(uint16_t(t.Size.FontWidth));
        SetFontHeightActive(uint16_t(t.Size.FontHeight));
        SetFontNonAntiAliasActive(t.Size.NoSmoothing);
        d.FPictureActiveBackgroundColor = p.Background;
        d.FPictureActiveWidth = p.Width;
        d.FPictureActiveHeight = p.Height;
        d.FPictureActiveTransparent = Flag(d.FPictureActiveTransparent, p.Transparent);
        d.FPictureActiveBlur = Flag(d.FPictureActiveBlur, p.Blur);
        d.FPictureActiveMargin = p.Margin;
        d.FPictureActiveLeftAlign = p.Align;
        d.FPictureActiveTopAlign = p.TopAlign;
        SetAnimatePictureActive(p.Animate);
        SetAnimateLoopPictureActive(p.Loop);
        // Returning here keeps the pasive assignments below from also running for the active
        // stage.
        return;
    }
    d.FBackgroundColorPasive = s.Background;
    d.FRecolorStylePasive = c.Recolor;
    d.FColorPasive = c.Color;
    d.FBrightnesPasive = c.Brightness;
    d.FContrastPasive = c.Contrast;
    // The same Flag rule as the active stage keeps an unchanged pasive blur byte exactly as it was
    // stored.
    d.FBlurPasive = Flag(d.FBlurPasive, c.Blur);
    FontPasive = t.Font;
    d.FFontEfectPasive = t.Effect;
    d.FTextPasiveMargin = t.Margin;
    d.FTextPasiveLeftAlign = t.Align;
    d.FTextPasiveTopAlign = t.TopAlign;
    SetAllowFontSizeControlPasive(t.Size.SizeControl);
    SetFontWidthPasive(uint16_t(t.Size.FontWidth));
    SetFontHeightPasive(uint16_t(t.Size.FontHeight));
    SetFontNonAntiAliasPasive(t.Size.NoSmoothing);
    d.FPicturePasiveBackgroundColor = p.Background;
    d.FPicturePasiveWidth = p.Width;
    d.FPicturePasiveHeight = p.Height;
    d.FPicturePasiveTransparent = Flag(d.FPicturePasiveTransparent, p.Transparent);
    d.FPicturePasiveBlur = Flag(d.FPicturePasiveBlur, p.Blur);
    d.FPicturePasiveMargin = p.Margin;
    d.FPicturePasiveLeftAlign = p.Align;
    d.FPicturePasiveTopAlign = p.TopAlign;
    SetAnimatePicturePasive(p.Animate);
    SetAnimateLoopPicturePasive(p.Loop);
}

} // namespace orvel
