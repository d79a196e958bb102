// The BMP reader: every header variant, palettes, bit fields and RLE streams.
// What it reads must survive our own writer unchanged.
#include "FuzzSupport.h"
#include "base/BmpCodec.h"

using namespace orvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bitmap picture;
    QString error;
    if (!ReadBmp(data, size, picture, &error)) {
        if (!picture.isEmpty()) fuzz::Fail("a refused BMP left a picture");
        if (error.isEmpty()) fuzz::Fail("a refused BMP without a reason");
        return 0;
    }
    if (picture.isEmpty()) fuzz::Fail("an accepted BMP gave no picture");
    Bitmap again;
    if (!ReadBmp(WriteBmp(picture), again) || !(again == picture)) fuzz::Fail("BMP round trip differs");
    return 0;
}
