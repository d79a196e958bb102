/*
 * Tests the browser previews of the main window and the designer over one package "Two" of two
 * templates. SetUp adds the shipped HTML templates, writes the package and a shell script set as
 * BROWSER that appends each page it is given to opened.txt. It also points TMPDIR and
 * XDG_RUNTIME_DIR at the sandbox's tmp folder before creating the windows, and TearDown restores
 * all three variables. Each test starts a preview, then polls opened.txt and lists the files in
 * the preview folder.
 */
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"
#include "designer/FWizard.h"
#include "export/FormMenuPreview.h"
#include "export/FormWizardSave.h"
#include "export/WebMenuParams.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QThread>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::WithNextModal;

namespace {

using orvel::test::ReadAll;

// The main window over one package of two templates; previews go to a
// temporary folder of the test and "open" in a recording stand-in browser.
class BrowserPreview : public ::testing::Test {
protected:
    void SetUp() override {
        orvel::test::AddShippedHtmlTemplates(sandbox);
        QDir().mkpath(sandbox.path(QStringLiteral("Packages")));
        QDir().mkpath(Temp());
        TPackage package;
        package.AddTemplate(sample::MakeSampleTemplate("A", "Home", RGB(0, 0, 200), 0, RGB(0, 0, 255), 0));
        package.AddTemplate(sample::MakeSampleTemplate("B", "News", RGB(0, 200, 0), 0, RGB(0, 255, 0), 0));
        ASSERT_TRUE(package.WritePackageFile(sandbox.path(QStringLiteral("Packages/Two.bpk")), false));

        const QString browser = sandbox.path(QStringLiteral("browser"));
        QFile script(browser);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script appends its first argument to opened.txt, one page per line. Using printf
        // '%s\n' writes the path literally, whatever characters it holds.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(Opened()).toUtf8());
        script.close();
        // Owner read, write and execute permission lets the file run as a program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        oldBrowser = qgetenv("BROWSER");
        oldTemp = qgetenv("TMPDIR");
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("BROWSER", browser.toUtf8());
        // Previews go to the private folder "orvel-preview" in the runtime folder.
        QDir().mkpath(sandbox.path(QStringLiteral("tmp")));
        qputenv("TMPDIR", sandbox.path(QStringLiteral("tmp")).toUtf8());
        // Both variables name the same folder, so Temp() finds the preview folder under tmp
        // whichever of them is used.
        qputenv("XDG_RUNTIME_DIR", sandbox.path(QStringLiteral("tmp")).toUtf8());
        CreateAppWindows();
    }
    void TearDown() override {
        DestroyAppWindows();
        qputenv("BROWSER", oldBrowser);
        qputenv("TMPDIR", oldTemp);
        // An empty saved value means the variable is removed rather than left set to an empty
        // string.
        if (oldRuntime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
    }

    // The path of the preview folder, or of the named file inside it when name is not empty.
    QString Temp(const QString& name = QString()) const {
        return sandbox.path(QStringLiteral("tmp/orvel-preview")) +
               (name.isEmpty() ? QString() : QLatin1Char('/') + name);
    }
    QString Opened() const { return sandbox.path(QStringLiteral("opened.txt")); }
    // The pages the stand-in browser was started with (it runs detached).
    QStringList WaitForOpened(int count) const {
        QStringList pages;
        // Polls up to 100 times at 50 ms, about 5 s in all. If count is never reached, whatever
        // was read is returned, so the caller's comparison shows it.
        for (int i = 0; i < 100; ++i) {
            pages = QString::fromUtf8(ReadAll(Opened())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (pages.size() >= count) break;
            QThread::msleep(50);
        }
        return pages;
    }
    // Only files, sorted by name, so the expected lists can be written in a fixed order.
    QStringList TempFiles() const { return QDir(Temp()).entryList(QDir::Files, QDir::Name); }

    AppSandbox sandbox;
    QByteArray oldBrowser, oldTemp, oldRuntime;
};

TEST_F(BrowserPreview, EasyPreviewOfTheSelectedTemplateOpensTheFixedPage) {
    TFormMain& main = *AppWindows().FormMain;
    // With easy preview checked, cmPreview writes the fixed sample page and its two pictures
    // without asking anything.
    main.MIEasyPreview->setChecked(true);
    ASSERT_TRUE(main.HasCommand(cmPreview));
    main.RunCommand(cmPreview);
    EXPECT_EQ(WaitForOpened(1), QStringList{Temp(QStringLiteral("sample.html"))});
    EXPECT_EQ(TempFiles(), (QStringList{"a_Sample.gif", "p_Sample.gif", "sample.html"}));
    // The page's lines end in \r\n.
    EXPECT_TRUE(ReadAll(Temp(QStringLiteral("sample.html"))).contains("imgsrc[1]=\"a_Sample.gif\";\r\n"));
}

TEST_F(BrowserPreview, PreviewByTemplateAsksForTheTemplateAndCancelWritesNothing) {
    TFormMain& main = *AppWindows().FormMain;
    main.MIPreviewByTemplate->setChecked(true);
    WithNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TFormMenuPreview*>(modal);
        ASSERT_TRUE(dialog);
        // The first preview is cancelled through BitBtn2; the empty preview folder shows nothing
        // was written.
        dialog->BitBtn2->click();
    });
    main.RunCommand(cmPreview);
    EXPECT_TRUE(TempFiles().isEmpty());

    WithNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TFormMenuPreview*>(modal);
        ASSERT_TRUE(dialog);
        // Index 1 of the normal list picks the first template. The pictures are named Sample1 and
        // the page refers to no Sample2 picture.
        dialog->FMenuParams1->CBNormalList->setCurrentIndex(1);
        dialog->OK->click();
    });
    main.RunCommand(cmPreview);
    EXPECT_EQ(WaitForOpened(1), QStringList{Temp(QStringLiteral("sample.html"))});
    EXPECT_EQ(TempFiles(), (QStringList{"a_Sample1.gif", "p_Sample1.gif", "sample.html"}));
    const QByteArray page = ReadAll(Temp(QStringLiteral("sample.html")));
    EXPECT_TRUE(page.contains("p_Sample1.gif"));
    EXPECT_FALSE(page.contains("p_Sample2.gif"));
    // The choice stays for the next preview.
    EXPECT_EQ(AppWindows().FormMenuPreview->FMenuParams1->CBNormalList->currentIndex(), 1);
}

TEST_F(BrowserPreview, DesignerPreviewUsesItsTransparentBoxAndExportOpensTheWizard) {
    TFWizard& designer = *AppWindows().FWizard;
    designer.SetTemplateButton(sample::MakeSampleTemplate("D", "Go", RGB(200, 0, 0), 0, RGB(255, 0, 0), 0));
    designer.PrepareOpening(mdMyButton);
    // Opening in mdMyButton mode must set both designer callbacks before they are called.
    ASSERT_TRUE(designer.OnPreviewInBrowser);
    ASSERT_TRUE(designer.OnExportButton);
    AppWindows().FormMain->MIEasyPreview->setChecked(true);
    // Transparency is turned off before the preview.
    designer.CHBTransparent->setChecked(false);
    designer.OnPreviewInBrowser();
    EXPECT_EQ(WaitForOpened(1), QStringList{Temp(QStringLiteral("sample.html"))});
    EXPECT_TRUE(QFileInfo::exists(Temp(QStringLiteral("p_Sample.gif"))));

    bool wizardShown = false;
    WithNextModal([&wizardShown](QWidget* modal) {
        auto* wizard = qobject_cast<TFormWizardSave*>(modal);
        ASSERT_TRUE(wizard);
        // The wizard must be for a single button, not the multiple-button form.
        wizardShown = !wizard->FMulti && wizard->Buttons.size() == 1;
        wizard->SBCancel->click();
    });
    designer.OnExportButton();
    EXPECT_TRUE(wizardShown);
    // Cancelling the wizard leaves its button list empty.
    EXPECT_TRUE(AppWindows().FormWizardSave->Buttons.empty());
}

} // namespace
