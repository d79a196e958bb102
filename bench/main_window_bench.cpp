// Opening a package in the main window, offscreen, as a user waits for it:
// 50 templates (every thumbnail drawn) and 2,000 templates (the first screen
// must come quickly; thumbnails are made and drawn as they scroll into view).
#include "SampleContent.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace orvel;

// Writes a package of `count` starter-like templates; built here so no big file is kept in the repository.
void WritePackageHere(const QString& file, int count) {
    TPackage package;
    for (int i = 0; i < count; ++i) {
        auto t =
            sample::MakeBenchTemplate(i, QStringLiteral("T%1").arg(i), QStringLiteral("Button %1").arg(i));
        t->SetWidth(150);
        t->SetHeight(40);
        package.AddTemplate(std::move(t));
    }
    package.SavePackageToFile(file, false);
}

// The same, in a process of its own: what making the templates takes stays out
// of this process's memory (and out of a heap profiler watching it).
void WritePackage(const QString& file, int count) {
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    writer.setProcessEnvironment(environment);
    writer.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--write-package"), file, QString::number(count)});
    if (!writer.waitForFinished(120000) || writer.exitCode() != 0) WritePackageHere(file, count);
}

// The process's resident memory in megabytes: now (VmRSS) or at its peak (VmHWM).
double ResidentMegabytes(const char* field = "VmRSS:") {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Hands the memory freed so far back to the system and starts the peak anew,
// so that the peak read later is the window's, not that of writing the package.
void StartMemoryPeak() {
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

void OpenPackage(benchmark::State& state, int count) {
    QTemporaryDir dir;
    qputenv("ORVEL_APP_DIR", dir.path().toUtf8());
    qputenv("ORVEL_SETTINGS_FILE", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
    const QString file = dir.filePath(QStringLiteral("package.bpk"));
    WritePackage(file, count);
    ui::CreateAppWindows();
    ui::TFormMain& main = *ui::AppWindows().FormMain;
    main.resize(1280, 800);
    main.show();
    for (auto _ : state) {
        // Until the window has painted its first screen of thumbnails.
        main.LoadPackageFile(file);
        QApplication::processEvents();
        benchmark::DoNotOptimize(main.grab());
    }
    state.counters["templates"] = double(main.Thumbs().size());
    ui::DestroyAppWindows();
}

void BM_OpenPackage50(benchmark::State& state) {
    OpenPackage(state, 50);
}
BENCHMARK(BM_OpenPackage50)->Unit(benchmark::kMillisecond);

// The program started with a package of 1 or 2,000 templates selected: from
// building the main window (which reads the package list and the package)
// until its first screen of thumbnails is painted. scroll_ms is the time to
// page through every thumbnail to the end and back; rss_MB and peak_rss_MB the
// resident memory after it and the most it reached (the heap's own peak: run the
// bench under heaptrack); thumb_widgets the most thumbnails made at once.
void BM_StartWithPackage(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    qputenv("ORVEL_APP_DIR", dir.path().toUtf8());
    qputenv("ORVEL_SETTINGS_FILE", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
    QDir(dir.path()).mkpath(QStringLiteral("Packages"));
    WritePackage(dir.filePath(QStringLiteral("Packages/big.bpk")), count);
    size_t shown = 0;
    qsizetype widgets = 0;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartMemoryPeak();
        state.ResumeTiming();
        ui::CreateAppWindows();
        ui::TFormMain& main = *ui::AppWindows().FormMain;
        main.resize(1280, 800);
        main.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(main.grab());
        state.PauseTiming();
        // Paged through to the end and back, as a user looking for a template.
        QElapsedTimer scroll;
        scroll.start();
        QScrollBar* bar = main.ScrollBox->verticalScrollBar();
        for (int y = 0; y <= bar->maximum(); y += bar->pageStep()) {
            bar->setValue(y);
            QApplication::processEvents();
            widgets = std::max(widgets, main.ThumbArea->findChildren<ui::TThumb*>().size());
        }
        bar->setValue(0);
        QApplication::processEvents();
        state.counters["scroll_ms"] = double(scroll.elapsed());
        state.counters["rss_MB"] = ResidentMegabytes();
        peak = std::max(peak, ResidentMegabytes("VmHWM:"));
        shown = main.Thumbs().size();
        ui::DestroyAppWindows();
        state.ResumeTiming();
    }
    state.counters["templates"] = double(shown);
    state.counters["thumb_widgets"] = double(widgets);
    state.counters["peak_rss_MB"] = peak;
}
BENCHMARK(BM_StartWithPackage)->Arg(1)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], "--write-package") == 0) {
        QCoreApplication app(argc, argv);
        WritePackageHere(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
