#include "LayerTypes.h"

#include "base/Extended80.h"
#include "base/SafeFile.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

namespace orvel {

namespace {
constexpr int kCaptionMaxUnits = 64;
constexpr int kCaptionMaxBytes = 128;
constexpr int kCaptionFieldBytes = 129;

// At most `limit` bytes of `utf8`, never ending inside a character: a cut
// sequence would show as a replacement mark on the button.
QByteArray Utf8CutAtCharacter(const QByteArray& utf8, int limit) {
    if (utf8.size() <= limit) return utf8;
    int end = limit;
    while (end > 0 && (uint8_t(utf8[end]) & 0xC0) == 0x80) --end; // back to the start of the cut character
    return utf8.left(end);
}
} // namespace

TEasyButon::TEasyButon() {
    std::memset(&SaveData, 0, sizeof SaveData);
    SaveData.FTimeUpdated = NowAsTDateTime();
    SaveData.FWidth = 100;
    SaveData.FHeight = 60;
    SaveData.FBackgroundColorPasive = clWhite;
    SaveData.FBackgroundColorActive = clWhite;
    SaveData.FTransparent = 1;
    SaveData.FResizeStyle = rsStretch;
    SaveData.FResizeConstraints = rcHorizontal;
    SaveData.FRightCopyPixels = 1;
    SaveData.FTopCopyPixels = 1;
    SaveData.FRecolorStyleActive = csNone;
    SaveData.FRecolorStylePasive = csNone;
    SaveData.FBrightnesPasive = 128;
    SaveData.FBrightnesActive = 128;
    SaveData.FContrastActive = 128;
    SaveData.FContrastPasive = 128;
    SaveData.FFontEfectActive = feNormal;
    SaveData.FFontEfectPasive = feNormal;
    SaveData.FTextPasiveLeftAlign = taCenter;
    SaveData.FTextPasiveTopAlign = alCenter;
    SaveData.FTextActiveLeftAlign = taCenter;
    SaveData.FTextActiveTopAlign = alCenter;
    SaveData.FPicturePasiveLeftAlign = taLeftJustify;
    SaveData.FPicturePasiveTopAlign = alCenter;
    SaveData.FPictureActiveLeftAlign = taLeftJustify;
    SaveData.FPictureActiveTopAlign = alCenter;
}

bool CaptionFits(const QString& text) {
    return text.size() <= kCaptionMaxUnits && text.toUtf8().size() <= kCaptionMaxBytes;
}

QString CaptionCutToFit(QString text) {
    while (!CaptionFits(text)) {
        const bool pair = text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate();
        text.chop(pair ? 2 : 1);
    }
    return text;
}

double TEasyButon::Version() const { return ReadExtended(SaveData.FVersion); }
void TEasyButon::SetVersion(double value) { WriteExtended(value, SaveData.FVersion); }
double TEasyButon::ScaleCoef() const { return ReadExtended(SaveData.FScaleCoef); }
void TEasyButon::SetScaleCoef(double value) { WriteExtended(value, SaveData.FScaleCoef); }

// Both stages share one byte count. A positive count bounds the UTF-8 bytes
// read; each caption also ends at its first zero byte, which lets the two
// captions have lengths of their own (the writer zeroes each field after its
// caption). Older files that wrote one stage's bytes over stale ones read as
// they always did: cut at the shared count.
QString TEasyButon::Text(TStage stage) const {
    const uint8_t* field = LongTextField(stage);
    const int32_t count = SaveData.Future_Int_9_Unicode;
    if (count > 0) {
        const int limit = std::min<int32_t>(count, kCaptionMaxBytes);
        const auto* end = static_cast<const uint8_t*>(std::memchr(field, 0, size_t(limit)));
        const int length = end ? int(end - field) : limit;
        return QString::fromUtf8(reinterpret_cast<const char*>(field), length);
    }
    if (count == -1) return {};
    // Old 8-bit form: a length byte and ISO 8859-1 characters, or the short field.
    const int length = std::min<int>(field[0], kCaptionMaxBytes);
    if (length == 0) {
        const auto& shortText = stage == stActive ? SaveData.FTextActive : SaveData.FTextPasive;
        return shortText.latin1Text();
    }
    return FromLatin1Bytes(reinterpret_cast<const char*>(field + 1), length);
}

void TEasyButon::SetText(TStage stage, const QString& value) {
    const TStage other = stage == stActive ? stPasive : stActive;
    // The other caption is rewritten in the UTF-8 form with its own length,
    // so that writing this one can never cut or blank it.
    const QString otherText = Text(other);
    QString text = value.left(kCaptionMaxUnits);
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);

    const QByteArray bytes = Utf8CutAtCharacter(text.toUtf8(), kCaptionMaxBytes);
    const QByteArray otherBytes = Utf8CutAtCharacter(otherText.toUtf8(), kCaptionMaxBytes);
    auto store = [](uint8_t* field, const QByteArray& utf8) {
        std::memset(field, 0, kCaptionFieldBytes);
        std::memcpy(field, utf8.constData(), size_t(utf8.size()));
    };
    store(LongTextField(stage), bytes);
    store(LongTextField(other), otherBytes);
    const int count = int(std::max(bytes.size(), otherBytes.size()));
    SaveData.Future_Int_9_Unicode = count > 0 ? count : -1;
}

bool TEasyButon::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    if (file.size() > qint64(ProtectedSizeOffset)) return false;
    const QByteArray bytes = file.readAll();
    int32_t size = 0;
    return DeserializeData(bytes.constData(), bytes.size(), size);
}

bool TEasyButon::SaveToFile(const QString& fileName) {
    QByteArray blob;
    if (!SerializedData(blob, true)) return false;
    return WriteFileSafely(fileName, blob);
}

} // namespace orvel
