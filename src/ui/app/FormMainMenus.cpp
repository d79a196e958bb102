// The main window's menus, context menus, commands and the choices of the
// "Options" menu that live in the per-user settings.
#include "FormAbout.h"
#include "FormMain.h"
#include "controls/ToolkitTexts.h"
#include "shell/AppFolders.h"
#include "shell/DesktopShell.h"

#include <QActionGroup>
#include <QListWidget>
#include <QMenuBar>

namespace orvel::ui {

// Every item goes into CommandItems, which SetControls walks to enable each one. Only main-menu
// items go into MenuItems, so a context-menu copy never takes the main item's place. The item
// calls RunCommand, so a handler set later is the one that runs.
QAction* TFormMain::AddCommandItem(QMenu* menu, const QString& caption, TMainCommand command, bool mainItem) {
    QAction* item = menu->addAction(caption);
    connect(item, &QAction::triggered, this, [this, command] { RunCommand(command); });
    CommandItems.emplace_back(item, command);
    if (mainItem) MenuItems[command] = item;
    return item;
}

void TFormMain::BuildMenus() {
    MPackage = menuBar()->addMenu(QStringLiteral("&Package"));
    AddCommandItem(MPackage, QStringLiteral("&Install..."), cmInstall);
    AddCommandItem(MPackage, QStringLiteral("&New..."), cmNewPackage);
    AddCommandItem(MPackage, QStringLiteral("&Save as..."), cmSaveAs);
    AddCommandItem(MPackage, QStringLiteral("&Delete..."), cmDeletePackage);
    AddCommandItem(MPackage, QStringLiteral("&Properties..."), cmProperties);
    MTag = MPackage->addMenu(QStringLiteral("&Tag..."));
    // MITag stands for the whole Tag submenu, so SetControls can enable or disable it as one item.
    MITag = MTag->menuAction();
    AddCommandItem(MTag, QStringLiteral("&Clear Tag"), cmClearTag);
    AddCommandItem(MTag, QStringLiteral("Tag as &New"), cmTagNew);
    AddCommandItem(MTag, QStringLiteral("Tag as &Favorite"), cmTagFav);
    MPackage->addSeparator();
    AddCommandItem(MPackage, QStringLiteral("&Check website for new packages"), cmCheckWeb);
    MPackage->addSeparator();
    AddCommandItem(MPackage, QStringLiteral("E&xit"), cmExit);

    MButton = menuBar()->addMenu(QStringLiteral("&Button"));
    AddCommandItem(MButton, QStringLiteral("&Create my button..."), cmCreateMyButton);
    MButton->addSeparator();
    AddCommandItem(MButton, QStringLiteral("Create &new template..."), cmNewTemplate);
    AddCommandItem(MButton, QStringLiteral("&Edit template..."), cmEditTemplate);
    MButton->addSeparator();
    AddCommandItem(MButton, QStringLiteral("&Save template to..."), cmSaveTemplateTo);
    AddCommandItem(MButton, QStringLiteral("&Delete template..."), cmDeleteTemplate);
    MButton->addSeparator();
    AddCommandItem(MButton, QStringLiteral("&Preview in browser"), cmPreview);

    MMenu = menuBar()->addMenu(QStringLiteral("&Menu"));
    AddCommandItem(MMenu, QStringLiteral("&Open buttons collection..."), cmOpenCollection);

    MOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    MToolbar = MOptions->addMenu(QStringLiteral("&Toolbar"));
    // The group makes Advanced and Easy exclusive. Choosing one saves the settings, and
    // SetControls then shows or hides the advanced toolbar buttons.
    auto* toolbarGroup = new QActionGroup(this);
    MIAdvanced = MToolbar->addAction(QStringLiteral("&Advanced (packages developers)"));
    MIEasy = MToolbar->addAction(QStringLiteral("Easy"));
    for (QAction* a : {MIAdvanced, MIEasy}) {
        a->setCheckable(true);
        toolbarGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this] {
            SaveConfigurationFromMenus();
            SetControls();
        });
    }
    MLanguage = MOptions->addMenu(QStringLiteral("&Language"));
    auto* languageGroup = new QActionGroup(this);
    // There is one item for each entry of kLanguages, at the same index in LanguageItems.
    // ChooseLanguage and the settings code depend on that match.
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
        // The preview choice is only saved; nothing on screen changes.
        connect(a, &QAction::triggered, this, &TFormMain::SaveConfigurationFromMenus);
    }

    MHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    MIHelp = AddCommandItem(MHelp, QStringLiteral("Orvel Rur Oviviro &Help"), cmHelp);
    MHelp->addSeparator();
    MIAbout = AddCommandItem(MHelp, QStringLiteral("&About"), cmAbout);

    // The package list's context menu: the same commands as the main menu's items.
    PopupPackages = new QMenu(this);
    MIPopSaveAs = AddCommandItem(PopupPackages, QStringLiteral("&Save as..."), cmSaveAs, false);
    MIPopProperties = AddCommandItem(PopupPackages, QStringLiteral("&Properties..."), cmProperties, false);
    MIPopDelete = AddCommandItem(PopupPackages, QStringLiteral("&Delete..."), cmDeletePackage, false);
    PopupTags = PopupPackages->addMenu(QStringLiteral("&Tag..."));
    MIPopTag = PopupTags->menuAction();
    AddCommandItem(PopupTags, QStringLiteral("&Clear Tag"), cmClearTag, false);
    AddCommandItem(PopupTags, QStringLiteral("Tag as &New"), cmTagNew, false);
    AddCommandItem(PopupTags, QStringLiteral("Tag as &Favorite"), cmTagFav, false);
    connect(LBPackages, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupPackages->popup(LBPackages->viewport()->mapToGlobal(at)); });

    // The thumbnails' menu: every item of the "Button" menu but "Create new template".
    PopupThumbs = new QMenu(this);
    // Copies each Button menu item by its text, keeping the separators. The loop walks a copy of
    // CommandItems because AddCommandItem appends to CommandItems, which would invalidate the
    // iterators of a loop over the vector itself.
    for (QAction* item : MButton->actions()) {
        if (item->isSeparator()) {
            PopupThumbs->addSeparator();
            continue;
        }
        if (item == MenuItems[cmNewTemplate]) continue;
        for (const auto& [action, command] : std::vector(CommandItems))
            if (action == item) AddCommandItem(PopupThumbs, item->text(), command, false);
    }

    // Only these four commands get handlers here. The rest stay disabled until SetCommand gives
    // them one.
    SetCommand(cmExit, [this] { close(); });
    SetCommand(cmHelp, [] { OpenHelp(); });
    SetCommand(cmCheckWeb, [] { OpenWithDesktop(AppSettings().DownloadAddress); });
    // Opened from the menu, the about box always leaves splash mode first. Without SetAboutBox the
    // command does nothing.
    SetCommand(cmAbout, [this] {
        if (!FAbout) return;
        FAbout->SetSplashMode(false);
        FAbout->exec();
    });
}

void TFormMain::SetCommand(TMainCommand command, std::function<void()> handler) {
    // Each new handler refreshes every control's state at once.
    FCommands[command] = std::move(handler);
    SetControls();
}

void TFormMain::RunCommand(TMainCommand command) {
    // A command without a handler does nothing.
    if (FCommands[command]) FCommands[command]();
}

void TFormMain::LoadConfigurationIntoMenus() {
    // Ticks one item in each of the three groups from the saved configuration. In the exclusive
    // groups, ticking an item unticks the others.
    const TConfiguration configuration = LoadConfiguration(FSettings);
    (configuration.AdvancedToolbar ? MIAdvanced : MIEasy)->setChecked(true);
    (configuration.PreviewMode ? MIPreviewByTemplate : MIEasyPreview)->setChecked(true);
    LanguageItems[size_t(LanguageIndexForDict(configuration.Dict))]->setChecked(true);
}

void TFormMain::SaveConfigurationFromMenus() {
    TConfiguration configuration;
    configuration.AdvancedToolbar = MIAdvanced->isChecked();
    configuration.PreviewMode = MIPreviewByTemplate->isChecked();
    // Only the eight item names in the list are looked at. Example: with German ticked, Dict takes
    // German's dictValue; with an item outside the eight ticked, Dict stays kNoTranslate.
    configuration.Dict = kNoTranslate;
    // The first ticked language other than English names the dictionary.
    for (const char* item :
         {"Czech", "German", "Latvia", "Turkey", "Poland", "Italien", "BrasilianPort", "Hungaria"})
        for (size_t i = 0; i < kLanguages.size(); ++i)
            if (QLatin1String(kLanguages[i].itemName) == QLatin1String(item) &&
                LanguageItems[i]->isChecked() && configuration.Dict == kNoTranslate)
                configuration.Dict = QLatin1String(kLanguages[i].dictValue);
    SaveConfiguration(FSettings, configuration);
}

bool TFormMain::AdvancedToolbar() const {
    return MIAdvanced->isChecked();
}

void TFormMain::ChooseLanguage(int index) {
    // An index out of range is ignored. Saving and then loading again means the ticked item is the
    // one the saved dictionary maps back to, before every translator switches over.
    if (index < 0 || index >= int(LanguageItems.size())) return;
    LanguageItems[size_t(index)]->setChecked(true);
    SaveConfigurationFromMenus();
    LoadConfigurationIntoMenus();
    ResetLanguage();
}

void TFormMain::RegisterTranslator(TWindowTranslator* translator, bool switchOnAtReset) {
    // A translator registered with switchOnAtReset false gets the dictionary but stays inactive.
    FTranslators.emplace_back(translator, switchOnAtReset);
}

void TFormMain::ResetLanguage() {
    const bool translated = ApplyLanguage();
    // Qt's own texts speak the language of our texts: English when the dictionary could not be read.
    UseToolkitTexts(translated ? AppSettings().DictionaryName : QString());
    // The status texts are made in code, not walked by the translator.
    RefreshStatusTexts();
}

bool TFormMain::ApplyLanguage() {
    // Every translator is switched off first, so a failure below leaves the whole interface in
    // English. The dictionary is read once and given to every translator before any of them is
    // switched on.
    for (auto& [translator, switchOn] : FTranslators)
        translator->SetActive(false);
    GlobalTranslator().SetActive(false);
    if (!NeedTranslate()) return false;
    // The file may be named in another letter case than the setting.
    const QString file = FindFileIgnoringCase(GetAppFolder(), AppSettings().DictionaryName);
    TDictionary dictionary;
    if (file.isEmpty() || !dictionary.LoadFromFile(file)) return false; // everything stays in English
    for (auto& [translator, switchOn] : FTranslators)
        translator->SetDictionary(dictionary);
    GlobalTranslator().SetDictionary(dictionary);
    for (auto& [translator, switchOn] : FTranslators)
        if (switchOn) translator->SetActive(true);
    GlobalTranslator().SetActive(true);
    return true;
}

} // namespace orvel::ui
