// libjpeg reports fatal errors through error_exit, which longjmps back here.
// The functions that call setjmp hold only plain C data, and the decoder state
// lives in a job record owned by the caller, so a longjmp never skips a
// destructor or leaves a value indeterminate. Memory they take is plain
// malloc, freed by the caller.
#include "JpegFile.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

namespace orvel {

namespace {

// The library is handed only &pub, and ErrorExit and LimitScans cast that pointer back to the
// whole ErrorManager, so pub must stay the first member.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Formats the message into the manager before jumping, so it is still readable after DecodeJpeg or
// EncodeJpeg has destroyed the library object.
void ErrorExit(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// Installed as output_message, so the library's warnings and trace messages go nowhere instead of
// being printed.
void SilentMessage(j_common_ptr) {}

// Must run before jpeg_create_decompress or jpeg_create_compress, which already report through
// cinfo->err. The empty message tells ReadJpeg and WriteJpeg that the library gave no text, so
// they use their own wording.
void InstallErrors(ErrorManager& manager) {
    jpeg_std_error(&manager.pub);
    manager.pub.error_exit = ErrorExit;
    manager.pub.output_message = SilentMessage;
    manager.message[0] = '\0';
}

// ReadJpeg allocates this with calloc, so bgr and cmyk start null and sizeRefused starts at 0.
// ReadJpeg frees both buffers whatever DecodeJpeg returns.
struct JpegReadJob {
    const unsigned char* data;
    unsigned long size;
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    jpeg_progress_mgr progress;
    uint32_t width;
    uint32_t height;
    unsigned char* bgr;  // width * height * 3, malloc
    unsigned char* cmyk; // one row of four-channel samples, malloc
    int sizeRefused;
};

// Adobe's CMYK JPEGs store inverted samples; others store plain ink amounts.
void CmykRowToBgr(const unsigned char* cmyk, unsigned char* bgr, uint32_t width, bool inverted) {
    // Each channel becomes v * k / 255, rounded. Inverted samples are used as they are; plain ones
    // are taken from 255 first. Cyan goes to bgr[2], so the row comes out B G R. Example, inverted
    // C=255, K=128: (255*128+127)/255 = 128.
    for (uint32_t x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned v = inverted ? cmyk[c] : 255u - cmyk[c];
            bgr[2 - c] = (unsigned char)((v * k + 127) / 255);
        }
    }
}

// Called by the library while it reads; ends the reading once the file has
// more scans than any real one does.
void LimitScans(j_common_ptr cinfo) {
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(cinfo);
    // input_scan_number is the number of the scan being read. The jump goes to the same setjmp as
    // ErrorExit, so the decoder is destroyed and the message is reported.
    if (decoder->input_scan_number <= kMaxJpegScans) return;
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::snprintf(manager->message, sizeof manager->message, "The JPEG has more than %d scans", kMaxJpegScans);
    std::longjmp(manager->jump, 1);
}

int DecodeJpeg(JpegReadJob* job) {
    job->cinfo.err = &job->errors.pub;
    InstallErrors(job->errors);
    // setjmp returns non-zero only when a longjmp comes back here. The buffers allocated so far
    // are left for ReadJpeg to free.
    if (setjmp(job->errors.jump)) {
        jpeg_destroy_decompress(&job->cinfo);
        return 0;
    }
    jpeg_create_decompress(&job->cinfo);
    job->progress.progress_monitor = LimitScans;
    job->cinfo.progress = &job->progress;
    jpeg_mem_src(&job->cinfo, job->data, job->size);
    jpeg_read_header(&job->cinfo, TRUE);
    // Checked right after the header, before any output buffer is sized. sizeRefused lets ReadJpeg
    // choose its size message.
    if (job->cinfo.image_width == 0 || job->cinfo.image_height == 0 ||
        !IsAcceptableImageSize(job->cinfo.image_width, job->cinfo.image_height)) {
        job->sizeRefused = 1;
        jpeg_destroy_decompress(&job->cinfo);
        return 0;
    }
    const bool cmyk = job->cinfo.jpeg_color_space == JCS_CMYK || job->cinfo.jpeg_color_space == JCS_YCCK;
    // The extended BGR output matches the bitmap's byte order, so rows copy across unchanged.
    // Grey, YCbCr and RGB files all come out this way; CMYK output is converted row by row.
    job->cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(&job->cinfo);
    job->width = job->cinfo.output_width;
    job->height = job->cinfo.output_height;
    // The buffers below are sized from width, height and the component count, so any other shape
    // from the library is refused.
    if (job->cinfo.output_components != (cmyk ? 4 : 3) || job->width != job->cinfo.image_width ||
        job->height != job->cinfo.image_height) {
        jpeg_destroy_decompress(&job->cinfo);
        return 0;
    }
    // The product is computed in size_t, so it is not limited to the range of int.
    job->bgr = (unsigned char*)std::malloc(size_t(job->width) * job->height * 3);
    if (cmyk) job->cmyk = (unsigned char*)std::malloc(size_t(job->width) * 4);
    if (!job->bgr || (cmyk && !job->cmyk)) {
        jpeg_destroy_decompress(&job->cinfo);
        return 0;
    }
    const bool inverted = job->cinfo.saw_Adobe_marker;
    while (job->cinfo.output_scanline < job->height) {
        const uint32_t y = job->cinfo.output_scanline;
        unsigned char* target = job->bgr + size_t(y) * job->width * 3;
        JSAMPROW row = cmyk ? job->cmyk : target;
        // Any row count other than one ends the loop early; the rows read so far are kept and the
        // call still returns 1.
        if (jpeg_read_scanlines(&job->cinfo, &row, 1) != 1) break;
        if (cmyk) CmykRowToBgr(job->cmyk, target, job->width, inverted);
    }
    jpeg_finish_decompress(&job->cinfo);
    jpeg_destroy_decompress(&job->cinfo);
    return 1;
}

// WriteJpeg allocates this with calloc, so out starts null and outSize at 0. With those values
// jpeg_mem_dest allocates and grows the buffer itself.
struct JpegWriteJob {
    const uint8_t* pixels; // B G R rows
    size_t stride;
    uint32_t width;
    uint32_t height;
    int quality;
    jpeg_compress_struct cinfo;
    ErrorManager errors;
    unsigned char* out; // malloc, grown by the library
    unsigned long outSize;
};

int EncodeJpeg(JpegWriteJob* job) {
    job->cinfo.err = &job->errors.pub;
    InstallErrors(job->errors);
    if (setjmp(job->errors.jump)) {
        jpeg_destroy_compress(&job->cinfo);
        return 0;
    }
    jpeg_create_compress(&job->cinfo);
    jpeg_mem_dest(&job->cinfo, &job->out, &job->outSize);
    job->cinfo.image_width = job->width;
    job->cinfo.image_height = job->height;
    job->cinfo.input_components = 3;
    job->cinfo.in_color_space = JCS_EXT_BGR;
    // jpeg_set_defaults reads in_color_space, so the colour space has to be set before this call.
    jpeg_set_defaults(&job->cinfo);
    jpeg_set_quality(&job->cinfo, job->quality, TRUE);
    jpeg_start_compress(&job->cinfo, TRUE);
    while (job->cinfo.next_scanline < job->height) {
        // Rows are stepped by stride rather than width * 3, so any row padding in the bitmap is
        // skipped.
        JSAMPROW row = (JSAMPROW)(job->pixels + size_t(job->cinfo.next_scanline) * job->stride);
        jpeg_write_scanlines(&job->cinfo, &row, 1);
    }
    jpeg_finish_compress(&job->cinfo);
    jpeg_destroy_compress(&job->cinfo);
    return 1;
}

} // namespace

bool ReadJpeg(const QByteArray& data, Bitmap& out, QString* error) {
    if (data.isEmpty()) {
        if (error) *error = QStringLiteral("Empty JPEG");
        return false;
    }
    auto* job = static_cast<JpegReadJob*>(std::calloc(1, sizeof(JpegReadJob)));
    if (!job) return false;
    job->data = reinterpret_cast<const unsigned char*>(data.constData());
    job->size = (unsigned long)data.size();
    const bool decoded = DecodeJpeg(job) != 0;
    if (decoded) {
        // Rows are copied one at a time because the bitmap's stride can differ from the packed
        // width * 3 of the buffer. `out` is assigned only on success.
        Bitmap picture(int(job->width), int(job->height));
        for (uint32_t y = 0; y < job->height; ++y)
            std::memcpy(picture.scanLine(int(y)), job->bgr + size_t(y) * job->width * 3,
                        size_t(job->width) * 3);
        out = std::move(picture);
    } else if (error) {
        *error = job->sizeRefused         ? QStringLiteral("Unacceptable JPEG size")
                 : job->errors.message[0] ? QString::fromLatin1(job->errors.message)
                                          : QStringLiteral("Cannot read the JPEG");
    }
    std::free(job->bgr);
    std::free(job->cmyk);
    std::free(job);
    return decoded;
}

bool WriteJpeg(const Bitmap& bitmap, int quality, QByteArray& out, QString* error) {
    if (bitmap.isEmpty()) {
        if (error) *error = QStringLiteral("No picture to write");
        return false;
    }
    auto* job = static_cast<JpegWriteJob*>(std::calloc(1, sizeof(JpegWriteJob)));
    if (!job) return false;
    job->pixels = bitmap.bits();
    job->stride = size_t(bitmap.stride());
    job->width = uint32_t(bitmap.width());
    job->height = uint32_t(bitmap.height());
    // Example: a quality of 0 is encoded at 1, and 250 at 100.
    job->quality = std::clamp(quality, 1, 100);
    bool encoded = EncodeJpeg(job) != 0;
    if (encoded) {
        try {
            // Copying the bytes can throw. The catch turns that into a failure, so the library's
            // buffer is still freed below.
            out = QByteArray(reinterpret_cast<const char*>(job->out), qsizetype(job->outSize));
        } catch (...) {
            encoded = false;
        }
    }
    if (!encoded && error)
        *error = job->errors.message[0] ? QString::fromLatin1(job->errors.message)
                                        : QStringLiteral("Cannot write the JPEG");
    // Freed on failure too, because the library may have allocated the output before the error.
    std::free(job->out);
    std::free(job);
    return encoded;
}

} // namespace orvel
