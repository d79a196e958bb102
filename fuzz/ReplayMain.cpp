// Runs a fuzz target over saved inputs without libFuzzer, so that a normal
// (gcc) build replays every seed and every minimised crash as a plain test:
// a fixed fault stays fixed. Arguments are files or folders (read flat, in
// name order); a folder that does not exist is skipped.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int RunFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    // A copy of exactly the input's size, as libFuzzer hands it, so that a
    // read past its end is caught by the sanitizer builds.
    auto* copy = new uint8_t[size_t(bytes.size()) + (bytes.isEmpty() ? 1 : 0)];
    std::copy(bytes.begin(), bytes.end(), copy);
    LLVMFuzzerTestOneInput(copy, size_t(bytes.size()));
    delete[] copy;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0, failures = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QFileInfo info(arg);
        if (info.isDir()) {
            for (const QString& name : QDir(arg).entryList(QDir::Files, QDir::Name)) {
                failures += RunFile(QDir(arg).filePath(name));
                ++inputs;
            }
        } else if (info.exists()) {
            failures += RunFile(arg);
            ++inputs;
        }
    }
    std::printf("replayed %d inputs\n", inputs);
    return failures == 0 ? 0 : 1;
}
