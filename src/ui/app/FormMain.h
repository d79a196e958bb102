#pragma once

#include "ThumbGrid.h"
#include "controls/Frame_thumb.h"
#include "controls/WindowTranslator.h"
#include "packages/PackageTypes.h"
#include "shell/Configuration.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QScrollArea;
class QTimer;

namespace orvel::ui {

class TBtnimage;
class TFormAbout;
class TGradientArea;
class TLabel3D;
class TStatusPanels;

// The commands behind the main window's menus, toolbar and context menus.
enum TMainCommand {
    cmInstall,
    cmNewPackage,
    cmSaveAs,
    cmDeletePackage,
    cmProperties,
    cmClearTag,
    cmTagNew,
    cmTagFav,
    cmCheckWeb,
    cmExit,
    cmCreateMyButton,
    cmNewTemplate,
    cmEditTemplate,
    cmSaveTemplateTo,
    cmDeleteTemplate,
    cmPreview,
    cmOpenCollection,
    cmHelp,
    cmAbout,
    cmCommandCount
};

// The commands of the eight toolbar buttons, in toolbar order.
inline constexpr TMainCommand kToolbarCommands[8] = {cmCreateMyButton, cmPreview,      cmOpenCollection,
                                                     cmNewTemplate,    cmEditTemplate, cmNewPackage,
                                                     cmProperties,     cmCheckWeb};

// The main window: the installed packages on the left, the templates of the
// selected one as thumbnails on the right, a toolbar, menus and a status bar.
class TFormMain : public QMainWindow, public TThumbHost {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    static QString Caption() { return QStringLiteral("Orvel Rur Oviviro"); }

    // --- languages ---
    void RegisterTranslator(TWindowTranslator* translator, bool switchOnAtReset = true);
    TWindowTranslator& Translator() { return *FTranslator; }
    void ResetLanguage();
    void ChooseLanguage(int index);
    void SetAboutBox(TFormAbout* about) { FAbout = about; }

    // --- commands: a command without a handler is shown disabled ---
    void SetCommand(TMainCommand command, std::function<void()> handler);
    bool HasCommand(TMainCommand command) const { return bool(FCommands[command]); }
    void RunCommand(TMainCommand command);

    // --- packages and thumbnails ---
    void RefreshPackageList(const QString& packageName);
    void LoadPackageFile(const QString& packageFileName);
    QString GetSelectedPackageFileName() const;
    QString SelectedPackageName() const;
    void SelectTemplateByDateTime(TDateTime dt);
    void RescrollToSelected();
    void SetControls();
    QString GetUniqueThumbName();
    void DrawProgress(int min, int position, int max);
    // Places the thumbnails again for the area's width (a thumbnail may hang over by a third).
    void RelayoutThumbs();
    // Opens the package of the list entry the user chose, with the busy flag set.
    void PackageChosen();

    TPackage* ActualPackage() const { return FActualPackage.get(); }
    // The thumbnail of each template; a big package's are made only in and near the view (null elsewhere).
    const std::vector<TThumb*>& Thumbs() const { return FThumbGrid->Thumbs(); }
    bool StartPackageLoaded = false;
    int ThumbNameCounter = 0;
    bool AdvancedToolbar() const;

    void ActivateFromOtherInstance();

    // TThumbHost
    QMenu* ThumbContextMenu() override { return PopupThumbs; }
    void StartRunNewButtonTimer() override;

    // Widgets other windows and tests reach.
    TGradientArea* TopPanel;
    QFrame* HintFrame;
    QLabel* HintLabel;
    std::array<TBtnimage*, 8> ToolbarButtons; // in toolbar order, see TToolbarPicture
    TBtnimage *IMBNewButton, *IMBPreview, *IMBOpenMenu, *BNewTemplate, *BEditTemplate, *IMBNewPackage,
        *IMBPackageInfo, *BCheckWeb;
    QListWidget* LBPackages;
    QScrollArea* ScrollBox;
    QWidget* ThumbArea;
    TStatusPanels* StatusPanels;
    QTimer* RunNewButtonTimer;

    QMenu *MPackage, *MTag, *MButton, *MMenu, *MOptions, *MToolbar, *MLanguage, *MPreview, *MHelp;
    QMenu *PopupPackages, *PopupTags, *PopupThumbs;
    std::array<QAction*, cmCommandCount> MenuItems{};            // main menu item of each command
    std::vector<std::pair<QAction*, TMainCommand>> CommandItems; // every item, context menus included
    QAction *MIPopSaveAs, *MIPopProperties, *MIPopDelete, *MIPopTag, *MITag;
    QAction *MIAdvanced, *MIEasy, *MIPreviewByTemplate, *MIEasyPreview;
    std::vector<QAction*> LanguageItems; // in the order of kLanguages
    QAction* MIHelp;
    QAction* MIAbout;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPanels();
    void BuildToolbar();
    void BuildMenus();
    QAction* AddCommandItem(QMenu* menu, const QString& caption, TMainCommand command, bool mainItem = true);
    // Switches every translator to the chosen dictionary; false when the interface stays English.
    bool ApplyLanguage();
    // The status bar's texts in the language now in force.
    void RefreshStatusTexts();
    void LoadConfigurationIntoMenus();
    void SaveConfigurationFromMenus();
    void ShowToolbarHint(const QString& hint);
    void ShowToolbarPicture(int index, bool mouseOver);

    std::unique_ptr<TWindowTranslator> FTranslator;
    QString FShownPackageFile; // the package named in the status bar
    std::vector<std::pair<TWindowTranslator*, bool>> FTranslators;
    std::array<std::function<void()>, cmCommandCount> FCommands;
    TUserSettings FSettings;
    std::unique_ptr<TPackage> FActualPackage;
    TThumbGrid* FThumbGrid = nullptr;
    QTimer* FMaximizeTimer;
    TFormAbout* FAbout = nullptr;
    bool FFillingList = false;
    std::array<bool, 8> FToolbarAvailable{true, true, true, true, true, true, true, true}; // as first drawn
};

} // namespace orvel::ui
