// The designer's settings frames on their own: text, advanced font, material,
// cut lines and symbol picture.
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "controls/ColorPicker.h"
#include "controls/EditExNQ.h"
#include "controls/FrameAlign.h"
#include "controls/WindowTranslator.h"
#include "designer/CutLineEditor.h"
#include "designer/FormFontExt.h"
#include "designer/FrameBaseBitmap.h"
#include "designer/FramePicture.h"
#include "designer/FrameText.h"
#include "shell/AppFolders.h"
#include "shell/Configuration.h"
#include "templates/GifWriter.h"
#include "templates/PictureFiles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::RecordingMessages;

namespace {

// A BMP of the given size: `fill` with a red top-left pixel.
QString MakeBmp(const AppSandbox& sandbox, const QString& name, int width, int height,
                TColor fill = clWhite) {
    // The red top-left pixel is what the material frame takes as a BMP's transparent colour.
    Bitmap bitmap(width, height, fill);
    bitmap.setPixel(0, 0, RGB(255, 0, 0));
    QString written;
    EXPECT_TRUE(SaveBitmapAs(bitmap, sandbox.path(name), pfrBMP, written, clWhite, false, 8, 9, 100));
    // Callers use this path, the one SaveBitmapAs reports, rather than sandbox.path(name).
    return written;
}

QString MakePng(const AppSandbox& sandbox, const QString& name, int width, int height) {
    Bitmap bitmap(width, height, RGB(0, 128, 255));
    QString written;
    EXPECT_TRUE(SaveBitmapAs(bitmap, sandbox.path(name), PfrPNG, written, clWhite, false, 8, 9, 100));
    return written;
}

QString MakeAnimatedGifFile(const AppSandbox& sandbox, const QString& name, int frameCount) {
    std::vector<TGifAnimationFrame> frames;
    for (int i = 0; i < frameCount; ++i)
        frames.push_back({Bitmap(16, 12, RGB(40 * i, 0, 255 - 40 * i)), 10});
    TGifDocument gif;
    QByteArray bytes;
    EXPECT_TRUE(MakeAnimatedGif(frames, TGifAnimationOptions(), gif));
    EXPECT_TRUE(WriteGif(gif, bytes));
    QFile file(sandbox.path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

QString MakeBrokenFile(const AppSandbox& sandbox, const QString& name) {
    QFile file(sandbox.path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Plain text, which no picture loader accepts.
    file.write("not a picture at all");
    return file.fileName();
}

// A mouse event sent straight to a widget, at `local` in its coordinates.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButtons buttons = Qt::LeftButton) {
    // A move carries no button of its own, only the held buttons; presses and releases name the
    // left button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

bool OnlyBlackAndWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The alpha byte is masked off so only the colour decides.
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            if (c != 0 && c != 0xFFFFFF) return false;
        }
    return true;
}

QImage Sample(const TFormFontExt& dialog) {
    // The dialog's sample is the pixmap on IMSample.
    return dialog.IMSample->pixmap().toImage();
}

} // namespace

// ------------------------------------------------------------------ text frame

TEST(TextFrame, StyleListIndexIsTheCaptionEffect) {
    TFRText frame;
    // The list order must match the effect values, since the chosen index is the effect.
    const QStringList expected = {"Normal",
                                  "Blur",
                                  "Shadow light",
                                  "Shadow dark",
                                  "Border light",
                                  "Border dark",
                                  "Gradient ellipse",
                                  "Gradient horizontal",
                                  "Gradient vertical",
                                  "Gradient ellipse swap",
                                  "Gradient horizontal swap",
                                  "Gradient vertical swap"};
    QStringList items;
    for (int i = 0; i < frame.CBTextStyle->count(); ++i)
        items << frame.CBTextStyle->itemText(i);
    EXPECT_EQ(items, expected);

    QSignalSpy changed(&frame, &TFRText::ParametersChanged);
    // Setting from code emits nothing; choosing in the list emits once.
    frame.SetTextStyle(feGradientHorizontalSwap); // loading: no notification
    EXPECT_EQ(frame.CBTextStyle->currentText(), QStringLiteral("Gradient horizontal swap"));
    EXPECT_EQ(changed.count(), 0);
    frame.CBTextStyle->setCurrentIndex(int(feDarkShadow)); // the user's choice
    EXPECT_EQ(frame.TextStyle(), feDarkShadow);
    EXPECT_EQ(changed.count(), 1);

    // A stored value the list does not know comes back unchanged.
    frame.SetTextStyle(TFontEfect(15));
    EXPECT_EQ(int(frame.TextStyle()), 15);
}

TEST(TextFrame, CopyFromTakesEverythingWithOneNotification) {
    TFRText source, target;
    TButtonFont font;
    font.Name = QStringLiteral("DejaVu Sans");
    font.Size = 14;
    font.Style = fsBold | fsItalic;
    font.Charset = 238;
    font.Color = RGB(10, 20, 30);
    source.SetFont(font);
    source.SetText(QStringLiteral("Home\nPage"));
    source.SetAlignment(taRightJustify, alBottom);
    source.SetTextMargin({3, 4});
    source.SetTextStyle(feGradientVertical);

    // Many fields change, but CopyFrom notifies once.
    QSignalSpy changed(&target, &TFRText::ParametersChanged);
    target.CopyFrom(source);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(target.Font(), font);
    // The colour button takes the font colour.
    EXPECT_EQ(target.FCDialog1->UserColor(), font.Color);
    EXPECT_EQ(target.Text(), QStringLiteral("Home\nPage"));
    EXPECT_EQ(target.LeftAlign(), taRightJustify);
    EXPECT_EQ(target.TopAlign(), alBottom);
    // SBHR and SBVB are the alignment frame's buttons for right and bottom.
    EXPECT_TRUE(target.FRalign1->SBHR->isChecked());
    EXPECT_TRUE(target.FRalign1->SBVB->isChecked());
    EXPECT_EQ(target.TextMargin(), (TPointI{3, 4}));
    EXPECT_EQ(target.FRalign1->MarginLeft(), 3);
    EXPECT_EQ(target.FRalign1->MarginTop(), 4);
    EXPECT_EQ(target.TextStyle(), feGradientVertical);
}

TEST(TextFrame, AlignmentButtonRaisesOneNotificationKeepingMargins) {
    TFRText frame;
    frame.SetTextMargin({2, 5});
    QSignalSpy changed(&frame, &TFRText::ParametersChanged);
    // Clicking the right button changes only the horizontal alignment; the vertical stays centred
    // and the margins stay 2 and 5.
    frame.FRalign1->SBHR->click();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(frame.LeftAlign(), taRightJustify);
    EXPECT_EQ(frame.TopAlign(), alCenter);
    EXPECT_EQ(frame.TextMargin(), (TPointI{2, 5}));
}

TEST(TextFrame, FontColourPickerChangesTheFontColour) {
    TFRText frame;
    // The colour dialog is replaced, so choosing returns a fixed colour as if accepted.
    frame.FCDialog1->RunColorDialog = [](TColor& color) {
        color = RGB(0x12, 0x34, 0x56);
        return true;
    };
    QSignalSpy changed(&frame, &TFRText::ParametersChanged);
    frame.FCDialog1->ChooseColor();
    EXPECT_EQ(frame.Font().Color, RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(changed.count(), 1);
}

TEST(TextFrame, MemoTakesAtMost64TypedCharacters) {
    TFRText frame;
    frame.SetText(QString());
    QSignalSpy edited(&frame, &TFRText::TextEdited);
    QSignalSpy changed(&frame, &TFRText::ParametersChanged);
    // 70 typed characters keep 64, with one TextEdited and one ParametersChanged per accepted
    // character.
    QTest::keyClicks(frame.EDText, QString(70, QLatin1Char('a')));
    EXPECT_EQ(frame.Text(), QString(64, QLatin1Char('a')));
    EXPECT_EQ(edited.count(), 64);
    EXPECT_EQ(changed.count(), 64);

    // A paste in the middle keeps what fits and leaves the rest of the text alone.
    frame.SetText(QString(60, QLatin1Char('a')) + QStringLiteral("END"));
    QTextCursor cursor = frame.EDText->textCursor();
    cursor.setPosition(10);
    frame.EDText->setTextCursor(cursor);
    frame.EDText->insertPlainText(QStringLiteral("XYZW"));
    EXPECT_EQ(frame.Text(), QString(10, QLatin1Char('a')) + QStringLiteral("X") +
                                QString(50, QLatin1Char('a')) + QStringLiteral("END"));

    // A stored caption set by the window is shown whole.
    const QString stored(100, QLatin1Char('b'));
    // Setting the text from code does not apply the 64-character limit.
    frame.SetText(stored);
    EXPECT_EQ(frame.Text(), stored);
}

TEST(TextFrame, ResetToDefault) {
    TFRText frame;
    frame.SetText(QStringLiteral("x"));
    frame.SetTextStyle(feBlur);
    frame.SetAlignment(taLeftJustify, alTop);
    frame.SetTextMargin({7, 8});
    QSignalSpy changed(&frame, &TFRText::ParametersChanged);
    // A reset notifies once and restores the defaults checked below.
    frame.ResetToDefault();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(frame.Text(), QStringLiteral("Your text"));
    EXPECT_EQ(frame.TextStyle(), feNormal);
    EXPECT_EQ(frame.LeftAlign(), taCenter);
    EXPECT_EQ(frame.TopAlign(), alCenter);
    EXPECT_TRUE(frame.FRalign1->SBHM->isChecked());
    EXPECT_TRUE(frame.FRalign1->SBVM->isChecked());
    EXPECT_EQ(frame.TextMargin(), (TPointI{0, 0}));
    EXPECT_EQ(frame.FRalign1->MarginLeft(), 0);
    const TButtonFont font = frame.Font();
    EXPECT_EQ(font.Name, QStringLiteral("Tahoma"));
    EXPECT_EQ(font.Size, 9);
    EXPECT_EQ(font.Style, 0);
    EXPECT_EQ(font.Color, clBlack);
}

TEST(TextFrame, FontDialogTakesFaceSizeAndStyleKeepingColourAndCharset) {
    TFRText frame;
    TButtonFont font;
    font.Charset = 238;
    font.Color = RGB(200, 0, 0);
    frame.SetFont(font);
    QSignalSpy changed(&frame, &TFRText::ParametersChanged);

    // Rejecting the font dialog leaves the font and sends nothing.
    orvel::test::WithNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    frame.SBFontClick();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(frame.Font(), font);

    // Accepting takes face, size, bold and underline; the charset 238 and red colour survive.
    orvel::test::WithNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(15);
        chosen.setBold(true);
        chosen.setUnderline(true);
        dialog->setCurrentFont(chosen);
        static_cast<QDialog*>(dialog)->accept();
    });
    frame.SBFontClick();
    EXPECT_EQ(changed.count(), 1);
    const TButtonFont result = frame.Font();
    EXPECT_EQ(result.Size, 15);
    EXPECT_EQ(result.Style, fsBold | fsUnderline);
    EXPECT_EQ(result.Charset, 238);
    EXPECT_EQ(result.Color, RGB(200, 0, 0));
}

// ------------------------------------------------------- advanced font dialog

TEST(FormFontExt, SizeEditsFollowTheCheckBoxAndTheSampleIgnoresThemWhenOff) {
    TFormFontExt dialog;
    // The dialog owns its translator.
    EXPECT_EQ(dialog.Translator().owner(), &dialog);
    dialog.SourceFont.Size = 10;
    // Size control starts off, so both size edits start disabled.
    dialog.SetValues(30, 30, true, false);
    EXPECT_FALSE(dialog.EdWidth->isEnabled());
    EXPECT_FALSE(dialog.EdHeight->isEnabled());
    dialog.DrawSample();
    const QImage own = Sample(dialog);
    // The sample has only black and white pixels even though antialiasing was asked for.
    EXPECT_TRUE(OnlyBlackAndWhite(own)); // hard-edged whatever "Antialias" says

    // While the box is unchecked, a new width leaves the sample at the font's own size.
    dialog.EdWidth->SetValue(3);
    dialog.DrawSample();
    EXPECT_EQ(Sample(dialog), own); // unchecked: the font's own size

    // Checking the box enables the edits and redraws at width 3 and height 30.
    dialog.CHBEnableSizeControl->click(); // redraws with 3 x 30
    EXPECT_TRUE(dialog.EdWidth->isEnabled());
    EXPECT_TRUE(dialog.EdHeight->isEnabled());
    EXPECT_NE(Sample(dialog), own);
    EXPECT_TRUE(dialog.SizeControl());
    EXPECT_TRUE(dialog.Antialias());
    EXPECT_EQ(dialog.FontWidth(), 3);
    EXPECT_EQ(dialog.FontHeight(), 30);
}

TEST(FormFontExt, ValuesOutsideOneToFortyKeepThePreviousOnes) {
    TFormFontExt dialog;
    dialog.SetValues(7, 9, false, true);
    // 0 and 41 fall outside 1..40, so width 7 and height 9 stay.
    dialog.SetValues(0, 41, false, true);
    EXPECT_EQ(dialog.FontWidth(), 7);
    EXPECT_EQ(dialog.FontHeight(), 9);
    // Each edit comes with its own history list; its ends are checked as they stand.
    EXPECT_EQ(dialog.EdWidth->HistoryList.first(), QStringLiteral("6"));
    EXPECT_EQ(dialog.EdHeight->HistoryList.first(), QStringLiteral("2"));
    EXPECT_EQ(dialog.EdHeight->HistoryList.last(), QStringLiteral("30"));
}

// ------------------------------------------------------------- material frame

namespace {
struct MaterialCase {
    int width, height;
    bool accepted;
    // Whether the frame takes the picture, and the scale coefficient expected if it does.
    double scaleCoef;
};
} // namespace

TEST(MaterialFrame, SizeLimitsScaleCoefficientAndLabel) {
    AppSandbox sandbox;
    // 120x40 and 40x120 give 1/3, 500x250 gives 0.5; 501 wide or 251 high are refused with a
    // message.
    const MaterialCase cases[] = {
        {120, 40, true, 1.0 / 3.0}, {40, 120, true, 1.0 / 3.0}, {500, 250, true, 0.5},
        {501, 40, false, 0},        {100, 251, false, 0},
    };
    for (const MaterialCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        RecordingMessages messages;
        TFRBaseBitmap frame;
        QSignalSpy changed(&frame, &TFRBaseBitmap::ParametersChanged);
        const QString file =
            MakeBmp(sandbox, QStringLiteral("m%1x%2").arg(c.width).arg(c.height), c.width, c.height);
        EXPECT_EQ(frame.LoadFile(file), c.accepted);
        EXPECT_EQ(frame.Canceled, !c.accepted);
        EXPECT_EQ(frame.IsLoaded(), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(messages.entries.empty());
            EXPECT_EQ(changed.count(), 1);
            EXPECT_DOUBLE_EQ(frame.ScaleCoef, c.scaleCoef);
            EXPECT_EQ(frame.LBSize->text(), QStringLiteral("%1x%2").arg(c.width).arg(c.height));
            EXPECT_EQ(frame.SourceBmpTRColor, RGB(255, 0, 0)); // a BMP's top-left pixel
            EXPECT_EQ(frame.FCDialog1->UserColor(), RGB(255, 0, 0));
            // The picture is centred on (100, 60): 120x40 sits at (40, 40).
            EXPECT_EQ(frame.IMBmp->geometry(),
                      QRect(100 - c.width / 2, 60 - c.height / 2, c.width, c.height));
        } else {
            ASSERT_EQ(messages.entries.size(), 1u);
            EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error"));
            EXPECT_EQ(messages.entries[0].text,
                      QStringLiteral("Max size of picture must be to 200x120 pixels!"));
            EXPECT_EQ(messages.entries[0].icon, UserMessages::Icon::Error);
            EXPECT_EQ(changed.count(), 0);
            EXPECT_TRUE(frame.LBSize->text().isEmpty());
        }
    }
}

TEST(MaterialFrame, WidthLimitFollowsTheConfiguration) {
    AppSandbox sandbox;
    RecordingMessages messages;
    // The width limit is read from the settings: with 600, 600 passes and 601 is refused.
    AppSettings().MaxButtonWidth = 600;
    TFRBaseBitmap frame;
    EXPECT_TRUE(frame.LoadFile(MakeBmp(sandbox, QStringLiteral("wide"), 600, 20)));
    EXPECT_FALSE(frame.LoadFile(MakeBmp(sandbox, QStringLiteral("wider"), 601, 20)));
}

TEST(MaterialFrame, UnreadableFileEmptiesTheFrameWithAMessage) {
    AppSandbox sandbox;
    RecordingMessages messages;
    TFRBaseBitmap frame;
    ASSERT_TRUE(frame.LoadFile(MakeBmp(sandbox, QStringLiteral("good"), 30, 20)));
    QSignalSpy changed(&frame, &TFRBaseBitmap::ParametersChanged);
    // A broken file after a good one leaves nothing loaded, an empty size label and no change
    // signal.
    EXPECT_FALSE(frame.LoadFile(MakeBrokenFile(sandbox, QStringLiteral("bad.png"))));
    EXPECT_FALSE(frame.IsLoaded());
    EXPECT_TRUE(frame.Canceled);
    EXPECT_TRUE(frame.LBSize->text().isEmpty());
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(messages.entries[0].text, QStringLiteral("Incorrect file format!"));
}

TEST(MaterialFrame, CancelledDialogLeavesTheImage) {
    AppSandbox sandbox;
    TFRBaseBitmap frame;
    ASSERT_TRUE(frame.LoadFile(MakeBmp(sandbox, QStringLiteral("kept"), 30, 20)));
    QSignalSpy changed(&frame, &TFRBaseBitmap::ParametersChanged);
    // A rejected file dialog sets Canceled but keeps the picture already loaded.
    orvel::test::WithNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    frame.SBloadBaseBitmapClick();
    EXPECT_TRUE(frame.Canceled);
    EXPECT_TRUE(frame.IsLoaded());
    EXPECT_EQ(frame.Image().width(), 30);
    EXPECT_EQ(changed.count(), 0);
}

TEST(MaterialFrame, ClickOnTheImagePicksTheTransparentColour) {
    AppSandbox sandbox;
    TFRBaseBitmap frame;
    Bitmap image(20, 10, clWhite);
    image.setPixel(5, 3, RGB(1, 2, 3));
    frame.SetImage(image);
    QSignalSpy changed(&frame, &TFRBaseBitmap::ParametersChanged);
    // The picture is shown at its own size, so widget point (5, 3) is pixel (5, 3).
    QTest::mouseClick(frame.IMBmp, Qt::LeftButton, Qt::NoModifier, QPoint(5, 3));
    EXPECT_EQ(frame.FCDialog1->UserColor(), RGB(1, 2, 3));
    EXPECT_EQ(frame.SourceBmpTRColor, RGB(1, 2, 3));
    EXPECT_EQ(changed.count(), 1);
    // The swatch is not a way to choose it.
    EXPECT_FALSE(frame.FCDialog1->DialogEnabled());
    EXPECT_FALSE(frame.FCDialog1->SBNasoska->isVisibleTo(frame.FCDialog1));
}

TEST(MaterialFrame, ExportOnlyInSMode) {
    AppSandbox sandbox;
    {
        TFRBaseBitmap frame;
        EXPECT_FALSE(frame.SBExport->isVisibleTo(&frame));
    }
    // The export button follows the S-mode setting read when the frame is built: off before it is
    // written, on after.
    TUserSettings().WriteBool(kSModeValue, true);
    TFRBaseBitmap frame;
    EXPECT_TRUE(frame.SBExport->isVisibleTo(&frame));

    frame.SetImage(Bitmap(7, 5, RGB(9, 8, 7)));
    const QString target = sandbox.path(QStringLiteral("exported.bmp"));
    // The next file dialog is answered with the target name.
    orvel::test::ChooseInNextFileDialog(target);
    frame.SBExportClick();
    Bitmap written;
    bool animated = false, canBeTransparent = false;
    TColor transparent = 0;
    ASSERT_TRUE(LoadPictureFile(written, transparent, target, animated, canBeTransparent));
    EXPECT_EQ(written, frame.Image());
    // No second ".bmp" is added to a name that already ends in it.
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".bmp")));
}

// ------------------------------------------------------------ cut-line editor

TEST(CutLineEditor, HandlePositionsStandForTheValuesAtEveryZoom) {
    // At every zoom the values read back unchanged and the handles move with zoom.
    for (int zoom : {1, 3, 8}) {
        SCOPED_TRACE(zoom);
        TCutLineEditor editor;
        editor.SetImage(Bitmap(120, 40, clWhite));
        editor.SetZoom(zoom);
        editor.SetCutValues(61, 21);
        EXPECT_EQ(editor.RightCopyPixels(), 61);
        EXPECT_EQ(editor.TopCopyPixels(), 21);
        // The line (the handle's 8th pixel) lies on the last screen row of image row 21.
        EXPECT_EQ(editor.HandleVert->y() + 7, 10 + 21 * zoom - 1);
        EXPECT_EQ(editor.HandleHorz->x() + 7, 10 + 61 * zoom - 1);
        EXPECT_EQ(editor.IMCut->geometry(), QRect(10, 10, 120 * zoom, 40 * zoom));
        EXPECT_EQ(editor.IMCut->pixmap().size(), QSize(120 * zoom, 40 * zoom));
        EXPECT_EQ(editor.LBCutInfo->text(), QStringLiteral("61x21"));
        // Each line reaches across the whole image.
        EXPECT_GE(editor.HandleVert->geometry().right(), 10 + 120 * zoom);
        EXPECT_GE(editor.HandleHorz->geometry().bottom(), 10 + 40 * zoom);
    }
}

TEST(CutLineEditor, SmallMaterialsAreEnlargedCrisply) {
    const struct {
        int width, height, zoom;
    } cases[] = {{120, 40, 3}, {200, 120, 2}, {20, 10, 8}, {500, 250, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        TCutLineEditor editor;
        Bitmap image(c.width, c.height, clWhite);
        image.setPixel(0, 0, clBlack);
        editor.SetImage(image);
        EXPECT_EQ(editor.Zoom(), c.zoom);
        EXPECT_EQ(editor.SPZoom->value(), c.zoom);
        const QImage shown = editor.IMCut->pixmap().toImage();
        // Nearest neighbour: the black pixel is a whole square, its neighbour pure white.
        EXPECT_EQ(shown.pixelColor(c.zoom - 1, c.zoom - 1), QColor(Qt::black));
        EXPECT_EQ(shown.pixelColor(c.zoom, 0), QColor(Qt::white));
    }
    TCutLineEditor editor;
    editor.SetImage(Bitmap(120, 40, clWhite));
    editor.SetCutValues(61, 21);
    // A zoom chosen in the spin box keeps 21, which moves to 10 + 105 - 1 = 114.
    editor.SPZoom->setValue(5); // the user's zoom keeps the values
    EXPECT_EQ(editor.Zoom(), 5);
    EXPECT_EQ(editor.HandleVert->y() + 7, 10 + 21 * 5 - 1);
    EXPECT_EQ(editor.TopCopyPixels(), 21);
}

namespace {
struct DragCase {
    int zoom;
    bool horizontalLine;
    int pointer; // panel coordinate along the drag
    // The value the dragged line should end on.
    int value;
};
} // namespace

TEST(CutLineEditor, DragFromTheGripIsClampedToTheImage) {
    // Drags beyond either end clamp to 1 and to the image size (40 high, 120 wide); the others
    // land on 18 or 48 at zoom 1 and 6 or 16 at zoom 3.
    const DragCase cases[] = {
        {1, true, 1000, 40},  {1, true, -50, 1},   {1, true, 20, 18},  // the horizontal line: image height 40
        {1, false, 900, 120}, {1, false, 0, 1},    {1, false, 50, 48}, // the vertical line: image width 120
        {3, true, 20, 6},     {3, true, 1000, 40}, {3, false, 50, 16}, {3, false, 2000, 120},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "zoom " << c.zoom << (c.horizontalLine ? " horizontal " : " vertical ") << c.pointer);
        TCutLineEditor editor;
        editor.SetImage(Bitmap(120, 40, clWhite));
        editor.SetZoom(c.zoom);
        editor.SetCutValues(61, 21);
        QSignalSpy changed(&editor, &TCutLineEditor::CutChanged);
        QWidget* handle = c.horizontalLine ? editor.HandleVert : editor.HandleHorz;
        // The grip lies 3 pixels from the handle's far end on its line row; a press elsewhere
        // starts no drag.
        const QPoint grip =
            c.horizontalLine ? QPoint(handle->width() - 3, 7) : QPoint(7, handle->height() - 3);
        SendMouse(handle, QEvent::MouseButtonPress, grip);
        EXPECT_TRUE(editor.StartCut());
        const QPoint target = c.horizontalLine ? QPoint(grip.x(), c.pointer) : QPoint(c.pointer, grip.y());
        // The target is in panel coordinates, so the handle's position is subtracted to give the
        // handle's own coordinates.
        SendMouse(handle, QEvent::MouseMove, target - handle->pos());
        SendMouse(handle, QEvent::MouseButtonRelease, target - handle->pos(), Qt::NoButton);
        EXPECT_FALSE(editor.StartCut());
        if (c.horizontalLine) {
            EXPECT_EQ(editor.TopCopyPixels(), c.value);
            EXPECT_EQ(editor.RightCopyPixels(), 61);
            // The line (8th row of the handle) lies on the last screen row of image row value.
            EXPECT_EQ(editor.HandleVert->y() + 7 - 10, c.value * c.zoom - 1);
            EXPECT_EQ(editor.LBCutInfo->text(), QStringLiteral("61x%1").arg(c.value));
        } else {
            EXPECT_EQ(editor.RightCopyPixels(), c.value);
            EXPECT_EQ(editor.HandleHorz->x() + 7 - 10, c.value * c.zoom - 1);
            EXPECT_EQ(editor.LBCutInfo->text(), QStringLiteral("%1x21").arg(c.value));
        }
        // One drag emits one CutChanged carrying the right value first and the top value second.
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed[0][0].toInt(), editor.RightCopyPixels());
        EXPECT_EQ(changed[0][1].toInt(), editor.TopCopyPixels());
    }
}

TEST(CutLineEditor, PressOutsideTheGripDoesNotDrag) {
    TCutLineEditor editor;
    editor.SetImage(Bitmap(120, 40, clWhite));
    editor.SetZoom(1);
    editor.SetCutValues(61, 21);
    // (20, 7) is on the line but not on the grip, so neither this press nor the move changes
    // anything.
    SendMouse(editor.HandleVert, QEvent::MouseButtonPress, QPoint(20, 7));
    EXPECT_FALSE(editor.StartCut());
    SendMouse(editor.HandleVert, QEvent::MouseMove, QPoint(20, 30));
    EXPECT_EQ(editor.TopCopyPixels(), 21);
    SendMouse(editor.HandleHorz, QEvent::MouseButtonPress, QPoint(7, 20));
    EXPECT_FALSE(editor.StartCut());
}

// ------------------------------------------------------------- picture frame

namespace {
struct ScaleCase {
    int width, height, percent;
    int scaledWidth, scaledHeight;
};
} // namespace

TEST(PictureFrame, SizePercentRoundsHalvesToEven) {
    // Halves go to even: 32.5 to 32, 23.5 to 24, 2.5 to 2, 3.5 to 4; 33% of 10 gives 3.3 to 3, 1%
    // of 10 gives 0.
    const ScaleCase cases[] = {
        {65, 47, 50, 32, 24},                    // 32.5 and 23.5
        {64, 48, 100, 64, 48}, {5, 7, 50, 2, 4}, // 2.5 and 3.5
        {100, 10, 33, 33, 3},  {10, 10, 1, 0, 0},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.percent);
        TFRPicture frame;
        frame.SetPicture(Bitmap(c.width, c.height, clWhite));
        frame.SetPictureSize(c.width, c.height);
        QSignalSpy changed(&frame, &TFRPicture::ParametersChanged);
        frame.SPSize->setValue(c.percent);
        EXPECT_EQ(frame.PictureWidth(), c.scaledWidth);
        EXPECT_EQ(frame.PictureHeight(), c.scaledHeight);
        // Setting 100 when the spin already shows 100 emits nothing.
        EXPECT_EQ(changed.count(), c.percent == 100 ? 0 : 1);
    }
}

namespace {
struct PercentCase {
    int width, height, storedWidth, storedHeight;
    int percent;
};
} // namespace

TEST(PictureFrame, PercentFromTheStoredSize) {
    // 32x24 of 64x48 is 50% from the heights; 24x40 of 48x64 is 50% from the widths; 33x24 also
    // gives 50, and the held width becomes 32; larger sizes cap at 100.
    const PercentCase cases[] = {
        {64, 48, 32, 24, 50},                          // wider: from the heights
        {64, 48, 33, 24, 50},                          // the held size follows the percentage
        {48, 64, 24, 40, 50},                          // taller: from the widths
        {64, 48, 64, 48, 100}, {64, 48, 128, 96, 100}, // never more than 100
    };
    for (const PercentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedWidth << "x" << c.storedHeight);
        TFRPicture frame;
        // The spin is set to the expected percent first, so the test shows the size is recomputed
        // even when the spin does not change.
        frame.SPSize->setValue(c.percent); // the spin already shows the value: still rescaled
        frame.SetPicture(Bitmap(c.width, c.height, clWhite));
        frame.SetPictureSize(c.storedWidth, c.storedHeight);
        frame.SetPercentValue();
        EXPECT_EQ(frame.SPSize->value(), c.percent);
        EXPECT_EQ(frame.PictureWidth(), int(std::nearbyint(c.width * c.percent / 100.0)));
    }
    // With no picture the percent goes back to 100.
    TFRPicture empty;
    empty.SPSize->setValue(40);
    empty.SetPercentValue();
    EXPECT_EQ(empty.SPSize->value(), 100);
}

TEST(PictureFrame, LoadingAStillPicture) {
    AppSandbox sandbox;
    TFRPicture frame;
    frame.CanBeEnabled = true;
    // Loading sets the spin back to 100 from 30.
    frame.SPSize->setValue(30);
    QSignalSpy changed(&frame, &TFRPicture::ParametersChanged);
    const QString file = MakePng(sandbox, QStringLiteral("still"), 64, 48);
    ASSERT_TRUE(frame.LoadFile(file));
    EXPECT_EQ(frame.SPSize->value(), 100);
    EXPECT_EQ(frame.PictureWidth(), 64);
    EXPECT_EQ(frame.PictureHeight(), 48);
    EXPECT_FALSE(frame.Animate());
    EXPECT_FALSE(frame.CHBAnimate->isEnabled());
    EXPECT_FALSE(frame.CHBLoop->isEnabled());
    EXPECT_EQ(frame.LoadedFile, file);
    EXPECT_EQ(frame.TransparentColor(), clBlack); // a PNG without a transparency chunk
    EXPECT_TRUE(frame.Transparent());
    EXPECT_EQ(changed.count(), 2); // the clearing, then the picture
    // The preview shows it centred at full size on the light background.
    const QImage preview = frame.Im32->pixmap().toImage();
    // The 99x59 preview has its centre at (49, 29); the 64-wide picture starts at x 17, so 17 is
    // blue and 16 is background.
    EXPECT_EQ(preview.size(), QSize(99, 59));
    EXPECT_EQ(preview.pixelColor(49, 29), QColor(0, 128, 255));
    EXPECT_EQ(preview.pixelColor(0, 0), QColor(215, 239, 253));
    EXPECT_EQ(preview.pixelColor(49 - 32, 29 - 24), QColor(0, 128, 255));
    EXPECT_EQ(preview.pixelColor(49 - 33, 29 - 24), QColor(215, 239, 253));
}

TEST(PictureFrame, AnimatedGifEnablesAndChecksAnimation) {
    AppSandbox sandbox;
    TFRPicture frame;
    frame.CanBeEnabled = true;
    // A five-frame GIF enables both boxes and checks them.
    ASSERT_TRUE(frame.LoadFile(MakeAnimatedGifFile(sandbox, QStringLiteral("five.gif"), 5)));
    EXPECT_TRUE(frame.IsAnimatedGif);
    EXPECT_TRUE(frame.Animate());
    EXPECT_TRUE(frame.Loop());
    EXPECT_TRUE(frame.CHBAnimate->isEnabled());
    EXPECT_TRUE(frame.CHBLoop->isEnabled());
    EXPECT_EQ(frame.PictureWidth(), 16);

    // A failed load after it leaves no picture and no animation.
    RecordingMessages messages;
    EXPECT_FALSE(frame.LoadFile(MakeBrokenFile(sandbox, QStringLiteral("broken.gif"))));
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(messages.entries[0].text, QStringLiteral("Incorrect file format!"));
    EXPECT_FALSE(frame.IsBmpLoaded());
    EXPECT_FALSE(frame.Animate());
    EXPECT_FALSE(frame.CHBAnimate->isEnabled());
    EXPECT_TRUE(frame.LoadedFile.isEmpty());
    EXPECT_FALSE(frame.SBClear->isEnabled());
}

TEST(PictureFrame, LoadDialogStartsInClipArtAndReportsOnlyRealAttempts) {
    AppSandbox sandbox;
    // The clip-art folder is made so the dialog can open in it.
    QDir().mkpath(GetClipArtFolder());
    TFRPicture frame;
    frame.CanBeEnabled = true;
    QSignalSpy loaded(&frame, &TFRPicture::PictureLoaded);
    QString startFolder;
    // A rejected dialog is no attempt, so PictureLoaded stays at zero.
    orvel::test::WithNextModal([&startFolder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        startFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    frame.SBloadBaseBitmapClick();
    EXPECT_EQ(QDir(startFolder), QDir(GetClipArtFolder()));
    EXPECT_EQ(loaded.count(), 0);

    const QString file = MakePng(sandbox, QStringLiteral("chosen"), 8, 8);
    // A chosen file is loaded and reported once.
    orvel::test::ChooseInNextFileDialog(file);
    frame.SBloadBaseBitmapClick();
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(frame.LoadedFile, file);
}

TEST(PictureFrame, ControlsNeedPermissionAndAPicture) {
    TFRPicture frame;
    // Controls that need a picture; the load button needs only permission.
    const auto parts = [&frame] {
        return std::vector<QWidget*>{frame.SBClear,        frame.SPSize,  frame.FCDialog1,
                                     frame.CHBtransparent, frame.CHBBlur, frame.FRalign1};
    };
    frame.SetControls();
    EXPECT_FALSE(frame.SBloadBaseBitmap->isEnabled());
    frame.CanBeEnabled = true;
    frame.SetControls();
    EXPECT_TRUE(frame.SBloadBaseBitmap->isEnabled());
    for (QWidget* w : parts())
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    frame.SetPicture(Bitmap(4, 4, clWhite));
    frame.SetControls();
    for (QWidget* w : parts())
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    frame.CanBeEnabled = false;
    frame.SetControls();
    for (QWidget* w : parts())
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
}

TEST(PictureFrame, CopyFromTakesEverythingWithOneNotification) {
    TFRPicture source, target;
    Bitmap picture(40, 20, clWhite);
    picture.setPixel(3, 3, RGB(1, 2, 3));
    // 40x20 at 50% gives the 20x10 the target should copy.
    source.SetPicture(picture);
    source.SetPictureSize(40, 20);
    source.SPSize->setValue(50);
    source.SetTransparent(false);
    source.SetBlur(true);
    source.SetAlignment(taRightJustify, alBottom);
    source.SetPictureMargin({4, 6});
    source.SetTransparentColor(RGB(9, 9, 9));
    source.SetAnimate(true);
    source.SetLoop(false);

    // The target's animation states are set opposite to the source's so the copy shows.
    target.SetAnimationEnabled(true);
    target.SetAnimate(false);
    target.SetLoop(true);
    QSignalSpy changed(&target, &TFRPicture::ParametersChanged);
    target.CopyFrom(source);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(target.Picture(), picture);
    EXPECT_EQ(target.PictureWidth(), 20);
    EXPECT_EQ(target.PictureHeight(), 10);
    EXPECT_EQ(target.SPSize->value(), 50);
    EXPECT_FALSE(target.Transparent());
    EXPECT_TRUE(target.Blur());
    EXPECT_EQ(target.LeftAlign(), taRightJustify);
    EXPECT_EQ(target.TopAlign(), alBottom);
    EXPECT_EQ(target.PictureMargin(), (TPointI{4, 6}));
    EXPECT_EQ(target.FRalign1->MarginLeft(), 4);
    EXPECT_EQ(target.FRalign1->MarginTop(), 6);
    EXPECT_EQ(target.TransparentColor(), RGB(9, 9, 9));
    EXPECT_TRUE(target.Animate());
    EXPECT_FALSE(target.Loop());
    EXPECT_EQ(target.Im32->pixmap().toImage(), source.Im32->pixmap().toImage());

    // Moving the size afterwards scales from the copied picture.
    target.SPSize->setValue(25);
    EXPECT_EQ(target.PictureWidth(), 10);
}

TEST(PictureFrame, AlignmentSurvivesOtherChangesAndMarginsFollowTheFrame) {
    TFRPicture frame;
    frame.SetPicture(Bitmap(10, 10, clWhite));
    frame.SetPictureSize(10, 10);
    frame.CanBeEnabled = true;
    frame.SetControls();
    frame.SetAlignment(taRightJustify, alBottom);
    frame.SetPictureMargin({0, 0});
    QSignalSpy changed(&frame, &TFRPicture::ParametersChanged);
    // A blur click notifies once and keeps right-bottom alignment.
    frame.CHBBlur->click();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(frame.LeftAlign(), taRightJustify);
    EXPECT_EQ(frame.TopAlign(), alBottom);

    // The committed top margin then the top button: the frame's margin follows the alignment
    // frame's.
    frame.FRalign1->SPMTop->SetValue(5);
    frame.FRalign1->SPMTop->CommitText();
    frame.FRalign1->SBVT->click();
    EXPECT_EQ(frame.TopAlign(), alTop);
    EXPECT_EQ(frame.PictureMargin().Y, frame.FRalign1->MarginTop());
}

TEST(PictureFrame, ResetAndClear) {
    TFRPicture frame;
    frame.SetPicture(Bitmap(10, 10, clWhite));
    frame.SetPictureSize(5, 5);
    frame.SPSize->setValue(70);
    frame.SetTransparent(false);
    frame.SetBlur(true);
    frame.SetTransparentColor(RGB(5, 5, 5));
    frame.SetAlignment(taRightJustify, alTop);
    frame.SetPictureMargin({3, 3});
    frame.SetAnimationEnabled(true);
    frame.SetAnimate(true);
    frame.LoadedFile = QStringLiteral("x.gif");
    frame.CanBeEnabled = true;

    QSignalSpy changed(&frame, &TFRPicture::ParametersChanged);
    // The clear button is enabled by hand because SetControls was not called after the setup
    // above.
    frame.SBClear->setEnabled(true);
    frame.SBClear->click();
    // Clearing may notify more than once, so at least one is expected.
    EXPECT_GE(changed.count(), 1);
    EXPECT_FALSE(frame.IsBmpLoaded());
    EXPECT_TRUE(frame.LoadedFile.isEmpty());
    EXPECT_FALSE(frame.Animate());
    EXPECT_FALSE(frame.CHBAnimate->isEnabled());
    EXPECT_EQ(frame.SPSize->value(), 100);
    EXPECT_TRUE(frame.Transparent());
    EXPECT_FALSE(frame.Blur());
    EXPECT_EQ(frame.TransparentColor(), clWhite);
    EXPECT_EQ(frame.LeftAlign(), taLeftJustify);
    EXPECT_EQ(frame.TopAlign(), alCenter);
    EXPECT_EQ(frame.PictureMargin(), (TPointI{0, 0}));
    // The preview's centre shows the background once the picture is gone.
    EXPECT_EQ(frame.Im32->pixmap().toImage().pixelColor(49, 29), QColor(215, 239, 253));
}

TEST(PictureFrame, ClickOnThePreviewPicksTheShownColour) {
    TFRPicture frame;
    Bitmap picture(10, 10, RGB(7, 8, 9));
    frame.SetPicture(picture);
    frame.SetPictureSize(10, 10);
    QSignalSpy changed(&frame, &TFRPicture::ParametersChanged);
    // (49, 29) is the preview's centre, which the centred picture covers.
    QTest::mouseClick(frame.Im32, Qt::LeftButton, Qt::NoModifier, QPoint(49, 29));
    EXPECT_EQ(frame.TransparentColor(), RGB(7, 8, 9));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(frame.FCDialog1->DialogEnabled());
    // The swatch cannot open its dialog but still has a tooltip.
    EXPECT_FALSE(frame.FCDialog1->toolTip().isEmpty());
}
