// Pictures for the user guide, taken from the real windows on an X server:
//   ORVEL_SHOTS_DIR=/tmp/shots xvfb-run -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb
//     build/bin/ui_tests --gtest_filter='GuideScreenshots.*'   (one command line)
// Each window is shown, then the screen is taken with ImageMagick's
// `import -window root` and cut to the window. Skipped without ORVEL_SHOTS_DIR.
#include "SampleContent.h"
#include "ShotScenes.h"
#include "StarterContent.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"
#include "app/PackageCommands.h"
#include "app/PackageDialogCommands.h"
#include "base/Fonts.h"
#include "designer/FWizard.h"
#include "designer/FrameText.h"
#include "packages/PackageSaveForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

using namespace orvel;
using namespace orvel::ui;

namespace {

// The screen's pixels under `window`, written as `name`.png.
void Shoot(QWidget* window, const QString& folder, const QString& name) {
    window->raise();
    window->activateWindow();
    QTest::qWait(600); // the X server and the window manager-less screen settle
    QApplication::processEvents();
    const QRect r = window->frameGeometry();
    const QString crop = QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    const int status =
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"), crop,
                           QStringLiteral("+repage"), QDir(folder).filePath(name + QStringLiteral(".png"))});
    EXPECT_EQ(status, 0) << name.toStdString();
}

} // namespace

TEST(GuideScreenshots, MainWindowAndEveryDesignerPageInEnglishAndCzech) {
    const QString folder = qEnvironmentVariable("ORVEL_SHOTS_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ORVEL_SHOTS_DIR names no folder";
    QDir().mkpath(folder);
    orvel::test::AppSandbox sandbox;
    const auto packages = starter::StarterPackages();
    ASSERT_TRUE(starter::WritePackages(sandbox.path(QString()), packages));
    QApplication::setFont(QFont(DefaultFontFace(), 9));
    CreateAppWindows();
    TFormMain& main = *AppWindows().FormMain;
    TFWizard& designer = *AppWindows().FWizard;
    for (const TShotLanguage& language : ShotLanguages()) {
        main.ChooseLanguage(language.Index);
        const QString lang = language.Suffix;
        main.showNormal();
        for (int width : {1024, 1280, 1920}) {
            main.setGeometry(0, 0, width, 720);
            Shoot(&main, folder, QStringLiteral("main-%1-%2").arg(width).arg(lang));
        }
        // The save template wizard's second page, with its note under the package name.
        TFormPAckageSave* save = PackageSaveWizard(main);
        save->Offer = SaveTemplateOffer(main, QString(), true);
        save->show();
        save->PG->setCurrentIndex(1);
        Shoot(save, folder, QStringLiteral("save-template-2-%1").arg(lang));
        save->hide();
        main.hide();

        // Edit mode shows the material pages; "my button" mode the menu page with a collection.
        TPackage& shown = *main.ActualPackage();
        for (TModeWizard mode : {mdEditTemplate, mdMyButton}) {
            OpenDesignerAsTheGuideShows(designer, shown, mode);
            designer.show();
            // "template-" pictures show the editing of a package template, "designer-" ones making my button.
            const QString prefix =
                mode == mdEditTemplate ? QStringLiteral("template") : QStringLiteral("designer");
            for (int page = 0; page < pgCount; ++page) {
                if (!designer.PG->isTabVisible(page)) continue;
                designer.PG->setCurrentIndex(page);
                static const char* const names[pgCount] = {"material", "resize", "size", "text",
                                                           "picture",  "link",   "menu"};
                Shoot(&designer, folder,
                      QStringLiteral("%1-%2-%3").arg(prefix, QLatin1String(names[page]), lang));
            }
            designer.hide();
        }
    }
    main.ChooseLanguage(0);
    DestroyAppWindows();
}
