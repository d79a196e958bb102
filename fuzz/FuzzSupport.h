#pragma once

// What every fuzz target shares: a Qt application object where one is
// needed, messages that go nowhere, and a scratch folder for the readers that
// only take file names.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace orvel::fuzz {

// Sets up the process once. With `gui`, a QGuiApplication on the offscreen
// platform with our fonts registered, for targets that draw text.
void Init(int* argc, char*** argv, bool gui);

// A folder of this process's own, emptied of nothing: targets overwrite their files.
QString ScratchFolder();
// Writes `bytes` to `name` inside the scratch folder and returns its path.
QString WriteScratchFile(const QString& name, const QByteArray& bytes);

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Splits the input at NUL bytes into at most `parts` pieces (the last keeps
// the rest), so one input can carry a file and the values typed into it.
QList<QByteArray> SplitInput(const uint8_t* data, size_t size, int parts);

// Pixels a template holds. Writing back what a claim of the largest sizes
// made costs seconds per input under the sanitizers without reaching new code,
// so the targets leave that part out above kMaxRoundTripPixels.
inline constexpr int64_t kMaxRoundTripPixels = int64_t(1) << 22;

// A broken invariant is a finding: stop the way a sanitizer would.
[[noreturn]] void Fail(const char* what);

} // namespace orvel::fuzz
