// The designer's undo and redo: every change of the button or the collection
// is a step of one history; undoing puts a recorded state back into the
// template, the collection and every control.
#include "FWizard.h"

#include "controls/Frame_thumb.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace orvel::ui {

namespace {

bool IsTypingField(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w);
}

bool IsUndoOrRedoKey(QKeyEvent* key) {
    const QKeyCombination pressed = key->keyCombination();
    return pressed == QKeyCombination(Qt::CTRL, Qt::Key_Z) ||
           pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
           pressed == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

} // namespace

TFWizard::THistoryStep::THistoryStep(TFWizard& window, QString kind)
    : FWindow(window), FKind(std::move(kind)) {
    ++FWindow.FHistoryHold;
}

TFWizard::THistoryStep::~THistoryStep() {
    if (--FWindow.FHistoryHold == 0) FWindow.NoteChange(FKind);
}

void TFWizard::BuildHistoryActions() {
    ActUndo = new QAction(QStringLiteral("Undo"), this);
    ActUndo->setObjectName(QStringLiteral("ActUndo"));
    ActUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ActRedo = new QAction(QStringLiteral("Redo"), this);
    ActRedo->setObjectName(QStringLiteral("ActRedo"));
    ActRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {ActUndo, ActRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(ActUndo, &QAction::triggered, this, [this] { Undo(); });
    connect(ActRedo, &QAction::triggered, this, [this] { Redo(); });

    DesignerMenu = new QMenu(this);
    DesignerMenu->setObjectName(QStringLiteral("DesignerMenu"));
    DesignerMenu->addAction(ActUndo);
    DesignerMenu->addAction(ActRedo);
    CollectionMenu->addSeparator();
    CollectionMenu->addAction(ActUndo);
    CollectionMenu->addAction(ActRedo);

    SBUndo = new QPushButton(QStringLiteral("Undo"), this);
    SBUndo->setObjectName(QStringLiteral("SBUndo"));
    SBRedo = new QPushButton(QStringLiteral("Redo"), this);
    SBRedo->setObjectName(QStringLiteral("SBRedo"));
    connect(SBUndo, &QPushButton::clicked, this, [this] { Undo(); });
    connect(SBRedo, &QPushButton::clicked, this, [this] { Redo(); });
    UpdateHistoryActions();
}

// Text fields keep their own undo of a few letters to themselves; here the
// keys go to the designer's history, which knows every change.
void TFWizard::TakeUndoKeysFromFields() {
    for (QWidget* field : findChildren<QWidget*>())
        if (IsTypingField(field)) field->installEventFilter(this);
}

bool TFWizard::FilterUndoKeys(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsUndoOrRedoKey(key)) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed, so the press comes to the field, and from it here.
        event->accept();
        return true;
    }
    if (key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Z))
        Undo();
    else
        Redo();
    return true;
}

void TFWizard::contextMenuEvent(QContextMenuEvent* event) {
    DesignerMenu->popup(event->globalPos());
    event->accept();
}

TDesignerState TFWizard::CurrentState(bool collectionChanged) const {
    const int selected = SelectedCollectionIndex();
    TDesignerState state = collectionChanged || !FHistory.Current().Collection
                               ? TDesignerState::Of(*FTemplateButton, MenuButtonList, selected)
                               : TDesignerState::Of(*FTemplateButton, FHistory.Current(), selected);
    state.Stage = int(PreviewStage());
    return state;
}

void TFWizard::StartHistory() {
    FHistory.Reset(CurrentState(true));
    UpdateHistoryActions();
}

void TFWizard::NoteChange(const QString& kind) {
    if (FHistoryHold > 0 || LockOnChangeControls || FRestoring) return;
    const bool collection = kind == QLatin1String("collection");
    // Only what is typed (or spun) into a field runs on into one step; a
    // click is a step of its own however soon it follows.
    QWidget* focus = focusWidget(); // this window's, also while another one is active
    const bool typing = !collection && focus && IsTypingField(focus);
    FHistory.Record(CurrentState(collection), typing ? kind : QString());
    UpdateHistoryActions();
}

void TFWizard::UpdateHistoryActions() {
    if (!ActUndo) return;
    ActUndo->setEnabled(FHistory.CanUndo());
    ActRedo->setEnabled(FHistory.CanRedo());
    SBUndo->setEnabled(FHistory.CanUndo());
    SBRedo->setEnabled(FHistory.CanRedo());
}

void TFWizard::Undo() {
    if (!FHistory.CanUndo()) return;
    const TDesignerState before = FHistory.Current();
    RestoreState(FHistory.Undo(), before);
}

void TFWizard::Redo() {
    if (!FHistory.CanRedo()) return;
    const TDesignerState before = FHistory.Current();
    RestoreState(FHistory.Redo(), before);
}

void TFWizard::RestoreState(const TDesignerState& state, const TDesignerState& before) {
    FRestoring = true;
    TimerDrawPreview->stop();
    if (!state.SameCollection(before)) {
        while (MenuButtonList.Count() > 0)
            MenuButtonList.DeleteTemplateByIndex(0);
        for (const TRecordPtr& element : *state.Collection)
            MenuButtonList.AddTemplate(element->MakeButton());
        RebuildCollectionThumbs(state.Selected);
    }
    state.Button->ApplyTo(*FTemplateButton);
    // The stage shown when the state was left, so the preview is the one seen then.
    if (QAbstractButton* stage = RGPrevStage->button(state.Stage)) stage->setChecked(true);
    TemplateToControls();
    SetPreviewStage(TStage(state.Stage));
    FRestoring = false;
    SetControls();
    UpdateHistoryActions();
}

} // namespace orvel::ui
