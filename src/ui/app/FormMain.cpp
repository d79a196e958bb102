#include "FormMain.h"

#include "FormAbout.h"
#include "shell/AppFolders.h"
#include "shell/DesktopShell.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace orvel::ui {

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent), FTranslator(std::make_unique<TWindowTranslator>(this)) {
    setObjectName(QStringLiteral("FormMain"));
    InitDictionarySetting(FSettings);
    setWindowTitle(Caption());
    setMinimumSize(800, 600);
    BuildMenus();
    LoadConfigurationIntoMenus();
    AppSettings().MaxButtonWidth = ReadMaxButtonWidth();
    GlobalTranslator(); // created inactive; ResetLanguage gives it its dictionary
    RegisterTranslator(FTranslator.get());

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("ThumbnailArea"));
    area->setAutoFillBackground(true);
    area->setPalette(QPalette(Qt::white));
    setCentralWidget(area);

    FSelectedPackage = ChooseStartPackage();

    // The window runs maximised; some window managers only listen the second or third time.
    FMaximizeTimer = new QTimer(this);
    FMaximizeTimer->setSingleShot(true);
    FMaximizeTimer->setInterval(200);
    connect(FMaximizeTimer, &QTimer::timeout, this, [this] {
        for (int i = 0; i < 3; ++i) {
            showMaximized();
            QApplication::processEvents();
        }
        // Without a window manager nobody maximises: take the screen ourselves.
        if (QScreen* screen = this->screen(); screen && width() < screen->availableGeometry().width())
            setGeometry(screen->availableGeometry());
    });
    FMaximizeTimer->start();
}

TFormMain::~TFormMain() = default;

void TFormMain::BuildMenus() {
    MOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    MToolbar = MOptions->addMenu(QStringLiteral("&Toolbar"));
    auto* toolbarGroup = new QActionGroup(this);
    MIAdvanced = MToolbar->addAction(QStringLiteral("&Advanced (packages developers)"));
    MIEasy = MToolbar->addAction(QStringLiteral("Easy"));
    for (QAction* a : {MIAdvanced, MIEasy}) {
        a->setCheckable(true);
        toolbarGroup->addAction(a);
        connect(a, &QAction::triggered, this, &TFormMain::SaveConfigurationFromMenus);
    }

    MLanguage = MOptions->addMenu(QStringLiteral("&Language"));
    auto* languageGroup = new QActionGroup(this);
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        QAction* item = MLanguage->addAction(QString::fromUtf8(kLanguages[i].caption));
        item->setObjectName(QLatin1String(kLanguages[i].itemName));
        item->setCheckable(true);
        languageGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, i] { ChooseLanguage(int(i)); });
        LanguageItems.push_back(item);
    }

    MPreview = MOptions->addMenu(QStringLiteral("Button Preview"));
    auto* previewGroup = new QActionGroup(this);
    MIPreviewByTemplate = MPreview->addAction(QStringLiteral("Preview By HTML Template"));
    MIEasyPreview = MPreview->addAction(QStringLiteral("Easy Preview"));
    for (QAction* a : {MIPreviewByTemplate, MIEasyPreview}) {
        a->setCheckable(true);
        previewGroup->addAction(a);
        connect(a, &QAction::triggered, this, &TFormMain::SaveConfigurationFromMenus);
    }

    MHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    MIHelp = MHelp->addAction(QStringLiteral("Orvel Rur Oviviro &Help"));
    connect(MIHelp, &QAction::triggered, this, [] { OpenHelp(); });
    MHelp->addSeparator();
    MIAbout = MHelp->addAction(QStringLiteral("&About"));
    connect(MIAbout, &QAction::triggered, this, [this] {
        if (!FAbout) return;
        FAbout->SetSplashMode(false);
        FAbout->exec();
    });
}

void TFormMain::LoadConfigurationIntoMenus() {
    const TConfiguration configuration = LoadConfiguration(FSettings);
    (configuration.AdvancedToolbar ? MIAdvanced : MIEasy)->setChecked(true);
    (configuration.PreviewMode ? MIPreviewByTemplate : MIEasyPreview)->setChecked(true);
    LanguageItems[size_t(LanguageIndexForDict(configuration.Dict))]->setChecked(true);
}

void TFormMain::SaveConfigurationFromMenus() {
    TConfiguration configuration;
    configuration.AdvancedToolbar = MIAdvanced->isChecked();
    configuration.PreviewMode = MIPreviewByTemplate->isChecked();
    configuration.Dict = kNoTranslate;
    // The first ticked language other than English names the dictionary.
    for (const char* item : {"Czech", "German", "Latvia", "Turkey", "Poland", "Italien", "BrasilianPort", "Hungaria"})
        for (size_t i = 0; i < kLanguages.size(); ++i)
            if (QLatin1String(kLanguages[i].itemName) == QLatin1String(item) && LanguageItems[i]->isChecked() &&
                configuration.Dict == kNoTranslate)
                configuration.Dict = QLatin1String(kLanguages[i].dictValue);
    SaveConfiguration(FSettings, configuration);
}

void TFormMain::ChooseLanguage(int index) {
    if (index < 0 || index >= int(LanguageItems.size())) return;
    LanguageItems[size_t(index)]->setChecked(true);
    SaveConfigurationFromMenus();
    LoadConfigurationIntoMenus();
    ResetLanguage();
}

void TFormMain::RegisterTranslator(TWindowTranslator* translator, bool switchOnAtReset) {
    FTranslators.emplace_back(translator, switchOnAtReset);
}

void TFormMain::ResetLanguage() {
    try {
        for (auto& [translator, switchOn] : FTranslators) translator->SetActive(false);
        GlobalTranslator().SetActive(false);
        if (!NeedTranslate()) return;

        // The file may be named in another letter case than the setting.
        const QString file = FindFileIgnoringCase(GetAppFolder(), AppSettings().DictionaryName);
        TDictionary dictionary;
        if (file.isEmpty() || !dictionary.LoadFromFile(file)) return; // everything stays in English
        for (auto& [translator, switchOn] : FTranslators) translator->SetDictionary(dictionary);
        GlobalTranslator().SetDictionary(dictionary);
        for (auto& [translator, switchOn] : FTranslators)
            if (switchOn) translator->SetActive(true);
        GlobalTranslator().SetActive(true);
    } catch (...) {
        // A failed switch leaves the texts as far as it got.
    }
}

QString TFormMain::ChooseStartPackage() const {
    QStringList names;
    for (const QString& file : QDir(GetPackagesFolder()).entryList({QStringLiteral("*.bpk")}, QDir::Files))
        names << FileNameWithoutExt(file);
    if (names.isEmpty()) return {};
    names.sort(Qt::CaseInsensitive);
    const QString wanted = ReadDefaultPackage();
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
    return names.first();
}

void TFormMain::ActivateFromOtherInstance() {
    if (isMinimized()) showNormal();
    showMaximized();
    raise();
    activateWindow();
}

void TFormMain::closeEvent(QCloseEvent* event) {
    if (!FSelectedPackage.isEmpty()) WriteDefaultPackage(FSelectedPackage);
    QMainWindow::closeEvent(event);
}

} // namespace orvel::ui
