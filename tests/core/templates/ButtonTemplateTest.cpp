/*
 * Tests the fixed byte record behind a button template. It checks the defaults of a new TEasyButon
 * down to every byte, and how captions are written into and read back from their byte fields under
 * the IsUnicode marker. It also checks the packing of half-word and single-bit settings, the link
 * fields, and the minimum size under cut-line resizing. The last tests cover the StageSettings
 * view, which reads or writes one stage's fields at a time. Several tests fill the record with a
 * byte pattern, so that any write to a byte that should stay untouched shows up as a changed byte.
 */
#include "templates/LayerTypes.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orvel;

namespace {

// Copies n raw bytes of a fixed field into a QByteArray, so zero bytes take part in the comparison
// instead of ending it.
QByteArray Field(const uint8_t* field, int n) { return QByteArray(reinterpret_cast<const char*>(field), n); }

} // namespace

TEST(ButtonTemplate, NewTemplateDefaults) {
    const TEasyButon t;
    const TSaveData& r = t.SaveData;
    EXPECT_EQ(int32_t(r.FWidth), 100);
    EXPECT_EQ(int32_t(r.FHeight), 60);
    EXPECT_EQ(TColor(r.FBackgroundColorPasive), clWhite);
    EXPECT_EQ(TColor(r.FBackgroundColorActive), clWhite);
    EXPECT_EQ(r.FTransparent, 1);
    EXPECT_EQ(r.FResizeStyle, rsStretch);
    EXPECT_EQ(r.FResizeConstraints, rcHorizontal);
    EXPECT_EQ(int32_t(r.FRightCopyPixels), 1);
    EXPECT_EQ(int32_t(r.FTopCopyPixels), 1);
    EXPECT_EQ(int32_t(r.FBrightnesPasive), 128);
    EXPECT_EQ(int32_t(r.FBrightnesActive), 128);
    EXPECT_EQ(int32_t(r.FContrastPasive), 128);
    EXPECT_EQ(int32_t(r.FContrastActive), 128);
    EXPECT_EQ(r.FTextPasiveLeftAlign, taCenter);
    EXPECT_EQ(r.FTextActiveTopAlign, alCenter);
    EXPECT_EQ(r.FPicturePasiveLeftAlign, taLeftJustify);
    EXPECT_EQ(r.FPictureActiveTopAlign, alCenter);
    EXPECT_EQ(t.IsUnicode(), 0);
    EXPECT_EQ(t.TextPasive(), QString());
    EXPECT_EQ(t.TextActive(), QString());
    // Only a lower bound is checked, because the stored value depends on when the test runs.
    EXPECT_GT(t.TimeUpdated(), 40000.0); // the time of creation
    EXPECT_TRUE(t.BitmapPasive.isEmpty() && t.PictureActive.isEmpty());

    // Every field the defaults do not name is zero.
    TSaveData expected;
    // Zeroing with memset also clears padding, and memcmp below covers all sizeof bytes, so the
    // constructor must leave padding zero as well.
    std::memset(&expected, 0, sizeof expected);
    // The creation time cannot be predicted, so it is taken from the template itself.
    expected.FTimeUpdated = r.FTimeUpdated;
    expected.FWidth = 100;
    expected.FHeight = 60;
    expected.FBackgroundColorPasive = expected.FBackgroundColorActive = clWhite;
    expected.FTransparent = 1;
    expected.FRightCopyPixels = expected.FTopCopyPixels = 1;
    expected.FBrightnesPasive = expected.FBrightnesActive = 128;
    expected.FContrastPasive = expected.FContrastActive = 128;
    expected.FTextPasiveLeftAlign = expected.FTextActiveLeftAlign = taCenter;
    expected.FTextPasiveTopAlign = expected.FTextActiveTopAlign = alCenter;
    expected.FPicturePasiveTopAlign = expected.FPictureActiveTopAlign = alCenter;
    EXPECT_EQ(std::memcmp(&expected, &r, sizeof r), 0);
}

TEST(ButtonTemplate, CaptionsOfDifferentLengthsKeepTheirOwnBytes) {
    TEasyButon t;
    t.SetTextPasive(QStringLiteral("Home"));
    t.SetTextActive(QStringLiteral("Homepage"));
    // IsUnicode holds the byte length of the longer caption: "Homepage" is 8 bytes against 4 for
    // "Home".
    EXPECT_EQ(t.IsUnicode(), 8);
    // Each caption ends with its own zero byte, so the shorter one is not read up to the shared
    // count of 8.
    EXPECT_EQ(Field(t.SaveData.FTextLongPasive, 5), QByteArray("Home\0", 5));
    EXPECT_EQ(Field(t.SaveData.FTextLongActive, 9), QByteArray("Homepage\0", 9));
    EXPECT_EQ(t.TextPasive(), QStringLiteral("Home"));
    EXPECT_EQ(t.TextActive(), QStringLiteral("Homepage"));

    // Writing a shorter caption last must neither cut nor blank the other one.
    t.SetTextPasive(QStringLiteral("Hi"));
    EXPECT_EQ(t.TextActive(), QStringLiteral("Homepage"));
    EXPECT_EQ(t.IsUnicode(), 8);
    t.SetTextPasive(QString());
    EXPECT_EQ(t.TextActive(), QStringLiteral("Homepage"));
    EXPECT_EQ(t.TextPasive(), QString());
    // Emptying a caption zeroes all 129 checked bytes of its field, not only the first.
    EXPECT_EQ(Field(t.SaveData.FTextLongPasive, 129), QByteArray(129, '\0'));

    // Both empty: the stored marker for "empty".
    t.SetTextActive(QString());
    // -1 is what IsUnicode holds once both captions are empty.
    EXPECT_EQ(t.IsUnicode(), -1);
    EXPECT_EQ(Field(t.SaveData.FTextLongActive, 129), QByteArray(129, '\0'));
}

TEST(ButtonTemplate, CaptionLimits) {
    TEasyButon t;
    t.SetTextPasive(QString(70, QLatin1Char('a')));
    // 70 ASCII letters come back as 64.
    EXPECT_EQ(t.TextPasive(), QString(64, QLatin1Char('a')));

    // Euro signs are 3 UTF-8 bytes: 43 of them (129 bytes) are cut at the last
    // whole one, never inside a sequence that would show as a replacement mark.
    for (const int count : {43, 50}) {
        // 43 euros make 129 bytes and 50 make 150; both are cut to 42 euros, which is 126 bytes,
        // and that is what IsUnicode then holds.
        const QString euros(count, QChar(0x20AC));
        t.SetTextActive(euros);
        EXPECT_EQ(t.IsUnicode(), 126);
        EXPECT_EQ(t.TextActive(), QString(42, QChar(0x20AC)));
    }
    // A four-byte character at the limit goes whole or not at all.
    t.SetTextPasive(QString(42, QChar(0x20AC)) + QString::fromUtf8("😀"));
    // The 42 euros take 126 bytes, and the four-byte emoji would bring this to 130, so the emoji
    // is dropped whole.
    EXPECT_EQ(t.TextPasive(), QString(42, QChar(0x20AC)));
    // CaptionCutToFit applies the same cut to a string on its own, without a template.
    EXPECT_EQ(CaptionCutToFit(QString(43, QChar(0x20AC))), QString(42, QChar(0x20AC)));

    // Czech, Polish, Latvian, Turkish and Hungarian letters and line breaks survive.
    const QString multi = QString::fromUtf8("Žluťoučký kůň\r\nŁódź ģ İş ő");
    t.SetTextPasive(multi);
    EXPECT_EQ(t.TextPasive(), multi);
}

TEST(ButtonTemplate, OlderCaptionFormsStayReadable) {
    TEasyButon t;
    // Old 8-bit form: a length byte and ISO 8859-1 characters.
    t.SaveData.FTextLongPasive[0] = 3;
    // The byte at index 0 gives the length (3), and the next three bytes are read as ISO 8859-1
    // characters.
    std::memcpy(t.SaveData.FTextLongPasive + 1, "\xC9t\xE9", 3);
    // Length 0 sends the reader to the short field.
    t.SaveData.FTextActive.setBytes(QByteArray("Go \x80", 4));
    // Both 0 and a negative value other than -1 select the old 8-bit reading.
    for (int32_t form : {0, -5}) {
        t.SetIsUnicode(form);
        EXPECT_EQ(t.TextPasive(), QString::fromUtf8("Été")) << form;
        // The byte 0x80 maps to U+0080 under ISO 8859-1, which shows that no Windows code page is
        // used for the conversion.
        EXPECT_EQ(t.TextActive(), QString::fromUtf8("Go \u0080")) << form; // 8859-1, not the code page
    }

    // Files written by the shared-count rule: each caption is read up to the
    // count; a zero byte ends it earlier.
    TEasyButon shared;
    shared.SetIsUnicode(2);
    std::memcpy(shared.SaveData.FTextLongPasive, "Hello", 5);
    std::memcpy(shared.SaveData.FTextLongActive, "A\0zz", 4);
    // With a shared count of 2, "Hello" is read only as far as "He".
    EXPECT_EQ(shared.TextPasive(), QStringLiteral("He"));
    EXPECT_EQ(shared.TextActive(), QStringLiteral("A"));

    // Writing a caption into an old-form template keeps the other caption.
    t.SetIsUnicode(0);
    t.SetTextActive(QStringLiteral("New"));
    EXPECT_EQ(t.TextPasive(), QString::fromUtf8("Été"));
    EXPECT_EQ(t.TextActive(), QStringLiteral("New"));
}

TEST(ButtonTemplate, HalfWordsAndFlagsTouchOnlyTheirBits) {
    TEasyButon t;
    t.SetFontWidthPasive(7);
    t.SetFontWidthActive(300);
    EXPECT_EQ(t.FontWidthPasive(), 7);
    // The passive stage holds the low 16 bits and the active stage the high 16: (300 << 16) | 7.
    EXPECT_EQ(uint32_t(t.SaveData.FontWidth), (300u << 16) | 7u);
    t.SetFontHeightActive(12);
    t.SetFontHeightPasive(9);
    EXPECT_EQ(uint32_t(t.SaveData.FontHeight), (12u << 16) | 9u);
    // 70000 does not fit in 16 bits and wraps to 70000 - 65536 = 4464, while the passive half
    // stays 0.
    t.SetPictureGIFCountActive(70000); // only the low 16 bits fit
    EXPECT_EQ(t.PictureGIFCountActive(), 70000 & 0xFFFF);
    EXPECT_EQ(t.PictureGIFCountPasive(), 0);

    // With every bit set beforehand, clearing the active animation flag must clear bit 7 alone.
    t.SaveData.ExtendBoolValue = 0xFFFFFFFFu;
    t.SetAnimatePictureActive(false);
    EXPECT_EQ(uint32_t(t.SaveData.ExtendBoolValue), 0xFFFFFFFFu & ~(1u << 7));
    EXPECT_TRUE(t.AnimatePicturePasive());
    t.SaveData.ExtendBoolValue = 0;
    t.SetSizeAspectRatio(true);
    t.SetAnimateLoopPictureActive(true);
    // The aspect-ratio flag is bit 4 and the active loop flag is bit 9; no other bit may be set.
    EXPECT_EQ(uint32_t(t.SaveData.ExtendBoolValue), (1u << 4) | (1u << 9));
}

TEST(ButtonTemplate, LinkFieldsAndMinimumSize) {
    TEasyButon t;
    t.SetURL(QString::fromUtf8("https://example.com/ä/Ω"));
    // ä is kept but Ω becomes '?', so the URL holds only characters that Latin-1 can represent.
    EXPECT_EQ(t.URL(), QString::fromUtf8("https://example.com/ä/?"));
    t.SetURL(QString(300, QLatin1Char('u')));
    // The URL is cut to 255 characters and the target to 128.
    EXPECT_EQ(t.URL().size(), 255);
    t.SetTargetURL(QString(200, QLatin1Char('t')));
    EXPECT_EQ(t.TargetURL().size(), 128);

    t.SetRightCopyPixels(17);
    t.SetTopCopyPixels(9);
    // Under the default stretch resizing, the copy-pixel settings do not affect the minimum size.
    EXPECT_EQ(t.GetMinWidth(), 0);
    EXPECT_EQ(t.GetMinHeight(), 0);
    t.SetResizeStyle(rsCopy);
    // With rsCopy, the minimum size equals the copy-pixel counts: 17 wide and 9 high.
    EXPECT_EQ(t.GetMinWidth(), 17);
    EXPECT_EQ(t.GetMinHeight(), 9);
}

// A record of arbitrary bytes: flag bytes other than 0 and 1, enumerations
// outside their lists, any colour.
static void FillWithPattern(TSaveData& d) {
    // Byte i becomes (i * 37 + 11) mod 256, so the values vary widely, including flag values other
    // than 0 and 1 and enumerations outside their lists.
    auto* bytes = reinterpret_cast<uint8_t*>(&d);
    for (size_t i = 0; i < sizeof d; ++i)
        bytes[i] = uint8_t(i * 37 + 11);
}

TEST(StageSettings, WritingBackWhatWasReadChangesNoByte) {
    TEasyButon t;
    FillWithPattern(t.SaveData);
    const QByteArray before(reinterpret_cast<const char*>(&t.SaveData), sizeof t.SaveData);
    // Reading and writing back each stage must preserve even out-of-range values exactly.
    for (TStage stage : {stPasive, stActive})
        t.SetStageSettings(stage, t.StageSettings(stage));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&t.SaveData), sizeof t.SaveData), before);
}

TEST(StageSettings, EachStageWritesOnlyItsOwnFields) {
    for (TStage stage : {stPasive, stActive}) {
        const TStage other = stage == stActive ? stPasive : stActive;
        TEasyButon t;
        FillWithPattern(t.SaveData);
        // The other stage is captured before the write, so any spill into its fields shows up
        // afterwards.
        const TStageSettings untouched = t.StageSettings(other);
        TStageSettings s = t.StageSettings(stage);
        s.Background = 0x010203;
        // Flipping Blur makes its write visible whatever value the pattern gave it.
        s.Colors = {csTonize, 0x040506, 7, 8, !s.Colors.Blur};
        s.Caption.Font.Name = QStringLiteral("Other");
        s.Caption.Effect = feDarkBorder;
        s.Caption.Margin = {9, 10};
        s.Caption.Align = taRightJustify;
        s.Caption.TopAlign = alBottom;
        s.Caption.Size = {!s.Caption.Size.SizeControl, 11, 12, !s.Caption.Size.NoSmoothing};
        s.Picture = {0x0D0E0F, 16,       17,    !s.Picture.Transparent, !s.Picture.Blur,
                     {18, 19}, taCenter, alTop, !s.Picture.Animate,     !s.Picture.Loop};
        t.SetStageSettings(stage, s);
        EXPECT_EQ(t.StageSettings(stage), s) << int(stage);
        EXPECT_EQ(t.StageSettings(other), untouched) << int(stage);
        // The raw record field is checked too, so the view and the stored bytes are shown to
        // agree.
        EXPECT_EQ(
            int32_t(stage == stActive ? t.SaveData.FPictureActiveWidth : t.SaveData.FPicturePasiveWidth), 16);
        EXPECT_EQ(stage == stActive ? t.FontHeightActive() : t.FontHeightPasive(), 12);
    }
}
