#pragma once

#include "SaveData.h"
#include "base/Bitmap.h"
#include "base/DateTime.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace orvel {

struct TEdgeSettings; // PictureFiles.h

// A caption font: face, size in points, style bits (TFontStyleBit), the
// character-set number and the colour, kept as raw values so that what a
// stored template says comes back unchanged when it is written again.
struct TButtonFont {
    QString Name = QStringLiteral("Tahoma"); // the default face of new templates
    int32_t Size = 8;
    uint8_t Style = 0;
    int32_t Charset = 1; // the platform's "default" character set
    TColor Color = clBlack;
    bool operator==(const TButtonFont&) const = default;
};

// What a rendered stage tells its viewers: the colour that shows as
// transparent (the stage's background, not a corner pixel) and whether it does.
struct TButtonTransparency {
    TColor TransparentColor = clWhite;
    bool Transparent = false;
};

// The length-field marker of the marked blob form: added to the true length,
// it is larger than any blob can be.
inline constexpr int32_t ProtectedSizeOffset = 0x40000000;
// The record plus its gap byte: the smallest possible blob.
inline constexpr int32_t kBlobFixedSize = int32_t(kSaveDataSize) + 1;
// The true length a blob's length field stands for (marked or plain form).
int32_t TrueBlobLength(int32_t lengthField);
// XORs bytes 4 .. length - 4 with the low byte of (length - offset); its own inverse.
void ScrambleBlob(uint8_t* data, int32_t length);

// One button template: two stages (base and mouse-over), each with a material
// bitmap, an optional symbol picture (and the animated GIF it came from) and a
// caption font, plus the fixed settings record. Copies go through Assign, the
// way every stored template does.
// Whether a caption is stored whole: at most 64 UTF-16 units and 128 UTF-8 bytes.
bool CaptionFits(const QString& text);
// `text` without its last characters until it fits (a surrogate pair goes whole).
QString CaptionCutToFit(QString text);

class TEasyButon {
public:
    TEasyButon();
    virtual ~TEasyButon() = default;
    TEasyButon(const TEasyButon&) = delete;
    TEasyButon& operator=(const TEasyButon&) = delete;

    // The animation frame drawn in place of the symbol picture while an
    // animated GIF is being composed; not owned.
    Bitmap* TmpFrameBMP = nullptr;
    // Which pixels of TmpFrameBMP are see-through after composition (one byte
    // per pixel, row by row, non-zero: see-through); none: every pixel is drawn.
    // Not owned. Colour never decides it: an opaque frame pixel of any colour,
    // the button's background colour included, is drawn.
    const std::vector<uint8_t>* TmpFrameSeeThrough = nullptr;
    TSaveData SaveData;
    Bitmap BitmapPasive, BitmapActive;   // materials, at their loaded size
    Bitmap PicturePasive, PictureActive; // symbol pictures; empty when none
    TButtonFont FontActive, FontPasive;
    QByteArray PictureFramesPasive, PictureFramesActive; // the animated GIF files as loaded

    // Stage-indexed access to the pairs above.
    Bitmap& Material(TStage stage) { return stage == stActive ? BitmapActive : BitmapPasive; }
    const Bitmap& Material(TStage stage) const { return stage == stActive ? BitmapActive : BitmapPasive; }
    Bitmap& Picture(TStage stage) { return stage == stActive ? PictureActive : PicturePasive; }
    const Bitmap& Picture(TStage stage) const { return stage == stActive ? PictureActive : PicturePasive; }
    TButtonFont& Font(TStage stage) { return stage == stActive ? FontActive : FontPasive; }
    const TButtonFont& Font(TStage stage) const { return stage == stActive ? FontActive : FontPasive; }
    QByteArray& PictureFrames(TStage stage) {
        return stage == stActive ? PictureFramesActive : PictureFramesPasive;
    }

    // --- byte form ---
    // Builds this template's blob; in the marked form when AntiHAckerFormat.
    // Writing updates the live template (white material pixels and backgrounds
    // become near-white, stored sizes and font records become current). On
    // failure returns false and leaves `data` as it was.
    bool SerializedData(QByteArray& data, bool AntiHAckerFormat);
    // Fills this template from the blob at `data` (at most `available` bytes).
    // `size` receives the true length the blob claims. Reading stops quietly at
    // the first part it cannot decode; the result says whether all of it was read.
    bool DeserializeData(const char* data, qint64 available, int32_t& size);
    // Makes this template a copy of `source` through the marked blob form;
    // like any serialisation it updates `source` too.
    void Assign(TEasyButon& source);

    // --- rendering ---
    // Draws one stage at Width() x Height() into `TargetBmp`, which the caller
    // has sized so; it becomes empty when the stage has no material. With
    // Animated and FrameNum >= 0, TmpFrameBMP stands in for the symbol picture.
    // ExplicitLockColor protects the background colour from the effects even
    // on an opaque button. LockColor is -1 again afterwards, errors included.
    // At a Scale of 2 or 3 (see RenderScale.h) the target is Scale times as
    // wide and high, (X, Y) at 1x, and the picture is the 1x one, finer.
    TButtonTransparency DrawMeAt(int X, int Y, Bitmap& TargetBmp, TStage Stage, int FrameNum = 0,
                                 bool Animated = false, bool ExplicitLockColor = false, int Scale = 1) const;

    // --- final images and animations (FinalImages.cpp) ---
    // The last animated previews built for each stage: complete GIF files in memory.
    QByteArray PreviewAnimatedGifPasive, PreviewAnimatedGifActive;
    QByteArray& PreviewAnimatedGif(TStage stage) {
        return stage == stActive ? PreviewAnimatedGifActive : PreviewAnimatedGifPasive;
    }
    // Writes one stage as FileName + the format's extension (an animated GIF when
    // the stage is animated and the format is GIF); CustomFileName receives the
    // name written. `pictureFormat` is a TPictureFormat, `optimizeOptions` a
    // TGIFOptimizeOptions value. False on any failure.
    bool SaveFinalImage(TStage Stage, const QString& FileName, int PictureFormat, int Quality, int CompressLevel,
                        int GifColorsBit, bool Transparent, int OptimizeOptions, QString& CustomFileName);
    // The same with edge settings (a TEdgeSettings of PictureFiles): matte,
    // true-alpha PNG, WebP, and an animated WebP for an animated stage when asked;
    // drawn at Scale times the size (1..3, see DrawMeAt).
    bool SaveFinalImage(TStage Stage, const QString& FileName, int PictureFormat, int Quality,
                        int CompressLevel, int GifColorsBit, bool Transparent, int OptimizeOptions,
                        QString& CustomFileName, const TEdgeSettings& Edges, int Scale = 1);
    // Builds the stage's animation: writes TargetFileName + ".gif" when the name is
    // not empty, and/or hands the GIF file's bytes to TargetGif when given. A
    // Matte of 0 or above re-mixes the rim of every frame with it.
    bool SaveAnimatedGIF(TStage Stage, const QString& TargetFileName, QByteArray* TargetGif, int GifColorsBit,
                         int OptimizeOptions, QString& CustomFileName, TColor Matte = -1, int Scale = 1);
    // The stage's animation as an animated WebP with real alpha on its edges:
    // writes TargetFileName + ".webp".
    bool SaveAnimatedWebP(TStage Stage, const QString& TargetFileName, const TEdgeSettings& Edges,
                          QString& CustomFileName, int Scale = 1);
    // Fills PreviewAnimatedGif(Stage) with the stage's animation (for QMovie).
    bool PrepareAnimatedPreview(TStage Stage);
    // Keeps FileName as the stage's animation when it is a GIF of more than one frame.
    bool StoreGIFFileToStream(const QString& FileName, TStage Stage);
    void ClearGIFPicture(TStage Stage);
    int GetDelayFromGif(TStage Stage, int FrameNum) const;
    bool CanBePasivePictureTransparent() const;
    bool CanBeActivePictureTransparent() const;

    // A file holding exactly one marked blob. The results report success.
    virtual bool LoadFromFile(const QString& fileName);
    virtual bool SaveToFile(const QString& fileName);
    virtual bool LoadFromPackage(const QString& buttonName);

    // --- properties that read and write one field ---
#define ORVEL_FIELD(Type, Name, Field)                                                                  \
    Type Name() const { return static_cast<Type>(SaveData.Field); }                                    \
    void Set##Name(Type value) { SaveData.Field = static_cast<decltype(SaveData.Field)>(value); }
    ORVEL_FIELD(TDateTime, TimeUpdated, FTimeUpdated)
    ORVEL_FIELD(int32_t, Width, FWidth)
    ORVEL_FIELD(int32_t, Height, FHeight)
    ORVEL_FIELD(TColor, BackgroundPasiveColor, FBackgroundColorPasive)
    ORVEL_FIELD(TColor, BackgroundActiveColor, FBackgroundColorActive)
    ORVEL_FIELD(bool, Transparent, FTransparent)
    ORVEL_FIELD(TColor, ColorActive, FColorActive)
    ORVEL_FIELD(TColor, ColorPasive, FColorPasive)
    ORVEL_FIELD(TRecolorStyle, RecolorStyleActive, FRecolorStyleActive)
    ORVEL_FIELD(TRecolorStyle, RecolorStylePasive, FRecolorStylePasive)
    ORVEL_FIELD(int32_t, BrightnesPasive, FBrightnesPasive)
    ORVEL_FIELD(int32_t, BrightnesActive, FBrightnesActive)
    ORVEL_FIELD(int32_t, ContrastActive, FContrastActive)
    ORVEL_FIELD(int32_t, ContrastPasive, FContrastPasive)
    ORVEL_FIELD(bool, BlurPasive, FBlurPasive)
    ORVEL_FIELD(bool, BlurActive, FBlurActive)
    ORVEL_FIELD(TColor, PicturePasiveBackgroundColor, FPicturePasiveBackgroundColor)
    ORVEL_FIELD(TColor, PictureActiveBackgroundColor, FPictureActiveBackgroundColor)
    ORVEL_FIELD(int32_t, PictureActiveWidth, FPictureActiveWidth)
    ORVEL_FIELD(int32_t, PicturePasiveWidth, FPicturePasiveWidth)
    ORVEL_FIELD(int32_t, PictureActiveHeight, FPictureActiveHeight)
    ORVEL_FIELD(int32_t, PicturePasiveHeight, FPicturePasiveHeight)
    ORVEL_FIELD(bool, PictureActiveTransparent, FPictureActiveTransparent)
    ORVEL_FIELD(bool, PicturePasiveTransparent, FPicturePasiveTransparent)
    ORVEL_FIELD(bool, PictureActiveBlur, FPictureActiveBlur)
    ORVEL_FIELD(bool, PicturePasiveBlur, FPicturePasiveBlur)
    ORVEL_FIELD(TPointI, PictureActiveMargin, FPictureActiveMargin)
    ORVEL_FIELD(TPointI, PicturePasiveMargin, FPicturePasiveMargin)
    ORVEL_FIELD(TAlignment, PicturePasiveLeftAlign, FPicturePasiveLeftAlign)
    ORVEL_FIELD(TAlignmentTop, PicturePasiveTopAlign, FPicturePasiveTopAlign)
    ORVEL_FIELD(TAlignment, PictureActiveLeftAlign, FPictureActiveLeftAlign)
    ORVEL_FIELD(TAlignmentTop, PictureActiveTopAlign, FPictureActiveTopAlign)
    ORVEL_FIELD(TResizeStyle, ResizeStyle, FResizeStyle)
    ORVEL_FIELD(TResizeConstraints, ResizeConstraints, FResizeConstraints)
    ORVEL_FIELD(int32_t, RightCopyPixels, FRightCopyPixels)
    ORVEL_FIELD(int32_t, TopCopyPixels, FTopCopyPixels)
    ORVEL_FIELD(TFontEfect, FontEfectActive, FFontEfectActive)
    ORVEL_FIELD(TFontEfect, FontEfectPasive, FFontEfectPasive)
    ORVEL_FIELD(TPointI, TextPasiveMargin, FTextPasiveMargin)
    ORVEL_FIELD(TPointI, TextActiveMargin, FTextActiveMargin)
    ORVEL_FIELD(TAlignment, TextPasiveLeftAlign, FTextPasiveLeftAlign)
    ORVEL_FIELD(TAlignmentTop, TextPasiveTopAlign, FTextPasiveTopAlign)
    ORVEL_FIELD(TAlignment, TextActiveLeftAlign, FTextActiveLeftAlign)
    ORVEL_FIELD(TAlignmentTop, TextActiveTopAlign, FTextActiveTopAlign)
    ORVEL_FIELD(int32_t, PictureGIFSizePasive, AnimatedGIFSizePasive)
    ORVEL_FIELD(int32_t, PictureGIFSizeActive, AnimatedGIFSizeActive)
    ORVEL_FIELD(int32_t, IsUnicode, Future_Int_9_Unicode)
#undef ORVEL_FIELD

    QString ButtonName() const { return SaveData.FButtonName.text(); }
    void SetButtonName(const QString& value) { SaveData.FButtonName.setText(value); }
    QString ButtonDesc() const { return SaveData.FButtonDesc.text(); }
    void SetButtonDesc(const QString& value) { SaveData.FButtonDesc.setText(value); }
    double Version() const;
    void SetVersion(double value);
    double ScaleCoef() const;
    void SetScaleCoef(double value);

    // --- properties with rules ---
    // Converted to the 8-bit code page ("?" for what it lacks), cut to 255 / 128 bytes.
    QString URL() const { return SaveData.FURL.text(); }
    void SetURL(const QString& value) { SaveData.FURL.setText(value); }
    QString TargetURL() const { return SaveData.FTargetURL.text(); }
    void SetTargetURL(const QString& value) { SaveData.FTargetURL.setText(value); }

    // Captions: up to 64 UTF-16 units, stored as UTF-8 cut to 128 bytes at a whole character.
    QString Text(TStage stage) const;
    void SetText(TStage stage, const QString& value);
    QString TextPasive() const { return Text(stPasive); }
    void SetTextPasive(const QString& value) { SetText(stPasive, value); }
    QString TextActive() const { return Text(stActive); }
    void SetTextActive(const QString& value) { SetText(stActive, value); }

    // The per-stage halves of the shared 32-bit fields.
    uint16_t FontWidthPasive() const { return LowHalf(SaveData.FontWidth); }
    void SetFontWidthPasive(uint16_t v) { SaveData.FontWidth = WithLowHalf(SaveData.FontWidth, v); }
    uint16_t FontWidthActive() const { return HighHalf(SaveData.FontWidth); }
    void SetFontWidthActive(uint16_t v) { SaveData.FontWidth = WithHighHalf(SaveData.FontWidth, v); }
    uint16_t FontHeightPasive() const { return LowHalf(SaveData.FontHeight); }
    void SetFontHeightPasive(uint16_t v) { SaveData.FontHeight = WithLowHalf(SaveData.FontHeight, v); }
    uint16_t FontHeightActive() const { return HighHalf(SaveData.FontHeight); }
    void SetFontHeightActive(uint16_t v) { SaveData.FontHeight = WithHighHalf(SaveData.FontHeight, v); }
    int PictureGIFCountPasive() const { return LowHalf(SaveData.PictureFrameCount); }
    void SetPictureGIFCountPasive(int v) {
        SaveData.PictureFrameCount = WithLowHalf(SaveData.PictureFrameCount, uint16_t(v));
    }
    int PictureGIFCountActive() const { return HighHalf(SaveData.PictureFrameCount); }
    void SetPictureGIFCountActive(int v) {
        SaveData.PictureFrameCount = WithHighHalf(SaveData.PictureFrameCount, uint16_t(v));
    }

    // The stage flags of ExtendBoolValue.
#define ORVEL_FLAG(Name, Bit)                                                                           \
    bool Name() const { return (SaveData.ExtendBoolValue >> (Bit)) & 1u; }                               \
    void Set##Name(bool on) {                                                                           \
        SaveData.ExtendBoolValue = on ? (SaveData.ExtendBoolValue | (1u << (Bit)))                      \
                                      : (SaveData.ExtendBoolValue & ~(1u << (Bit)));                    \
    }
    ORVEL_FLAG(FontNonAntiAliasPasive, 0)
    ORVEL_FLAG(FontNonAntiAliasActive, 1)
    ORVEL_FLAG(AllowFontSizeControlPasive, 2)
    ORVEL_FLAG(AllowFontSizeControlActive, 3)
    ORVEL_FLAG(SizeAspectRatio, 4)
    ORVEL_FLAG(AnimatePicturePasive, 6)
    ORVEL_FLAG(AnimatePictureActive, 7)
    ORVEL_FLAG(AnimateLoopPicturePasive, 8)
    ORVEL_FLAG(AnimateLoopPictureActive, 9)
#undef ORVEL_FLAG

    // With rsCopy the button cannot be smaller than the part before the cut lines.
    int32_t GetMinWidth() const { return SaveData.FResizeStyle == rsCopy ? SaveData.FRightCopyPixels : 0; }
    int32_t GetMinHeight() const { return SaveData.FResizeStyle == rsCopy ? SaveData.FTopCopyPixels : 0; }

private:
    static uint16_t LowHalf(uint32_t v) { return uint16_t(v & 0xFFFFu); }
    static uint16_t HighHalf(uint32_t v) { return uint16_t(v >> 16); }
    // By value: the fields sit unaligned in the packed record, so no reference may bind to them.
    static uint32_t WithLowHalf(uint32_t v, uint16_t half) { return (v & 0xFFFF0000u) | half; }
    static uint32_t WithHighHalf(uint32_t v, uint16_t half) { return (v & 0x0000FFFFu) | (uint32_t(half) << 16); }

    uint8_t* LongTextField(TStage stage) {
        return stage == stActive ? SaveData.FTextLongActive : SaveData.FTextLongPasive;
    }
    const uint8_t* LongTextField(TStage stage) const {
        return stage == stActive ? SaveData.FTextLongActive : SaveData.FTextLongPasive;
    }
};

} // namespace orvel
