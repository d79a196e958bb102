// Loading and saving a package of 50 templates, each with two 120 x 40
// materials and a 32 x 32 symbol picture: about the size of a real package.
#include "SampleContent.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace orvel;

constexpr int kTemplates = 50;

void BM_LoadPackage50(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fifty.bpk"));
    {
        TPackage package;
        sample::FillBenchPackage(package, kTemplates);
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
    sample::FillBenchPackage(package, kTemplates);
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
