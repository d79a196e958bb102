// The JPEG reader: baseline, progressive, greyscale, CMYK and YCCK, damaged
// and truncated streams.
#include "FuzzSupport.h"
#include "templates/JpegFile.h"

using namespace orvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bitmap picture;
    QString error;
    if (ReadJpeg(fuzz::Bytes(data, size), picture, &error)) {
        if (picture.isEmpty()) fuzz::Fail("an accepted JPEG gave no picture");
    } else if (!picture.isEmpty()) {
        fuzz::Fail("a refused JPEG left a picture");
    }
    return 0;
}
