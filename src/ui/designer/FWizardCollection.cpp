// The designer's button collection: the "Menu" page with its thumbnail strip,
// the tool bar's insert, replace and apply-to-all, quick changes, moves and
// the collection list files.
#include "FWizard.h"
#include "FormQuickParams.h"
#include "FormReplaceAll.h"
#include "base/Translation.h"
#include "base/UserMessages.h"
#include "controls/Sizes.h"
#include "controls/WindowTranslator.h"
#include "packages/CollectionFile.h"
#include "shell/AppFolders.h"
#include "templates/ButtonStyle.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvel::ui {

namespace {

// Runs `action` with the window disabled, so that nothing interleaves.
template <typename Action> void WhileDisabled(QWidget* window, Action action) {
    // Disabling the window blocks input to it and all its child widgets while `action` runs; it is
    // enabled again only after `action` returns.
    window->setEnabled(false);
    action();
    window->setEnabled(true);
}

} // namespace

// Builds the "Menu" page: a horizontal thumbnail strip on top, then a row of edit buttons, then
// the output buttons at the bottom. It also creates the strip's context menu and the two dialogs
// used later by QuickChange and ApplyToAllClick.
void TFWizard::BuildCollectionPage() {
    SB = new QScrollArea(CollectionPage);
    SB->setObjectName(QStringLiteral("SB"));
    // The strip widget is sized by hand in RebuildCollectionThumbs, so the scroll area must not
    // stretch it to the viewport.
    SB->setWidgetResizable(false);
    SB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* strip = new QWidget(SB);
    strip->setAutoFillBackground(true);
    QPalette white = strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    strip->setPalette(white);
    SB->setPalette(white);
    SB->setWidget(strip);
    // Tall enough for one row of small thumbnails with a gap above and below, plus the horizontal
    // scroll bar and 4 extra pixels, so the always-on scroll bar never covers a thumbnail.
    SB->setMinimumHeight(kSmallThumbHeight + 2 * kThumbGap + SB->horizontalScrollBar()->sizeHint().height() +
                         4);

    const auto button = [this](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), CollectionPage);
        b->setObjectName(QString::fromUtf8(name));
        return b;
    };
    SBMenuPreview = button("Preview in browser", "SBMenuPreview");
    SBSaveMenu = button("Save collection...", "SBSaveMenu");
    SBExportMenu = button("Export my buttons...", "SBExportMenu");
    SBEditMenu = button("Edit", "SBEditMenu");
    SBRemove = button("Remove", "SBRemove");
    SBRemoveAll = button("Remove all", "SBRemoveAll");
    SBQuickChange = button("Quick change...", "SBQuickChange");
    SBMoveLeft = button("Move", "SBMoveLeft");
    SBMoveRight = button("Move", "SBMoveRight");
    SBMoveLeft->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    SBMoveRight->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    SBMoveRight->setLayoutDirection(Qt::RightToLeft); // the arrow after the word
    QFont bold = SBExportMenu->font();
    bold.setBold(true);
    SBExportMenu->setFont(bold);

    auto* edits = new QHBoxLayout;
    for (QPushButton* b : {SBMoveLeft, SBMoveRight, SBEditMenu, SBQuickChange, SBRemove, SBRemoveAll})
        edits->addWidget(b);
    edits->addStretch();
    auto* outputs = new QHBoxLayout;
    outputs->addStretch();
    for (QPushButton* b : {SBMenuPreview, SBSaveMenu, SBExportMenu})
        outputs->addWidget(b);
    auto* layout = new QVBoxLayout(CollectionPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SB);
    layout->addLayout(edits);
    layout->addStretch();
    layout->addLayout(outputs);

    CollectionMenu = new QMenu(this);
    MIQuickText = CollectionMenu->addAction(QStringLiteral("Quick change &Text"));
    MIQuickLink = CollectionMenu->addAction(QStringLiteral("Quick change &Link"));
    CollectionMenu->addSeparator();
    MIRemove = CollectionMenu->addAction(QStringLiteral("&Remove"));

    FormQuickParams = new TFormQuickParams(this);
    FormReplaceAll = new TFormReplaceAll(this);

    // Preview and export are no-ops when no callback is installed or the collection is empty, even
    // if the button was left enabled.
    connect(SBMenuPreview, &QPushButton::clicked, this, [this] {
        if (OnPreviewCollection && MenuButtonList.Count() > 0) OnPreviewCollection();
    });
    connect(SBExportMenu, &QPushButton::clicked, this, [this] {
        if (OnExportCollection && MenuButtonList.Count() > 0) OnExportCollection();
    });
    connect(SBSaveMenu, &QPushButton::clicked, this, [this] { SaveCollectionClick(); });
    connect(SBEditMenu, &QPushButton::clicked, this, [this] { EditCollectionButton(); });
    connect(SBRemove, &QPushButton::clicked, this, [this] { RemoveFromCollection(); });
    connect(MIRemove, &QAction::triggered, this, [this] { RemoveFromCollection(); });
    connect(SBRemoveAll, &QPushButton::clicked, this, [this] { RemoveAllClick(); });
    connect(SBQuickChange, &QPushButton::clicked, this, [this] { QuickChange(qcBoth); });
    connect(MIQuickText, &QAction::triggered, this, [this] { QuickChange(qcText); });
    connect(MIQuickLink, &QAction::triggered, this, [this] { QuickChange(qcLink); });
    connect(SBMoveLeft, &QPushButton::clicked, this, [this] { MoveInCollection(-1); });
    connect(SBMoveRight, &QPushButton::clicked, this, [this] { MoveInCollection(+1); });
}

// Every collection thumbnail has MenuEnabled set, so a right click on one shows this window's menu
// (quick text, quick link, remove).
QMenu* TFWizard::ThumbContextMenu() {
    return CollectionMenu;
}

// The pointers stay owned by MenuButtonList and are valid only until the list is next changed.
std::vector<TEasyButon*> TFWizard::CollectionButtons() const {
    std::vector<TEasyButon*> buttons;
    for (const auto& t : MenuButtonList.TemplateList())
        buttons.push_back(t.get());
    return buttons;
}

// True as soon as any button animates its picture in either stage; an empty collection gives
// false.
bool TFWizard::CollectionCanBeAnimated() const {
    for (const auto& t : MenuButtonList.TemplateList())
        if (t->AnimatePicturePasive() || t->AnimatePictureActive()) return true;
    return false;
}

// Insert, replace and apply-to-all need mdMyButton mode and both stage materials loaded. Replace
// also needs a selected button, and apply-to-all a non-empty list. The move buttons stay disabled
// at the ends: with 3 buttons and index 0 selected, only "move right" is enabled.
void TFWizard::SetCollectionControls() {
    const bool myButton = Mode == mdMyButton;
    const int n = MenuButtonList.Count();
    const int selected = SelectedCollectionIndex();
    const bool hasSelection = LastSelectedThumb && selected < n;
    const bool B = IsPasiveMaterialLoaded() && IsActiveMaterialLoaded();
    SBInsertToCollection->setEnabled(myButton && B);
    SBReplaceInCollection->setEnabled(myButton && B && hasSelection);
    SBApplyToAll->setEnabled(myButton && B && n > 0);
    for (QPushButton* b : {SBEditMenu, SBQuickChange, SBRemove, SBRemoveAll, SBSaveMenu})
        b->setEnabled(n > 0);
    MIRemove->setEnabled(n > 0);
    SBMenuPreview->setEnabled(n > 0 && bool(OnPreviewCollection));
    SBExportMenu->setEnabled(n > 0 && bool(OnExportCollection));
    SBMoveLeft->setEnabled(hasSelection && selected > 0 && n > 1);
    SBMoveRight->setEnabled(hasSelection && selected < n - 1 && n > 1);
    RefreshCollectionCaptions();
}

// Matches the selected thumbnail to a list entry by template pointer, so a thumbnail whose
// template is no longer in the list counts as no selection and gives the count.
int TFWizard::SelectedCollectionIndex() const {
    if (!LastSelectedThumb) return MenuButtonList.Count();
    for (int i = 0; i < MenuButtonList.Count(); ++i)
        if (MenuButtonList.Templates(i) == LastSelectedThumb->Template()) return i;
    return MenuButtonList.Count();
}

// Looks the thumbnail up by template pointer rather than by position, so it still works after
// MoveInCollection has swapped places without rebuilding.
TThumb* TFWizard::FindCollectionThumb(int index) const {
    if (index < 0 || index >= MenuButtonList.Count()) return nullptr;
    for (TThumb* thumb : FCollectionThumbs)
        if (thumb->Template() == MenuButtonList.Templates(index)) return thumb;
    return nullptr;
}

void TFWizard::RebuildCollectionThumbs(int index) {
    // Cleared before the thumbnails are deleted, so the selection never points at a destroyed
    // thumbnail.
    LastSelectedThumb = nullptr;
    for (TThumb* thumb : FCollectionThumbs)
        delete thumb;
    FCollectionThumbs.clear();
    QWidget* strip = SB->widget();
    // These starting values set the strip height when the list is empty; otherwise they are
    // overwritten by the last thumbnail's real size.
    int left = kThumbGap, width = kThumbSize.width(), height = kSmallThumbHeight;
    for (int i = 0; i < MenuButtonList.Count(); ++i) {
        auto* thumb = new TThumb(this, strip);
        thumb->setObjectName(QStringLiteral("CollectionThumb%1").arg(i + 1));
        thumb->SetStyle(thsSmall);
        thumb->MenuEnabled = true; // the window's collection menu, not the main window's
        thumb->CanDblClick = false;
        thumb->SetTemplate(MenuButtonList.Templates(i));
        width = thumb->width();
        height = thumb->height();
        thumb->move(left, kThumbGap);
        left += width + kThumbGap;
        // Selecting a thumbnail re-evaluates the window's controls, e.g. enabling Replace and the
        // move buttons.
        thumb->OnSelected = [this](TThumb*) { SetControls(); };
        thumb->show();
        FCollectionThumbs.push_back(thumb);
    }
    // The strip is at least as wide as the viewport, so its white background fills the visible
    // area even with few buttons.
    strip->resize(std::max(left, SB->viewport()->width()), height + 2 * kThumbGap);
    // An index with no thumbnail, such as 0 on an empty list, leaves nothing selected.
    if (TThumb* selected = FindCollectionThumb(index)) selected->SetSelected(true);
    // Scrolls so that the thumbnail before the selected one is still in view; index 3 scrolls to
    // 448, and indices 0 and 1 both scroll to 0.
    SB->horizontalScrollBar()->setValue(std::max(0, (index - 1) * 224));
    SetControls();
}

void TFWizard::RemoveAllFromList() {
    while (MenuButtonList.Count() > 0)
        MenuButtonList.DeleteTemplateByIndex(0);
    RebuildCollectionThumbs(0);
}

// The sequence label is 1-based: the first button shows "Sequence: 1". The tooltip gives the link
// and the target on two lines.
void TFWizard::RefreshCollectionCaptions() {
    for (int i = 0; i < MenuButtonList.Count(); ++i) {
        TThumb* thumb = FindCollectionThumb(i);
        if (!thumb) continue;
        const TEasyButon& t = *MenuButtonList.Templates(i);
        thumb->setToolTip(FTranslator->Translate(QStringLiteral("Link: ")) + t.URL() + QLatin1Char('\n') +
                          FTranslator->Translate(QStringLiteral("Target: ")) + t.TargetURL());
        thumb->LBChanged->setText(FTranslator->Translate(QStringLiteral("Sequence")) + QStringLiteral(": ") +
                                  QString::number(i + 1));
        thumb->SetDescription(FTranslator->Translate(QStringLiteral("Link: ")) + t.URL());
        thumb->LBChanged->setToolTip(thumb->LBChanged->text());
    }
}

std::unique_ptr<TEasyButon> TFWizard::CollectionCopy() {
    auto copy = std::make_unique<TEasyButon>();
    // The collection gets its own copy, so later edits in the designer do not change the stored
    // button.
    copy->Assign(*FTemplateButton);
    DrawPreview(false);
    return copy;
}

void TFWizard::InsertToCollection() {
    // Created before the early return, so even a refused insert is closed as one "collection"
    // history step.
    THistoryStep asOneStep(*this, QStringLiteral("collection"));
    const int n = MenuButtonList.Count();
    // With a non-empty collection the new button goes after the selected one, so a selection is
    // required.
    if (n > 0 && !LastSelectedThumb) return;
    PG->setCurrentIndex(pgMenu);
    WhileDisabled(this, [this, n] {
        auto copy = CollectionCopy();
        // An empty list simply receives the first button. Otherwise, with button 1 selected, the
        // copy is inserted at 2 and that new thumbnail is selected.
        if (n == 0) {
            MenuButtonList.AddTemplate(std::move(copy));
            RebuildCollectionThumbs(0);
        } else {
            const int s = SelectedCollectionIndex();
            MenuButtonList.InsertTemplate(std::move(copy), s + 1);
            RebuildCollectionThumbs(s + 1);
        }
    });
    SetControls();
}

void TFWizard::ReplaceInCollection() {
    THistoryStep asOneStep(*this, QStringLiteral("collection"));
    const int s = SelectedCollectionIndex();
    if (!LastSelectedThumb || s >= MenuButtonList.Count()) return;
    PG->setCurrentIndex(pgMenu);
    // `old` takes the replaced template and destroys it only when the method returns. By then the
    // selected thumbnail has been switched to the new template, so the thumbnail never shows a
    // freed button.
    auto copy = CollectionCopy();
    TEasyButon* shown = copy.get();
    std::unique_ptr<TEasyButon> old = MenuButtonList.ReplaceTemplate(s, std::move(copy));
    LastSelectedThumb->SetTemplate(shown);
    SetControls();
}

void TFWizard::ApplyToAllClick() {
    // Leaves the page unchanged when there are buttons but none is selected; an empty collection
    // still opens the dialog.
    if (MenuButtonList.Count() > 0 && !LastSelectedThumb) return;
    PG->setCurrentIndex(pgMenu);
    if (FormReplaceAll->exec() == QDialog::Accepted)
        ApplyStyleToAll(FormReplaceAll->CHBIncludeIcon->isChecked());
}

void TFWizard::ApplyStyleToAll(bool includeIcon) {
    THistoryStep asOneStep(*this, QStringLiteral("collection"));
    // Copies are taken first because RemoveAllFromList destroys the list's templates. Each copy is
    // then restyled from the designer's template and added back in the same order, and the first
    // button is selected.
    WhileDisabled(this, [this, includeIcon] {
        // The buttons keep what makes each one itself; the look is the designer's.
        std::vector<std::unique_ptr<TEasyButon>> kept;
        for (const auto& t : MenuButtonList.TemplateList()) {
            auto copy = std::make_unique<TEasyButon>();
            copy->Assign(*t);
            kept.push_back(std::move(copy));
        }
        RemoveAllFromList();
        for (const auto& element : kept)
            MenuButtonList.AddTemplate(ApplyButtonStyle(*FTemplateButton, *element, includeIcon));
        RebuildCollectionThumbs(0);
    });
    SetControls();
}

// Loads a copy of the selected button into the designer, replacing the current template. The
// collection entry stays untouched until Replace is used, and the Text page is shown.
void TFWizard::EditCollectionButton() {
    THistoryStep asOneStep(*this, QStringLiteral("collection"));
    const int s = SelectedCollectionIndex();
    if (!LastSelectedThumb || s >= MenuButtonList.Count()) return;
    auto copy = std::make_unique<TEasyButon>();
    copy->Assign(*MenuButtonList.Templates(s));
    FTemplateButton = std::move(copy);
    TemplateToControls();
    DrawPreview(true);
    PG->setCurrentIndex(pgYourText);
    SetControls();
}

void TFWizard::RemoveFromCollection() {
    THistoryStep asOneStep(*this, QStringLiteral("collection"));
    const int s = SelectedCollectionIndex();
    if (!LastSelectedThumb || s >= MenuButtonList.Count()) return;
    MenuButtonList.DeleteTemplateByIndex(s);
    // After a removal the first remaining button is selected, not the neighbour of the removed
    // one.
    RebuildCollectionThumbs(0);
}

void TFWizard::RemoveAllClick() {
    THistoryStep asOneStep(*this, QStringLiteral("collection"));
    // Only a "Yes" answer clears the list; any other answer leaves the collection as it was.
    if (Messages().askYesNo(Translate(QStringLiteral("Remove all buttons from collection?")),
                            Translate(QStringLiteral("Are You sure remove all buttons from collection?"))) ==
        UserMessages::Answer::Yes)
        RemoveAllFromList();
}

void TFWizard::MoveInCollection(int step) {
    THistoryStep asOneStep(*this, QStringLiteral("collection"));
    const int s = SelectedCollectionIndex();
    // For button 2 with step +1, `other` is 3; an `other` outside 0..count-1 makes the move a
    // no-op.
    const int other = s + step;
    if (!LastSelectedThumb || s >= MenuButtonList.Count() || other < 0 || other >= MenuButtonList.Count())
        return;
    TThumb* moving = FindCollectionThumb(s);
    TThumb* neighbour = FindCollectionThumb(other);
    MenuButtonList.Swap(s, other);
    // The list is already swapped, so a rebuild with `other` selects the moved button at its new
    // place.
    if (!moving || !neighbour) {
        RebuildCollectionThumbs(other);
        return;
    }
    // The thumbnails keep their templates; only their places change.
    const QPoint place = moving->pos();
    moving->move(neighbour->pos());
    neighbour->move(place);
    SB->ensureWidgetVisible(moving);
    SetControls();
}

void TFWizard::QuickChange(TQuickChange what) {
    THistoryStep asOneStep(*this, QStringLiteral("collection"));
    const int s = SelectedCollectionIndex();
    if (!LastSelectedThumb || s >= MenuButtonList.Count()) return;
    QString caption = QStringLiteral("Quick change text or URL");
    // Takes the menu item's caption without its first '&' mnemonic marker: "Quick change &Text"
    // becomes "Quick change Text". A caption with no '&' is left whole, because the count removed
    // is 0.
    if (what != qcBoth) {
        caption = (what == qcText ? MIQuickText : MIQuickLink)->text();
        caption.remove(caption.indexOf(QLatin1Char('&')), caption.contains(QLatin1Char('&')) ? 1 : 0);
    }
    FormQuickParams->Load(*MenuButtonList.Templates(s),
                          what == qcText   ? TFormQuickParams::qpText
                          : what == qcLink ? TFormQuickParams::qpLink
                                           : TFormQuickParams::qpBoth,
                          caption);
    // The dialog is modal but the selection may still be gone when it returns. The index is found
    // again, and the result is stored only into the button that is selected now.
    if (FormQuickParams->exec() != QDialog::Accepted || !LastSelectedThumb) return;
    const int now = SelectedCollectionIndex();
    if (now >= MenuButtonList.Count()) return;
    FormQuickParams->Store(*MenuButtonList.Templates(now));
    // Redraws the thumbnail so that changed text appears, and refreshes captions so that a changed
    // link appears in the tooltips.
    LastSelectedThumb->FullRepaint();
    RefreshCollectionCaptions();
}

void TFWizard::SaveCollectionClick() {
    if (MenuButtonList.Count() == 0) return;
    // An installed copy's demos folder is read-only; the user's collections go to their own.
    QDir().mkpath(GetUserCollectionsFolder());
    QFileDialog dialog(this, Translate(QStringLiteral("Save collection")), GetUserCollectionsFolder(),
                       Translate(QStringLiteral("Orvel Collection List")) + QStringLiteral(" (*.bcx)"));
    dialog.setObjectName(QStringLiteral("SaveCollectionDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets ".bcx" appended.
    dialog.setDefaultSuffix(QStringLiteral("bcx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SaveCollectionAs(dialog.selectedFiles().first());
}

// Returns the result of writing the file; SaveCollectionClick ignores it.
bool TFWizard::SaveCollectionAs(const QString& chosenName) {
    return SaveCollectionFile(MenuButtonList, CollectionFileName(chosenName));
}

} // namespace orvel::ui
