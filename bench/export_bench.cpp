// Exporting buttons: a 20-frame animated button at 200 x 60, and a 500 x 250
// button as PNG and as GIF, each written to a file as the export wizard does.
//
// With --samples=DIR it writes, instead of measuring, the exported images and
// the full-colour pictures they were made from, for bench/compare_sizes.sh.
#include "SampleContent.h"
#include "base/Fonts.h"
#include "templates/GIFFrameExtractor.h"
#include "templates/GifWriter.h"
#include "templates/PictureFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

using namespace orvel;

constexpr TColor kOrange = RGB(255, 140, 0), kNavy = RGB(0, 0, 128);

// 20 frames of 32 x 32: an orange dot going round a navy ring on a
// transparent ground, 8 hundredths each, looping.
QByteArray SpinnerGif() {
    TGifDocument gif;
    gif.Width = gif.Height = 32;
    gif.GlobalPalette = {clWhite, kOrange, kNavy, clBlack};
    gif.LoopCount = 0;
    for (int k = 0; k < 20; ++k) {
        TGifFrame frame;
        frame.Width = frame.Height = 32;
        frame.HasControl = true;
        frame.Delay = 8;
        frame.Transparent = true;
        frame.TransparentIndex = 0;
        frame.Disposal = gdRestoreBackground;
        const double angle = k * 2 * M_PI / 20;
        const double dx = 15.5 + 10 * std::cos(angle), dy = 15.5 + 10 * std::sin(angle);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const double ring = std::hypot(x - 15.5, y - 15.5);
                const double dot = std::hypot(x - dx, y - dy);
                frame.Pixels.push_back(dot < 5 ? 1 : (std::abs(ring - 10) < 1.5 ? 2 : 0));
            }
        gif.Frames.push_back(std::move(frame));
    }
    QByteArray bytes;
    WriteGif(gif, bytes);
    return bytes;
}

// A shaded button with a caption, its background transparent; the symbol
// picture is the spinner's first frame or, when animated, the spinner.
std::unique_ptr<TEasyButon> Button(int width, int height, bool animated) {
    auto t = sample::MakeSampleTemplate(QStringLiteral("Export"), QStringLiteral("Download now"),
                                        RGB(90, 160, 230), RGB(20, 70, 150), RGB(120, 200, 255),
                                        RGB(40, 100, 190));
    t->BitmapPasive = sample::ShadedMaterial(120, 40, RGB(90, 160, 230), RGB(20, 70, 150), RGB(60, 60, 60));
    t->FontPasive.Size = height >= 200 ? 28 : 11;
    t->SetFontEfectPasive(feDarkShadow);
    t->SetWidth(width);
    t->SetHeight(height);
    const QByteArray spinner = SpinnerGif();
    TGifFrameExtractor frames;
    frames.AssignGIF(spinner);
    frames.ExtractFrames();
    t->PicturePasive = frames.Frames(0);
    const int side = height >= 200 ? 96 : 32;
    t->SetPicturePasiveWidth(side);
    t->SetPicturePasiveHeight(side);
    t->SetPicturePasiveMargin({height / 8, 0});
    // The spinner's ground, composed on white, is left out so the material shows.
    t->SetPicturePasiveBackgroundColor(clWhite);
    t->SetPicturePasiveTransparent(true);
    t->SetTextPasiveMargin({side / 2, 0});
    if (animated) {
        t->PictureFramesPasive = spinner;
        t->SetPictureGIFSizePasive(int32_t(spinner.size()));
        t->SetPictureGIFCountPasive(20);
        t->SetAnimatePicturePasive(true);
        t->SetAnimateLoopPicturePasive(true);
    }
    // As a stored template: its white background becomes near-white, apart
    // from the white caption.
    auto stored = std::make_unique<TEasyButon>();
    stored->Assign(*t);
    return stored;
}

void Export(benchmark::State& state, int width, int height, bool animated, TPictureFormat format,
            int optimize) {
    auto t = Button(width, height, animated);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("p_menubutton1"));
    QString written;
    for (auto _ : state)
        if (!t->SaveFinalImage(stPasive, name, format, 100, 7, 8, true, optimize, written))
            state.SkipWithError("export failed");
    state.counters["bytes"] = double(QFileInfo(written).size());
}

void BM_ExportAnimatedGif_200x60(benchmark::State& s) {
    Export(s, 200, 60, true, pfrGIF, int(s.range(0)));
}
void BM_ExportPng_500x250(benchmark::State& s) {
    Export(s, 500, 250, false, PfrPNG, 0);
}
void BM_ExportGif_500x250(benchmark::State& s) {
    Export(s, 500, 250, false, pfrGIF, 0);
}
BENCHMARK(BM_ExportAnimatedGif_200x60)->Arg(0)->Arg(ooCrop | ooMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPng_500x250)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportGif_500x250)->Unit(benchmark::kMillisecond);

// The picture as rendered, the background see-through, in full colour.
bool WriteSource(const Bitmap& picture, TColor background, const QString& file) {
    QImage image = const_cast<Bitmap&>(picture).view().convertToFormat(QImage::Format_ARGB32);
    const QRgb see = qRgb(GetRValue(background), GetGValue(background), GetBValue(background));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == see) line[x] = qRgba(0, 0, 0, 0);
    }
    return image.save(file, "PNG");
}

int WriteSamples(const QString& folder) {
    const QDir dir(folder);
    if (!QDir().mkpath(dir.filePath(QStringLiteral("frames")))) return 1;
    QString written;
    bool ok = true;

    auto big = Button(500, 250, false);
    ok &= big->SaveFinalImage(stPasive, dir.filePath("big"), PfrPNG, 100, 7, 8, true, 0, written);
    ok &= big->SaveFinalImage(stPasive, dir.filePath("big"), pfrGIF, 100, 7, 8, true, 0, written);
    Bitmap rendered(500, 250);
    big->DrawMeAt(0, 0, rendered, stPasive);
    ok &= WriteSource(rendered, big->BackgroundPasiveColor(), dir.filePath("big_source.png"));

    auto anim = Button(200, 60, true);
    ok &= anim->SaveFinalImage(stPasive, dir.filePath("anim"), pfrGIF, 100, 7, 8, true, ooCrop | ooMerge,
                               written);
    ok &= anim->SaveFinalImage(stPasive, dir.filePath("anim_plain"), pfrGIF, 100, 7, 8, true, 0, written);
    // Each frame of the animation in full colour, drawn as the exporter draws it.
    TGifFrameExtractor frames;
    ok &= frames.AssignGIF(anim->PictureFramesPasive) && frames.ExtractFrames();
    for (int k = 0; ok && k < frames.Count(); ++k) {
        anim->TmpFrameBMP = const_cast<Bitmap*>(&frames.Frames(k));
        anim->TmpFrameSeeThrough = &frames.SeeThrough(k);
        Bitmap frame(200, 60);
        anim->DrawMeAt(0, 0, frame, stPasive, k, true, true);
        ok &=
            WriteSource(frame, anim->BackgroundPasiveColor(),
                        dir.filePath(QStringLiteral("frames/frame_%1.png").arg(k, 2, 10, QLatin1Char('0'))));
    }
    anim->TmpFrameBMP = nullptr;
    if (!ok) std::fprintf(stderr, "export_bench: could not write the samples into %s\n", qPrintable(folder));
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Text needs a Gui application; no window is opened.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterBundledFonts();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--samples=", 10) == 0)
            return WriteSamples(QString::fromLocal8Bit(argv[i] + 10));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
