/*
 * Sets up the main window and keeps its package list, thumbnails, controls and status bar in step.
 * The constructor builds the panels and menus, reads the saved options, fills the list with the
 * default package selected and loads it, then starts a timer that maximises the window. A choice
 * in the list goes through PackageChosen, which holds StartPackageLoaded for the length of the
 * load so that SetControls disables the menus and commands. LoadPackageFile owns the one TPackage
 * shown and takes it away from the thumbnail grid before freeing it. SetControls works out every
 * item's and toolbar picture's state from three things: whether a package is loaded, whether it
 * has templates, and whether each command has a handler.
 */
#include "FormMain.h"

#include "FormAbout.h"
#include "PackageListDelegate.h"
#include "StatusPanels.h"
#include "controls/Btnimage.h"
#include "controls/GradientArea.h"
#include "controls/Sizes.h"
#include "shell/AppFolders.h"
#include "shell/PackageFolders.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace orvel::ui {


// BuildMenus connects to LBPackages and reads the options' items, so the panels are built before
// the menus, and the menus before the saved configuration is ticked into them.
TFormMain::TFormMain(QWidget* parent)
    : QMainWindow(parent), FTranslator(std::make_unique<TWindowTranslator>(this)) {
    setObjectName(QStringLiteral("FormMain"));
    InitDictionarySetting(FSettings);
    setWindowTitle(Caption());
    setMinimumSize(800, 600);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    BuildPanels();
    BuildMenus();
    LoadConfigurationIntoMenus();
    AppSettings().MaxButtonWidth = ReadMaxButtonWidth();
    GlobalTranslator(); // created inactive; ResetLanguage gives it its dictionary
    RegisterTranslator(FTranslator.get());

    RunNewButtonTimer = new QTimer(this);
    RunNewButtonTimer->setSingleShot(true);
    RunNewButtonTimer->setInterval(10);
    // StartRunNewButtonTimer restarts this single shot, so requests that come within 10 ms of each
    // other run the command once.
    connect(RunNewButtonTimer, &QTimer::timeout, this, [this] { RunCommand(cmCreateMyButton); });

    // The grid asks this window for each thumbnail's name. The names count up from
    // ThumbNameCounter: Thumb1, Thumb2 and so on.
    FThumbGrid = new TThumbGrid(this, ScrollBox, ThumbArea, [this] { return GetUniqueThumbName(); });
    // FFillingList is set while RefreshPackageList clears and refills the list, so the row changes
    // it causes load no package.
    connect(LBPackages, &QListWidget::currentRowChanged, this, [this] {
        if (!FFillingList) PackageChosen();
    });

    // The saved default package is selected if the list has it, otherwise the first entry. It is
    // loaded directly, because FFillingList kept PackageChosen from running.
    RefreshPackageList(ReadDefaultPackage());
    LoadPackageFile(GetSelectedPackageFileName());

    // The window runs maximised; some window managers only listen the second or third time.
    FMaximizeTimer = new QTimer(this);
    FMaximizeTimer->setSingleShot(true);
    FMaximizeTimer->setInterval(200);
    // Runs once, 200 ms after construction, when the window has had time to be shown.
    connect(FMaximizeTimer, &QTimer::timeout, this, [this] {
        for (int i = 0; i < 3; ++i) {
            showMaximized();
            QApplication::processEvents();
        }
        // Without a window manager nobody maximises: take the screen ourselves.
        if (QScreen* screen = this->screen();
            screen && isVisible() && width() < screen->availableGeometry().width())
            setGeometry(screen->availableGeometry());
    });
    FMaximizeTimer->start();
}

TFormMain::~TFormMain() {
    // The grid is given no package before the members, FActualPackage among them, are destroyed.
    // That way it holds no pointer to a freed package while it lives on as a child.
    FThumbGrid->SetPackage(nullptr);
}

// ---------------------------------------------------------------- packages

void TFormMain::RefreshPackageList(const QString& packageName) {
    FFillingList = true;
    LBPackages->clear();
    QStringList files = ListPackageFiles();
    // The list sorts its entries alphabetically, ignoring letter case.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return FileNameWithoutExt(a).compare(FileNameWithoutExt(b), Qt::CaseInsensitive) < 0;
    });
    for (const QString& file : files) {
        // Only the header: reading every package whole here cost as much as the shown one again.
        THeader header;
        const bool read = TPackage::ReadHeader(file, header);
        auto* item = new QListWidgetItem(FileNameWithoutExt(file));
        // Only the low byte of the tag is stored for the delegate. A header that cannot be read
        // shows as tag 0.
        item->setData(kPackageTagRole, read ? (header.Tag & 0xFF) : 0);
        LBPackages->addItem(item);
    }
    // Example: with the sorted entries Alpha, beta, Gamma and packageName "BETA", row 1 is
    // selected. With no match row 0 is selected, and an empty list gives -1, meaning no current
    // row.
    int selected = LBPackages->count() > 0 ? 0 : -1;
    for (int i = 0; i < LBPackages->count(); ++i)
        if (LBPackages->item(i)->text().compare(packageName, Qt::CaseInsensitive) == 0) {
            selected = i;
            break;
        }
    LBPackages->setCurrentRow(selected);
    FFillingList = false;
}

QString TFormMain::GetSelectedPackageFileName() const {
    const QListWidgetItem* item = LBPackages->currentItem();
    if (!item) return {};
    // A name that FindPackageFile does not find falls back to <packages folder>/<name>.bpk. The
    // result is therefore empty only when no entry is current.
    const QString found = FindPackageFile(item->text());
    return found.isEmpty() ? QDir(GetPackagesFolder()).filePath(item->text() + QStringLiteral(".bpk"))
                           : found;
}

QString TFormMain::SelectedPackageName() const {
    const QListWidgetItem* item = LBPackages->currentItem();
    return item ? item->text() : QString();
}

void TFormMain::PackageChosen() {
    // Re-entry is refused while a load runs. The list is disabled and the controls refreshed
    // before loading, so no command starts on a half-loaded package; both are restored afterwards.
    if (StartPackageLoaded) return;
    const QString file = GetSelectedPackageFileName();
    if (file.isEmpty()) return;
    StartPackageLoaded = true;
    LBPackages->setEnabled(false);
    SetControls();
    LoadPackageFile(file);
    // Besides placing the thumbnails, this keeps the last selected thumbnail in view.
    RelayoutThumbs();
    StartPackageLoaded = false;
    LBPackages->setEnabled(true);
    LBPackages->setFocus();
    SetControls();
}

void TFormMain::LoadPackageFile(const QString& packageFileName) {
    // The grid gives up the old package before that package is freed. The top panel stays disabled
    // for the whole load, and an empty name leaves no package at all.
    TopPanel->setEnabled(false);
    FThumbGrid->SetPackage(nullptr);
    FActualPackage.reset();
    if (!packageFileName.isEmpty()) {
        FActualPackage = std::make_unique<TPackage>();
        // Reading is what takes long in a big package: the status bar shows how far it got.
        FActualPackage->OnProgress = [this](TPackage&, int min, int position, int max) {
            DrawProgress(min, position, max);
        };
        FActualPackage->LoadPackageFromFile(packageFileName);
        FActualPackage->OnProgress = nullptr; // later saves keep the status bar's texts
        // When the version is not supported, the package object stays, but the grid gets no
        // package and FShownPackageFile still holds the file shown before.
        if (!TPackage::IsVersionSupported(FActualPackage->Version())) {
            ShowIncorrectPackageVersion(packageFileName, FActualPackage->Version());
        } else {
            FShownPackageFile = packageFileName;
            StatusPanels->SetPanelText(1, Translator().Translate(QStringLiteral(" Package: ")) +
                                              packageFileName);
            FThumbGrid->SetPackage(FActualPackage.get());
            FThumbGrid->Layout();
        }
    }
    TopPanel->setEnabled(true);
    SetControls();
    RefreshStatusTexts();
}

void TFormMain::RefreshStatusTexts() {
    // Panel 1 names the shown file and panel 0 counts the grid's templates. Until a package has
    // been shown, panel 1 keeps whatever it last held.
    if (!FShownPackageFile.isEmpty())
        StatusPanels->SetPanelText(1,
                                   Translator().Translate(QStringLiteral(" Package: ")) + FShownPackageFile);
    StatusPanels->SetPanelText(0, Translator().Translate(QStringLiteral(" Templates: ")) +
                                      QString::number(FThumbGrid->Count()));
    StatusPanels->repaint();
}

void TFormMain::RelayoutThumbs() {
    FThumbGrid->Layout();
    // A new width moves the selection to another row: it stays in view.
    if (LastSelectedThumb) ScrollBox->ensureWidgetVisible(LastSelectedThumb, 0, kThumbGap);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes of the scroll area's viewport lay the thumbnails out again, since its width is
    // what they fill.
    if (watched == ScrollBox->viewport() && event->type() == QEvent::Resize) RelayoutThumbs();
    return QMainWindow::eventFilter(watched, event);
}

void TFormMain::SelectTemplateByDateTime(TDateTime dt) {
    // The thumbnails follow the package's order; its times are read without decoding a template.
    for (int i = 0; FActualPackage && i < FThumbGrid->Count(); ++i)
        if (FActualPackage->TemplateTimeUpdated(i) == dt) {
            FThumbGrid->Select(i);
            return;
        }
}

void TFormMain::RescrollToSelected() {
    // The selected cell's top is placed kThumbGap below the top of the view. With no selection
    // nothing scrolls.
    if (const int selected = FThumbGrid->SelectedIndex(); selected >= 0)
        ScrollBox->verticalScrollBar()->setValue(FThumbGrid->Cell(selected).y() - kThumbGap);
}

QString TFormMain::GetUniqueThumbName() {
    // Pre-increment, so the first name is Thumb1. The counter is never reset in this window.
    return QStringLiteral("Thumb") + QString::number(++ThumbNameCounter);
}

void TFormMain::DrawProgress(int min, int position, int max) {
    StatusPanels->DrawProgress(min, position, max);
}

void TFormMain::StartRunNewButtonTimer() {
    RunNewButtonTimer->start();
}

// ---------------------------------------------------------------- enabling

void TFormMain::SetControls() {
    if (!MPackage) return; // still being built
    const bool advanced = AdvancedToolbar();
    // Only the advanced toolbar shows these four buttons. BEditTemplate is also enabled or greyed
    // below.
    for (TBtnimage* b : {BNewTemplate, BEditTemplate, IMBNewPackage, IMBPackageInfo})
        b->setVisible(advanced);
    // During a load each top menu is disabled as a whole, which also shuts the submenus inside it.
    for (QMenu* m : {MPackage, MButton, MMenu, MOptions, MHelp})
        m->setEnabled(!StartPackageLoaded);

    const bool current = FActualPackage != nullptr && !StartPackageLoaded;
    const bool hasTemplates = current && FThumbGrid->Count() > 0;
    const bool templatesEnabled = hasTemplates;
    for (TBtnimage* b : {IMBNewButton, BEditTemplate, IMBPreview})
        b->SetImageEnabled(templatesEnabled);
    IMBPackageInfo->SetImageEnabled(current);

    // Example: a package with no templates loaded gives current true and templatesEnabled false.
    // Properties, Save as and the tag commands are then on, while Edit, Delete, Create, Save
    // template and Preview are off. Any command without a handler is off whatever these say.
    std::array<bool, cmCommandCount> enabled;
    enabled.fill(true);
    for (TMainCommand c : {cmEditTemplate, cmDeleteTemplate, cmCreateMyButton, cmSaveTemplateTo, cmPreview})
        enabled[c] = templatesEnabled;
    enabled[cmProperties] = current;
    enabled[cmSaveAs] = current;
    for (TMainCommand c : {cmClearTag, cmTagNew, cmTagFav})
        enabled[c] = current;
    // A command whose window is not built yet is never offered.
    for (int c = 0; c < cmCommandCount; ++c)
        if (!FCommands[size_t(c)]) enabled[size_t(c)] = false;

    for (const auto& [item, command] : CommandItems) {
        // An item counts as part of the thumbnails' menu if its parent is that menu or the menu
        // lists it.
        const bool inThumbMenu = item->parent() == PopupThumbs || PopupThumbs->actions().contains(item);
        // The thumbnails' menu is never disabled, but offers only what exists.
        item->setEnabled(inThumbMenu ? bool(FCommands[command]) : enabled[command]);
    }
    MITag->setEnabled(current);
    MIPopTag->setEnabled(current);
    // These four follow only whether their command exists (it may be set after the window is built).
    for (TBtnimage* b : {IMBOpenMenu, BNewTemplate, IMBNewPackage, BCheckWeb})
        b->SetImageEnabled(true);
    // A button whose command has no handler is greyed last, after the states set above.
    for (size_t i = 0; i < ToolbarButtons.size(); ++i) {
        const bool available = bool(FCommands[kToolbarCommands[i]]);
        if (!available) ToolbarButtons[i]->SetImageEnabled(false);
        // Only a change of availability changes the picture; a button under the pointer keeps its glow.
        if (available != FToolbarAvailable[i]) {
            FToolbarAvailable[i] = available;
            ShowToolbarPicture(int(i), false);
        }
    }
}

// ---------------------------------------------------------------- window

void TFormMain::ActivateFromOtherInstance() {
    // A minimised window is restored first and then maximised. raise and activateWindow ask for it
    // to come above the other windows.
    if (isMinimized()) showNormal();
    showMaximized();
    raise();
    activateWindow();
}

void TFormMain::closeEvent(QCloseEvent* event) {
    const QString selected = SelectedPackageName();
    // The selected package becomes the default that the constructor selects at the next start.
    // With no selection, the saved default stays.
    if (!selected.isEmpty()) WriteDefaultPackage(selected);
    QMainWindow::closeEvent(event);
}

} // namespace orvel::ui
