/*
 * GoogleTest UI tests that drive the template designer wizard through its modes and check both its
 * widgets and the template it edits. Each test gets freshly created application windows from the
 * fixture. A test works in one of two ways. It can open a modal mode through OpenAndLook, which
 * registers a handler for the next modal dialog before calling the opener. Or it can drive the
 * wizard directly in a fixed order: SetTemplateButton, PrepareOpening, TemplateToControls, then
 * control actions. Sample gives every stage distinct values, so copying, loading or synchronising
 * between stages shows up in the assertions.
 */
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"
#include "base/BmpCodec.h"
#include "controls/Btnimage.h"
#include "controls/ColorPicker.h"
#include "controls/EditExNQ.h"
#include "designer/CutLineEditor.h"
#include "designer/FWizard.h"
#include "designer/FormContrast.h"
#include "designer/FrameBaseBitmap.h"
#include "designer/FrameColor.h"
#include "designer/FramePicture.h"
#include "designer/FrameText.h"
#include "shell/Configuration.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::WithNextModal;

namespace {

// Fixture whose windows are created per test and destroyed afterwards, so no wizard state carries
// from one test to the next.
class Designer : public ::testing::Test {
protected:
    void SetUp() override {
        // The windows must exist before the wizard pointer is read from AppWindows().
        CreateAppWindows();
        wizard = AppWindows().FWizard;
    }
    // After this call the `wizard` pointer is left dangling and must not be used.
    void TearDown() override { DestroyAppWindows(); }

    // A complete template with distinct values in every stage.
    std::unique_ptr<TEasyButon> Sample() {
        // Base caption "Home" differs from the mouse-over text set below, so synchronising text
        // would be detected.
        auto t = sample::MakeSampleTemplate(QStringLiteral("Sample"), QStringLiteral("Home"), RGB(90, 160, 230),
                                            RGB(20, 70, 150), RGB(120, 200, 255), RGB(40, 100, 190));
        t->SetTextActive(QStringLiteral("Homepage\nnow"));
        // The space in the link lets tests see whether the URL field rewrites it.
        t->SetURL(QStringLiteral("https://example.org/a b"));
        t->SetTargetURL(QStringLiteral("_self"));
        t->SetSizeAspectRatio(true);
        t->SetScaleCoef(0.4);
        t->SetColorActive(RGB(200, 10, 10));
        t->SetRecolorStyleActive(csTonize);
        t->SetBrightnesPasive(150);
        t->SetContrastActive(90);
        t->SetFontEfectActive(feDarkShadow);
        t->SetTextPasiveMargin({3, -2});
        t->SetTextActiveLeftAlign(taRightJustify);
        // With rsCopy, the cut values 12 and 8 become the smallest allowed final width and height
        // in SizeRulesAndLimits.
        t->SetResizeStyle(rsCopy);
        t->SetRightCopyPixels(12);
        t->SetTopCopyPixels(8);
        return t;
    }
    // Serialized bytes (second argument false) used as a fingerprint of the whole template for
    // before/after comparisons.
    QByteArray Blob(TEasyButon& t) {
        QByteArray data;
        t.SerializedData(data, false);
        return data;
    }
    // Opens the designer in a mode and lets `look` inspect it while it is shown.
    void OpenAndLook(const std::function<void()>& open, const std::function<void()>& look) {
        // The handler is registered before `open()` because it applies to the next modal dialog.
        // It runs `look` while the dialog is shown, then accepts it so `open()` can return.
        WithNextModal([&look](QWidget* modal) {
            look();
            static_cast<QDialog*>(modal)->accept();
        });
        open();
    }

    // Supplies the file paths used when a test writes bitmaps to disk.
    AppSandbox sandbox;
    // Set in SetUp; owned by the application windows, not by the fixture.
    TFWizard* wizard = nullptr;
};

} // namespace

TEST_F(Designer, EachModeShowsItsPagesCaptionAndActivePage) {
    struct Expect {
        const char* name;
        std::function<void()> open;
        bool materialPages, menuPage;
        int page;
        QString caption;
    };
    wizard->SetTemplateButton(Sample());
    // Edit and new modes show the material and resize pages and start on the material page. "My
    // button" hides both, shows the menu page and starts on the text page.
    const Expect modes[] = {
        {"edit", [this] { wizard->EditTemplate(); }, true, false, pgButtonMaterial, "Edit template"},
        {"new", [this] { wizard->NewTemplate(); }, true, false, pgButtonMaterial, "New button template"},
        {"my button", [this] { wizard->CreateMYButton(); }, false, true, pgYourText, "Create my button or menu"},
    };
    for (const Expect& e : modes) {
        // Set only inside `look`, so a mode whose dialog never appeared fails instead of passing
        // silently.
        bool checked = false;
        OpenAndLook(e.open, [&] {
            EXPECT_EQ(wizard->PG->isTabVisible(pgButtonMaterial), e.materialPages) << e.name;
            EXPECT_EQ(wizard->PG->isTabVisible(pgResizeMethod), e.materialPages) << e.name;
            EXPECT_EQ(wizard->PG->isTabVisible(pgMenu), e.menuPage) << e.name;
            EXPECT_EQ(wizard->PG->currentIndex(), e.page) << e.name;
            EXPECT_EQ(wizard->windowTitle(), e.caption) << e.name;
            // Ctrl+Tab and Ctrl+Shift+Tab go round the shown pages only.
            for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                    Qt::ControlModifier | Qt::ShiftModifier})
                for (int i = 0; i < wizard->PG->count(); ++i) {
                    // Pressing count() times in each direction goes fully round, and every stop
                    // must be a visible tab.
                    QTest::keyClick(wizard->PG, Qt::Key_Tab, modifiers);
                    EXPECT_TRUE(wizard->PG->isTabVisible(wizard->PG->currentIndex()))
                        << e.name << " reached hidden page " << wizard->PG->currentIndex();
                }
            checked = true;
        });
        EXPECT_TRUE(checked) << e.name;
    }
}

TEST_F(Designer, LoadingATemplateNeverChangesIt) {
    // Controls holding other values first, "Synchronize Text" on.
    wizard->SetTemplateButton(sample::MakeSampleTemplate("Other", "Other text", 0, 0, 0, 0));
    wizard->TemplateToControls();
    auto t = Sample();
    Blob(*t); // writing changes white material once; compare from then on
    const QByteArray before = Blob(*t);
    wizard->SetTemplateButton(std::move(t));
    // PrepareOpening sets the mode before controls are filled, matching the order the dialog uses.
    wizard->PrepareOpening(mdEditTemplate);
    wizard->TemplateToControls();
    EXPECT_EQ(Blob(*wizard->TemplateButton()), before);
    EXPECT_EQ(wizard->TemplateButton()->TextActive(), QStringLiteral("Homepage\nnow"));

    // The "_self" target is a named frame and comes back as it was.
    EXPECT_EQ(wizard->RGTargetURL->checkedId(), 4);
    EXPECT_EQ(wizard->EDTargetURL->text(), QStringLiteral("_self"));
    // Button 4 keeps the named frame; button 1 writes "_blank" into the template straight away.
    wizard->RGTargetURL->button(4)->click();
    EXPECT_EQ(wizard->TemplateButton()->TargetURL(), QStringLiteral("_self"));
    wizard->RGTargetURL->button(1)->click();
    EXPECT_EQ(wizard->TemplateButton()->TargetURL(), QStringLiteral("_blank"));
}

TEST_F(Designer, SizeRulesAndLimits) {
    auto t = Sample();
    // Both stages get 100 x 40 material, which the aspect-ratio step below relies on.
    t->BitmapPasive = Bitmap(100, 40, RGB(0, 0, 200));
    t->BitmapActive = Bitmap(100, 40, RGB(0, 0, 250));
    t->SetSizeAspectRatio(false);
    t->SetResizeConstraints(rcBoth);
    wizard->SetTemplateButton(std::move(t));
    wizard->PrepareOpening(mdEditTemplate);
    wizard->TemplateToControls();

    // Cut values 12 and 8 are the smallest size with "Copy/Delete part of material".
    const struct {
        TEditExNQ* field;
        int value;
        bool accepted;
    } cases[] = {{wizard->SPFinalWidth, 11, false}, {wizard->SPFinalWidth, 12, true},
                 {wizard->SPFinalHeight, 7, false}, {wizard->SPFinalHeight, 8, true},
                 {wizard->SPFinalWidth, 501, false}, {wizard->SPFinalWidth, 500, true},
                 {wizard->SPFinalHeight, 251, false}, {wizard->SPFinalHeight, 250, true}};
    for (const auto& c : cases) {
        // Read on each pass, because an accepted case changes the field that the next case starts
        // from.
        const int before = c.field->Value().toInt();
        // Accepted values are 12..500 for width and 8..250 for height. A rejected value leaves the
        // field at its previous value instead of clamping it.
        c.field->ED->setText(QString::number(c.value));
        c.field->CommitText();
        EXPECT_EQ(c.field->Value().toInt(), c.accepted ? c.value : before) << c.value;
    }

    // "Keep aspect ratio": height = width x (shorter / longer side), halves to even.
    wizard->TemplateButton()->SetScaleCoef(0.4);
    // The sample's aspect ratio was turned off above, so this click turns it on. That also
    // disables the height field.
    wizard->CHBAspectRatio->click();
    wizard->SPFinalWidth->ED->setText(QStringLiteral("150"));
    wizard->SPFinalWidth->CommitText();
    EXPECT_EQ(wizard->TemplateButton()->Height(), 60);
    EXPECT_EQ(wizard->SPFinalHeight->Value().toInt(), 60);
    EXPECT_FALSE(wizard->SPFinalHeight->isEnabled());
}

TEST_F(Designer, NewTemplateIsDisabledUntilMaterialIsLoaded) {
    bool checked = false;
    OpenAndLook([this] { wizard->NewTemplate(); }, [&] {
        // Every control that needs loaded material stays disabled; only Close is left usable.
        for (QWidget* w : std::initializer_list<QWidget*>{wizard->SPFinalWidth, wizard->SPFinalHeight, wizard->CHBTransparent,
                                                          wizard->EDUrl, wizard->SBPreview, wizard->SBSaveToPackage,
                                                          wizard->SBSaveToDisc, wizard->CBSameText})
            EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
        EXPECT_FALSE(wizard->FRColorPasive->CHBBlur->isEnabled());
        EXPECT_FALSE(wizard->FRTextPasive->EDText->isEnabled());
        EXPECT_TRUE(wizard->SBClose->isEnabled());
        checked = true;
    });
    EXPECT_TRUE(checked);
    // The new template took the frames' defaults.
    EXPECT_EQ(wizard->TemplateButton()->TextPasive(), QStringLiteral("Your text"));
    EXPECT_EQ(wizard->TemplateButton()->FontPasive.Size, 9);
}

TEST_F(Designer, PreviewFlipsByHoverAndClick) {
    wizard->SetTemplateButton(Sample());
    wizard->PrepareOpening(mdMyButton);
    wizard->TemplateToControls();
    // Shown so that moving the real cursor away from the preview has an effect.
    wizard->show();
    wizard->SetPreviewStage(stPasive);
    // Entering the preview flips the base stage to mouse-over.
    wizard->IMPreview->OnMouseEnter(wizard->IMPreview);
    EXPECT_EQ(wizard->PreviewStage(), stActive);
    wizard->IMPreview->OnMouseEnter(wizard->IMPreview); // still inside: no second flip
    EXPECT_EQ(wizard->PreviewStage(), stActive);
    // The cursor is placed 50 px above and left of the preview panel, outside it. The wait gives
    // the wizard time to notice and return to the base stage.
    QCursor::setPos(wizard->PanelFinalPreview->mapToGlobal(QPoint(-50, -50)));
    QTest::qWait(400);
    EXPECT_EQ(wizard->PreviewStage(), stPasive);
    EXPECT_FALSE(wizard->EnterToPreviewImage);
    // A click also flips to mouse-over, and the preview header names that stage.
    wizard->IMPreview->OnClick(wizard->IMPreview);
    EXPECT_EQ(wizard->PreviewStage(), stActive);
    EXPECT_TRUE(wizard->PHeaderPreview->text().endsWith(QStringLiteral("Mouse over button")));
    wizard->hide();
}

TEST_F(Designer, ColourSettingsAndTheBrightnessDialog) {
    wizard->SetTemplateButton(Sample());
    wizard->PrepareOpening(mdEditTemplate);
    wizard->TemplateToControls();
    TEasyButon& t = *wizard->TemplateButton();

    // Recolour style, colour and contrast are all copied, and the preview switches to the base
    // stage.
    wizard->CopyColorToPasive(); // mouse-over -> base
    EXPECT_EQ(t.RecolorStylePasive(), csTonize);
    EXPECT_EQ(t.ColorPasive(), RGB(200, 10, 10));
    EXPECT_EQ(t.ContrastPasive(), 90);
    EXPECT_EQ(wizard->PreviewStage(), stPasive);

    // Slider positions out of 255 map to rounded percents: 128/255 is 50.2 and becomes 50%;
    // 191/255 is 74.9 and becomes 75%.
    for (auto [position, text] : {std::pair{0, "0%"}, {128, "50%"}, {191, "75%"}, {255, "100%"}})
        EXPECT_EQ(TFormContrast::PercentText(position), QString::fromLatin1(text));

    // Cancel leaves the values; OK takes them.
    const int before = t.BrightnesPasive();
    // Rejecting the dialog must leave both the template and the frame's cached Brightnes
    // untouched, here 150 from Sample.
    WithNextModal([](QWidget* modal) {
        auto* dialog = static_cast<TFormContrast*>(modal);
        dialog->TBBrightnes->setValue(10);
        dialog->reject();
    });
    wizard->FRColorPasive->EditBrightnessContrast();
    EXPECT_EQ(t.BrightnesPasive(), before);
    EXPECT_EQ(wizard->FRColorPasive->Brightnes, before);
    // Accepting the dialog writes the slider value into the template.
    WithNextModal([](QWidget* modal) {
        auto* dialog = static_cast<TFormContrast*>(modal);
        dialog->TBBrightnes->setValue(200);
        dialog->accept();
    });
    wizard->FRColorPasive->EditBrightnessContrast();
    EXPECT_EQ(t.BrightnesPasive(), 200);
}

TEST(ColorPickerText, HexIsRedGreenBlue) {
    // Red sits in the lowest byte: 0x00123456 gives red 0x56, green 0x34, blue 0x12, so "#563412".
    // Hex digits are lowercase.
    EXPECT_EQ(ColorToHexText(0x00123456), QStringLiteral("#563412"));
    EXPECT_EQ(ColorToHexText(0x0000FF), QStringLiteral("#ff0000"));
}

TEST_F(Designer, ABurstOfChangesOnAnAnimatedStagePreparesItOnce) {
    TPackage package;
    sample::FillSamplePackage(package);
    auto copy = std::make_unique<TEasyButon>();
    // Assign copies the package template, so the wizard owns a separate copy from the package.
    copy->Assign(*package.Templates(2)); // animated mouse-over picture
    wizard->SetTemplateButton(std::move(copy));
    wizard->PrepareOpening(mdMyButton);
    wizard->TemplateToControls();
    wizard->SetPreviewStage(stActive);
    const int before = wizard->PreparedAnimations(stActive);
    // Five redraw requests 50 ms apart trigger no preparation during the burst. Exactly one
    // follows within 2 s, and 400 ms later there is still no second one.
    for (int i = 0; i < 5; ++i) {
        wizard->RunTimerDrawPreview();
        QTest::qWait(50);
    }
    EXPECT_EQ(wizard->PreparedAnimations(stActive), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard->PreparedAnimations(stActive) == before + 1; }, 2000));
    QTest::qWait(400);
    EXPECT_EQ(wizard->PreparedAnimations(stActive), before + 1);
}

TEST_F(Designer, SynchronizedTextAndCopyingTextSettings) {
    wizard->SetTemplateButton(Sample());
    wizard->PrepareOpening(mdMyButton);
    wizard->TemplateToControls();
    TEasyButon& t = *wizard->TemplateButton();
    wizard->SetPreviewStage(stActive);

    // Asserted because the rest of the test depends on synchronised text being on after this load.
    ASSERT_TRUE(wizard->CBSameText->isChecked());
    wizard->FRTextPasive->EDText->setPlainText(QStringLiteral("Products")); // the sample's base caption is Home
    // An edit to the base text is written to both stages and moves the preview to the base stage.
    EXPECT_EQ(t.TextPasive(), QStringLiteral("Products"));
    EXPECT_EQ(t.TextActive(), QStringLiteral("Products"));
    EXPECT_EQ(wizard->PreviewStage(), stPasive);

    // Copying the base settings takes the four advanced values along.
    t.SetFontWidthPasive(7);
    // Width, height, non-antialias and size-control are set on the template directly; the other
    // settings go through the frame's setters. One copy click must carry all of them, plus the
    // font.
    t.SetFontHeightPasive(12);
    t.SetFontNonAntiAliasPasive(true);
    t.SetAllowFontSizeControlPasive(true);
    wizard->FRTextPasive->SetTextStyle(feLightBorder);
    wizard->FRTextPasive->SetAlignment(taLeftJustify, alBottom);
    wizard->FRTextPasive->SetTextMargin({4, 2});
    wizard->SBCopyTextToActive->click();
    EXPECT_EQ(t.FontWidthActive(), 7);
    EXPECT_EQ(t.FontHeightActive(), 12);
    EXPECT_TRUE(t.FontNonAntiAliasActive());
    EXPECT_TRUE(t.AllowFontSizeControlActive());
    EXPECT_EQ(t.FontEfectActive(), feLightBorder);
    EXPECT_EQ(t.TextActiveLeftAlign(), taLeftJustify);
    EXPECT_EQ(t.TextActiveTopAlign(), alBottom);
    EXPECT_EQ(t.TextActiveMargin(), (TPointI{4, 2}));
    EXPECT_EQ(t.FontActive, t.FontPasive);
}

TEST_F(Designer, MaterialLoadsServeBothStagesAndSizesMustMatch) {
    const QString base = sandbox.path("base.bmp"), other = sandbox.path("other.bmp");
    // 120 x 40 base material; the second file is 121 x 41 so that both dimensions differ.
    Bitmap image(120, 40, RGB(30, 90, 200));
    {
        QFile f(base);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(WriteBmp(image));
    }
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(WriteBmp(Bitmap(121, 41, RGB(200, 90, 30))));
    }
    // New-template order: mode first, then an empty template, then reset controls, then load
    // material.
    wizard->PrepareOpening(mdNewTemplate);
    wizard->SetTemplateButton(std::make_unique<TEasyButon>());
    wizard->ResetControls();
    ASSERT_TRUE(wizard->FRBaseBitmapPasive->LoadFile(base));
    // The final size comes from the picture and the image serves both stages. Default cut values
    // are half of each side plus one: 120 gives 61 and 40 gives 21.
    wizard->AfterBaseMaterialLoaded();
    TEasyButon& t = *wizard->TemplateButton();
    EXPECT_EQ(wizard->SPFinalWidth->Value().toInt(), 120);
    EXPECT_EQ(wizard->SPFinalHeight->Value().toInt(), 40);
    EXPECT_EQ(t.BitmapPasive, image);
    EXPECT_EQ(t.BitmapActive, image); // one image serves both stages
    EXPECT_EQ(t.RightCopyPixels(), 61);
    EXPECT_EQ(t.TopCopyPixels(), 21);
    EXPECT_EQ(wizard->PanelSetCopyLine->LBCutInfo->text(), QStringLiteral("61x21"));
    EXPECT_TRUE(wizard->SPFinalWidth->isEnabled());

    // Records message boxes shown while the mismatched mouse-over material is loaded.
    orvel::test::RecordingMessages messages;
    ASSERT_TRUE(wizard->FRBaseBitmapActive->LoadFile(other));
    wizard->AfterActiveMaterialLoaded();
    ASSERT_FALSE(messages.entries.empty());
    EXPECT_EQ(messages.entries.back().text, QStringLiteral("Size of pictures must be same!"));
    EXPECT_EQ(messages.entries.back().caption, QStringLiteral("Incorect picture size"));
    // The mismatched picture is discarded and the template keeps the base width.
    EXPECT_TRUE(t.BitmapActive.isEmpty());
    EXPECT_FALSE(wizard->IsActiveMaterialLoaded());
    EXPECT_FALSE(wizard->CHBTransparent->isEnabled()); // both materials are needed again
    EXPECT_EQ(t.Width(), 120);
}

TEST_F(Designer, FitsAScreenNarrowerThanItsPagesAndScrollsThem) {
    // The offscreen screen (800 x 600) is narrower than the two stages side by side.
    wizard->SetTemplateButton(Sample());
    bool checked = false;
    // Uses "my button" mode, whose text page holds both stages side by side.
    OpenAndLook([this] { wizard->CreateMYButton(); }, [&] {
        const QRect screen = wizard->screen()->availableGeometry();
        EXPECT_LE(wizard->width(), screen.width());
        EXPECT_LE(wizard->height(), screen.height());
        // The page itself stays at least its minimum hint wide. Its enclosing scroll area, the
        // tab's current widget, must then have horizontal scroll range.
        QWidget* text = wizard->Pages[pgYourText];
        // The page keeps its full size and scrolls instead of squeezing its controls.
        EXPECT_GE(text->width(), text->minimumSizeHint().width());
        auto* area = qobject_cast<QScrollArea*>(wizard->PG->currentWidget());
        ASSERT_NE(area, nullptr);
        EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
        checked = true;
    });
    EXPECT_TRUE(checked);
}

// The link field keeps 255 bytes: a longer link, pasted or typed, is refused
// with a hint that says so; it is never cut without a word.
TEST_F(Designer, ALinkTooLongForItsFieldIsRefusedWithAHint) {
    wizard->SetTemplateButton(Sample());
    wizard->PrepareOpening(mdMyButton);
    wizard->TemplateToControls();
    TEasyButon& t = *wizard->TemplateButton();
    QLineEdit* edit = wizard->EDUrl;

    // 20 characters of prefix, 300 letters and ".html" make 325 characters; the hint must name
    // both this length and the 255 limit.
    const QString longLink =
        QStringLiteral("https://example.org/") + QString(300, QLatin1Char('x')) + ".html";
    // Selecting all makes the paste replace the whole link. After the refusal, the field and the
    // template both keep the sample URL.
    edit->selectAll();
    QGuiApplication::clipboard()->setText(longLink);
    edit->paste();
    EXPECT_EQ(edit->text(), QStringLiteral("https://example.org/a b"));
    EXPECT_EQ(t.URL(), QStringLiteral("https://example.org/a b"));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("255"))) << QToolTip::text().toStdString();
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("325"))) << QToolTip::text().toStdString();

    // Up to the field's size a link goes in whole; one letter more is refused.
    const QString fits = longLink.left(255);
    // The first 255 characters are all ASCII, so they fill the field exactly and are accepted
    // whole.
    edit->selectAll();
    QGuiApplication::clipboard()->setText(fits);
    edit->paste();
    EXPECT_EQ(t.URL(), fits);
    // Moves the cursor to the end without selecting, so the typed letter would be the 256th and
    // must be refused.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_L);
    EXPECT_EQ(edit->text(), fits);
    EXPECT_EQ(t.URL(), fits);
}
