// A menu made in the designer and one made on the command line from the same
// template and captions are the same menu: the designer's saved collection,
// its export through the wizard, "orvel-cli export MENU.bcx" and "orvel-cli
// menu" all write the same menu (the first three byte for byte).
#include "ProcessRun.h"
#include "SampleContent.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "designer/FWizard.h"
#include "export/FormExportResult.h"
#include "export/FormWizardSave.h"
#include "export/FrSaveDialog.h"
#include "export/WebMenuParams.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::WithNextModal;

namespace {

QMap<QString, QByteArray> FilesOf(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) {
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly)) files[info.fileName()] = f.readAll();
    }
    return files;
}

int Cli(const QStringList& args, QByteArray* err = nullptr) {
    const orvel::test::ProcessRun run = orvel::test::RunCli(args);
    if (err) *err = run.err;
    return run.exitCode;
}

} // namespace

TEST(CollectionExport, DesignerAndCommandLineWriteTheSameMenu) {
    AppSandbox sandbox;
    orvel::test::AddShippedHtmlTemplates(sandbox);
    QDir().mkpath(sandbox.path(QStringLiteral("Packages")));
    TPackage package;
    sample::FillSamplePackage(package);
    const QString packageFile = sandbox.path(QStringLiteral("sample.bpk"));
    ASSERT_TRUE(package.WritePackageFile(packageFile, false));
    for (const char* folder : {"wizard", "collection", "menu"})
        QDir().mkpath(sandbox.path(QString::fromUtf8(folder)));

    CreateAppWindows();
    TFWizard& designer = *AppWindows().FWizard;
    auto style = std::make_unique<TEasyButon>();
    style->Assign(*package.Templates(0));
    designer.SetTemplateButton(std::move(style));
    designer.PrepareOpening(mdMyButton);
    designer.TemplateToControls();
    const QStringList captions = {"Home", "Our work", "Contact"};
    const QStringList links = {"index.html", "work.html", "mailto:me@example.org"};
    for (int k = 0; k < 3; ++k) {
        designer.TemplateButton()->SetTextPasive(captions[k]);
        designer.TemplateButton()->SetTextActive(captions[k]);
        designer.TemplateButton()->SetURL(links[k]);
        designer.SBInsertToCollection->click();
    }
    ASSERT_EQ(designer.MenuButtonList.Count(), 3);
    const QString bcx = sandbox.path(QStringLiteral("menu.bcx"));
    ASSERT_TRUE(designer.SaveCollectionAs(bcx));

    // The wizard, for the collection, with the first tab template.
    TFormWizardSave& wizard = *AppWindows().FormWizardSave;
    wizard.FMulti = true;
    wizard.Buttons = designer.CollectionButtons();
    wizard.show();
    wizard.MenuParams->RBTab->click();
    const QString templateName = wizard.MenuParams->GetHtmlLayerProperty()->Name;
    wizard.RGWhatCreate->button(wcWeb)->click();
    wizard.FrSaveDialog->SetFolder(sandbox.path(QStringLiteral("wizard")));
    wizard.SetActivePage(wpTarget);
    WithNextModal([](QWidget* modal) { modal->close(); });
    wizard.SBSaveNow1->click();
    DestroyAppWindows();

    QByteArray err;
    ASSERT_EQ(
        Cli({"export", bcx, "--dir", sandbox.path(QStringLiteral("collection")), "--html", templateName},
            &err),
        0)
        << err.constData();
    ASSERT_EQ(Cli({"menu", packageFile, "0", "--dir", sandbox.path(QStringLiteral("menu")), "--html",
                   templateName, "--captions", captions.join('|'), "--links", links.join('|')},
                  &err),
              0)
        << err.constData();

    const auto fromWizard = FilesOf(sandbox.path(QStringLiteral("wizard")));
    EXPECT_EQ(fromWizard.keys(),
              (QStringList{"Sample.html", "a_menubutton1.gif", "a_menubutton2.gif", "a_menubutton3.gif",
                           "p_menubutton1.gif", "p_menubutton2.gif", "p_menubutton3.gif"}));
    // The saved collection exports to exactly what the wizard wrote.
    EXPECT_EQ(FilesOf(sandbox.path(QStringLiteral("collection"))), fromWizard);

    // The command line's own menu: the same page and pictures of the same size. The
    // pictures are not compared byte for byte: the format keeps the mouse-over material's
    // top-right pixel through each copy of a template, and the designer's buttons went
    // through one copy more, which the colour reduction may carry to a few pixels.
    const auto fromMenu = FilesOf(sandbox.path(QStringLiteral("menu")));
    ASSERT_EQ(fromMenu.keys(), fromWizard.keys());
    EXPECT_EQ(fromMenu.value(QStringLiteral("Sample.html")), fromWizard.value(QStringLiteral("Sample.html")));
    for (const QString& name : fromWizard.keys())
        if (name.endsWith(QLatin1String(".gif"))) {
            EXPECT_EQ(QImage::fromData(fromMenu.value(name)).size(),
                      QImage::fromData(fromWizard.value(name)).size())
                << name.toStdString();
        }
}
