/*
 * Sets up each fuzz process once and gives targets a few helpers. Init silences user messages,
 * creates the Qt application and a scratch folder held in gScratch. ScratchFolder and
 * WriteScratchFile need Init to have run and call Fail otherwise. SplitInput cuts one input into
 * pieces, and Fail reports a broken invariant and aborts.
 */
#include "FuzzSupport.h"

#include "base/Fonts.h"
#include "base/UserMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace orvel::fuzz {

namespace {

// Hostile input is expected to be refused; a message box per refusal would
// only slow the run down.
class SilentMessages final : public UserMessages {
public:
    void showMessage(const QString&, const QString&, Icon) override {}
    // Every question is answered No, so no run goes down a path that needs a user's consent.
    Answer askYesNo(const QString&, const QString&) override { return Answer::No; }
};

QTemporaryDir* gScratch = nullptr;

} // namespace

void Init(int* argc, char*** argv, bool gui) {
    static bool done = false;
    // Later calls return at once, so only the first call's argc, argv and gui choice take effect.
    if (done) return;
    done = true;
    static SilentMessages messages;
    SetMessages(&messages);
    if (gui) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(*argc, *argv); // lives as long as the process
        RegisterBundledFonts();
    } else {
        new QCoreApplication(*argc, *argv);
    }
    // /dev/shm keeps the scratch files of the file-name readers off the disk.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    gScratch = new QTemporaryDir(base + QStringLiteral("/orvel-fuzz-XXXXXX"));
    // Deleting the QTemporaryDir at exit also removes the folder and the files in it.
    std::atexit([] { delete gScratch; });
}

QString ScratchFolder() {
    if (!gScratch || !gScratch->isValid()) Fail("no scratch folder");
    return gScratch->path();
}

QString WriteScratchFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(ScratchFolder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("cannot write a scratch file");
    return path;
}

QList<QByteArray> SplitInput(const uint8_t* data, size_t size, int parts) {
    QList<QByteArray> pieces;
    size_t start = 0;
    // The loop stops once parts - 1 pieces are cut, so the rest, NUL bytes included, becomes the
    // last piece. For example, a\0b\0c with parts 2 gives a and b\0c. Empty input still yields one
    // empty piece.
    for (size_t i = 0; i < size && pieces.size() + 1 < parts; ++i)
        if (data[i] == 0) {
            pieces << QByteArray(reinterpret_cast<const char*>(data + start), qsizetype(i - start));
            start = i + 1;
        }
    pieces << QByteArray(reinterpret_cast<const char*>(data + start), qsizetype(size - start));
    return pieces;
}

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    // abort does not flush stdio buffers, so the message is flushed first.
    std::fflush(stderr);
    std::abort();
}

} // namespace orvel::fuzz
