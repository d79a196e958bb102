#pragma once

#include "WindowTranslator.h"
#include "shell/Configuration.h"

#include <QMainWindow>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QTimer;

namespace orvel::ui {

class TFormAbout;

// The main window: where a user picks a package and a template.
class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    static QString Caption() { return QStringLiteral("Orvel Rur Oviviro"); }

    // Every window's translator, and whether the language switch turns it on.
    void RegisterTranslator(TWindowTranslator* translator, bool switchOnAtReset = true);
    TWindowTranslator& Translator() { return *FTranslator; }
    // Applies the language in force to every window and the global translator.
    void ResetLanguage();
    // Chooses the language of kLanguages[index], as its menu item does.
    void ChooseLanguage(int index);
    void SetAboutBox(TFormAbout* about) { FAbout = about; }

    // The package opened at start (name without folder and extension), empty when none is installed.
    QString SelectedPackageName() const { return FSelectedPackage; }
    // Brings the window to the front for a later start of the program.
    void ActivateFromOtherInstance();

    QMenu* MOptions;
    QMenu* MToolbar;
    QMenu* MLanguage;
    QMenu* MPreview;
    QMenu* MHelp;
    QAction* MIAdvanced;
    QAction* MIEasy;
    QAction* MIPreviewByTemplate;
    QAction* MIEasyPreview;
    std::vector<QAction*> LanguageItems; // in the order of kLanguages
    QAction* MIHelp;
    QAction* MIAbout;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void LoadConfigurationIntoMenus();
    void SaveConfigurationFromMenus();
    QString ChooseStartPackage() const;

    std::unique_ptr<TWindowTranslator> FTranslator;
    std::vector<std::pair<TWindowTranslator*, bool>> FTranslators;
    TUserSettings FSettings;
    QString FSelectedPackage;
    QTimer* FMaximizeTimer;
    TFormAbout* FAbout = nullptr;
};

} // namespace orvel::ui
