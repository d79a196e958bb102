// TEasyButon's final images: one stage written as a picture file, its
// animated symbol picture turned into an animated button, and the keeping of
// the animated GIF a stage came with.
#include "EdgeAlpha.h"
#include "GIFFrameExtractor.h"
#include "GifWriter.h"
#include "LayerTypes.h"
#include "PictureFiles.h"
#include "RenderScale.h"
#include "WebpFile.h"
#include "base/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <exception>
#include <vector>

namespace orvel {

namespace {

// A stage's GIF stream shorter than this cannot hold even a header.
constexpr qsizetype kMinAnimationBytes = 11;

// Sets FTransparent for a scope and puts the old value back however it ends.
class ScopedTransparent {
public:
    ScopedTransparent(TSaveData& data, bool value) : FData(data), FOld(data.FTransparent) {
        FData.FTransparent = value;
    }
    ~ScopedTransparent() { FData.FTransparent = FOld; }
    ScopedTransparent(const ScopedTransparent&) = delete;
    ScopedTransparent& operator=(const ScopedTransparent&) = delete;

private:
    TSaveData& FData;
    decltype(TSaveData::FTransparent) FOld;
};

// The frame the renderer draws in place of the symbol picture; it must not
// outlive the composed frames it points into.
class ScopedFrame {
public:
    ScopedFrame(TEasyButon& t, const Bitmap& frame, const TSeeThroughMask& seeThrough) : FButton(t) {
        FButton.TmpFrameBMP = const_cast<Bitmap*>(&frame);
        FButton.TmpFrameSeeThrough = &seeThrough;
    }
    ~ScopedFrame() {
        FButton.TmpFrameBMP = nullptr;
        FButton.TmpFrameSeeThrough = nullptr;
    }
    ScopedFrame(const ScopedFrame&) = delete;
    ScopedFrame& operator=(const ScopedFrame&) = delete;

private:
    TEasyButon& FButton;
};

bool WriteWholeFile(const QString& fileName, const QByteArray& bytes) { return WriteFileSafely(fileName, bytes); }

const QByteArray& StageFrames(const TEasyButon& t, TStage stage) {
    return stage == stActive ? t.PictureFramesActive : t.PictureFramesPasive;
}

// Renders the stage once per composed frame of its animated symbol picture,
// each frame with the delay of the source image it shows, at `scale` times
// the size. Empty on failure.
std::vector<TGifAnimationFrame> RenderAnimationFrames(TEasyButon& t, TStage stage, int scale) {
    std::vector<TGifAnimationFrame> frames;
    const QByteArray& stream = StageFrames(t, stage);
    if (stream.size() < kMinAnimationBytes) return frames;
    scale = ClampRenderScale(scale);
    const int64_t W = int64_t(scale) * t.Width(), H = int64_t(scale) * t.Height();
    if (W <= 0 || H <= 0 || !IsAcceptableImageSize(W, H)) return frames;
    const bool transparent = t.Transparent();

    TGifDocument source;
    TGifFrameExtractor extractor;
    if (!ReadGif(stream, source) || !extractor.AssignGIF(source)) return frames;
    // Every frame becomes a whole button; the rendered frames are held
    // together for one shared palette, so they get the composer's budget.
    if (int64_t(extractor.Count()) * W * H > kMaxGifComposePixels) return frames;
    // A second extraction would leave its frames blank; an animation of
    // blank frames is not a result to hand back as success.
    if (!extractor.ExtractFrames()) return frames;

    frames.resize(size_t(extractor.Count()));
    for (int k = 0; k < extractor.Count(); ++k) {
        TGifAnimationFrame& frame = frames[size_t(k)];
        frame.Picture = Bitmap(int(W), int(H));
        {
            // Only the frame's see-through pixels are left out, never a
            // colour: an opaque pixel that happens to equal the background
            // is part of the picture. The lock keeps the effects off the
            // button's background whether or not it ends up transparent.
            ScopedFrame current(t, extractor.Frames(k), extractor.SeeThrough(k));
            ScopedTransparent opaque(t.SaveData, false);
            t.DrawMeAt(0, 0, frame.Picture, stage, k, true, transparent, scale);
        }
        // Delays follow the source image the composed frame shows.
        const TGifFrame& shown = source.Frames[size_t(extractor.SourceFrame(k))];
        frame.Delay = shown.HasControl ? shown.Delay : 10;
    }
    if (frames.empty() || frames.front().Picture.isEmpty()) frames.clear();
    return frames;
}

} // namespace

bool TEasyButon::SaveFinalImage(TStage Stage, const QString& FileName, int PictureFormat, int Quality,
                                int CompressLevel, int GifColorsBit, bool Transparent, int OptimizeOptions,
                                QString& CustomFileName) {
    return SaveFinalImage(Stage, FileName, PictureFormat, Quality, CompressLevel, GifColorsBit, Transparent,
                          OptimizeOptions, CustomFileName, TEdgeSettings());
}

bool TEasyButon::SaveFinalImage(TStage Stage, const QString& FileName, int PictureFormat, int Quality,
                                int CompressLevel, int GifColorsBit, bool Transparent, int OptimizeOptions,
                                QString& CustomFileName, const TEdgeSettings& Edges, int Scale) {
    if (PictureFormat < pfrGIF || PictureFormat > pfrWEBP) return false;
    Scale = ClampRenderScale(Scale);
    try {
        // Both the renderer and the writers read the transparency from the
        // template; this export's choice stands in for it meanwhile.
        ScopedTransparent transparent(SaveData, Transparent);
        const bool animated = Stage == stActive ? AnimatePictureActive() : AnimatePicturePasive();
        if (PictureFormat == pfrGIF && animated)
            return SaveAnimatedGIF(Stage, FileName, nullptr, GifColorsBit, OptimizeOptions, CustomFileName,
                                   Edges.Matte, Scale);
        if (PictureFormat == pfrWEBP && animated && Edges.AnimatedWebp)
            return SaveAnimatedWebP(Stage, FileName, Edges, CustomFileName, Scale);

        // Other formats of an animated stage show the still first frame.
        if (Scale > 1 && !IsAcceptableImageSize(int64_t(Scale) * Width(), int64_t(Scale) * Height()))
            return false;
        Bitmap buffer(Scale * Width(), Scale * Height());
        DrawMeAt(0, 0, buffer, Stage, 0, false, false, Scale);
        const TColor background = Stage == stActive ? BackgroundActiveColor() : BackgroundPasiveColor();
        return SaveBitmapAs(buffer, FileName, TPictureFormat(PictureFormat), CustomFileName, background,
                            Transparent, GifColorsBit, CompressLevel, Quality, Edges);
    } catch (const std::exception&) {
        return false;
    }
}

bool TEasyButon::SaveAnimatedGIF(TStage Stage, const QString& TargetFileName, QByteArray* TargetGif,
                                 int GifColorsBit, int OptimizeOptions, QString& CustomFileName, TColor Matte,
                                 int Scale) {
    try {
        std::vector<TGifAnimationFrame> frames = RenderAnimationFrames(*this, Stage, Scale);
        if (frames.empty()) return false;
        const TColor background = Stage == stActive ? BackgroundActiveColor() : BackgroundPasiveColor();
        const bool transparent = Transparent();
        const bool loop = Stage == stActive ? AnimateLoopPictureActive() : AnimateLoopPicturePasive();

        TGifAnimationOptions options;
        options.Reduction = ReductionForColorsBit(GifColorsBit);
        options.LoopCount = loop ? 0 : 1;
        // Transparency is decided on the first frame: when the background does
        // not show there, no frame is transparent. Only pixels of exactly the
        // background colour ever become see-through.
        if (transparent && FindColorPosition(frames.front().Picture, background).X >= 0) {
            options.TransparentColor = background;
            if (Matte >= 0)
                for (TGifAnimationFrame& frame : frames)
                    MatteEdges(frame.Picture, ColorBits(background), Matte);
        }
        options.Optimize = TGIFOptimizeOptions::fromInt(OptimizeOptions & (ooCrop | ooMerge));

        TGifDocument gif;
        QByteArray bytes;
        if (!MakeAnimatedGif(frames, options, gif) || !WriteGif(gif, bytes)) return false;

        CustomFileName = TargetFileName + QStringLiteral(".gif");
        if (!TargetFileName.isEmpty() && !WriteWholeFile(CustomFileName, bytes)) return false;
        if (TargetGif) *TargetGif = bytes;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TEasyButon::SaveAnimatedWebP(TStage Stage, const QString& TargetFileName, const TEdgeSettings& Edges,
                                  QString& CustomFileName, int Scale) {
    try {
        const std::vector<TGifAnimationFrame> frames = RenderAnimationFrames(*this, Stage, Scale);
        if (frames.empty()) return false;
        const TColor background = Stage == stActive ? BackgroundActiveColor() : BackgroundPasiveColor();
        // As for GIF, the first frame decides whether the background is see-through.
        const TColor seeThrough =
            Transparent() && FindColorPosition(frames.front().Picture, background).X >= 0
                ? ColorBits(background)
                : -1;
        std::vector<TWebpFrame> webpFrames;
        webpFrames.reserve(frames.size());
        for (const TGifAnimationFrame& frame : frames)
            webpFrames.push_back({EdgeAlpha(frame.Picture, seeThrough), frame.Delay});
        const bool loop = Stage == stActive ? AnimateLoopPictureActive() : AnimateLoopPicturePasive();
        QByteArray bytes;
        if (!WriteAnimatedWebp(webpFrames, {Edges.WebpLossless, Edges.WebpQuality}, loop ? 0 : 1, bytes))
            return false;
        CustomFileName = TargetFileName + QStringLiteral(".webp");
        return WriteWholeFile(CustomFileName, bytes);
    } catch (const std::exception&) {
        return false;
    }
}

bool TEasyButon::PrepareAnimatedPreview(TStage Stage) {
    QByteArray& preview = PreviewAnimatedGif(Stage);
    QString scratch;
    QByteArray built;
    // The animation is made so that a viewer shows the same frames whether
    // or not it clears the picture when it starts over (QMovie does).
    if (!SaveAnimatedGIF(Stage, QString(), &built, 8, 0, scratch)) {
        preview.clear(); // an outdated animation must not stand for this stage
        return false;
    }
    preview = built;
    return true;
}

bool TEasyButon::StoreGIFFileToStream(const QString& FileName, TStage Stage) {
    try {
        if (QFileInfo(FileName).suffix().toUpper() != QLatin1String("GIF")) return false;
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes) return false;
        const QByteArray bytes = file.readAll();
        TGifDocument gif;
        TGifReadOptions listOnly;
        listOnly.DecodeFrames = 0;
        if (!ReadGif(bytes, gif, listOnly) || gif.Frames.size() < 2) return false;
        PictureFrames(Stage) = bytes;
        if (Stage == stActive) {
            SetPictureGIFSizeActive(int32_t(bytes.size()));
            SetPictureGIFCountActive(int(gif.Frames.size()));
        } else {
            SetPictureGIFSizePasive(int32_t(bytes.size()));
            SetPictureGIFCountPasive(int(gif.Frames.size()));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TEasyButon::ClearGIFPicture(TStage Stage) {
    PictureFrames(Stage).clear();
    if (Stage == stActive) {
        SetPictureGIFSizeActive(0);
        SetPictureGIFCountActive(0);
    } else {
        SetPictureGIFSizePasive(0);
        SetPictureGIFCountPasive(0);
    }
}

int TEasyButon::GetDelayFromGif(TStage Stage, int FrameNum) const {
    return orvel::GetDelayFromGif(StageFrames(*this, Stage), FrameNum);
}

bool TEasyButon::CanBePasivePictureTransparent() const {
    if (PictureGIFCountPasive() < 1 || PictureFramesPasive.isEmpty()) return true;
    return GifCanBeTransparent(PictureFramesPasive);
}

bool TEasyButon::CanBeActivePictureTransparent() const {
    if (PictureGIFCountActive() < 1 || PictureFramesActive.isEmpty()) return true;
    return GifCanBeTransparent(PictureFramesActive);
}

} // namespace orvel
