// The template blob: the settings record, a gap byte, the four images as BMP
// files and the animated GIF files, lightly scrambled.
#include "LayerTypes.h"

#include "base/BmpCodec.h"

#include <array>
#include <cstring>

namespace orvel {

int32_t TrueBlobLength(int32_t lengthField) {
    return lengthField >= ProtectedSizeOffset - 100 ? lengthField - ProtectedSizeOffset : lengthField;
}

void ScrambleBlob(uint8_t* data, int32_t length) {
    if (length < 8) return;
    for (int32_t i = 4; i <= length - 4; ++i) data[i] ^= uint8_t((length - i) & 0xFF);
}

namespace {

void StoreFont(const TButtonFont& font, TFontSaveData& stored) {
    stored.Name.setText(font.Name);
    stored.Size = font.Size;
    stored.Style = font.Style;
    stored.Charset = font.Charset;
    stored.Color = font.Color;
}

void LoadFont(const TFontSaveData& stored, TButtonFont& font) {
    font.Name = stored.Name.text();
    font.Size = stored.Size;
    font.Style = stored.Style;
    font.Charset = stored.Charset;
    font.Color = stored.Color;
}

void ReplaceWhite(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        uint8_t* p = bitmap.scanLine(y);
        for (int x = 0; x < bitmap.width(); ++x, p += 3)
            if (p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF) p[2] = 0xFE; // B G R: near-white has red FE
    }
}

TColor TopRightPixel(const Bitmap& bitmap) { return bitmap.pixel(bitmap.width() - 1, 0); }

} // namespace

bool TEasyButon::SerializedData(QByteArray& data, bool AntiHAckerFormat) {
    TSaveData& r = SaveData;
    r.Bug_FixColorInBmpActive = TopRightPixel(BitmapActive);
    r.Bug_FixColorInSymbolActive = TopRightPixel(PictureActive);

    ReplaceWhite(BitmapPasive);
    ReplaceWhite(BitmapActive);
    if (r.FBackgroundColorPasive == clWhite) r.FBackgroundColorPasive = clNearWhite;
    if (r.FBackgroundColorActive == clWhite) r.FBackgroundColorActive = clNearWhite;

    StoreFont(FontPasive, r.FontPasiveParams);
    StoreFont(FontActive, r.FontActiveParams);

    r.FBmpOriginalPasiveWidth = BitmapPasive.width();
    r.FBmpOriginalPasiveHeight = BitmapPasive.height();
    r.FBmpOriginalActiveWidth = BitmapActive.width();
    r.FBmpOriginalActiveHeight = BitmapActive.height();
    r.FPicOriginalPasiveWidth = PicturePasive.width();
    r.FPicOriginalPasiveHeight = PicturePasive.height();
    r.FPicOriginalActiveWidth = PictureActive.width();
    r.FPicOriginalActiveHeight = PictureActive.height();

    const std::array<QByteArray, 4> images = {WriteBmp(BitmapPasive), WriteBmp(BitmapActive),
                                              WriteBmp(PicturePasive), WriteBmp(PictureActive)};
    r.BitmapPasive_Size = int32_t(images[0].size());
    r.BitmapActive_Size = int32_t(images[1].size());
    r.PicturePasive_Size = int32_t(images[2].size());
    r.PictureActive_Size = int32_t(images[3].size());

    const std::array<int32_t, 2> gifSizes = {std::max(int32_t(r.AnimatedGIFSizePasive), 0),
                                             std::max(int32_t(r.AnimatedGIFSizeActive), 0)};
    const std::array<const QByteArray*, 2> gifStreams = {&PictureFramesPasive, &PictureFramesActive};

    qint64 length = kBlobFixedSize;
    for (const QByteArray& image : images) length += image.size();
    for (int32_t size : gifSizes) length += size;
    // The length must stay apart from every marked value.
    if (length > qint64(ProtectedSizeOffset) - 101) return false;
    const auto L = int32_t(length);

    QByteArray buffer(L, '\0');
    r.FTotalSize = AntiHAckerFormat ? L + ProtectedSizeOffset : L;
    auto* out = reinterpret_cast<uint8_t*>(buffer.data());
    std::memcpy(out, &r, sizeof r);
    qint64 offset = kBlobFixedSize;
    for (const QByteArray& image : images) {
        std::memcpy(out + offset, image.constData(), size_t(image.size()));
        offset += image.size();
    }
    for (size_t stage = 0; stage < 2; ++stage) {
        // A stream shorter than its recorded size leaves the rest zero.
        const qint64 available = std::min<qint64>(gifSizes[stage], gifStreams[stage]->size());
        if (available > 0) std::memcpy(out + offset, gifStreams[stage]->constData(), size_t(available));
        offset += gifSizes[stage];
    }
    ScrambleBlob(out, L);
    r.FTotalSize = L;
    data = std::move(buffer);
    return true;
}

bool TEasyButon::DeserializeData(const char* data, qint64 available, int32_t& size) {
    if (available < 4) return false;
    int32_t field;
    std::memcpy(&field, data, 4);
    const int32_t L = TrueBlobLength(field);
    size = L;
    // A blob that cannot hold the record, or claims more than the caller has, is not read at all.
    if (L < kBlobFixedSize || L > available) return false;

    QByteArray buffer(data, L);
    auto* bytes = reinterpret_cast<uint8_t*>(buffer.data());
    ScrambleBlob(bytes, L);
    std::memcpy(&SaveData, bytes, sizeof SaveData);
    TSaveData& r = SaveData;
    // Writing takes the GIF size fields as they stand. When reading stops
    // before a stage's GIF part was taken, its field would still claim bytes
    // the template does not hold (a damaged blob can claim a gigabyte), and
    // every later save would write that many zeros; it is brought back to the
    // stream the stage keeps.
    struct KeepGifSizesTrue {
        TEasyButon& t;
        ~KeepGifSizesTrue() {
            if (t.SaveData.AnimatedGIFSizePasive > 0 && t.SaveData.AnimatedGIFSizePasive != t.PictureFramesPasive.size())
                t.SaveData.AnimatedGIFSizePasive = int32_t(t.PictureFramesPasive.size());
            if (t.SaveData.AnimatedGIFSizeActive > 0 && t.SaveData.AnimatedGIFSizeActive != t.PictureFramesActive.size())
                t.SaveData.AnimatedGIFSizeActive = int32_t(t.PictureFramesActive.size());
        }
    } keepGifSizesTrue{*this};

    qint64 offset = kBlobFixedSize;
    auto takePart = [&](int32_t partSize, const uint8_t*& part) {
        if (partSize < 0 || partSize > L - offset) return false;
        part = bytes + offset;
        offset += partSize;
        return true;
    };

    struct ImagePart {
        Bitmap& bitmap;
        int32_t size, width, height;
    };
    const std::array<ImagePart, 4> images = {
        ImagePart{BitmapPasive, r.BitmapPasive_Size, r.FBmpOriginalPasiveWidth, r.FBmpOriginalPasiveHeight},
        ImagePart{BitmapActive, r.BitmapActive_Size, r.FBmpOriginalActiveWidth, r.FBmpOriginalActiveHeight},
        ImagePart{PicturePasive, r.PicturePasive_Size, r.FPicOriginalPasiveWidth, r.FPicOriginalPasiveHeight},
        ImagePart{PictureActive, r.PictureActive_Size, r.FPicOriginalActiveWidth, r.FPicOriginalActiveHeight},
    };
    for (const ImagePart& image : images) {
        const uint8_t* part = nullptr;
        if (!takePart(image.size, part)) return false;
        Bitmap decoded;
        if (image.size > 0 && !ReadBmp(part, size_t(image.size), decoded)) return false;
        // The stored size wins; in files this system writes the two agree.
        if (!decoded.setSize(image.width, image.height)) return false;
        image.bitmap = std::move(decoded);
    }

    const std::array<std::pair<int32_t, QByteArray*>, 2> gifs = {
        std::pair{int32_t(r.AnimatedGIFSizePasive), &PictureFramesPasive},
        std::pair{int32_t(r.AnimatedGIFSizeActive), &PictureFramesActive}};
    for (const auto& [gifSize, stream] : gifs) {
        if (gifSize <= 0) continue; // the stage keeps its stream
        const uint8_t* part = nullptr;
        if (!takePart(gifSize, part)) return false;
        *stream = QByteArray(reinterpret_cast<const char*>(part), gifSize);
    }

    LoadFont(r.FontPasiveParams, FontPasive);
    LoadFont(r.FontActiveParams, FontActive);

    // Writing turned the corner's white into near-white; put back what was there.
    BitmapActive.setPixel(BitmapActive.width() - 1, 0, r.Bug_FixColorInBmpActive);
    PictureActive.setPixel(PictureActive.width() - 1, 0, r.Bug_FixColorInSymbolActive);
    return true;
}

void TEasyButon::Assign(TEasyButon& source) {
    QByteArray blob;
    if (!source.SerializedData(blob, true)) return;
    int32_t size = 0;
    DeserializeData(blob.constData(), blob.size(), size);
}

} // namespace orvel
