// Every window and dialog, grabbed offscreen to PNG in English and Czech, for a
// before/after comparison of a change that should leave the windows as they are:
//   ORVEL_WINDOW_SHOTS=/tmp/before QT_QPA_PLATFORM=offscreen
//     build/bin/ui_tests --gtest_filter='WindowShots.*'   (one command line)
//   then the change, a build, the same into /tmp/after, and
//   tools/compare_shots.py /tmp/before /tmp/after
// No X server and no timing: the same build gives the same pixels. Skipped without ORVEL_WINDOW_SHOTS.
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
#include "designer/FormContrast.h"
#include "designer/FormFontExt.h"
#include "designer/FormQuickParams.h"
#include "designer/FormReplaceAll.h"
#include "export/FormExportResult.h"
#include "export/FormMenuPreview.h"
#include "export/FormNewDir.h"
#include "export/FormWizardSave.h"
#include "export/FrSaveDialog.h"
#include "packages/PackageDescFrame.h"
#include "packages/PackageSaveForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

using namespace orvel;
using namespace orvel::ui;

namespace {

// Lets layouts and deferred paints settle, then writes the widget as `name`.png.
void Grab(QWidget* w, const QString& folder, const QString& name) {
    // Four rounds of event processing with a 60 ms wait each, about 240 ms per shot.
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(60);
    }
    // EXPECT, so a failed save is reported and the other shots are still taken.
    EXPECT_TRUE(w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

void ShowGrabHide(QWidget* w, const QString& folder, const QString& name) {
    w->show();
    Grab(w, folder, name);
    w->hide();
}

} // namespace

TEST(WindowShots, EveryWindowInEnglishAndCzech) {
    const QString folder = qEnvironmentVariable("ORVEL_WINDOW_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "ORVEL_WINDOW_SHOTS names no folder";
    QDir().mkpath(folder);
    orvel::test::AppSandbox sandbox;
    orvel::test::AddShippedHtmlTemplates(sandbox);
    // The starter packages are written into the sandbox's application folder, so the main window
    // has a package to show.
    ASSERT_TRUE(starter::WritePackages(sandbox.path(QString()), starter::StarterPackages()));
    // A fixed application font, so text is drawn the same in both runs.
    QApplication::setFont(QFont(DefaultFontFace(), 9));
    // Kept so the caret setting can be restored once all the shots are taken.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0); // a blinking caret would differ from run to run
    CreateAppWindows();
    TFormMain& main = *AppWindows().FormMain;
    TFWizard& designer = *AppWindows().FWizard;
    TFormWizardSave& wizard = *AppWindows().FormWizardSave;
    for (const TShotLanguage& language : ShotLanguages()) {
        main.ChooseLanguage(language.Index);
        const QString lang = language.Suffix;
        main.showNormal();
        // A fixed 1280 x 720 geometry, so the grab does not depend on the screen.
        main.setGeometry(0, 0, 1280, 720);
        Grab(&main, folder, QStringLiteral("main-%1").arg(lang));

        TFormPAckageSave* save = PackageSaveWizard(main);
        // The offer is set before showing; NextClick then moves to the wizard's second page for
        // the second shot.
        save->Offer = SaveTemplateOffer(main, main.ActualPackage()->Templates(0)->ButtonDesc(), true);
        save->show();
        Grab(save, folder, QStringLiteral("save-1-%1").arg(lang));
        save->NextClick();
        Grab(save, folder, QStringLiteral("save-2-%1").arg(lang));
        save->hide();
        TFormPackageDesc* desc = PackageDialog(main);
        // Shown as the description of an existing package, the one the main window holds.
        desc->NewPackage = false;
        desc->Package = main.ActualPackage();
        ShowGrabHide(desc, folder, QStringLiteral("package-desc-%1").arg(lang));
        main.hide();

        TPackage& shown = *main.ActualPackage();
        for (TModeWizard mode : {mdEditTemplate, mdMyButton}) {
            OpenDesignerAsTheGuideShows(designer, shown, mode);
            designer.show();
            for (int page = 0; page < pgCount; ++page) {
                // Hidden tabs are skipped, so each mode yields shots only of the pages it shows;
                // the file name carries the mode number and the page index.
                if (!designer.PG->isTabVisible(page)) continue;
                designer.PG->setCurrentIndex(page);
                Grab(&designer, folder,
                     QStringLiteral("designer-%1-%2-%3").arg(int(mode)).arg(page).arg(lang));
            }
            designer.hide();
        }
        // The contrast dialog gets the template's passive picture as its source before it is
        // shown.
        designer.FormContrast->SourceBitmap = designer.TemplateButton()->PicturePasive;
        ShowGrabHide(designer.FormContrast, folder, QStringLiteral("contrast-%1").arg(lang));
        ShowGrabHide(designer.FormFontExt, folder, QStringLiteral("fontext-%1").arg(lang));
        designer.FormQuickParams->Load(*designer.TemplateButton(), TFormQuickParams::TPages(0),
                                       QStringLiteral("Q"));
        ShowGrabHide(designer.FormQuickParams, folder, QStringLiteral("quick-%1").arg(lang));
        ShowGrabHide(designer.FormReplaceAll, folder, QStringLiteral("replace-%1").arg(lang));

        for (bool multi : {false, true}) {
            wizard.FMulti = multi;
            wizard.Buttons.clear();
            wizard.Buttons.push_back(designer.TemplateButton());
            // The multi-button export holds the designer's template plus the first template of its
            // list.
            if (multi) wizard.Buttons.push_back(designer.MenuButtonList.Templates(0));
            wizard.show();
            for (int page : {wpPictureSpec, wpWhatCreate, wpHtmlParams, wpJavascript}) {
                wizard.SetActivePage(TWizardSavePage(page));
                Grab(&wizard, folder, QStringLiteral("export-%1-%2-%3").arg(int(multi)).arg(page).arg(lang));
            }
            wizard.hide();
        }
        ShowGrabHide(wizard.FormExportResult, folder, QStringLiteral("export-result-%1").arg(lang));
        ShowGrabHide(wizard.FrSaveDialog->FormNewDir, folder, QStringLiteral("newdir-%1").arg(lang));
        ShowGrabHide(AppWindows().FormMenuPreview, folder, QStringLiteral("menu-preview-%1").arg(lang));
    }
    // Language 0 is chosen again before the windows are destroyed.
    main.ChooseLanguage(0);
    DestroyAppWindows();
    QApplication::setCursorFlashTime(flashTime);
}
