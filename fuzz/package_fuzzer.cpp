// A package file as the main window opens it from the list, and saved again:
// header, length fields in both forms, blobs cut short or running past the end.
#include "FuzzSupport.h"
#include "packages/PackageTypes.h"

using namespace orvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::WriteScratchFile(QStringLiteral("in.bpk"), fuzz::Bytes(data, size));
    TPackage package;
    int reported = 0;
    package.OnProgress = [&](TPackage&, int, int position, int max) {
        if (position > max) fuzz::Fail("progress beyond its end");
        reported = position;
    };
    package.LoadPackageFromFile(path);
    if (reported != package.Count()) fuzz::Fail("progress and templates disagree");
    package.Version();
    package.Description();
    package.DateTimeUpdate();
    TPackage::GetPackageVersion(path);

    // What was read can be saved, and the saved file reads back as many templates.
    int64_t pixels = 0;
    for (const auto& t : package.TemplateList())
        for (const Bitmap* b : {&t->BitmapPasive, &t->BitmapActive, &t->PicturePasive, &t->PictureActive})
            pixels += int64_t(b->width()) * b->height();
    if (pixels > fuzz::kMaxRoundTripPixels) return 0;
    package.OnProgress = nullptr;
    const QString out = fuzz::ScratchFolder() + QStringLiteral("/out.bpk");
    if (!package.WritePackageFile(out, true)) return 0;
    TPackage reread;
    if (!reread.LoadPackageFromFile(out) || reread.Count() != package.Count())
        fuzz::Fail("a saved package does not read back");
    return 0;
}
