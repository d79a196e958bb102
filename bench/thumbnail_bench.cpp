// The thumbnailer's budget: a 50-template package, each with two 120 x 40
// materials and a 32 x 32 symbol picture, drawn as a file manager asks for it
// in ≤ 100 ms (in process: loading the file and drawing the first buttons),
// and the whole orvel-thumbnailer run, process start included.
#include "PackageThumbnail.h"
#include "SampleContent.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace orvel;

QString FiftyTemplatePackage(const QTemporaryDir& dir) {
    const QString file = dir.filePath(QStringLiteral("fifty.bpk"));
    TPackage package;
    sample::FillBenchPackage(package, 50);
    package.SavePackageToFile(file, false);
    return file;
}

void BM_Thumbnail50(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = FiftyTemplatePackage(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawPackageThumbnail(file, int(state.range(0))));
}
BENCHMARK(BM_Thumbnail50)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

void BM_ThumbnailerProcess50(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = FiftyTemplatePackage(dir);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/orvel-thumbnailer");
    for (auto _ : state) {
        QProcess process;
        process.start(program, {"-s", "256", file, dir.filePath(QStringLiteral("out.png"))});
        process.waitForFinished(30000);
        if (process.exitCode() != 0) state.SkipWithError("orvel-thumbnailer failed");
    }
}
BENCHMARK(BM_ThumbnailerProcess50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
