/*
 * These tests cover how a TEasyButon is written to and read from a blob. An empty template writes
 * a fixed 1899-byte record, and the template's bitmaps as BMP data and its animation streams
 * follow it. ScrambleBlob XORs the bytes between the 4-byte length field and the last three bytes
 * with a key taken from the position and the length. The helpers unscramble a blob, read or patch
 * a 32-bit field at an offset in host byte order, and scramble it again, so damage can be placed
 * in plain fields. The tests check the layout, the marked length field, exact round trips, the
 * near-white change made while writing, reading that stops on damage, Assign, and single-file save
 * and load.
 */
#include "base/BmpCodec.h"
#include "templates/LayerTypes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <memory>

using namespace orvel;

namespace {

// SerializedData also changes the live template (see the near-white test), so it takes a non-const
// reference.
QByteArray Blob(TEasyButon& t, bool marked = false) {
    QByteArray data;
    EXPECT_TRUE(t.SerializedData(data, marked));
    return data;
}

QByteArray Unscrambled(QByteArray blob) {
    // The XOR key depends only on the position and the size passed, and the size does not change.
    // Applying the call twice therefore restores the bytes, which is why Scrambled is the same
    // call.
    ScrambleBlob(reinterpret_cast<uint8_t*>(blob.data()), int32_t(blob.size()));
    return blob;
}

QByteArray Scrambled(QByteArray plain) { return Unscrambled(std::move(plain)); }

int32_t IntAt(const QByteArray& bytes, int offset) {
    int32_t v;
    // memcpy reads the field at any alignment in host byte order. offset + 4 must lie inside
    // bytes.
    std::memcpy(&v, bytes.constData() + offset, 4);
    return v;
}

void SetIntAt(QByteArray& bytes, int offset, int32_t v) { std::memcpy(bytes.data() + offset, &v, 4); }

// A template with something in every part of the blob.
std::unique_ptr<TEasyButon> RichTemplate() {
    auto t = std::make_unique<TEasyButon>();
    t->SetButtonName(QStringLiteral("Rich"));
    t->BitmapPasive = Bitmap(5, 3, RGB(10, 20, 30));
    t->BitmapActive = Bitmap(7, 4, RGB(200, 100, 0));
    t->PicturePasive = Bitmap(2, 2, clWhite);
    t->PictureActive = Bitmap(3, 1, RGB(1, 2, 3));
    t->PictureFramesActive = QByteArray("GIF89a-active-frames");
    t->SetPictureGIFSizeActive(int32_t(t->PictureFramesActive.size()));
    t->FontActive.Name = QStringLiteral("DejaVu Sans");
    t->FontActive.Size = 11;
    t->FontActive.Style = fsBold | fsItalic;
    t->FontActive.Charset = 238;
    t->FontActive.Color = RGB(255, 0, 128);
    t->SetTextPasive(QStringLiteral("Base"));
    t->SetTextActive(QString::fromUtf8("Přes"));
    return t;
}

} // namespace

TEST(TemplateBlob, EmptyTemplateLayoutAndScrambleKeys) {
    TEasyButon t;
    const QByteArray blob = Blob(t);
    ASSERT_EQ(blob.size(), 1899);
    EXPECT_EQ(IntAt(blob, 0), 1899); // the length field is never scrambled

    const QByteArray plain = Unscrambled(blob);
    // Key of byte i is the low byte of L - i: 0x67 at byte 4, 0x04 at byte 1895.
    EXPECT_EQ(uint8_t(blob[4]), uint8_t(plain[4] ^ 0x67));
    EXPECT_EQ(uint8_t(blob[1895]), uint8_t(plain[1895] ^ 0x04));
    // The last three bytes are never scrambled, so the gap byte stays 0.
    for (int i = 1896; i < 1899; ++i) EXPECT_EQ(blob[i], plain[i]) << i;
    EXPECT_EQ(blob[1898], '\0');
    // The plain record starts with the raw bytes of the live SaveData, so the record is the struct
    // as it is in memory.
    EXPECT_EQ(std::memcmp(plain.constData(), &t.SaveData, kSaveDataSize), 0);
}

// The scrambled range runs from byte 4 to L - 4. For 7 bytes that range is empty, and for 8 bytes
// it holds only byte 4.
TEST(TemplateBlob, ScrambleLeavesShortBlobsAlone) {
    uint8_t bytes[7] = {1, 2, 3, 4, 5, 6, 7};
    ScrambleBlob(bytes, 7);
    EXPECT_EQ(bytes[4], 5);
    uint8_t eight[8] = {};
    ScrambleBlob(eight, 8);
    EXPECT_EQ(eight[4], 4); // only byte 4 is in range: key 8 - 4
    EXPECT_EQ(eight[5], 0);
}

TEST(TemplateBlob, MarkedAndPlainFormsDifferOnlyInTheLengthField) {
    auto t = RichTemplate();
    const QByteArray plain = Blob(*t, false);
    const QByteArray marked = Blob(*t, true);
    ASSERT_EQ(plain.size(), marked.size());
    // The marked form adds ProtectedSizeOffset to the length. TrueBlobLength takes it off again
    // and leaves a plain length such as 1899 unchanged.
    EXPECT_EQ(IntAt(marked, 0), plain.size() + ProtectedSizeOffset);
    EXPECT_EQ(plain.mid(4), marked.mid(4));
    EXPECT_EQ(int32_t(t->SaveData.FTotalSize), plain.size()); // the live record holds the true length
    EXPECT_EQ(TrueBlobLength(IntAt(marked, 0)), plain.size());
    EXPECT_EQ(TrueBlobLength(1899), 1899);
}

TEST(TemplateBlob, ReadBackAndWrittenAgainGivesIdenticalBytes) {
    auto source = RichTemplate();
    for (bool marked : {false, true}) {
        const QByteArray first = Blob(*source, marked);
        // The length is the fixed record, the four bitmaps each written as BMP, and the 20 bytes
        // of "GIF89a-active-frames". The passive stream adds nothing because it is empty.
        const qsizetype expectedLength = 1899 + WriteBmp(source->BitmapPasive).size() +
                                         WriteBmp(source->BitmapActive).size() +
                                         WriteBmp(source->PicturePasive).size() +
                                         WriteBmp(source->PictureActive).size() + 20;
        EXPECT_EQ(first.size(), expectedLength);

        TEasyButon copy;
        int32_t size = 0;
        ASSERT_TRUE(copy.DeserializeData(first.constData(), first.size(), size));
        // size reports the number of bytes consumed, which here is the whole blob.
        EXPECT_EQ(size, first.size());
        EXPECT_EQ(Blob(copy, marked), first) << "marked " << marked;

        EXPECT_EQ(copy.ButtonName(), QStringLiteral("Rich"));
        EXPECT_EQ(copy.TextActive(), QString::fromUtf8("Přes"));
        EXPECT_EQ(copy.BitmapActive, source->BitmapActive);
        EXPECT_EQ(copy.PictureActive, source->PictureActive);
        EXPECT_EQ(copy.FontActive, source->FontActive);
        EXPECT_EQ(copy.PictureFramesActive, source->PictureFramesActive);
        EXPECT_TRUE(copy.PictureFramesPasive.isEmpty());
    }
}

// Writing turns white in the materials and backgrounds into clNearWhite. Before that, it keeps the
// active material's pixel (3,0), the top-right one here, in Bug_FixColorInBmpActive, and reading
// puts it back.
TEST(TemplateBlob, WritingTurnsWhiteMaterialNearWhiteExceptTheActiveCorner) {
    TEasyButon t;
    t.BitmapPasive = Bitmap(4, 2, clWhite);
    t.BitmapActive = Bitmap(4, 2, clWhite);
    t.PictureActive = Bitmap(2, 2, clWhite);
    const QByteArray blob = Blob(t);

    // The live template changes: materials and backgrounds, not the pictures.
    EXPECT_EQ(t.BitmapPasive.pixel(3, 0), clNearWhite);
    EXPECT_EQ(t.BitmapActive.pixel(3, 0), clNearWhite);
    EXPECT_EQ(t.PictureActive.pixel(1, 0), clWhite);
    EXPECT_EQ(t.BackgroundPasiveColor(), clNearWhite);
    EXPECT_EQ(t.BackgroundActiveColor(), clNearWhite);
    EXPECT_EQ(TColor(t.SaveData.Bug_FixColorInBmpActive), clWhite);

    TEasyButon copy;
    int32_t size;
    ASSERT_TRUE(copy.DeserializeData(blob.constData(), blob.size(), size));
    EXPECT_EQ(copy.BitmapActive.pixel(3, 0), clWhite);     // the corner comes back white
    EXPECT_EQ(copy.BitmapActive.pixel(2, 0), clNearWhite); // every other pixel does not
    EXPECT_EQ(copy.BitmapPasive.pixel(3, 0), clNearWhite); // no exception for the base stage

    // An empty bitmap's corner is the invalid colour.
    TEasyButon empty;
    Blob(empty);
    EXPECT_EQ(TColor(empty.SaveData.Bug_FixColorInBmpActive), clInvalid);
}

TEST(TemplateBlob, AnimationStreamsAndFonts) {
    TEasyButon t;
    t.PictureFramesPasive = QByteArray("GIF");
    // The stored size is 6 and the stream holds 3 bytes, so 3 zero bytes are padded. The blob
    // grows by exactly the stored size.
    t.SetPictureGIFSizePasive(6); // longer than the stream: the rest is zero
    t.FontPasive.Name = QString(50, QLatin1Char('F'));
    const QByteArray blob = Blob(t);
    EXPECT_EQ(blob.size(), 1899 + 6);
    // The record keeps only the first 40 characters of the font name, and reading gives back those
    // 40.
    EXPECT_EQ(t.SaveData.FontPasiveParams.Name.text(), QString(40, QLatin1Char('F')));

    TEasyButon copy;
    copy.PictureFramesActive = QByteArray("kept");
    int32_t size;
    ASSERT_TRUE(copy.DeserializeData(blob.constData(), blob.size(), size));
    EXPECT_EQ(copy.PictureFramesPasive, QByteArray("GIF\0\0\0", 6));
    EXPECT_EQ(copy.PictureFramesActive, QByteArray("kept")); // size 0: the stream stays as it was
    EXPECT_EQ(copy.FontPasive.Name, QString(40, QLatin1Char('F')));
}

// Each case damages a field of the unscrambled bytes and then scrambles again, so the reader sees
// valid scrambling around a bad value. Reading returns false but keeps the record and the parts
// read before the damage, and size still reports the full length L.
TEST(TemplateBlob, DamagedBlobsStopQuietlyWithWhatWasRead) {
    auto source = RichTemplate();
    const QByteArray good = Unscrambled(Blob(*source));
    const int32_t L = int32_t(good.size());

    struct Case {
        const char* name;
        void (*damage)(QByteArray&);
        bool materialRead;
    };
    const Case cases[] = {
        {"active material is not a BMP",
         [](QByteArray& b) { b[1899 + IntAt(b, 1882)] = 'X'; }, false},
        {"negative part size", [](QByteArray& b) { SetIntAt(b, 1886, -5); }, false},
        {"part runs past the end", [](QByteArray& b) { SetIntAt(b, 1894, 1 << 30); }, true},
        {"absurd stored size", [](QByteArray& b) { SetIntAt(b, 1590, 1 << 20); }, false},
        {"animation runs past the end", [](QByteArray& b) { SetIntAt(b, 338, 1 << 30); }, true},
    };
    for (const Case& c : cases) {
        QByteArray damaged = good;
        c.damage(damaged);
        damaged = Scrambled(damaged);
        TEasyButon t;
        int32_t size = 0;
        EXPECT_FALSE(t.DeserializeData(damaged.constData(), damaged.size(), size)) << c.name;
        EXPECT_EQ(size, L) << c.name;
        EXPECT_EQ(t.ButtonName(), QStringLiteral("Rich")) << c.name; // the record was read
        EXPECT_EQ(t.BitmapPasive, source->BitmapPasive) << c.name;   // and the parts before the damage
        // materialRead says whether the active material came before the damage. It did for the
        // cases that run past the end.
        EXPECT_EQ(!t.BitmapActive.isEmpty(), c.materialRead) << c.name;
    }
}

// Length fields that cannot describe this blob are refused before anything is read, so the button
// name stays empty. They are zero, negative, shorter than the record, longer than the data, in the
// marked range but off, or INT32_MAX. A 3-byte buffer cannot even hold the length field.
TEST(TemplateBlob, LengthsThatCannotBeABlobAreNotRead) {
    auto source = RichTemplate();
    const QByteArray good = Blob(*source);
    for (int32_t field : {0, -1, 100, 1898, int32_t(good.size() + 1), ProtectedSizeOffset - 50,
                          int32_t(ProtectedSizeOffset + good.size() + 1), INT32_MAX}) {
        QByteArray bad = good;
        SetIntAt(bad, 0, field);
        TEasyButon t;
        int32_t size = 0;
        EXPECT_FALSE(t.DeserializeData(bad.constData(), bad.size(), size)) << field;
        EXPECT_EQ(t.ButtonName(), QString()) << field;
    }
    TEasyButon t;
    int32_t size = 0;
    EXPECT_FALSE(t.DeserializeData(good.constData(), 3, size));
}

// Assign writes the source's blob and reads it into the copy. The source's white pixel is
// therefore turned near-white too, and both then write identical blobs.
TEST(TemplateBlob, AssignCopiesThroughTheBlob) {
    auto source = RichTemplate();
    source->BitmapPasive.setPixel(0, 0, clWhite);
    TEasyButon copy;
    copy.Assign(*source);
    EXPECT_EQ(copy.ButtonName(), QStringLiteral("Rich"));
    EXPECT_EQ(copy.TextPasive(), QStringLiteral("Base"));
    EXPECT_EQ(copy.PictureFramesActive, source->PictureFramesActive);
    EXPECT_EQ(source->BitmapPasive.pixel(0, 0), clNearWhite); // the source went through writing too
    EXPECT_EQ(copy.BitmapPasive, source->BitmapPasive);
    EXPECT_EQ(Blob(copy), Blob(*source));
}

// SaveToFile writes the marked form, so the file's length field is its size plus
// ProtectedSizeOffset. LoadFromFile returns false for a file that does not exist.
TEST(TemplateBlob, SingleTemplateFileHoldsOneMarkedBlob) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.btn"));
    auto source = RichTemplate();
    ASSERT_TRUE(source->SaveToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(IntAt(bytes, 0), bytes.size() + ProtectedSizeOffset);

    TEasyButon loaded;
    EXPECT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.TextActive(), QString::fromUtf8("Přes"));
    EXPECT_FALSE(loaded.LoadFromFile(dir.filePath(QStringLiteral("missing.btn"))));
}
