/*
 * Encodes alpha images to WebP in memory with libwebp: a single picture goes through WebPEncode
 * with a memory writer, and a list of equal-sized frames goes through the animation encoder. Both
 * paths first check each image with Valid and build one WebPConfig from TWebpSettings through
 * MakeConfig. Each image is then loaded into a TPicture, which frees its WebP copy when it leaves
 * scope. On failure they return false and, when an error pointer is given, store a short message
 * through Fail; the output array is set only on success.
 */
#include "WebpFile.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>

namespace orvel {

namespace {

// Always returns false, so callers can write "return Fail(...)"; a null error pointer only skips
// storing the message.
bool Fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// Lossless uses preset level 9. Lossy uses the picture preset with Quality clamped to 1..100, so 0
// becomes 1 and 150 becomes 100. The config counts only when WebPValidateConfig accepts it.
bool MakeConfig(const TWebpSettings& settings, WebPConfig& config) {
    if (settings.Lossless) {
        // Buttons are small: the slowest, tightest lossless level costs little.
        if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 9)) return false;
    } else {
        if (!WebPConfigPreset(&config, WEBP_PRESET_PICTURE, float(std::clamp(settings.Quality, 1, 100))))
            return false;
        // Method 6 is libwebp's slowest and most thorough compression effort.
        config.method = 6;
        config.alpha_quality = 100; // the edges are what this format is chosen for
    }
    return WebPValidateConfig(&config) != 0;
}

// A WebP picture that frees itself; it holds a copy of the pixels.
class TPicture {
public:
    bool Load(const TAlphaImage& image, bool lossless) {
        if (!WebPPictureInit(&FPicture)) return false;
        // The lossless encoder works on ARGB pixels and the lossy one on YUV, so the import target
        // follows the mode.
        FPicture.use_argb = lossless ? 1 : 0;
        FPicture.width = image.Width;
        FPicture.height = image.Height;
        // The stride is Width*4 bytes: rows must be packed without padding, which Valid guarantees
        // by checking the buffer size.
        FLoaded = WebPPictureImportRGBA(&FPicture, image.Rgba.data(), image.Width * 4) != 0;
        return FLoaded;
    }
    // Frees only after a successful import; a failed Init or import leaves FLoaded false.
    ~TPicture() {
        if (FLoaded) WebPPictureFree(&FPicture);
    }
    WebPPicture* get() { return &FPicture; }

private:
    WebPPicture FPicture{};
    bool FLoaded = false;
};

// Requires a non-empty image, each side at most WEBP_MAX_DIMENSION, and exactly W*H*4 bytes; a
// 100x40 image needs 16000. The size_t products avoid int overflow.
bool Valid(const TAlphaImage& image) {
    return !image.isEmpty() && image.Width <= WEBP_MAX_DIMENSION && image.Height <= WEBP_MAX_DIMENSION &&
           image.Rgba.size() == size_t(image.Width) * size_t(image.Height) * 4;
}

} // namespace

bool WriteWebp(const TAlphaImage& image, const TWebpSettings& settings, QByteArray& out, QString* error) {
    if (!Valid(image)) return Fail(error, QStringLiteral("No picture to write"));
    WebPConfig config;
    if (!MakeConfig(settings, config)) return Fail(error, QStringLiteral("Bad WebP settings"));
    TPicture picture;
    if (!picture.Load(image, settings.Lossless)) return Fail(error, QStringLiteral("Out of memory"));
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    // The encoder appends its output through WebPMemoryWrite into writer, which owns the bytes
    // until they are cleared.
    picture.get()->writer = WebPMemoryWrite;
    picture.get()->custom_ptr = &writer;
    const bool ok = WebPEncode(&config, picture.get()) != 0;
    // The bytes are copied out before WebPMemoryWriterClear frees them; on failure out is left
    // untouched.
    if (ok) out = QByteArray(reinterpret_cast<const char*>(writer.mem), qsizetype(writer.size));
    WebPMemoryWriterClear(&writer);
    return ok || Fail(error, QStringLiteral("WebP encoding failed (%1)").arg(int(picture.get()->error_code)));
}

bool WriteAnimatedWebp(const std::vector<TWebpFrame>& frames, const TWebpSettings& settings, int LoopCount,
                       QByteArray& out, QString* error) {
    if (frames.empty()) return Fail(error, QStringLiteral("No picture to write"));
    // The first frame sets the canvas size, and every frame, the first included, must be valid and
    // match it.
    const int W = frames.front().Picture.Width, H = frames.front().Picture.Height;
    for (const TWebpFrame& f : frames)
        if (!Valid(f.Picture) || f.Picture.Width != W || f.Picture.Height != H)
            return Fail(error, QStringLiteral("Frames of different sizes"));
    WebPConfig config;
    if (!MakeConfig(settings, config)) return Fail(error, QStringLiteral("Bad WebP settings"));
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options)) return Fail(error, QStringLiteral("Bad WebP settings"));
    // A negative LoopCount becomes 0, which plays for ever.
    options.anim_params.loop_count = std::max(LoopCount, 0);
    options.anim_params.bgcolor = 0x00FFFFFF; // see-through
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(W, H, &options);
    if (!encoder) return Fail(error, QStringLiteral("Out of memory"));
    bool ok = true;
    int timestamp = 0;
    for (const TWebpFrame& f : frames) {
        TPicture picture;
        ok = picture.Load(f.Picture, settings.Lossless) &&
             WebPAnimEncoderAdd(encoder, picture.get(), timestamp, &config);
        if (!ok) break;
        // A GIF delay of 0 shows as 10 hundredths in browsers; keep that.
        timestamp += (f.Delay > 0 ? f.Delay : 10) * 10;
    }
    WebPData data;
    WebPDataInit(&data);
    // The null frame at the final timestamp gives the last frame its duration; assembling runs
    // only when every add succeeded.
    ok = ok && WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr) &&
         WebPAnimEncoderAssemble(encoder, &data);
    if (ok)
        out = QByteArray(reinterpret_cast<const char*>(data.bytes), qsizetype(data.size));
    else if (error)
        *error = QStringLiteral("WebP encoding failed: %1")
                     .arg(QString::fromUtf8(WebPAnimEncoderGetError(encoder)));
    // Both the data and the encoder are released on success and on failure alike.
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
    return ok;
}

} // namespace orvel
