// Opening a package of 50 templates in the main window, offscreen: loading,
// decoding and rendering every thumbnail, as a user waits for it.
#include "SampleContent.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace orvel;

void BM_OpenPackage50(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("ORVEL_APP_DIR", dir.path().toUtf8());
    qputenv("ORVEL_SETTINGS_FILE", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
    const QString file = dir.filePath(QStringLiteral("fifty.bpk"));
    {
        TPackage package;
        for (int i = 0; i < 50; ++i) {
            auto t = sample::MakeSampleTemplate(QStringLiteral("T%1").arg(i), QStringLiteral("Button %1").arg(i),
                                                RGB(i * 5, 100, 200), RGB(20, i * 4, 90), RGB(200, 120, i * 5),
                                                RGB(90, 20, i * 3));
            t->BitmapPasive = sample::ShadedMaterial(120, 40, RGB(i * 5, 100, 200), RGB(20, i * 4, 90), 0);
            t->BitmapActive = sample::ShadedMaterial(120, 40, RGB(200, 120, i * 5), RGB(90, 20, i * 3), 0);
            t->SetWidth(150);
            t->SetHeight(40);
            package.AddTemplate(std::move(t));
        }
        package.SavePackageToFile(file, false);
    }
    ui::CreateAppWindows();
    ui::TFormMain& main = *ui::AppWindows().FormMain;
    main.resize(1280, 800);
    main.show();
    for (auto _ : state) {
        main.LoadPackageFile(file);
        benchmark::DoNotOptimize(main.Thumbs().size());
    }
    ui::DestroyAppWindows();
}
BENCHMARK(BM_OpenPackage50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
