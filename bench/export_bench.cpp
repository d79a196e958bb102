// Exporting buttons: a 20-frame animated button at 200 x 60, and a 500 x 250
// button as PNG and as GIF, each written to a file as the export wizard does.
//
// With --samples=DIR it writes, instead of measuring, the exported images and
// the full-colour pictures they were made from, for bench/compare_sizes.sh:
// those buttons and a fixed set of shipped ones.
#include "SampleContent.h"
#include "StarterContent.h"
#include "base/Fonts.h"
#include "templates/AlphaPng.h"
#include "templates/EdgeAlpha.h"
#include "templates/GIFFrameExtractor.h"
#include "templates/GifWriter.h"
#include "templates/PictureFiles.h"
#include "templates/PngFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

using namespace orvel;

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
    const QByteArray spinner = sample::SpinnerGif();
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
// The PNG writer alone at each level, on the 500 x 250 button's 256 colours.
void BM_WritePng_500x250(benchmark::State& state) {
    auto t = Button(500, 250, false);
    Bitmap rendered(500, 250);
    t->DrawMeAt(0, 0, rendered, stPasive);
    TIndexedImage image;
    if (!ReduceColors(rendered, {{grQuantize, 8}, t->BackgroundPasiveColor(), false}, image))
        state.SkipWithError("colour reduction failed");
    QByteArray png;
    for (auto _ : state)
        WritePng(image, int(state.range(0)), png);
    state.counters["bytes"] = double(png.size());
}

// The palette PNG with per-entry alpha (quantising included) of the 500 x 250
// button, its background see-through, at the default level.
void BM_WritePngPaletteAlpha_500x250(benchmark::State& state) {
    auto t = Button(500, 250, false);
    Bitmap rendered(500, 250);
    t->DrawMeAt(0, 0, rendered, stPasive);
    const TAlphaImage image = EdgeAlpha(rendered, t->BackgroundPasiveColor());
    QByteArray png;
    for (auto _ : state)
        WritePngPaletteAlpha(image, 7, png);
    state.counters["bytes"] = double(png.size());
}

// One 200 x 60 button written as PNG at 1x and at 2x in turns, in one run:
// "ratio" is the 2x export's time over the 1x export's (the 2x picture has
// four times the pixels; the budget is three times the 1x time).
void BM_Export2xOver1x_200x60(benchmark::State& state) {
    auto t = Button(200, 60, false);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("p_menubutton1"));
    QString written;
    QElapsedTimer clock;
    qint64 one = 0, two = 0;
    for (auto _ : state) {
        clock.start();
        if (!t->SaveFinalImage(stPasive, name, PfrPNG, 100, 7, 8, true, 0, written, {}, 1))
            state.SkipWithError("1x export failed");
        one += clock.nsecsElapsed();
        clock.start();
        if (!t->SaveFinalImage(stPasive, name + QStringLiteral("@2x"), PfrPNG, 100, 7, 8, true, 0, written,
                               {}, 2))
            state.SkipWithError("2x export failed");
        two += clock.nsecsElapsed();
    }
    state.counters["1x_ms"] = benchmark::Counter(double(one) / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["2x_ms"] = benchmark::Counter(double(two) / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = one > 0 ? double(two) / double(one) : 0.0;
}

BENCHMARK(BM_WritePng_500x250)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePngPaletteAlpha_500x250)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export2xOver1x_200x60)->Unit(benchmark::kMillisecond);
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

// Milliseconds of one export, the median of a few.
double ExportMs(TEasyButon& t, TPictureFormat format, int optimize, int colorsBit = 8) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("timed"));
    QString written;
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        t.SaveFinalImage(stPasive, name, format, 100, 7, colorsBit, true, optimize, written);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A still button: our PNG and GIF (colours left to us), and the picture they
// were made from.
bool WriteStill(TEasyButon& t, const QDir& dir, QTextStream& times) {
    QString written;
    bool ok = QDir().mkpath(dir.path());
    ok &= t.SaveFinalImage(stPasive, dir.filePath("ours"), PfrPNG, 100, 7, 8, true, 0, written);
    ok &= t.SaveFinalImage(stPasive, dir.filePath("ours"), pfrGIF, 100, 7, kGifColorsAutomatic, true, 0,
                           written);
    Bitmap rendered(t.Width(), t.Height());
    t.DrawMeAt(0, 0, rendered, stPasive);
    ok &= WriteSource(rendered, t.BackgroundPasiveColor(), dir.filePath("source.png"));
    times << dir.dirName() << " png " << ExportMs(t, PfrPNG, 0) << "\n";
    times << dir.dirName() << " gif " << ExportMs(t, pfrGIF, 0, kGifColorsAutomatic) << "\n";
    return ok;
}

// An animated button: optimised and plain, and each frame in full colour,
// drawn as the exporter draws it.
bool WriteAnimation(TEasyButon& t, const QDir& dir, QTextStream& times) {
    QString written;
    bool ok = QDir().mkpath(dir.filePath("frames"));
    ok &=
        t.SaveFinalImage(stPasive, dir.filePath("anim"), pfrGIF, 100, 7, 8, true, ooCrop | ooMerge, written);
    ok &= t.SaveFinalImage(stPasive, dir.filePath("anim_plain"), pfrGIF, 100, 7, 8, true, 0, written);
    TGifFrameExtractor frames;
    ok &= frames.AssignGIF(t.PictureFramesPasive) && frames.ExtractFrames();
    for (int k = 0; ok && k < frames.Count(); ++k) {
        t.TmpFrameBMP = const_cast<Bitmap*>(&frames.Frames(k));
        t.TmpFrameSeeThrough = &frames.SeeThrough(k);
        Bitmap frame(t.Width(), t.Height());
        t.DrawMeAt(0, 0, frame, stPasive, k, true, true);
        ok &=
            WriteSource(frame, t.BackgroundPasiveColor(),
                        dir.filePath(QStringLiteral("frames/frame_%1.png").arg(k, 2, 10, QLatin1Char('0'))));
    }
    t.TmpFrameBMP = nullptr;
    t.TmpFrameSeeThrough = nullptr;
    times << dir.dirName() << " anim " << ExportMs(t, pfrGIF, ooCrop | ooMerge) << "\n";
    times << dir.dirName() << " anim_plain " << ExportMs(t, pfrGIF, 0) << "\n";
    return ok;
}

// A copy of a shipped template, exported with its background see-through.
std::unique_ptr<TEasyButon> Shipped(TEasyButon& source) {
    auto t = std::make_unique<TEasyButon>();
    t->Assign(source);
    t->SetTransparent(true);
    return t;
}

QString Slug(const QString& text) {
    QString slug;
    for (QChar c : text.toLower())
        slug += c.isLetterOrNumber() ? c : QLatin1Char('-');
    return slug;
}

int WriteSamples(const QString& folder) {
    const QDir dir(folder);
    if (!QDir().mkpath(dir.filePath(QStringLiteral("still"))) || !QDir().mkpath(dir.filePath("anim")))
        return 1;
    QFile timesFile(dir.filePath(QStringLiteral("times.txt")));
    if (!timesFile.open(QIODevice::WriteOnly)) return 1;
    QTextStream times(&timesFile);
    bool ok = true;

    auto big = Button(500, 250, false);
    ok &= WriteStill(*big, QDir(dir.filePath("still/bench-500x250")), times);
    auto spinner = Button(200, 60, true);
    ok &= WriteAnimation(*spinner, QDir(dir.filePath("anim/bench-spinner-200x60")), times);

    // The first template of every shipped package, and every shipped
    // template with an animated base stage.
    for (const starter::TStarterPackage& package : starter::StarterPackages()) {
        const auto& list = package.Package->TemplateList();
        if (list.empty()) continue;
        auto first = Shipped(*list.front());
        ok &= WriteStill(*first, QDir(dir.filePath("still/" + Slug(package.Name))), times);
        for (const auto& t : list)
            if (t->AnimatePicturePasive()) {
                auto animated = Shipped(*t);
                ok &= WriteAnimation(*animated, QDir(dir.filePath("anim/" + Slug(t->ButtonName()))), times);
            }
    }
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
