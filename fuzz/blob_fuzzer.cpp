// The template blob as a package hands it over, then what opening a package
// does with it: the thumbnail of each stage and, for an animated stage, its
// preview animation. The input is the blob before scrambling, so that the
// fuzzer's changes land on the fields they hit; the length field is kept as
// given, with every edge case of it.
#include "FuzzSupport.h"
#include "templates/LayerTypes.h"

#include <cstring>
#include <vector>

using namespace orvel;

namespace {

// Thumbnails and previews of larger buttons only cost time, not coverage.
constexpr int64_t kMaxDrawnPixels = 256 * 256;
constexpr qsizetype kMaxAnimatedBytes = 64 * 1024;

void DrawStages(TEasyButon& t) {
    const int W = t.Width(), H = t.Height();
    if (W <= 0 || H <= 0 || int64_t(W) * H > kMaxDrawnPixels) return;
    for (TStage stage : {stPasive, stActive}) {
        Bitmap target(W, H);
        t.DrawMeAt(0, 0, target, stage);
        if (!target.isEmpty() && (target.width() != W || target.height() != H))
            fuzz::Fail("drawing changed the button size");
        if (t.PictureFrames(stage).size() <= kMaxAnimatedBytes) t.PrepareAnimatedPreview(stage);
        t.GetDelayFromGif(stage, 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> blob(data, data + size);
    if (size >= 4) {
        int32_t field;
        std::memcpy(&field, data, 4);
        const int32_t length = TrueBlobLength(field);
        if (length >= 8 && size_t(length) <= size) ScrambleBlob(reinterpret_cast<uint8_t*>(blob.data()), length);
    }
    TEasyButon t;
    int32_t claimed = 0;
    t.DeserializeData(blob.data(), qint64(blob.size()), claimed);
    int64_t pixels = 0;
    for (const Bitmap* b : {&t.BitmapPasive, &t.BitmapActive, &t.PicturePasive, &t.PictureActive})
        pixels += int64_t(b->width()) * b->height();
    if (pixels > fuzz::kMaxRoundTripPixels) return 0;
    DrawStages(t);

    // Whatever was read must be writable and read back the same way.
    QByteArray written;
    if (!t.SerializedData(written, true)) return 0;
    TEasyButon copy;
    int32_t length = 0;
    if (!copy.DeserializeData(written.constData(), written.size(), length) || length != written.size())
        fuzz::Fail("a written blob does not read back");
    QByteArray again;
    if (!copy.SerializedData(again, true) || again != written) fuzz::Fail("blob round trip differs");
    return 0;
}
