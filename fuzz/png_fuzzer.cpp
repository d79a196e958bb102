// The PNG reader: every colour type and depth, transparency chunks, damaged
// chunks and bombs, all blended over white.
#include "FuzzSupport.h"
#include "templates/PngFile.h"

using namespace orvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bitmap picture;
    TColor marked = clInvalid;
    bool hasTransparency = false;
    QString error;
    if (ReadPng(fuzz::Bytes(data, size), picture, &marked, &hasTransparency, &error)) {
        if (picture.isEmpty()) fuzz::Fail("an accepted PNG gave no picture");
        if (hasTransparency && (marked & 0xFF000000)) fuzz::Fail("transparent colour not set");
    } else if (!picture.isEmpty()) {
        fuzz::Fail("a refused PNG left a picture");
    }
    return 0;
}
