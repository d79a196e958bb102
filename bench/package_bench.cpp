// Loading and saving a package of 50 templates, each with two 120 x 40
// materials and a 32 x 32 symbol picture: about the size of a real package.
#include "SampleContent.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace orvel;

constexpr int kTemplates = 50;

void FillFifty(TPackage& package) {
    for (int i = 0; i < kTemplates; ++i) {
        auto t = sample::MakeSampleTemplate(QStringLiteral("Template %1").arg(i), QStringLiteral("Caption"),
                                            RGB(i * 5, 100, 200), RGB(20, i * 4, 90), RGB(200, 120, i * 5),
                                            RGB(90, 20, i * 3));
        t->BitmapPasive = sample::ShadedMaterial(120, 40, RGB(i * 5, 100, 200), RGB(20, i * 4, 90), 0);
        t->BitmapActive = sample::ShadedMaterial(120, 40, RGB(200, 120, i * 5), RGB(90, 20, i * 3), 0);
        t->PicturePasive = sample::ShadedMaterial(32, 32, RGB(255, 255, 0), RGB(255, 0, 0), 0);
        package.AddTemplate(std::move(t));
    }
}

void BM_LoadPackage50(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fifty.bpk"));
    {
        TPackage package;
        FillFifty(package);
        package.SavePackageToFile(file, false);
    }
    for (auto _ : state) {
        TPackage package;
        benchmark::DoNotOptimize(package.LoadPackageFromFile(file));
    }
}
BENCHMARK(BM_LoadPackage50)->Unit(benchmark::kMillisecond);

void BM_SavePackage50(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fifty.bpk"));
    TPackage package;
    FillFifty(package);
    for (auto _ : state) benchmark::DoNotOptimize(package.SavePackageToFile(file, false));
}
BENCHMARK(BM_SavePackage50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
