// The GIF reader and frame composition: damaged LZW data, odd frame
// placement, disposal methods and palettes, as the designer and the animated
// previews play them.
#include "FuzzSupport.h"
#include "templates/GIFFrameExtractor.h"

using namespace orvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    TGifDocument gif;
    QString error;
    if (!ReadGif(bytes, gif, {}, &error)) {
        if (!gif.Frames.empty()) fuzz::Fail("a refused GIF kept frames");
        return 0;
    }
    if (gif.Frames.empty()) fuzz::Fail("an accepted GIF without frames");
    for (const TGifFrame& frame : gif.Frames)
        if (!frame.Pixels.empty() && frame.Pixels.size() != size_t(frame.Width) * size_t(frame.Height))
            fuzz::Fail("frame pixels do not match the frame size");

    int drawn = 0;
    ComposeGifFrames(gif, clWhite, [&](int index, const Bitmap& display) {
        if (index < 0 || size_t(index) >= gif.Frames.size()) fuzz::Fail("sink got a frame out of range");
        if (display.width() != gif.Width || display.height() != gif.Height) fuzz::Fail("display resized");
        ++drawn;
        return true;
    });

    // The extractor as the animated previews use it, within the composer's budget.
    TGifFrameExtractor extractor;
    if (extractor.AssignGIF(gif)) {
        extractor.ExtractFrames();
        for (int i = 0; i < extractor.Count(); ++i)
            if (extractor.Frames(i).width() != gif.Width) fuzz::Fail("extracted frame of the wrong size");
    }
    GetDelayFromGif(bytes, drawn);
    GifCanBeTransparent(bytes);
    return 0;
}
