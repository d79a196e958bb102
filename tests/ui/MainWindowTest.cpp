/*
 * Exercises the main window against package files written into a sandboxed Packages folder. It
 * covers the package list and its tags, the package opened at start, thumbnail selection, hover
 * stages and the context menu, picture placement, the column grid, easy mode, refusal of a newer
 * package version, progress rounding and description elision. For big packages it checks that
 * thumbnails are made only near the view. Each fixture test writes its packages first and only
 * then calls Open, because the window reads the folder as it is created. TearDown destroys the
 * windows so the next test builds them anew from its own files.
 */
#include "SampleContent.h"
#include "StarterContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"
#include "app/StatusPanels.h"
#include "base/Extended80.h"
#include "controls/Btnimage.h"
#include "controls/ButtonPixmap.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMovie>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;

namespace {

class MainWindow : public ::testing::Test {
protected:
    // The folder is made even for tests that write no package, so the window always finds an
    // existing, possibly empty, Packages folder.
    void SetUp() override { QDir().mkpath(sandbox.path("Packages")); }
    // Pairs with Open: the windows made by CreateAppWindows are destroyed after every test, so no
    // window state carries over into the next one.
    void TearDown() override { DestroyAppWindows(); }

    // Writes Packages/<name>.bpk holding `templates` sample templates named T0, T1 and so on, all
    // in the same colours.
    void WritePackage(const QString& name, int templates, TPackageTag tag = ptNone) {
        TPackage package;
        for (int i = 0; i < templates; ++i)
            package.AddTemplate(sample::MakeSampleTemplate(QStringLiteral("T%1").arg(i), QStringLiteral("Go"),
                                                           RGB(10, 20, 200), RGB(0, 0, 90), RGB(90, 90, 255),
                                                           RGB(0, 0, 160)));
        // Distinct update times (40000.0 for T0, 40001.0 for T1 and so on) let tests pick a
        // template by date: SelectTemplateByDateTime(40002.0) finds the third one.
        for (int i = 0; i < templates; ++i)
            package.Templates(i)->SetTimeUpdated(40000.0 + i);
        // Only files ending exactly in .bpk are listed, so the name gets that extension.
        const QString file = sandbox.path("Packages/" + name + ".bpk");
        ASSERT_TRUE(package.SavePackageToFile(file, false));
        // Saving a new file tags it New; put the wanted tag in afterwards.
        package.SetTag(tag);
        ASSERT_TRUE(package.SavePackageToFile(file, false));
    }
    // Must run after the packages are written; it creates the application windows and hands back
    // the main form.
    TFormMain& Open() {
        CreateAppWindows();
        return *AppWindows().FormMain;
    }
    AppSandbox sandbox;
};

} // namespace

TEST_F(MainWindow, WithoutPackagesEverythingTemplateRelatedIsOff) {
    TFormMain& main = Open();
    EXPECT_EQ(main.LBPackages->count(), 0);
    EXPECT_EQ(main.ActualPackage(), nullptr);
    EXPECT_EQ(main.GetSelectedPackageFileName(), QString());
    // The status text starts with a space, as in every count check in these tests.
    EXPECT_EQ(main.StatusPanels->PanelText(0), QStringLiteral(" Templates: 0"));
    // Only commands that have a menu item are checked; MenuItems holds null for the others.
    for (TMainCommand c : {cmEditTemplate, cmDeleteTemplate, cmCreateMyButton, cmSaveTemplateTo, cmPreview,
                           cmProperties, cmSaveAs})
        if (main.MenuItems[c]) {
            EXPECT_FALSE(main.MenuItems[c]->isEnabled()) << c;
        }
    EXPECT_TRUE(main.MenuItems[cmExit]->isEnabled());
    EXPECT_FALSE(main.IMBPackageInfo->ImageEnabled());
}

TEST_F(MainWindow, ListsPackagesWithTagsAndOpensTheDefaultOne) {
    WritePackage("Miravo buttons", 3, ptFav);
    WritePackage("alpha", 2, ptNew);
    WritePackage("Zeta", 1);
    QFile odd(sandbox.path("Packages/notes.bpkx")); // a longer extension does not count
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.close();

    TFormMain& main = Open();
    // The .bpkx file is left out, so only the three .bpk files make rows.
    ASSERT_EQ(main.LBPackages->count(), 3);
    // Ignoring case gives alpha, Miravo buttons, Zeta; a case-sensitive order would put both
    // capitalised names before alpha.
    EXPECT_EQ(main.LBPackages->item(0)->text(), QStringLiteral("alpha")); // sorted ignoring case
    // The tag is kept in each item's Qt::UserRole + 1 data; row 1 is Miravo buttons, written with
    // ptFav.
    EXPECT_EQ(main.LBPackages->item(1)->data(Qt::UserRole + 1).toInt(), ptFav);
    EXPECT_EQ(main.LBPackages->item(0)->data(Qt::UserRole + 1).toInt(), ptNew);
    // The package named "Miravo buttons" is opened at start rather than the first row.
    EXPECT_EQ(main.SelectedPackageName(), QStringLiteral("Miravo buttons"));
    ASSERT_EQ(main.Thumbs().size(), 3u);
    // After opening, the first thumbnail is the selected one.
    EXPECT_EQ(main.LastSelectedThumb, main.Thumbs()[0]);
    EXPECT_EQ(main.StatusPanels->PanelText(0), QStringLiteral(" Templates: 3"));
    EXPECT_TRUE(main.StatusPanels->PanelText(1).endsWith(QStringLiteral("Miravo buttons.bpk")));
    EXPECT_EQ(main.Thumbs()[0]->objectName(), QStringLiteral("Thumb1"));

    // Choosing another entry opens it; the thumbnails are created anew.
    main.LBPackages->setCurrentRow(2);
    // Row 2 is Zeta, written with a single template.
    EXPECT_EQ(main.Thumbs().size(), 1u);
    // The naming count goes on across loads: after Thumb1 to Thumb3, the one thumbnail of Zeta is
    // Thumb4.
    EXPECT_EQ(main.Thumbs()[0]->objectName(), QStringLiteral("Thumb4"));
    // StartPackageLoaded is false once a row has been chosen by hand.
    EXPECT_FALSE(main.StartPackageLoaded);
    EXPECT_TRUE(main.LBPackages->isEnabled());
}

TEST_F(MainWindow, ThumbnailSelectionHoverAndContextMenu) {
    WritePackage("Miravo buttons", 3);
    TFormMain& main = Open();
    main.show();
    ASSERT_EQ(main.Thumbs().size(), 3u);
    // The first thumbnail is already selected from opening.
    TThumb* first = main.Thumbs()[0];
    TThumb* second = main.Thumbs()[1];
    EXPECT_TRUE(first->Selected());

    // Clicking the description label selects its thumbnail and takes the selection off the first.
    QTest::mouseClick(second->LBDesc, Qt::LeftButton);
    EXPECT_TRUE(second->Selected());
    EXPECT_FALSE(first->Selected());
    EXPECT_EQ(main.LastSelectedThumb, second);

    // A right click selects before its menu opens.
    // The menu is the timer's context: should it not fire in time, it dies with the window.
    QTimer::singleShot(50, main.PopupThumbs, [&main] { main.PopupThumbs->close(); });
    // The press alone must have moved the selection back to the first thumbnail while its popup is
    // open.
    QTest::mousePress(first->IMG, Qt::RightButton);
    EXPECT_EQ(main.LastSelectedThumb, first);
    // Waiting longer than the 50 ms timer lets it close the popup before the checks below.
    QTest::qWait(80);

    // The mouse-over stage on entering, the base stage on leaving, nothing new on moves.
    const int draws = first->DrawCount();
    const QImage base = first->IMG->pixmap().toImage();
    first->IMG->OnMouseEnter(first->IMG);
    EXPECT_EQ(first->LastStage, stActive);
    EXPECT_NE(first->IMG->pixmap().toImage(), base);
    first->IMG->OnMouseEnter(first->IMG);
    EXPECT_EQ(first->DrawCount(), draws + 1);
    first->IMG->OnMouseLeave(first->IMG);
    EXPECT_EQ(first->LastStage, stPasive);
    // Leaving restores a picture equal to the one shown before entering.
    EXPECT_EQ(first->IMG->pixmap().toImage(), base);
    EXPECT_EQ(first->DrawCount(), draws + 2);

    // 40002.0 is the update time WritePackage gave T2, the third template.
    main.SelectTemplateByDateTime(40002.0);
    EXPECT_EQ(main.LastSelectedThumb, main.Thumbs()[2]);
}

TEST_F(MainWindow, PicturesAreCentredAndCut) {
    TPackage package;
    // One picture is smaller than the picture area and one is larger.
    for (auto [w, h] : {std::pair{60, 20}, std::pair{300, 150}}) {
        auto t = sample::MakeSampleTemplate("S", "S", 0, 0, 0, 0);
        t->SetWidth(w);
        t->SetHeight(h);
        package.AddTemplate(std::move(t));
    }
    ASSERT_TRUE(package.SavePackageToFile(sandbox.path("Packages/Miravo buttons.bpk"), false));
    TFormMain& main = Open();
    ASSERT_EQ(main.Thumbs().size(), 2u);
    // The picture is centred in an area 200 wide and 120 high: (200 - 60) / 2 = 70 and (120 - 20)
    // / 2 = 50.
    EXPECT_EQ(main.Thumbs()[0]->IMG->geometry(), QRect(70, 50, 60, 20));
    // The bigger picture gets negative offsets, (200 - 300) / 2 = -50 and (120 - 150) / 2 = -15,
    // so it overhangs equally on each side and is cut to the area.
    EXPECT_EQ(main.Thumbs()[1]->IMG->geometry(), QRect(-50, -15, 300, 150));
}

TEST_F(MainWindow, EasyModeHidesTheDeveloperButtons) {
    WritePackage("Miravo buttons", 1);
    TFormMain& main = Open();
    // isVisible is false for any widget whose window was never shown, so the window is shown
    // first.
    main.show();
    EXPECT_TRUE(main.BNewTemplate->isVisible());
    main.MIEasy->trigger();
    for (TBtnimage* b : {main.BNewTemplate, main.BEditTemplate, main.IMBNewPackage, main.IMBPackageInfo})
        EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(main.IMBNewButton->isVisible());
    EXPECT_TRUE(main.MenuItems[cmNewTemplate] != nullptr); // the commands stay in the menus
    // Switching back to advanced mode shows the developer buttons again.
    main.MIAdvanced->trigger();
    EXPECT_TRUE(main.BNewTemplate->isVisible());
}

TEST_F(MainWindow, NewerPackageIsRefusedWithTheVersionMessage) {
    WritePackage("Miravo buttons", 2);
    QFile file(sandbox.path("Packages/Miravo buttons.bpk"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The version is stored as an 80-bit extended value at the start of the file; writing 3.05
    // over it makes the package claim a newer version while the rest of the bytes stay as saved.
    WriteExtended(3.05, reinterpret_cast<uint8_t*>(bytes.data()));
    file.seek(0);
    file.write(bytes);
    file.close();

    // The recorder is made before Open so it catches the message shown while the window opens the
    // package.
    orvel::test::RecordingMessages messages;
    TFormMain& main = Open();
    EXPECT_EQ(main.Thumbs().size(), 0u);
    // The package object stays set but gets no thumbnails.
    EXPECT_NE(main.ActualPackage(), nullptr);
    ASSERT_FALSE(messages.entries.empty());
    EXPECT_EQ(messages.entries.back().caption, QStringLiteral("Incorrect package version"));
    EXPECT_TRUE(messages.entries.back().text.endsWith(QStringLiteral("Package version is: 3.05")));
}

// Halves go to the nearest even whole number: 0.5 becomes 0 and 1.5 becomes 2, while rounding
// halves away from zero would give 1 for the first case.
TEST(StatusProgress, PercentRoundsHalvesToEven) {
    EXPECT_EQ(TStatusPanels::ProgressPercent(0, 1, 200), 0); // 0.5
    EXPECT_EQ(TStatusPanels::ProgressPercent(0, 3, 200), 2); // 1.5
    EXPECT_EQ(TStatusPanels::ProgressPercent(0, 4, 4), 100);
    EXPECT_EQ(TStatusPanels::ProgressPercent(0, 0, 0), 0); // one template: scale 1
    EXPECT_EQ(TStatusPanels::ProgressPercent(5, 7, 5), 7);
}

TEST_F(MainWindow, AnimatedMouseOverStageIsPreparedOnceAndPlayed) {
    TPackage package;
    sample::FillSamplePackage(package); // its third template has an animated mouse-over picture
    ASSERT_TRUE(package.SavePackageToFile(sandbox.path("Packages/Miravo buttons.bpk"), false));
    TFormMain& main = Open();
    ASSERT_EQ(main.Thumbs().size(), 3u);
    TThumb* thumb = main.Thumbs()[2];
    // Before any hover the label shows a still picture and has no movie.
    EXPECT_EQ(thumb->IMG->movie(), nullptr); // the base stage is still
    thumb->IMG->OnMouseEnter(thumb->IMG);
    EXPECT_TRUE(thumb->AnimatedActiveStagePrepared());
    ASSERT_NE(thumb->IMG->movie(), nullptr);
    EXPECT_GE(thumb->IMG->movie()->frameCount(), 2);
    // Leaving removes the movie, so the label shows the still base picture again.
    thumb->IMG->OnMouseLeave(thumb->IMG);
    EXPECT_EQ(thumb->IMG->movie(), nullptr);
    // Entering again sets a movie once more from the stage prepared the first time.
    thumb->IMG->OnMouseEnter(thumb->IMG);
    EXPECT_NE(thumb->IMG->movie(), nullptr);
}

TEST_F(MainWindow, EveryStarterPackageOpensWithOneThumbnailPerTemplate) {
    const auto packages = starter::StarterPackages();
    // The starter packages are written under the sandbox root, and the window lists them from
    // there.
    ASSERT_TRUE(starter::WritePackages(sandbox.path(QString()), packages));
    TFormMain& main = Open();
    ASSERT_EQ(main.LBPackages->count(), int(packages.size()));
    EXPECT_EQ(main.SelectedPackageName(), QString::fromLatin1(starter::kDefaultPackageName));
    for (int row = 0; row < main.LBPackages->count(); ++row) {
        // Each row change opens that package and replaces the thumbnails.
        main.LBPackages->setCurrentRow(row);
        const QString name = main.LBPackages->item(row)->text();
        // -1 stays when no starter package has the row's name, so an unknown row fails the count
        // check.
        int expected = -1;
        for (const auto& p : packages)
            if (p.Name == name) expected = p.Package->Count();
        EXPECT_EQ(int(main.Thumbs().size()), expected) << name.toStdString();
        EXPECT_EQ(main.StatusPanels->PanelText(0), QStringLiteral(" Templates: %1").arg(expected));
    }
}

// The grid holds as many whole columns as the width allows, never scrolls
// sideways and keeps the selected thumbnail in view, whatever the width.
TEST_F(MainWindow, TheGridFitsEveryWidthWithWholeColumns) {
    WritePackage("Many", 23);
    TFormMain& main = Open();
    main.show();
    ASSERT_EQ(main.Thumbs().size(), 23u);
    // With the last thumbnail selected, narrowing pushes it further down, so the checks below test
    // that the view follows it.
    main.Thumbs().back()->SetSelected(true);
    const int w = main.Thumbs()[0]->width();
    // 1280 comes twice to check that widening back after narrowing lays the grid out again.
    for (int width : {1920, 1280, 1024, 800, 1280}) {
        SCOPED_TRACE(width);
        main.resize(width, 700);
        // The layout after a resize happens from the event loop, so it runs before the geometry is
        // read.
        QApplication::processEvents();
        const QWidget* viewport = main.ScrollBox->viewport();
        QSet<int> lefts;
        for (const TThumb* thumb : main.Thumbs()) {
            // The distinct x positions give the number of columns.
            lefts << thumb->x();
            EXPECT_LE(thumb->geometry().right(), viewport->width()) << "a column is cut";
        }
        const int columns = int(lefts.size());
        // The grid has a margin of 4 and a gap of 4 per thumbnail: a viewport 1000 wide with
        // thumbnails 200 wide would give (1000 - 4) / (200 + 4) = 4 columns.
        EXPECT_EQ(columns, (viewport->width() - 4) / (w + 4)) << "a whole column would still fit";
        EXPECT_FALSE(main.ScrollBox->horizontalScrollBar()->isVisible());
        EXPECT_LE(main.ThumbArea->width(), viewport->width());
        // The visible part of ThumbArea starts at x 0, since there is no sideways scrolling, and
        // at the vertical bar's value.
        const QRect seen(QPoint(0, main.ScrollBox->verticalScrollBar()->value()), viewport->size());
        EXPECT_TRUE(seen.contains(main.LastSelectedThumb->geometry())) << "the selection left the view";
    }
    // Opening the package again (as after install, new or save) lays it out the same.
    QList<int> before;
    for (const TThumb* thumb : main.Thumbs())
        before << thumb->x();
    // Loading the same file again must reproduce the columns just laid out at the last width.
    main.LoadPackageFile(sandbox.path("Packages/Many.bpk"));
    QList<int> after;
    for (const TThumb* thumb : main.Thumbs())
        after << thumb->x();
    EXPECT_EQ(after, before);
}

// A description longer than the thumbnail's two lines ends with "…"; the tooltip holds it whole.
TEST_F(MainWindow, LongDescriptionsAreElidedWithTheWholeTextInTheTooltip) {
    // A host that overrides nothing is enough to build a thumbnail on its own, without a main
    // window.
    struct NoHost : TThumbHost {
    } host;
    TThumb thumb(&host, nullptr);
    const QFontMetrics metrics(thumb.LBDesc->font());
    const struct {
        QString text;
        bool elided;
    } cases[] = {
        {QStringLiteral("Short"), false},
        {QStringLiteral("Two short lines\nof text"), false},
        {QStringLiteral(
             "A glossy round button with a soft shadow, a bevelled edge and room for a symbol picture "
             "on either side of its caption, for dark page backgrounds"),
         true},
        {QStringLiteral(
             "One\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight\nNine\nTen\nEleven\nTwelve\nThirteen"),
         true},
        {QStringLiteral("Averyveryverylongwordwithoutanyspacesthatcannotbebrokenanywhereatallinthisthumbnailn"
                        "orinanyother"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        thumb.SetDescription(c.text);
        const QString shown = thumb.LBDesc->text();
        // The tooltip holds the text as given in every case, elided or not.
        EXPECT_EQ(thumb.LBDesc->toolTip(), c.text);
        const QStringList lines = shown.split(QLatin1Char('\n'));
        // The label's height divided by the line spacing is the most lines it has room for.
        EXPECT_LE(lines.size(), thumb.LBDesc->height() / metrics.lineSpacing());
        if (c.elided) {
            // QChar 0x2026 is the ellipsis "…".
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        } else {
            // Text that fits is shown unchanged, line breaks included.
            EXPECT_EQ(shown, c.text);
        }
        // Every shown line must fit the label's width, so the unbroken word is cut rather than
        // left to overflow.
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), thumb.LBDesc->width()) << line.toStdString();
    }
}

// A big package has thumbnails only in and near the view: scrolling hands those far
// away on to the templates coming into view, so the widgets made follow the screen,
// not the package; the selected template keeps its thumbnail wherever it is.
TEST_F(MainWindow, BigPackageMakesThumbnailsOnlyNearTheView) {
    WritePackage("big", 400);
    TFormMain& main = Open();
    main.resize(1000, 700);
    main.show();
    QApplication::processEvents();
    ASSERT_NE(main.ActualPackage(), nullptr);
    // Thumbs() has a slot for each template from the start; slots without a widget hold nullptr.
    ASSERT_EQ(main.Thumbs().size(), 400u); // one place per template, from the start
    EXPECT_EQ(main.StatusPanels->PanelText(0), QStringLiteral(" Templates: 400"));
    // Counts the widgets that really exist under ThumbArea, unlike the slot count.
    const auto made = [&main] { return main.ThumbArea->findChildren<TThumb*>().size(); };
    const auto inView = [&main](int index) {
        const QRect seen(QPoint(0, main.ScrollBox->verticalScrollBar()->value()),
                         main.ScrollBox->viewport()->size());
        return seen.intersects(main.Thumbs()[size_t(index)]->geometry());
    };
    ASSERT_NE(main.Thumbs().front(), nullptr);
    // The first thumbnail, in view at the top, is drawn at once.
    EXPECT_TRUE(main.Thumbs().front()->PictureDrawn());
    EXPECT_FALSE(main.Thumbs().front()->IMG->pixmap().isNull());
    // The last slot, far below the view, has no widget yet.
    EXPECT_EQ(main.Thumbs().back(), nullptr);
    EXPECT_LT(made(), 100);
    // Selecting index 2 before scrolling checks that the selection keeps its widget once it is far
    // out of view.
    main.Thumbs()[2]->SetSelected(true);

    // Scrolled page by page to the end: what is in view has its own thumbnail, drawn.
    QScrollBar* bar = main.ScrollBox->verticalScrollBar();
    qsizetype most = 0;
    // The step is clamped to the maximum so the last pass lands on it exactly and ends the loop:
    // with pageStep 600 and maximum 1500 the values are 0, 600, 1200, 1500.
    for (int y = 0;; y = std::min(y + bar->pageStep(), bar->maximum())) {
        bar->setValue(y);
        QApplication::processEvents();
        // Keeps the largest widget count seen at any scroll position.
        most = std::max(most, made());
        if (y == bar->maximum()) break;
    }
    EXPECT_LT(most, 100) << "thumbnails were made for templates far from the view";
    for (int i = 0; i < 400; ++i) {
        const TThumb* thumb = main.Thumbs()[size_t(i)];
        // At the bottom, the last four templates are in view and drawn.
        if (i >= 396) {
            ASSERT_NE(thumb, nullptr) << i;
            EXPECT_TRUE(inView(i)) << i;
            EXPECT_TRUE(thumb->PictureDrawn()) << i;
            // The tooltip names the template the reused widget now shows, so a widget that is
            // handed on carries its new template's text.
            EXPECT_EQ(thumb->LBDesc->toolTip(), QStringLiteral("Sample template \"T%1\"").arg(i));
        }
        // Templates far above the bottom have no widget, except the selected index 2.
        if (i < 300 && i != 2) {
            EXPECT_EQ(thumb, nullptr) << i;
        }
    }
    // The selection kept its thumbnail far above and is found again.
    ASSERT_NE(main.Thumbs()[2], nullptr);
    EXPECT_EQ(main.LastSelectedThumb, main.Thumbs()[2]);
    EXPECT_TRUE(main.Thumbs()[2]->Selected());
    // Rescrolling brings the selection back into view; its neighbour at index 1 gets a widget
    // again, drawn, unselected and with its own text.
    main.RescrollToSelected();
    QApplication::processEvents();
    EXPECT_TRUE(inView(2));
    ASSERT_NE(main.Thumbs()[1], nullptr);
    EXPECT_TRUE(main.Thumbs()[1]->PictureDrawn());
    EXPECT_FALSE(main.Thumbs()[1]->Selected());
    EXPECT_EQ(main.Thumbs()[1]->LBDesc->toolTip(), QStringLiteral("Sample template \"T1\""));
}

// Thumbnails of a big package show their texts and buttons without keeping a
// template decoded; a template is decoded when a command takes it.
TEST_F(MainWindow, BigPackageDecodesOnlyTheTemplatesCommandsTake) {
    WritePackage("big", 400);
    TFormMain& main = Open();
    main.resize(1000, 700);
    main.show();
    QApplication::processEvents(); // laid out for the window's size
    TPackage* package = main.ActualPackage();
    ASSERT_NE(package, nullptr);
    // The view is scrolled to the bottom so the drawn thumbnails are the last ones.
    main.ScrollBox->verticalScrollBar()->setValue(main.ScrollBox->verticalScrollBar()->maximum());
    QApplication::processEvents();
    // Counts the templates the package holds in decoded form.
    const auto decoded = [package] {
        int count = 0;
        for (int i = 0; i < package->Count(); ++i)
            count += package->TemplateDecoded(i) ? 1 : 0;
        return count;
    };
    // Drawing the visible thumbnails decoded nothing.
    EXPECT_EQ(decoded(), 0);
    ASSERT_TRUE(main.Thumbs().back()->PictureDrawn());
    EXPECT_EQ(main.Thumbs()[321], nullptr); // far above the view
    // 40321.0 is T321's update time; selecting it gives that template a widget far above the view,
    // still without decoding it.
    main.SelectTemplateByDateTime(40321.0);
    ASSERT_EQ(main.LastSelectedThumb, main.Thumbs()[321]);
    EXPECT_EQ(decoded(), 0);

    // Asking the thumbnail for its template decodes exactly that one, which IndexOf then finds at
    // 321.
    TEasyButon* chosen = main.LastSelectedThumb->Template();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->ButtonName(), QStringLiteral("T321"));
    EXPECT_EQ(package->IndexOf(chosen), 321);
    EXPECT_EQ(decoded(), 1);
    // The button drawn from the lent template is the one the template draws.
    Bitmap buffer;
    // Rendering template 399 in the base stage into its own buffer must give the picture the last
    // thumbnail shows.
    EXPECT_EQ(main.Thumbs().back()->IMG->pixmap().toImage(),
              RenderButtonPixmap(*package->Templates(399), stPasive, buffer).toImage());
}

// A command on a big package acts on the whole package at once, whatever thumbnails are made.
TEST_F(MainWindow, CommandsOnABigPackageActAtOnce) {
    WritePackage("big", 300);
    TFormMain& main = Open();
    ASSERT_EQ(main.Thumbs().size(), 300u);
    // The tag is set on the package with 300 templates, most of them without a widget.
    main.RunCommand(cmTagFav);
    EXPECT_EQ(main.ActualPackage()->Tag(), ptFav);
}
