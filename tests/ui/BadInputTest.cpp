// The windows under bad input: a damaged package chosen in the main window's
// list, a damaged collection list opened, a damaged picture loaded as material
// or symbol picture through the designer's own commands. Each shows its
// message, and the window goes on working with sound input afterwards.
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/CollectionCommands.h"
#include "app/FormMain.h"
#include "app/PackageCommands.h"
#include "base/BmpCodec.h"
#include "designer/FWizard.h"
#include "designer/FrameBaseBitmap.h"
#include "designer/FramePicture.h"
#include "packages/CollectionFile.h"
#include "templates/PictureFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <csignal>
#include <sys/resource.h>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::ChooseInNextFileDialog;
using orvel::test::RecordingMessages;
using orvel::test::WithNextModal;

namespace {

using orvel::test::WriteAll;
using orvel::test::ReadAll;

// Sample template number i, named "T<i>" with text "Go <i>". All samples share the same colours,
// so they serialise to equal sizes.
std::unique_ptr<TEasyButon> Sample(int i) {
    return sample::MakeSampleTemplate(QStringLiteral("T%1").arg(i), QStringLiteral("Go %1").arg(i),
                                      RGB(10, 20, 200), RGB(0, 0, 90), RGB(90, 90, 255), RGB(0, 0, 160));
}

// The bytes of a package (or, marked, a collection list) of `templates` sample templates.
QByteArray SoundPackageBytes(const QString& path, int templates, bool collection = false) {
    // The package is saved either as a collection list or as a plain package. The bytes on disk
    // are returned for use as a base for damaged copies.
    TPackage package;
    for (int i = 0; i < templates; ++i) package.AddTemplate(Sample(i));
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(collection ? SaveCollectionFile(package, path) : package.SavePackageToFile(path, false));
    return ReadAll(path);
}

// Gives the first row whose text matches exactly, or -1 when none does.
int Row(const QListWidget& list, const QString& name) {
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text() == name) return row;
    return -1;
}

// Each test writes its files before calling CreateAppWindows itself. TearDown destroys the windows
// whether or not the test got that far.
class BadInput : public ::testing::Test {
protected:
    void TearDown() override { DestroyAppWindows(); }
    AppSandbox sandbox;
};

} // namespace

TEST_F(BadInput, DamagedPackagesChosenInTheListShowTheReadMessageAndTheWindowGoesOn) {
    const QByteArray sound = SoundPackageBytes(sandbox.path("Packages/Sound.bpk"), 3);
    // The bytes after offset 1271 are split into three equal shares, and firstEnd ends the first
    // one. For example, a 4271-byte file gives 1271 + 3000 / 3 = 2271.
    const qsizetype firstEnd = 1271 + qsizetype(sound.size() - 1271) / 3; // three alike templates
    const struct {
        const char* name;
        QByteArray bytes;
        // templatesKept is how many thumbnails the main window must still show after the failed
        // read.
        size_t templatesKept;
    } damaged[] = {
        {"Cut in its second template", sound.left(firstEnd + 100), 1},
        {"Cut in its header", sound.left(600), 0},
        {"Length field past the end", sound.left(1271) + QByteArray("\x00\x00\x01\x00", 4) + QByteArray(3000, '\x5A'), 0},
        {"Length field too short", sound.left(firstEnd) + QByteArray("\x10\x00\x00\x00", 4) + QByteArray(3000, '\x5A'), 1},
        {"Noise", QByteArray(5000, '\xC3'), 0},
        {"Empty", QByteArray(), 0},
    };
    // The file names are the case names, so each package appears in the list under its case's
    // text.
    for (const auto& d : damaged)
        WriteAll(sandbox.path(QStringLiteral("Packages/%1.bpk").arg(QLatin1String(d.name))), d.bytes);

    // The recorder is made before CreateAppWindows, so it is already in place while the list is
    // filled.
    RecordingMessages messages; // the list reads every package for its tag mark
    CreateAppWindows();
    TFormMain& main = *AppWindows().FormMain;
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        const int row = Row(*main.LBPackages, QLatin1String(d.name));
        ASSERT_GE(row, 0);
        // Cleared so that only messages caused by this selection are counted.
        messages.entries.clear();
        // Changing the current row alone starts the read; exactly one error message must follow.
        main.LBPackages->setCurrentRow(row);
        ASSERT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error read package file"));
        EXPECT_EQ(messages.entries[0].text, QStringLiteral("Error!, can not read package file!"));
        EXPECT_EQ(messages.entries[0].icon, UserMessages::Icon::Error);
        // What was read before the damage is shown.
        EXPECT_EQ(main.Thumbs().size(), d.templatesKept);
        EXPECT_TRUE(main.LBPackages->isEnabled());
        EXPECT_FALSE(main.StartPackageLoaded);

        messages.entries.clear();
        // Selecting the sound package afterwards shows all three thumbnails without any message,
        // proving the window recovered.
        main.LBPackages->setCurrentRow(Row(*main.LBPackages, QStringLiteral("Sound")));
        EXPECT_EQ(main.Thumbs().size(), 3u);
        EXPECT_TRUE(messages.entries.empty());
    }
}

TEST_F(BadInput, DamagedCollectionListsShowBothMessagesAndASoundOneStillOpens) {
    const QString soundFile = sandbox.path("Sound.bcx");
    const QByteArray sound = SoundPackageBytes(soundFile, 3, true);
    const qsizetype firstEnd = 1271 + qsizetype(sound.size() - 1271) / 3;
    const struct {
        const char* file;
        QByteArray bytes;
        // buttonsKept is how many buttons the designer holds after the failed open.
        int buttonsKept;
    } damaged[] = {
        {"cut.bcx", sound.left(firstEnd + 100), 1},
        {"header.bcx", sound.left(900), 0},
        {"noise.bcx", QByteArray(4000, '\x7F'), 0},
    };

    CreateAppWindows();
    TFWizard& designer = *AppWindows().FWizard;
    RecordingMessages messages;
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.file);
        const QString file = sandbox.path(QLatin1String(d.file));
        WriteAll(file, d.bytes);
        messages.entries.clear();
        OpenCollectionFile(AppWindows(), file);
        // The reader's message, then the collection's own.
        ASSERT_EQ(messages.entries.size(), 2u);
        EXPECT_EQ(messages.entries[0].text, QStringLiteral("Error!, can not read package file!"));
        EXPECT_EQ(messages.entries[1].caption, QStringLiteral("Can not load menu list!"));
        // The second message names the file by its bare file name, not its full path.
        EXPECT_EQ(messages.entries[1].text, QStringLiteral("Can not open file ") + QLatin1String(d.file));
        EXPECT_EQ(designer.MenuButtonList.Count(), d.buttonsKept);
        // With buttons kept, the last one has a thumbnail. With none kept, index -1 must find
        // nothing.
        EXPECT_EQ(designer.FindCollectionThumb(d.buttonsKept - 1) != nullptr, d.buttonsKept > 0);
        // A failed open leaves the designer hidden.
        EXPECT_FALSE(designer.isVisible());
    }

    messages.entries.clear();
    QStringList shown;
    // The callback runs when the designer opens modally. It records the shown button texts and
    // closes through SBClose, so OpenCollectionFile can return.
    WithNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal, &designer);
        for (TEasyButon* b : designer.CollectionButtons()) shown << b->TextPasive();
        designer.SBClose->click();
    });
    OpenCollectionFile(AppWindows(), soundFile);
    EXPECT_EQ(shown, (QStringList{"Go 0", "Go 1", "Go 2"}));
    EXPECT_TRUE(messages.entries.empty());
}

TEST_F(BadInput, DamagedPicturesAreRefusedAsMaterialAndSymbolPicture) {
    Bitmap good(60, 20, RGB(40, 120, 200));
    QString png;
    ASSERT_TRUE(SaveBitmapAs(good, sandbox.path("good"), PfrPNG, png, clWhite, false, 8, 6, 90));
    const QByteArray pngBytes = ReadAll(png);
    QByteArray hugeBmp = WriteBmp(good);
    hugeBmp[18] = char(0x01), hugeBmp[19] = char(0x50); // 20481 pixels wide, beyond every picture
    const struct {
        const char* file;
        QByteArray bytes;
    } damaged[] = {
        {"cut.png", pngBytes.left(pngBytes.size() / 2)},
        {"text.jpg", "this is not a picture\n"},
        {"header-only.gif", QByteArray("GIF89a\x10\x00\x10\x00\x80\x00\x00", 13)},
        {"huge.bmp", hugeBmp},
        {"empty.png", QByteArray()},
    };

    CreateAppWindows();
    TFWizard& designer = *AppWindows().FWizard;
    // The template gets 12 x 12 pictures in both stages, is opened for editing and fills the
    // controls. This gives the refused picture loads something to replace.
    auto templ = Sample(0);
    templ->PicturePasive = Bitmap(12, 12, RGB(200, 0, 0));
    templ->PictureActive = Bitmap(12, 12, RGB(0, 200, 0));
    designer.SetTemplateButton(std::move(templ));
    designer.PrepareOpening(mdEditTemplate);
    designer.TemplateToControls();
    TEasyButon& t = *designer.TemplateButton();
    // Copies of both materials before any load, indexed by stage, for comparing after each refused
    // load.
    const Bitmap material[2] = {t.BitmapPasive, t.BitmapActive};

    RecordingMessages messages;
    // The file is queued for the next file dialog, then the stage's load command is clicked, which
    // opens that dialog.
    const auto loadMaterial = [&](TStage stage, const QString& file) {
        ChooseInNextFileDialog(file);
        stage == stActive ? designer.LoadActiveMaterialClick() : designer.LoadBaseMaterialClick();
    };
    const auto loadPicture = [&](TStage stage, const QString& file) {
        ChooseInNextFileDialog(file);
        (stage == stActive ? designer.FRPictureActive : designer.FRPicturePasive)->SBloadBaseBitmapClick();
    };
    // Exactly one error message per refused load. The list is then cleared so the next load starts
    // from empty. An ASSERT failure here returns only from the lambda.
    const auto expectRefused = [&messages] {
        ASSERT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(messages.entries[0].text, QStringLiteral("Incorrect file format!"));
        EXPECT_EQ(messages.entries[0].icon, UserMessages::Icon::Error);
        messages.entries.clear();
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.file);
        const QString file = sandbox.path(QLatin1String(d.file));
        WriteAll(file, d.bytes);
        for (TStage stage : {stPasive, stActive}) {
            SCOPED_TRACE(stage == stActive ? "mouse-over" : "base");
            loadMaterial(stage, file);
            expectRefused();
            // The template keeps its material until the next change.
            EXPECT_TRUE(t.Material(stage) == material[stage]);

            loadPicture(stage, file);
            expectRefused();
            // A refused picture load leaves the stage with no picture and no frames, unlike the
            // material, which keeps its old value.
            EXPECT_TRUE(t.Picture(stage).isEmpty());
            EXPECT_TRUE(t.PictureFrames(stage).isEmpty());
        }
    }

    // Sound pictures load through the same commands afterwards.
    loadMaterial(stPasive, png);
    loadPicture(stActive, png);
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_TRUE(t.Material(stPasive) == good);
    EXPECT_TRUE(t.Picture(stActive) == good);
}

// Not damaged input but a damaged disk: a tag that cannot be saved is
// reported, and the package file keeps its old tag.
TEST_F(BadInput, ATagThatCannotBeSavedIsReported) {
    const QString file = sandbox.path("Packages/Sound.bpk");
    const QByteArray old = SoundPackageBytes(file, 2);
    CreateAppWindows();
    TFormMain& main = *AppWindows().FormMain;
    ASSERT_EQ(main.SelectedPackageName(), QStringLiteral("Sound"));

    RecordingMessages messages;
    rlimit saved{};
    // The current file-size limits are saved so they can be put back right after the tag is
    // written.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1000; // less than the package: the write fails half-way, as on a full disk
    // Ignoring SIGXFSZ makes the oversized write fail with an error instead of ending the test
    // process. The previous handler is restored afterwards.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    TagSelectedPackage(main, ptFav);
    // The limit is lifted before any assertion, so a failing check cannot leave the process unable
    // to write files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Error write package file"));
    EXPECT_EQ(messages.entries[0].text, QStringLiteral("Error!, can not write package file!"));
    EXPECT_EQ(ReadAll(file), old);
    // The list entry's tag role still holds ptNew, matching the unchanged file.
    EXPECT_EQ(main.LBPackages->currentItem()->data(Qt::UserRole + 1).toInt(), ptNew);
}
