// The starter content as a fresh installation gets it: generated once into a
// temporary folder and read back the way the application reads it.
#include "StarterContent.h"
#include "base/BmpCodec.h"
#include "templates/ButtonRenderer.h"
#include "templates/GIFFrameExtractor.h"
#include "templates/GraphEffects.h"
#include "templates/PictureFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

using namespace orvel;

namespace {

// Fixture that writes the starter content once per suite into a temporary folder shared by all of
// its tests; each test reads what it needs back from disk.
class StarterContent : public ::testing::Test {
protected:
    // The folder lives on the heap in a static so that it outlasts single tests and is removed
    // only in TearDownTestSuite. written is false if the folder could not be made or writing
    // failed, and the error text is reported once, here.
    static void SetUpTestSuite() {
        folder = new QTemporaryDir();
        QString error;
        // The && short-circuits, so nothing is written into an invalid folder.
        written = folder->isValid() && starter::WriteStarterContent(folder->path(), &error);
        if (!written) ADD_FAILURE() << error.toStdString();
    }
    // Deleting the QTemporaryDir removes the folder and everything written into it.
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    // A test stops at once when the content was not written, instead of failing on absent files.
    void SetUp() override { ASSERT_TRUE(written); }

    // Joins a relative path to the temporary folder; valid only between suite setup and teardown,
    // while folder is set.
    static QString Path(const QString& relative) { return QDir(folder->path()).filePath(relative); }
    static QStringList Files(const QString& relative, const QString& pattern) {
        QStringList files;
        // Searches subfolders for files matching the one pattern. Sorting makes the order, and so
        // the test output, independent of the directory listing.
        QDirIterator it(Path(relative), {pattern}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }
    // Every shipped package, loaded from its file.
    static std::vector<std::unique_ptr<TPackage>> Packages() {
        std::vector<std::unique_ptr<TPackage>> packages;
        // A package that fails to load is recorded as a failure and still added to the list.
        for (const QString& file : Files(QStringLiteral("Packages"), QStringLiteral("*.bpk"))) {
            auto package = std::make_unique<TPackage>();
            EXPECT_TRUE(package->LoadPackageFromFile(file)) << file.toStdString();
            packages.push_back(std::move(package));
        }
        return packages;
    }

    // Shared by all tests of the suite; written records whether the content generation succeeded.
    static QTemporaryDir* folder;
    static bool written;
};

QTemporaryDir* StarterContent::folder = nullptr;
bool StarterContent::written = false;

// Sets the template's size before drawing, so the template stays resized after the call; callers
// that loop over sizes rely on each call setting it anew.
Bitmap Render(TEasyButon& t, TStage stage, int width, int height) {
    t.SetWidth(width);
    t.SetHeight(height);
    Bitmap image(width, height);
    t.DrawMeAt(0, 0, image, stage);
    return image;
}

// The mean difference of the colour channels of two pictures of one size.
double MeanDifference(const Bitmap& a, const Bitmap& b) {
    // Sums the absolute R, G and B differences over all pixels and divides by three times the
    // pixel count, giving a mean per channel in 0 to 255. Two 2 x 1 pictures differing by 30 in
    // red at one pixel give 30 / 6 = 5. The 64-bit sum keeps large pictures from overflowing, and
    // b must be at least as large as a.
    int64_t sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const TColor p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(GetRValue(p) - GetRValue(q)) + std::abs(GetGValue(p) - GetGValue(q)) +
                   std::abs(GetBValue(p) - GetBValue(q));
        }
    return double(sum) / (3.0 * a.width() * a.height());
}

// Whether the w x h block at (ax, ay) of `a` equals the one at (bx, by) of `b`.
bool SameBlock(const Bitmap& a, int ax, int ay, const Bitmap& b, int bx, int by, int w, int h) {
    // Stops at the first pixel SameColor rejects; both blocks must lie inside their pictures.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!SameColor(a.pixel(ax + x, ay + y), b.pixel(bx + x, by + y))) return false;
    return true;
}

std::string Name(const TEasyButon& t) {
    return t.ButtonName().toStdString();
}

// At least 0xE0 on every channel counts as near-white, and below 0x30 on every channel as
// near-black, so a mid-grey pixel is neither.
bool NearWhite(TColor c) {
    return GetRValue(c) >= 0xE0 && GetGValue(c) >= 0xE0 && GetBValue(c) >= 0xE0;
}
bool NearBlack(TColor c) {
    return GetRValue(c) < 0x30 && GetGValue(c) < 0x30 && GetBValue(c) < 0x30;
}

// Exports the stage's animation and counts the picture pixels that are
// near-white or see-through in the source frame but black in the exported one.
// The picture must be drawn at its own size, so positions map one to one.
int BlackenedWhitePixels(TEasyButon& t, TStage stage) {
    // Exports with 8 colour bits and no optimisation into memory, then reads both the export and
    // the stage's stored picture GIF.
    QByteArray exported;
    QString name;
    EXPECT_TRUE(t.SaveAnimatedGIF(stage, QString(), &exported, 8, 0, name));
    TGifDocument out, in;
    EXPECT_TRUE(ReadGif(exported, out));
    EXPECT_TRUE(ReadGif(t.PictureFrames(stage), in));
    std::vector<Bitmap> shown;
    // The export is composed on a white starting display, so pixels it leaves see-through come out
    // white, not black.
    ComposeGifFrames(out, clWhite, [&shown](int, const Bitmap& display) {
        shown.push_back(display);
        return true;
    });
    // The source frames are extracted on their own with their see-through masks, giving the
    // picture as it was before export.
    TGifFrameExtractor source;
    EXPECT_TRUE(source.AssignGIF(in) && source.ExtractFrames());
    EXPECT_EQ(int(shown.size()), source.Count());
    const bool active = stage == stActive;
    // px and py place the picture on the button with the stage's alignment and margin, so picture
    // pixel (x, y) is button pixel (px + x, py + y).
    const int PW = active ? t.PictureActiveWidth() : t.PicturePasiveWidth();
    const int PH = active ? t.PictureActiveHeight() : t.PicturePasiveHeight();
    EXPECT_EQ(PW, source.Frames(0).width());
    const TPointI margin = active ? t.PictureActiveMargin() : t.PicturePasiveMargin();
    const int px = AlignedLeft(active ? t.PictureActiveLeftAlign() : t.PicturePasiveLeftAlign(), t.Width(),
                               PW, margin.X);
    const int py =
        AlignedTop(active ? t.PictureActiveTopAlign() : t.PicturePasiveTopAlign(), t.Height(), PH, margin.Y);
    int wrong = 0;
    // Only frames present in both are compared, so a differing frame count is reported by the
    // check above instead of being read out of range.
    for (int k = 0; k < std::min(int(shown.size()), source.Count()); ++k) {
        const Bitmap& frame = source.Frames(k);
        const TSeeThroughMask& clear = source.SeeThrough(k);
        for (int y = 0; y < PH; ++y)
            for (int x = 0; x < PW; ++x) {
                const int bx = px + x, by = py + y;
                // Picture pixels that fall outside the button are skipped.
                if (bx < 0 || by < 0 || bx >= t.Width() || by >= t.Height()) continue;
                // A see-through pixel shows what lies below, never black either.
                if (!clear[size_t(y) * size_t(PW) + size_t(x)] && !NearWhite(frame.pixel(x, y))) continue;
                // The bool adds one for each counted pixel that comes out near-black.
                wrong += NearBlack(shown[size_t(k)].pixel(bx, by));
            }
    }
    return wrong;
}

} // namespace

// Across all loaded packages none may be a collection, each needs a description, and exactly one
// carries the new tag and one the favourite tag.
TEST_F(StarterContent, PackagesHoldARichLibraryWithTheDefaultAndTaggedOnes) {
    const auto packages = Packages();
    EXPECT_GE(packages.size(), 6u);
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("Packages/%1.bpk").arg(starter::kDefaultPackageName))));
    int templates = 0, tagNew = 0, tagFav = 0, pictures = 0, animated = 0;
    // The set keeps each caption effect once; the base and mouse-over effects of all templates
    // together must reach twelve distinct values.
    QSet<int> effects;
    for (const auto& package : packages) {
        EXPECT_FALSE(package->IsCollection());
        EXPECT_FALSE(package->Description().isEmpty());
        tagNew += package->Tag() == ptNew;
        tagFav += package->Tag() == ptFav;
        for (const auto& t : package->TemplateList()) {
            ++templates;
            effects << t->FontEfectPasive() << t->FontEfectActive();
            // The boolean sums count templates with a base-stage picture and templates animated on
            // either stage.
            pictures += !t->PicturePasive.isEmpty();
            animated += t->AnimatePicturePasive() || t->AnimatePictureActive();
        }
    }
    EXPECT_GE(templates, 60);
    EXPECT_EQ(tagNew, 1);
    EXPECT_EQ(tagFav, 1);
    EXPECT_EQ(effects.size(), 12) << "every caption effect should appear somewhere";
    EXPECT_GE(pictures, 5);
    EXPECT_GE(animated, 1);
}

TEST_F(StarterContent, EveryTemplateIsComplete) {
    // Installed font families are read once and looked up for both faces of every template.
    const QStringList families = QFontDatabase::families();
    for (const auto& package : Packages()) {
        for (const auto& t : package->TemplateList()) {
            SCOPED_TRACE(Name(*t));
            EXPECT_FALSE(t->ButtonName().isEmpty());
            EXPECT_FALSE(t->ButtonDesc().isEmpty());
            // Each template must carry a positive update time.
            EXPECT_GT(t->TimeUpdated(), 0.0);
            EXPECT_FALSE(t->BitmapPasive.isEmpty());
            EXPECT_EQ(t->BitmapPasive.width(), t->BitmapActive.width());
            EXPECT_EQ(t->BitmapPasive.height(), t->BitmapActive.height());
            EXPECT_GE(t->Width(), 16);
            EXPECT_LE(t->Width(), 500);
            EXPECT_GE(t->Height(), 16);
            EXPECT_LE(t->Height(), 120);
            // A face that is not installed would quietly fall back to another.
            EXPECT_TRUE(families.contains(t->FontPasive.Name)) << t->FontPasive.Name.toStdString();
            EXPECT_TRUE(families.contains(t->FontActive.Name)) << t->FontActive.Name.toStdString();
            // For copy-resize templates the width may not fall below the minimum, and the copied
            // strips must lie inside the base bitmap.
            if (t->ResizeStyle() == rsCopy) {
                EXPECT_GE(t->Width(), t->GetMinWidth());
                EXPECT_LT(t->RightCopyPixels(), t->BitmapPasive.width());
                EXPECT_LT(t->TopCopyPixels(), t->BitmapPasive.height());
            }
        }
    }
}

TEST_F(StarterContent, BothStagesRenderAtTheirSizeAndResizedAndDifferVisibly) {
    for (const auto& package : Packages()) {
        for (const auto& t : package->TemplateList()) {
            SCOPED_TRACE(Name(*t));
            const int w = t->Width(), h = t->Height();
            // Templates that resize only horizontally keep their height in the grown size.
            const bool tall = t->ResizeConstraints() != rcHorizontal;
            const struct {
                int width, height;
            } sizes[] = {{w, h}, {w + 57, tall ? h + 13 : h}, {std::max(w - 9, t->GetMinWidth() + 1), h}};
            for (const auto& size : sizes) {
                const Bitmap base = Render(*t, stPasive, size.width, size.height);
                const Bitmap over = Render(*t, stActive, size.width, size.height);
                // Width is checked on one rendering and height on the other; both are drawn at the
                // same size.
                ASSERT_EQ(base.width(), size.width);
                ASSERT_EQ(over.height(), size.height);
                // A mouse-over stage that looks like the base one gives no feedback.
                EXPECT_GT(MeanDifference(base, over), 5.0) << size.width << " x " << size.height;
            }
        }
    }
}

// Copy/Delete templates are cut where the material is the same across, so a
// wider (or taller) button keeps its corners, borders and ends as drawn.
// Captions were laid out for the faces they are drawn with; a face whose
// letters are wider would push them over the button's edge.
TEST_F(StarterContent, EveryCaptionFitsItsButton) {
    for (const auto& package : Packages())
        for (const auto& t : package->TemplateList())
            for (TStage stage : {stPasive, stActive}) {
                SCOPED_TRACE(Name(*t) + (stage == stActive ? " (mouse-over)" : ""));
                const bool active = stage == stActive;
                // The caption settings follow the stage, so the text is measured as it is drawn on
                // that stage.
                const TCaptionSettings settings{
                    active ? t->AllowFontSizeControlActive() : t->AllowFontSizeControlPasive(),
                    active ? t->FontWidthActive() : t->FontWidthPasive(),
                    active ? t->FontHeightActive() : t->FontHeightPasive(),
                    active ? t->FontNonAntiAliasActive() : t->FontNonAntiAliasPasive()};
                const TPointI margin = active ? t->TextActiveMargin() : t->TextPasiveMargin();
                // Each line of a multi-line caption is placed on its own with the stage's
                // horizontal alignment and margin.
                for (const QString& line : SplitCaptionLines(t->Text(stage))) {
                    const int TW = CaptionTextWidth(t->Font(stage), line, settings);
                    const int x = AlignedLeft(active ? t->TextActiveLeftAlign() : t->TextPasiveLeftAlign(),
                                              t->Width(), TW, margin.X);
                    // Each line must keep at least 2 pixels free on both sides: on a 100-pixel
                    // button, a 60-pixel line placed at 20 ends at 80, within 98.
                    EXPECT_GE(x, 2) << line.toStdString();
                    EXPECT_LE(x + TW, t->Width() - 2) << line.toStdString();
                }
            }
}

TEST_F(StarterContent, ResizedCopyDeleteTemplatesKeepTheirCornersAndEnds) {
    int checked = 0;
    for (const auto& package : Packages()) {
        for (const auto& t : package->TemplateList()) {
            // Only copy-resize templates are checked; clearing text and pictures changes only
            // these loaded copies.
            if (t->ResizeStyle() != rsCopy) continue;
            SCOPED_TRACE(Name(*t));
            ++checked;
            // Only the material matters here.
            t->SetTextPasive(QString());
            t->SetTextActive(QString());
            t->PicturePasive.clear();
            t->PictureActive.clear();
            // The base bitmap's own size is the unresized reference for both stages.
            const int mw = t->BitmapPasive.width(), mh = t->BitmapPasive.height();
            const bool tall = t->ResizeConstraints() != rcHorizontal;
            for (TStage stage : {stPasive, stActive}) {
                const Bitmap original = Render(*t, stage, mw, mh);
                // Grown by 61 in width, and by 17 in height where vertical resizing is allowed.
                const int W = mw + 61, H = tall ? mh + 17 : mh;
                const Bitmap wide = Render(*t, stage, W, H);
                // Each quarter of the original, taken at its corner, must appear unchanged at the
                // matching corner of the grown render. For a 120 x 30 material grown to 181 x 30,
                // the 60 x 15 top-right block starts at x 121 in the wide picture and at x 60 in
                // the original.
                const int halfW = mw / 2, halfH = mh / 2;
                EXPECT_TRUE(SameBlock(wide, 0, 0, original, 0, 0, halfW, halfH)) << "top left";
                EXPECT_TRUE(SameBlock(wide, W - halfW, 0, original, mw - halfW, 0, halfW, halfH))
                    << "top right";
                EXPECT_TRUE(SameBlock(wide, 0, H - halfH, original, 0, mh - halfH, halfW, halfH))
                    << "bottom left";
                EXPECT_TRUE(
                    SameBlock(wide, W - halfW, H - halfH, original, mw - halfW, mh - halfH, halfW, halfH))
                    << "bottom right";
            }
        }
    }
    // At least 30 copy-resize templates must have been checked.
    EXPECT_GE(checked, 30);
}

TEST_F(StarterContent, ClipArtLoadsInEveryFormatAndSize) {
    QSet<QString> symbols;
    int transparent = 0;
    for (int size : starter::kClipArtSizes) {
        const QString folder = QStringLiteral("ClipArt/") + starter::ClipArtSizeFolder(size);
        const QStringList files = Files(folder, QStringLiteral("*.*"));
        QSet<QString> names;
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            Bitmap picture;
            // transparentColor starts at -1 and animated at true, so the checks below show the
            // values the loader set.
            TColor transparentColor = -1;
            bool animated = true, canBeTransparent = false;
            ASSERT_TRUE(LoadPictureFile(picture, transparentColor, file, animated, canBeTransparent));
            EXPECT_EQ(picture.width(), size);
            EXPECT_EQ(picture.height(), size);
            EXPECT_FALSE(animated);
            // The proposed see-through colour is the background around the symbol.
            EXPECT_TRUE(SameColor(picture.pixel(0, 0), transparentColor) ||
                        SameColor(picture.pixel(size - 1, size - 1), transparentColor));
            // Without a transparency chunk a PNG proposes black.
            transparent +=
                QFileInfo(file).suffix() == QLatin1String("png") && !SameColor(transparentColor, clBlack);
            // completeBaseName drops the extension, so home.png, home.gif and home.bmp count as
            // one symbol; a missing format breaks the three-to-one ratio below.
            names << QFileInfo(file).completeBaseName();
        }
        EXPECT_EQ(files.size(), 3 * names.size()) << "each symbol as PNG, GIF and BMP";
        // symbols gathers the names of all sizes; at least 60 distinct names and all the listed
        // ones must appear.
        symbols.unite(names);
    }
    EXPECT_GE(symbols.size(), 60);
    EXPECT_GT(transparent, 0);
    for (const char* needed :
         {"home", "mail", "phone", "search", "cart", "user", "info", "help", "download", "print", "star",
          "check", "close", "calendar", "document", "folder", "lock", "gear", "heart"})
        EXPECT_TRUE(symbols.contains(QLatin1String(needed))) << needed;
}

TEST_F(StarterContent, AnimatedClipArtIsDetectedAsAnimated) {
    const QStringList files =
        Files(QStringLiteral("ClipArt/") + starter::ClipArtAnimatedFolder(), QStringLiteral("*.gif"));
    EXPECT_GE(files.size(), 8);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        Bitmap picture;
        TColor transparentColor = -1;
        // animated starts false, so a true result comes from the loader.
        bool animated = false, canBeTransparent = false;
        ASSERT_TRUE(LoadPictureFile(picture, transparentColor, file, animated, canBeTransparent));
        EXPECT_TRUE(animated);
        TEasyButon t;
        // StoreGIFFileToStream puts the GIF on the base stage, where at least two frames must be
        // counted.
        EXPECT_TRUE(t.StoreGIFFileToStream(file, stPasive));
        EXPECT_GE(t.PictureGIFCountPasive(), 2);
    }
}

// Near-white pixels of an animation equal the background of a saved template
// (0xFFFFFE); they are picture and must keep their colour in every frame.
TEST_F(StarterContent, AnimatedExportsKeepTheWhitesOfTheirFrames) {
    // Only the two named animated templates are checked, and both must be found.
    int checked = 0;
    for (const auto& package : Packages())
        for (const auto& t : package->TemplateList()) {
            if (t->ButtonName() != QLatin1String("New Mail Blinking") &&
                t->ButtonName() != QLatin1String("Loading Spinner"))
                continue;
            ++checked;
            SCOPED_TRACE(Name(*t));
            // Both stage backgrounds take that colour before export.
            t->SetBackgroundPasiveColor(clNearWhite);
            t->SetBackgroundActiveColor(clNearWhite);
            for (TStage stage : {stPasive, stActive})
                EXPECT_EQ(BlackenedWhitePixels(*t, stage), 0) << "stage " << int(stage);
        }
    EXPECT_EQ(checked, 2);

    const QStringList files =
        Files(QStringLiteral("ClipArt/") + starter::ClipArtAnimatedFolder(), QStringLiteral("*.gif"));
    for (const QString& file : files)
        for (TColor background : {clNearWhite, clWhite}) {
            SCOPED_TRACE(file.toStdString());
            TEasyButon t;
            TColor key = -1;
            bool animated = false, canBeTransparent = false;
            // The loader fills the base picture, the proposed key colour and whether it can be
            // see-through; these then set the picture's size, key colour and transparency.
            ASSERT_TRUE(LoadPictureFile(t.PicturePasive, key, file, animated, canBeTransparent));
            ASSERT_TRUE(t.StoreGIFFileToStream(file, stPasive));
            t.BitmapPasive = Bitmap(80, 40, RGB(90, 120, 160));
            t.SetWidth(80);
            t.SetHeight(40);
            t.SetTransparent(true);
            t.SetBackgroundPasiveColor(background);
            t.SetPicturePasiveWidth(t.PicturePasive.width());
            t.SetPicturePasiveHeight(t.PicturePasive.height());
            t.SetPicturePasiveBackgroundColor(key);
            t.SetPicturePasiveTransparent(canBeTransparent);
            t.SetAnimatePicturePasive(true);
            // On failure the background is printed in hex.
            EXPECT_EQ(BlackenedWhitePixels(t, stPasive), 0) << std::hex << background;
        }
    EXPECT_GE(files.size(), 6);
}

TEST_F(StarterContent, DemoCollectionsAreCollectionListsOfAFewLinkedButtons) {
    const QStringList files = Files(QStringLiteral("Demos"), QStringLiteral("*.bcx"));
    EXPECT_GE(files.size(), 2);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        TPackage collection;
        ASSERT_TRUE(collection.LoadPackageFromFile(file));
        // The header's collection flag marks each file as a collection list.
        EXPECT_EQ(int32_t(collection.Header.CollctionFlag), kCollectionFlag);
        EXPECT_GE(collection.Count(), 4);
        EXPECT_LE(collection.Count(), 6);
        QSet<QString> links;
        for (const auto& t : collection.TemplateList()) {
            EXPECT_FALSE(t->TextPasive().isEmpty());
            // The set counts distinct links; equality with the button count means no two buttons
            // share a URL.
            links << t->URL();
        }
        EXPECT_EQ(links.size(), collection.Count()) << "every button links somewhere else";
    }
}

TEST_F(StarterContent, AboutPictureFillsTheAboutBox) {
    Bitmap about;
    // About.bmp must be exactly 389 x 180.
    ASSERT_TRUE(ReadBmpFile(Path(QStringLiteral("About.bmp")), about));
    EXPECT_EQ(about.width(), 389);
    EXPECT_EQ(about.height(), 180);
}
