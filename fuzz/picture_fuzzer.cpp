// LoadPictureFile as the designer calls it for materials and symbol pictures.
// The first byte picks the file's extension, the rest is the file.
#include "FuzzSupport.h"
#include "templates/PictureFiles.h"

using namespace orvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const char* const kNames[] = {"p.gif", "p.png", "p.jpg", "p.bmp", "p.JPEG", "p.Gif", "p.wmf", "p"};
    const QString path = fuzz::WriteScratchFile(QLatin1String(kNames[data[0] % 8]), fuzz::Bytes(data + 1, size - 1));
    Bitmap holder(3, 3, RGB(255, 0, 0)); // a failed load must not leave this behind
    TColor transparent = clInvalid;
    bool animated = true, canBeTransparent = false;
    QString error;
    if (LoadPictureFile(holder, transparent, path, animated, canBeTransparent, &error)) {
        if (holder.isEmpty()) fuzz::Fail("an accepted picture is empty");
        if (transparent & 0xFF000000) fuzz::Fail("no transparent colour proposed");
    } else {
        if (!holder.isEmpty()) fuzz::Fail("a refused picture left the holder filled");
        if (error.isEmpty()) fuzz::Fail("a refused picture without a reason");
    }
    return 0;
}
