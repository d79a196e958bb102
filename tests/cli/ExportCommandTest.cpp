// orvel-cli export and render, run as a user runs them; animated exports are
// also read back by ImageMagick, a decoder that is not ours, where installed.
#include "ProcessRun.h"
#include "TestSupport.h"
#include "packages/PackageTypes.h"
#include "templates/GifFile.h"
#include "templates/GifWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orvel {
namespace {

using Outcome = orvel::test::ProcessRun;
using orvel::test::RunCli;
using orvel::test::RunProgram;

using orvel::test::ReadAll;

// These are palette entries 0, 1 and 2 of ThreeFrameGif. Frame i is filled with index i, so the
// frames show red, green and blue in that order. AnimatedGifPlaysInAnotherDecoder checks this
// order at the symbol's centre.
constexpr TColor kRed = RGB(255, 0, 0), kGreen = RGB(0, 200, 0), kBlue = RGB(0, 0, 255);

// Three 6 x 6 frames, each filled with one colour; the second has no control
// extension and so shows for the default 10 hundredths.
QByteArray ThreeFrameGif() {
    TGifDocument gif;
    gif.Width = gif.Height = 6;
    // The palette has four entries, but frame pixels only use indices 0 to 2, so the black entry
    // is never shown.
    gif.GlobalPalette = {kRed, kGreen, kBlue, clBlack};
    // AnimatedGifHasTheSourceFramesDelaysAndLoop expects this loop count to read back unchanged as
    // 0 from the exported mouse-over image.
    gif.LoopCount = 0;
    // A negative delay marks a frame written without a control extension. Its Delay is clamped to
    // 0 below, yet the export tests expect it to read back as 10, giving 7, 10, 25.
    const int delays[] = {7, -1, 25};
    for (int i = 0; i < 3; ++i) {
        TGifFrame frame;
        frame.Width = frame.Height = 6;
        // All 36 pixels of frame i take palette index i, so each frame is a single solid colour.
        frame.Pixels.assign(36, uint8_t(i));
        frame.HasControl = delays[i] >= 0;
        frame.Delay = std::max(delays[i], 0);
        gif.Frames.push_back(frame);
    }
    QByteArray bytes;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. A failed write is recorded, and the bytes are still returned.
    EXPECT_TRUE(WriteGif(gif, bytes));
    return bytes;
}

// A 60 x 20 button: grey material with a white (background) border, the
// mouse-over stage animated with a 12 x 12 symbol at (24, 4).
std::unique_ptr<TEasyButon> AnimatedTemplate() {
    auto t = std::make_unique<TEasyButon>();
    t->SetButtonName(QStringLiteral("Animated"));
    // Both materials get the same image. At the end, (10, 10) reads grey, and the corners (0, 0)
    // and (59, 19) lie in the white border, which the decoder test expects to come out
    // see-through.
    for (Bitmap* material : {&t->BitmapPasive, &t->BitmapActive}) {
        *material = Bitmap(60, 20, clWhite);
        // Rows 2 to 17 and columns 2 to 57 become grey 128, leaving a 2-pixel white band on every
        // side of the 60 x 20 image.
        for (int y = 2; y < 18; ++y)
            for (int x = 2; x < 58; ++x)
                material->setPixel(x, y, RGB(128, 128, 128));
    }
    t->SetWidth(60);
    t->SetHeight(20);
    // The picture is stored as 6 x 6 red but sized to 12 x 12 below. Centred in 60 x 20, it starts
    // at x (60-12)/2 = 24 and y (20-12)/2 = 4, so (30, 10) falls inside it.
    t->PictureActive = Bitmap(6, 6, kRed);
    t->SetPictureActiveWidth(12);
    t->SetPictureActiveHeight(12);
    t->SetPictureActiveLeftAlign(taCenter);
    t->SetPictureActiveTopAlign(alCenter);
    // The frame data, its byte size and its frame count are set separately. The size is taken from
    // the bytes just stored, and the count 3 matches ThreeFrameGif.
    t->PictureFramesActive = ThreeFrameGif();
    t->SetPictureGIFSizeActive(int32_t(t->PictureFramesActive.size()));
    t->SetPictureGIFCountActive(3);
    // Animation and looping are switched on for the mouse-over stage only. The tests expect the
    // passive (base) image to have a single frame.
    t->SetAnimatePictureActive(true);
    t->SetAnimateLoopPictureActive(true);
    return t;
}

// Each test gets a fresh temporary folder with animated.bpk (one template, index 0) and an empty
// out folder. QTemporaryDir deletes it all when the fixture goes away.
class ExportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        package = dir.filePath(QStringLiteral("animated.bpk"));
        TPackage p;
        p.AddTemplate(AnimatedTemplate());
        // If the package cannot be written or the out folder made, the test stops here before its
        // body runs.
        ASSERT_TRUE(p.WritePackageFile(package, false));
        out = dir.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(out));
    }
    QString Out(const QString& name) const { return QDir(out).filePath(name); }
    // This lists only plain files in out, sorted by name. Expected lists must follow that order,
    // so a_ names come before p_ names.
    QStringList Files() const { return QDir(out).entryList(QDir::Files, QDir::Name); }
    QTemporaryDir dir;
    QString package, out;
};

// Each case is run twice over the same --dir; the folder is cleared before each case, so the
// second run needs no --force.
TEST_F(ExportCommand, WritesBothImagesNamedAsTheWizardDoes) {
    // Each format is paired with its extension and the signature bytes its files must start with.
    const struct {
        const char* format;
        const char* extension;
        QByteArray magic;
    } cases[] = {{"gif", ".gif", "GIF89a"},
                 {"png", ".png", "\x89PNG"},
                 {"jpg", ".jpg", "\xFF\xD8\xFF"},
                 {"bmp", ".bmp", "BM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // The folder is cleared and made again for each case. Files() then sees only this format's
        // two images, and no --force is needed.
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        const Outcome run =
            RunCli({"export", package, "0", "--dir", out, "--name", "nav", "--format", c.format});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        // The passive image takes the p_ prefix and the mouse-over image the a_ prefix, with the
        // --name value and button number 1 in between. For example, p_nav1.png.
        const QString base = QStringLiteral("p_nav1") + c.extension,
                      over = QStringLiteral("a_nav1") + c.extension;
        EXPECT_EQ(Files(), QStringList({over, base}));
        // Standard output lists the passive file first, then the mouse-over file, one per line,
        // with native separators and local 8-bit encoding.
        EXPECT_EQ(run.out,
                  (QDir::toNativeSeparators(Out(base)) + '\n' + QDir::toNativeSeparators(Out(over)) + '\n')
                      .toLocal8Bit());
        EXPECT_TRUE(ReadAll(Out(base)).startsWith(c.magic));
        EXPECT_TRUE(ReadAll(Out(over)).startsWith(c.magic));
    }
    // The default name and format.
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    // Without --name and --format, the name part is menubutton and the format is GIF.
    ASSERT_EQ(RunCli({"export", package, "0", "--dir", out}).exitCode, 0);
    EXPECT_EQ(Files(), QStringList({"a_menubutton1.gif", "p_menubutton1.gif"}));
}

TEST_F(ExportCommand, AnimatedGifHasTheSourceFramesDelaysAndLoop) {
    // Both with no optimisation and with crop and merge together, the decoded result must keep
    // three frames and their delays. --force lets the second pass overwrite the first pass's
    // files.
    for (const char* optimize : {"none", "crop,merge"}) {
        SCOPED_TRACE(optimize);
        const Outcome run = RunCli({"export", package, "0", "--dir", out, "--optimize", optimize, "--force"});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        TGifDocument over, base;
        ASSERT_TRUE(ReadGif(ReadAll(Out("a_menubutton1.gif")), over));
        ASSERT_TRUE(ReadGif(ReadAll(Out("p_menubutton1.gif")), base));
        EXPECT_EQ(base.Frames.size(), 1u);
        ASSERT_EQ(over.Frames.size(), 3u);
        EXPECT_EQ(over.LoopCount, 0);
        // The source frame without a control extension reads back with delay 10, between the 7 and
        // 25 that were set.
        EXPECT_EQ(std::vector<int>({over.Frames[0].Delay, over.Frames[1].Delay, over.Frames[2].Delay}),
                  std::vector<int>({7, 10, 25}));
    }
}

TEST_F(ExportCommand, TwiceTheSizeAnimatesTooAndShowsTheSameFrames) {
    const Outcome run = RunCli({"export", package, "0", "--dir", out, "--2x"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // --2x adds an @2x copy of each image beside the normal one, giving four files.
    EXPECT_EQ(Files(), QStringList({"a_menubutton1.gif", "a_menubutton1@2x.gif", "p_menubutton1.gif",
                                    "p_menubutton1@2x.gif"}));
    TGifDocument one, two;
    ASSERT_TRUE(ReadGif(ReadAll(Out("a_menubutton1.gif")), one));
    ASSERT_TRUE(ReadGif(ReadAll(Out("a_menubutton1@2x.gif")), two));
    // The doubled image must be twice 60 x 20.
    EXPECT_EQ(two.Width, 120);
    EXPECT_EQ(two.Height, 40);
    // The same frame count and the last frame's delay of 25 show that the doubled image keeps the
    // animation and its timing.
    ASSERT_EQ(two.Frames.size(), one.Frames.size());
    EXPECT_EQ(two.Frames[2].Delay, 25);
    // The base image at twice the size shows the same middle.
    const QImage first(Out("p_menubutton1.gif")), second(Out("p_menubutton1@2x.gif"));
    EXPECT_EQ(second.size(), QSize(120, 40));
    // Point (60, 20) in the doubled image corresponds to (30, 10), the button's centre, in the
    // normal one.
    EXPECT_EQ(second.pixelColor(60, 20), first.pixelColor(30, 10));
}

// What a browser would show, read by ImageMagick: frame count, delays, and
// every frame whole with its own symbol colour and a see-through border.
TEST_F(ExportCommand, AnimatedGifPlaysInAnotherDecoder) {
    // Each tool is looked for under its versioned im6 name first, then under magick or identify.
    // If either tool is missing, the test is skipped rather than failed.
    QString convert = QStandardPaths::findExecutable(QStringLiteral("convert-im6.q16"));
    if (convert.isEmpty()) convert = QStandardPaths::findExecutable(QStringLiteral("magick"));
    QString identify = QStandardPaths::findExecutable(QStringLiteral("identify-im6.q16"));
    if (identify.isEmpty()) identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (convert.isEmpty() || identify.isEmpty()) GTEST_SKIP() << "ImageMagick not installed";

    // Every --optimize choice, alone and combined, must give the same playback in the other
    // decoder.
    for (const char* optimize : {"none", "crop", "merge", "crop,merge"}) {
        SCOPED_TRACE(optimize);
        ASSERT_EQ(RunCli({"export", package, "0", "--dir", out, "--optimize", optimize, "--force"}).exitCode,
                  0);
        const QString file = Out("a_menubutton1.gif");
        // %T prints each frame's delay followed by a semicolon, one entry per frame.
        const Outcome info = RunProgram(identify, {"-format", "%T;", file});
        ASSERT_EQ(info.exitCode, 0) << info.err.constData();
        EXPECT_EQ(info.out, "7;10;25;");

        // -coalesce turns every frame into the full canvas as shown, and rgba:- writes raw 8-bit
        // RGBA to standard output. Cropped or merged frames are therefore compared as whole
        // pictures.
        const Outcome pixels = RunProgram(convert, {file, "-coalesce", "-depth", "8", "rgba:-"});
        ASSERT_EQ(pixels.exitCode, 0) << pixels.err.constData();
        // 3 frames x 60 x 20 pixels x 4 bytes = 14400 bytes.
        ASSERT_EQ(pixels.out.size(), 3 * 60 * 20 * 4);
        // Frames follow one another, each stored row by row. For example, frame 1 at (30, 10)
        // starts at byte ((1*20+10)*60+30)*4 = 7320.
        auto at = [&](int frame, int x, int y) {
            const auto* p =
                reinterpret_cast<const uchar*>(pixels.out.constData()) + ((frame * 20 + y) * 60 + x) * 4;
            return qRgba(p[0], p[1], p[2], p[3]);
        };
        const QRgb symbol[] = {qRgb(255, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 255)};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            // (30, 10) lies in the symbol and must show that frame's colour. (10, 10) lies in the
            // grey material left of the symbol. The two opposite corners lie in the white border
            // and must decode fully transparent.
            EXPECT_EQ(at(k, 30, 10), symbol[k]);
            EXPECT_EQ(at(k, 10, 10), qRgb(128, 128, 128));
            EXPECT_EQ(qAlpha(at(k, 0, 0)), 0);
            EXPECT_EQ(qAlpha(at(k, 59, 19)), 0);
        }
    }
}

TEST_F(ExportCommand, TransparencyFollowsTheOptionOrTheButton) {
    const struct {
        QStringList extra;
        bool transparent;
    } cases[] = {{{}, true}, {{"--transparent", "0"}, false}, {{"--transparent", "1"}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra.join(' ').toStdString());
        ASSERT_EQ(RunCli(QStringList{"export", package, "0", "--dir", out, "--force"} + c.extra).exitCode, 0);
        for (const char* name : {"p_menubutton1.gif", "a_menubutton1.gif"}) {
            TGifDocument gif;
            ASSERT_TRUE(ReadGif(ReadAll(Out(name)), gif));
            // Only the first frame's transparency flag is checked, in both the passive and the
            // mouse-over image.
            EXPECT_EQ(gif.Frames[0].Transparent, c.transparent) << name;
        }
    }
}

TEST_F(ExportCommand, WebPaletteGivesOnlyWebColours) {
    // --colors 9 must give only colours whose channels are multiples of 51 (0, 51, ... 255).
    // Transparency is turned off, and every pixel index of every frame is checked against that
    // rule.
    ASSERT_EQ(RunCli({"export", package, "0", "--dir", out, "--colors", "9", "--transparent", "0"}).exitCode,
              0);
    for (const char* name : {"p_menubutton1.gif", "a_menubutton1.gif"}) {
        TGifDocument gif;
        ASSERT_TRUE(ReadGif(ReadAll(Out(name)), gif));
        for (const TGifFrame& frame : gif.Frames)
            for (uint8_t index : frame.Pixels) {
                // Each pixel's colour is looked up through PaletteOf for its own frame, not
                // through GlobalPalette directly.
                const TColor c = gif.PaletteOf(frame)[index];
                EXPECT_TRUE(GetRValue(c) % 51 == 0 && GetGValue(c) % 51 == 0 && GetBValue(c) % 51 == 0)
                    << name;
            }
    }
}

TEST_F(ExportCommand, ColoursAutoLeavesTheCountToTheExporter) {
    ASSERT_EQ(
        RunCli({"export", package, "0", "--dir", out, "--colors", "AUTO", "--transparent", "0"}).exitCode, 0);
    TGifDocument gif;
    ASSERT_TRUE(ReadGif(ReadAll(Out("p_menubutton1.gif")), gif));
    // Only the range 2 to 256 is checked, because the actual count is left to the exporter.
    EXPECT_GE(gif.GlobalPalette.size(), 2u);
    EXPECT_LE(gif.GlobalPalette.size(), 256u);
}

TEST_F(ExportCommand, PageOrScriptFromAShippedTemplateWithTheFilesListed) {
    // The page template is found despite the different case ("horizontal BAR"), and --attr sets
    // its Bar colour attribute.
    Outcome run = RunCli({"export", package, "0", "--dir", out, "--html", "horizontal BAR", "--html-name",
                          "index", "--attr", "Bar colour=#102030"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // The page path is listed after both images.
    EXPECT_EQ(run.out, QString("%1\n%2\n%3\n")
                           .arg(Out("p_menubutton1.gif"), Out("a_menubutton1.gif"), Out("index.html"))
                           .toUtf8());
    const QByteArray page = ReadAll(Out("index.html"));
    EXPECT_TRUE(page.contains("p_menubutton1.gif"));
    // No <# marker may be left in the finished page, and the attribute's value must appear in it.
    EXPECT_FALSE(page.contains("<#"));
    EXPECT_TRUE(page.contains("#102030"));

    // Existing files stop the command before anything is written, unless --force.
    run = RunCli({"export", package, "0", "--dir", out, "--js", "navbar", "--js-name", "topnav"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("p_menubutton1.gif")) << run.err.constData();
    EXPECT_FALSE(QFileInfo::exists(Out("topnav.js")));
    run = RunCli({"export", package, "0", "--dir", out, "--js", "navbar", "--js-name", "topnav", "--force"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // The script file is the last line of output.
    EXPECT_TRUE(run.out.endsWith(Out("topnav.js").toUtf8() + "\n"));
    EXPECT_TRUE(ReadAll(Out("topnav.js")).contains("a_menubutton1.gif"));
}

// The edges of a rounded button over a dark page: WebP and true-alpha PNG keep
// a partial alpha on the rim, the matte GIF of a menu page takes the
// template's bar colour, and --matte none keeps the rim as drawn.
TEST_F(ExportCommand, EdgeFormatsAndTheMatte) {
    TPackage p;
    auto rounded = std::make_unique<TEasyButon>();
    rounded->SetButtonName(QStringLiteral("Rounded"));
    for (Bitmap* material : {&rounded->BitmapPasive, &rounded->BitmapActive}) {
        QImage image(40, 20, QImage::Format_RGB888);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 90, 200));
        // An antialiased blue rounded rectangle, inset 1.5 pixels on white, makes the edge pixels
        // blends of blue and white.
        painter.drawRoundedRect(QRectF(1.5, 1.5, 37, 17), 7, 7);
        painter.end();
        *material = Bitmap::fromImage(image);
    }
    rounded->SetWidth(40);
    rounded->SetHeight(20);
    // White is the background for both stages and transparency is on. The tests expect the white
    // corner (0, 0) to come out fully transparent.
    rounded->SetBackgroundPasiveColor(clWhite);
    rounded->SetBackgroundActiveColor(clWhite);
    rounded->SetTransparent(true);
    p.AddTemplate(std::move(rounded));
    const QString file = dir.filePath(QStringLiteral("rounded.bpk"));
    ASSERT_TRUE(p.WritePackageFile(file, false));

    // This counts pixels whose alpha is neither 0 nor 255. More than 10 such pixels means the rim
    // keeps partial alpha instead of a hard edge.
    auto partial = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) % 255 != 0;
        return n;
    };
    for (const QStringList& extra : {QStringList{"--format", "webp"}, QStringList{"--format", "png", "--alpha", "rgba"},
                                     QStringList{"--format", "png", "--alpha", "palette"}}) {
        SCOPED_TRACE(extra.join(' ').toStdString());
        const Outcome run = RunCli(QStringList{"export", file, "0", "--dir", out, "--force"} + extra);
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        // extra[1] is the format name, which is also the file's extension.
        const QString name = Out(QStringLiteral("p_menubutton1.") + extra[1]);
        if (extra[1] == QLatin1String("webp")) {
            EXPECT_TRUE(ReadAll(name).startsWith("RIFF"));
            continue; // Qt may lack a WebP reader; the browser test decodes it
        }
        const QImage image(name);
        ASSERT_FALSE(image.isNull());
        // The corner must be fully transparent and the centre (20, 10) fully opaque.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(20, 10)), 255);
        EXPECT_GT(partial(image), 10);
    }

    // A GIF rim pixel: blended with the bar colour, or kept as drawn.
    auto rimPixel = [&](const QStringList& extra) {
        // Each call exports with the Horizontal bar page and the dark bar colour #2F3E56, plus the
        // given options. It returns the colour at (4, 2), a pixel on the rounded rim.
        const Outcome run = RunCli(QStringList{"export", file, "0", "--dir", out, "--force", "--html",
                                               "Horizontal bar", "--attr", "Bar colour=#2F3E56"} +
                                   extra);
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        // The image is converted to ARGB32 so pixel() gives a full colour whatever format the GIF
        // decodes to.
        return QImage(Out("p_menubutton1.gif")).convertToFormat(QImage::Format_ARGB32).pixel(4, 2);
    };
    // By default the rim is matted against the bar colour, --matte none keeps the blend with white
    // as drawn, and --matte #000000 mattes against black.
    const QRgb matted = rimPixel({}), asDrawn = rimPixel({"--matte", "none"}), given = rimPixel({"--matte", "#000000"});
    // Matting against the dark bar colour must make the rim more than 40 grey levels darker than
    // the as-drawn rim. Matting against black must make it darker still.
    EXPECT_LT(qGray(matted), qGray(asDrawn) - 40);
    EXPECT_LT(qGray(given), qGray(matted));
}

TEST_F(ExportCommand, AFileThatCanNotBeWrittenFailsTheCommandAndIsNamed) {
    // A folder where the page should go: the images are written, the page is not.
    ASSERT_TRUE(QDir().mkpath(Out("Sample.html")));
    // The Vertical menu page is written as Sample.html, which at this point names a folder.
    const Outcome run = RunCli({"export", package, "0", "--dir", out, "--html", "Vertical menu", "--force"});
    EXPECT_EQ(run.exitCode, 1);
    // The images are still written and listed on standard output before the page fails.
    EXPECT_TRUE(run.out.contains("a_menubutton1.gif"));
    EXPECT_TRUE(run.err.contains("can not write " + Out("Sample.html").toUtf8())) << run.err.constData();
}

TEST_F(ExportCommand, BadArgumentsGiveOneLineAndWriteNothing) {
    // Each row breaks one rule. Examples: a missing --dir or index, an index past the only
    // template, a --dir naming the package file, empty or path-carrying names, unknown formats or
    // option words, numbers out of range, unknown page or script templates, a script name with a
    // space, both --js and --html, --attr with no page, or a malformed matte.
    const QStringList cases[] = {
        {"export", package, "0"},
        {"export", package, "--dir", out},
        {"export", package, "1", "--dir", out},
        {"export", package, "0", "--dir", dir.filePath("animated.bpk")},
        {"export", package, "0", "--dir", out, "--name", ""},
        {"export", package, "0", "--dir", out, "--name", "../escape"},
        {"export", package, "0", "--dir", out, "--name", "sub/name"},
        {"export", package, "0", "--dir", out, "--format", "tiff"},
        {"export", package, "0", "--dir", out, "--colors", "2"},
        {"export", package, "0", "--dir", out, "--colors", "10"},
        {"export", package, "0", "--dir", out, "--colors", "automatic"},
        {"export", package, "0", "--dir", out, "--quality", "0"},
        {"export", package, "0", "--dir", out, "--level", "10"},
        {"export", package, "0", "--dir", out, "--transparent", "yes"},
        {"export", package, "0", "--dir", out, "--optimize", "shrink"},
        {"export", package, "0", "--dir", out, "--name"},
        {"export", package, "0", "--dir", out, "--size", "3"},
        {"export", package, "0", "--dir", out, "--html", "No such template"},
        {"export", package, "0", "--dir", out, "--html", "Vertical menu", "--html-name", "../up"},
        {"export", package, "0", "--dir", out, "--html", "Vertical menu", "--attr", "Nothing=1"},
        {"export", package, "0", "--dir", out, "--js", "round"},
        {"export", package, "0", "--dir", out, "--js", "classic", "--js-name", "main menu"},
        {"export", package, "0", "--dir", out, "--js", "classic", "--html", "Vertical menu"},
        {"export", package, "0", "--dir", out, "--attr", "A=1"},
        {"export", package, "0", "--dir", out, "--alpha", "full"},
        {"export", package, "0", "--dir", out, "--matte", "#12345"},
        {"export", package, "0", "--dir", out, "--matte", "red"},
        {"export", package, "0", "--dir", out, "--webp-quality", "101"},
    };
    for (const QStringList& args : cases) {
        const Outcome run = RunCli(args);
        EXPECT_EQ(run.exitCode, 1) << args.join(' ').toStdString();
        // Each refusal must be exactly one line on standard error.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
    // Nothing lands in out, and the temporary folder still holds only the package, so nothing was
    // created beside it either.
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).contains("animated.bpk"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ExportCommand, AFolderThatDoesNotExistIsMade) {
    // Neither new nor new/site exists yet. The command must create both levels and write the page
    // and images there.
    const QString folder = dir.filePath(QStringLiteral("new/site"));
    const Outcome run = RunCli({"export", package, "0", "--dir", folder, "--html", "Vertical menu"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{"Sample.html", "a_menubutton1.gif", "p_menubutton1.gif"}));
}

// Each refusal names the attribute and what it takes; nothing is written.
TEST_F(ExportCommand, BadAttributeValuesAreRefusedNamingTheAttribute) {
    // Each case pairs a page or script template with one bad --attr and the start of the message
    // expected after the "orvel-cli: " prefix. A value with anything after an allowed word, such
    // as a trailing quote or CSS, is refused.
    const struct {
        QStringList template_;
        const char* setting;
        const char* message;
    } cases[] = {
        {{"--html", "Horizontal bar"},
         "Bar colour=zzz",
         "export: attribute \"Bar colour\" takes a colour #RRGGBB or RRGGBB, not \"zzz\"\n"},
        {{"--html", "Horizontal bar"},
         "Button gap=abc",
         "export: attribute \"Button gap\" takes a number such as 4 or 1.5, not \"abc\"\n"},
        {{"--html", "Tab bar"},
         "Tab alignment=center;}body{background:red",
         "export: attribute \"Tab alignment\" takes one of left, center, right, not "
         "\"center;}body{background:red\"\n"},
        {{"--js", "classic"},
         "Menu alignment=left'",
         "export: attribute \"Menu alignment\" takes one of left, center, right, not \"left'\"\n"},
        {{"--html", "Horizontal bar"},
         "Colour=#102030",
         "export: the template has no attribute \"Colour\" (it has "},
        {{"--html", "Horizontal bar"}, "Bar colour", "export: --attr takes NAME=VALUE, not \"Bar colour\"\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunCli(QStringList{"export", package, "0", "--dir", out} + c.template_ +
                                   QStringList{"--attr", c.setting});
        EXPECT_EQ(run.exitCode, 1) << c.setting;
        // startsWith lets the unknown-attribute case leave out the list of the template's
        // attributes that follows in the message.
        EXPECT_TRUE(run.err.startsWith(QByteArray("orvel-cli: ") + c.message)) << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
    EXPECT_TRUE(Files().isEmpty());

    // Good values in either decimal notation go through.
    const Outcome run =
        RunCli({"export", package, "0", "--dir", out, "--html", "Horizontal bar", "--attr",
                "Bar colour=a0b0c0", "--attr", "button gap=2,5", "--attr", "Button alignment=right"});
    // These are all accepted: lower-case hex without #, a comma as decimal mark, and an attribute
    // name in a different case. The page then shows #A0B0C0, 2.5px and the chosen alignment.
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QByteArray page = ReadAll(Out("Sample.html"));
    EXPECT_TRUE(page.contains("#A0B0C0"));
    EXPECT_TRUE(page.contains("2.5px"));
    EXPECT_TRUE(page.contains("text-align: right;"));
}

// The preview's files go to a folder of the user's own; a link planted at a
// fixed name there is replaced and the file it points to stays as it was.
TEST_F(ExportCommand, PreviewWritesIntoAPrivateFolderAndNeverThroughALink) {
    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // TMPDIR points into the test's folder and XDG_RUNTIME_DIR is removed. The test expects the
    // preview folder under shared, named with the orvel-preview- prefix.
    environment.insert(QStringLiteral("TMPDIR"), shared);
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));

    Outcome run = RunCli({"preview", package, "0", "--no-open"}, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QString page = QString::fromLocal8Bit(run.out).trimmed();
    const QString folder = QFileInfo(page).absolutePath();
    EXPECT_TRUE(folder.startsWith(QDir(shared).filePath(QStringLiteral("orvel-preview-"))))
        << folder.toStdString();
    // Neither group nor others may read or write the preview folder.
    EXPECT_EQ(QFileInfo(folder).permissions() &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());

    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    // Every name listed here is replaced by a symbolic link to victim.txt, and that file is then
    // given known content.
    for (const char* name :
         {"sample.html", "p_Sample.gif", "a_Sample.gif", "p_Sample1.gif", "a_Sample1.gif"}) {
        QFile::remove(QDir(folder).filePath(QLatin1String(name)));
        ASSERT_TRUE(QFile::link(victim, QDir(folder).filePath(QLatin1String(name))));
    }
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    // Both a plain preview and one with a page template then run over the planted links.
    run = RunCli({"preview", package, "0", "--no-open"}, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    run = RunCli({"preview", package, "0", "--no-open", "--html", "Vertical menu"}, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // victim.txt must keep its content, the page must be a regular file again, and p_Sample.gif
    // must hold a real GIF.
    EXPECT_EQ(ReadAll(victim), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(page).isSymLink());
    EXPECT_TRUE(ReadAll(page).contains("p_Sample1.gif"));
    EXPECT_TRUE(ReadAll(QDir(folder).filePath(QStringLiteral("p_Sample.gif"))).startsWith("GIF89a"));

    run =
        RunCli({"preview", package, "0", "--no-open", "--html", "Vertical menu", "--attr", "Button gap=wide"},
               environment);
    // Attribute values are checked for preview just as for export.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("attribute \"Button gap\" takes a number")) << run.err.constData();
}

TEST_F(ExportCommand, RenderWritesPngWithTheSamePixelsAsBmp) {
    const QString bmp = dir.filePath("over.bmp"), png = dir.filePath("over.png");
    // --stage over renders the mouse-over image, and the output format follows the -o file's
    // extension.
    ASSERT_EQ(RunCli({"render", package, "0", "--stage", "over", "-o", bmp}).exitCode, 0);
    const Outcome run = RunCli({"render", package, "0", "--stage", "over", "-o", png});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(ReadAll(png).startsWith("\x89PNG"));
    const QImage fromBmp(bmp), fromPng(png);
    ASSERT_EQ(fromPng.size(), QSize(60, 20));
    // Both images are converted to RGB32, so only the colours are compared, not the stored pixel
    // format.
    EXPECT_EQ(fromPng.convertToFormat(QImage::Format_RGB32), fromBmp.convertToFormat(QImage::Format_RGB32));
    // Asking for a .jpg output file must end in exit code 1.
    EXPECT_EQ(RunCli({"render", package, "0", "-o", dir.filePath("over.jpg")}).exitCode, 1);
}

} // namespace
} // namespace orvel
