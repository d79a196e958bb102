/*
 * Shows a list of TInspectoredItems as a two-column name/value table. FItems holds every added
 * item, and FRows holds only the shown ones, in row order; row numbers always index FRows.
 * Collapsed headers, invisible items and sorting change FRows, never FItems. TInspectorDelegate
 * paints each row from its item and builds its editor, then hands edits back through CommitValue,
 * PickValue and RunEditDialogAt; each of these changes the item and then calls Update to refresh
 * every row. A seek panel with up and down buttons follows the current number cell, and hints show
 * after a delay timed by the inspector's own timer.
 */
#include "FlexiInspectorNQ.h"

#include "base/QtColor.h"
#include "base/Translation.h"
#include "base/UserMessages.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

namespace orvel::ui {

namespace {

constexpr int kNameWidth = 127;
constexpr int kValueWidth = 108;
constexpr int kSeekPanelWidth = 14;
constexpr int kSeekPanelHeight = 18;
// The title row's colour, 0x00BBGGRR as the rest of the system writes colours.
constexpr TColor kFixedColor = 0x00DFF2F2;

// Only an enabled number item with AllowSeeker gets the seek panel; anything else, including null,
// gets none.
bool ShowsSeeker(const TInspectoredItems* item) {
    const auto* number = dynamic_cast<const TItemNumber*>(item);
    return number && number->AllowSeeker && number->Enabled;
}

// A value cell with a "..." button beside its text.
class TEllipsisEditor : public QWidget {
public:
    // The button takes no focus, so clicking it leaves focus in the edit and the editor stays
    // open. The edit is the focus proxy, so focusing the cell lands in the text. Auto-fill hides
    // the cell's painted text behind the editor.
    explicit TEllipsisEditor(QWidget* parent)
        : QWidget(parent), edit(new QLineEdit(this)), button(new QToolButton(this)) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        edit->setFrame(false);
        button->setText(QStringLiteral("..."));
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedWidth(20);
        layout->addWidget(edit);
        layout->addWidget(button);
        setFocusProxy(edit);
        setAutoFillBackground(true);
    }
    QLineEdit* edit;
    QToolButton* button;
};

} // namespace

// Creates each row's editor as its item asks and hands every edited value back to the inspector.
class TInspectorDelegate : public QStyledItemDelegate {
public:
    explicit TInspectorDelegate(TFlexiInspectorNQ* inspector)
        : QStyledItemDelegate(inspector), FInspector(inspector) {}

    // Called from the inspector's destructor, so that a view call arriving during teardown finds
    // no inspector and returns early.
    void Detach() { FInspector = nullptr; }
    QWidget* CurrentEditor() const { return FEditor; }

    // Editors exist only in the value column, for rows that are neither headers nor read-only. An
    // enabled pick list gets a combo box. A disabled item of any style, or an ellipsis item, gets
    // the text-plus-button editor. Everything else gets a plain line edit.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        TInspectoredItems* item = FInspector ? FInspector->ItemAt(index.row()) : nullptr;
        if (!item || index.column() != 1 || item->IsHeader() || item->EditStyle() == esReadOnly)
            return nullptr;
        auto* self = const_cast<TInspectorDelegate*>(this);
        const int row = index.row();
        QWidget* editor = nullptr;
        if (item->Enabled && item->EditStyle() == esPickList) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(false);
            combo->addItems(item->PickList());
            // activated fires only on a user's choice, so choosing an entry commits at once and
            // closes the editor, without waiting for setModelData.
            connect(combo, &QComboBox::activated, combo, [self, combo, row](int entry) {
                if (self->FInspector) self->FInspector->PickValue(row, combo->itemText(entry));
                emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
            });
            editor = combo;
        } else if (!item->Enabled || item->EditStyle() == esEllipsis) {
            auto* ellipsis = new TEllipsisEditor(parent);
            const auto* file = dynamic_cast<const TItemFile*>(item);
            // A disabled item, or a file item limited to browsing, can only change through the
            // dialog; a disabled item cannot open the dialog either.
            ellipsis->edit->setReadOnly(!item->Enabled || (file && file->OnlyBrowse));
            ellipsis->button->setEnabled(item->Enabled);
            connect(ellipsis->edit, &QLineEdit::returnPressed, ellipsis, [self, ellipsis] {
                emit self->commitData(ellipsis);
                emit self->closeEditor(ellipsis, QAbstractItemDelegate::NoHint);
            });
            connect(ellipsis->button, &QToolButton::clicked, ellipsis, [self, ellipsis, row] {
                if (!self->FInspector) return;
                // What was typed counts before the dialog starts from it.
                if (ellipsis->edit->isModified()) self->FInspector->CommitValue(row, ellipsis->edit->text());
                self->FInspector->RunEditDialogAt(row);
                // The item is fetched again because the dialog may have changed the rows. setText
                // also clears the edit's modified flag, so closing the editor afterwards does not
                // overwrite the dialog's result with the old text.
                if (TInspectoredItems* it = self->FInspector ? self->FInspector->ItemAt(row) : nullptr)
                    ellipsis->edit->setText(it->GetPresentValue());
            });
            editor = ellipsis;
        } else {
            auto* edit = new QLineEdit(parent);
            edit->setFrame(false);
            editor = edit;
        }
        // FEditor is a QPointer, so it turns null once Qt deletes the editor, and CloseOpenEditor
        // never sees a dead widget.
        self->FEditor = editor;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        TInspectoredItems* item = FInspector ? FInspector->ItemAt(index.row()) : nullptr;
        if (!item) return;
        const QString value = item->GetPresentValue();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // Signals are blocked so that showing the present value raises nothing. If the value
            // is not in the list, findText gives -1 and no entry is shown.
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(combo->findText(value));
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(value);
        } else if (auto* ellipsis = dynamic_cast<TEllipsisEditor*>(editor)) {
            ellipsis->edit->setText(value);
        }
    }

    // Only a text the user changed is a new value; a pick list commits when an entry is chosen.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        if (!FInspector) return;
        QLineEdit* edit = qobject_cast<QLineEdit*>(editor);
        // For the text-plus-button editor, its inner line edit decides. isModified is set only by
        // typing and is cleared by setText, so an editor closed without typing commits nothing.
        if (auto* ellipsis = dynamic_cast<TEllipsisEditor*>(editor)) edit = ellipsis->edit;
        if (edit && edit->isModified() && !edit->isReadOnly())
            FInspector->CommitValue(index.row(), edit->text());
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
        QRect rect = option.rect;
        if (FInspector && ShowsSeeker(FInspector->ItemAt(index.row())))
            rect.setRight(rect.right() - kSeekPanelWidth);
        editor->setGeometry(rect);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        TInspectoredItems* item = FInspector ? FInspector->ItemAt(index.row()) : nullptr;
        if (!item) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        const bool name = index.column() == 0;
        // Headers, and items with HighlightIfSelected off, keep their own background even when
        // selected.
        const bool selected =
            (option.state & QStyle::State_Selected) && item->HighlightIfSelected && !item->IsHeader();
        QRect rect = option.rect;
        painter->fillRect(rect, selected ? option.palette.highlight().color()
                                         : ToQColor(name ? item->ColorColName : item->ColorColValue));

        QFont font = FInspector->DefaultRowFont;
        if (!item->FontName.isEmpty()) font.setFamily(item->FontName);
        if (item->FontSize > 0) font.setPointSize(item->FontSize);
        // A header's name is always bold, whatever its FontStyles say.
        font.setBold((item->FontStyles & fsBold) || (name && item->IsHeader()));
        font.setItalic(item->FontStyles & fsItalic);
        font.setUnderline(item->FontStyles & fsUnderline);
        font.setStrikeOut(item->FontStyles & fsStrikeOut);
        painter->setFont(font);

        QColor ink = ToQColor(name ? (item->EmIIgnored() ? item->FontColorNameIgnored : item->FontColorName)
                                   : item->FontColorValue);
        if (selected) ink = option.palette.highlightedText().color();
        // This check comes after the selection one, so a disabled value is drawn in the disabled
        // colour even when selected.
        if (!item->Enabled && !name) ink = option.palette.color(QPalette::Disabled, QPalette::Text);
        rect.adjust(3, 0, -2, 0);

        if (name) {
            // Without a PlusImage or MinusImage, a box with a minus is drawn; a collapsed header
            // (Supress) adds the vertical stroke to make a plus.
            if (auto* header = dynamic_cast<TItemHeader*>(item); header && header->CanSupress()) {
                const QRect box = FInspector->ExpanderRect(index.row());
                const QPixmap& image = header->Supress ? FInspector->PlusImage : FInspector->MinusImage;
                if (!image.isNull()) {
                    painter->drawPixmap(box.topLeft(), image);
                } else {
                    painter->setPen(Qt::gray);
                    painter->drawRect(box.adjusted(0, 0, -1, -1));
                    painter->setPen(Qt::black);
                    const int midY = box.center().y();
                    painter->drawLine(box.left() + 2, midY, box.right() - 2, midY);
                    if (header->Supress)
                        painter->drawLine(box.center().x(), box.top() + 2, box.center().x(),
                                          box.bottom() - 2);
                }
            }
            // Header names start 12 px further right, past the 9 px expander box.
            if (item->IsHeader()) rect.setLeft(rect.left() + 12);
            for (int button : {0, 1}) {
                if (!(button == 0 ? item->ButtonAVisible : item->ButtonBVisible)) continue;
                const QRect box = FInspector->ButtonRect(index.row(), button);
                const QPixmap& image = button == 0 ? FInspector->ButtonImageA : FInspector->ButtonImageB;
                if (!image.isNull())
                    painter->drawPixmap(box, image);
                else
                    painter->drawRect(box.adjusted(0, 0, -1, -1));
                // The name text is cut off 2 px before each visible button, so it never runs under
                // them.
                rect.setRight(std::min(rect.right(), box.left() - 2));
            }
            painter->setPen(ink);
            painter->drawText(rect, Qt::AlignVCenter | Qt::AlignLeft, item->Name);
        } else {
            // A null colour, or a Value of -1, draws no swatch; the text then starts at the cell's
            // left edge.
            if (auto* color = dynamic_cast<TItemRGBColor*>(item);
                color && !color->IsNull && color->Value != -1) {
                const QRect swatch(rect.left(), rect.center().y() - 6, 12, 12);
                painter->fillRect(swatch, ToQColor(color->Value));
                painter->setPen(Qt::darkGray);
                painter->drawRect(swatch.adjusted(0, 0, -1, -1));
                rect.setLeft(swatch.right() + 4);
            } else if (auto* image = dynamic_cast<TItemImage*>(item); image && !image->Preview().isNull()) {
                painter->drawImage(QPoint(rect.left(), rect.center().y() - 9), image->Preview());
                rect.setLeft(rect.left() + 22);
            }
            painter->setPen(ink);
            painter->drawText(rect, Qt::AlignVCenter | Qt::AlignLeft, item->ShownValue());
        }
        painter->restore();
    }

private:
    TFlexiInspectorNQ* FInspector;
    mutable QPointer<QWidget> FEditor;
};

TFlexiInspectorNQ::TFlexiInspectorNQ(QWidget* parent)
    : QTableWidget(0, 2, parent), FDelegate(new TInspectorDelegate(this)),
      FSeekPanel(new QWidget(viewport())), FSeekUp(new QToolButton(FSeekPanel)),
      FSeekDown(new QToolButton(FSeekPanel)), FHintTimer(new QTimer(this)) {
    // The font at construction time becomes the base for every row; an item's own font fields only
    // override parts of it.
    DefaultRowFont = font();
    setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Attribute")));
    setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("Value")));
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; }").arg(ToQColor(kFixedColor).name()));
    setColumnWidth(0, kNameWidth);
    setColumnWidth(1, kValueWidth);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // CurrentChanged and AnyKeyPressed open the editor as soon as a cell becomes current or a key
    // is typed, so no double-click is needed.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setItemDelegate(FDelegate);
    // Mouse tracking delivers MouseMove without a button held, which the delayed hints in
    // viewportEvent depend on.
    viewport()->setMouseTracking(true);

    // The seek buttons: the first repeat after 600 ms, then every 100 ms while held down.
    FSeekPanel->setFixedSize(kSeekPanelWidth, kSeekPanelHeight);
    // Two 12×8 buttons, placed at (1,1) and (1,9), stack inside the 14×18 panel. Each repeat sends
    // clicked, so each one calls Seek.
    for (QToolButton* button : {FSeekUp, FSeekDown}) {
        button->setFixedSize(12, 8);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(600);
        button->setAutoRepeatInterval(100);
        button->setFocusPolicy(Qt::NoFocus);
    }
    FSeekUp->setObjectName(QStringLiteral("SeekUp"));
    FSeekDown->setObjectName(QStringLiteral("SeekDown"));
    FSeekUp->setArrowType(Qt::UpArrow);
    FSeekDown->setArrowType(Qt::DownArrow);
    FSeekUp->move(1, 1);
    FSeekDown->move(1, 9);
    FSeekPanel->hide();
    connect(FSeekUp, &QToolButton::clicked, this, [this] { Seek(true); });
    connect(FSeekDown, &QToolButton::clicked, this, [this] { Seek(false); });

    FHintTimer->setSingleShot(true);
    FHintTimer->setTimerType(Qt::PreciseTimer); // a hint never comes before its delay
    connect(FHintTimer, &QTimer::timeout, this, &TFlexiInspectorNQ::PerformHint);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { CellChanged(row, column); });
    // A column resize moves the value cell, so the panel is placed again.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { RepaintSeekPanel(); });
}

TFlexiInspectorNQ::~TFlexiInspectorNQ() {
    FDelegate->Detach();
    // Items are only detached here, not deleted; each one still pointing here loses its
    // OwnerInspector so that it no longer reaches this inspector.
    for (TInspectoredItems* item : FItems)
        if (item->OwnerInspector == this) item->OwnerInspector = nullptr;
    FItems.clear();
    FRows.clear();
}

TInspectoredItems* TFlexiInspectorNQ::ItemAt(int row) const {
    return row >= 0 && size_t(row) < FRows.size() ? FRows[size_t(row)] : nullptr;
}

int TFlexiInspectorNQ::RowOf(const TInspectoredItems* item) const {
    const auto at = std::find(FRows.begin(), FRows.end(), item);
    return at == FRows.end() ? -1 : int(at - FRows.begin());
}

// An item is refused when filtering is on and its FilterLevel is below the inspector's, or when
// its name matches an existing item's name ignoring case. The duplicate check covers hidden items
// too, and it warns the user. An invisible item is kept in FItems but gets no row. With sorting
// on, the index is ignored and the row goes before the first shown name that sorts after it: with
// rows "Alpha" and "Gamma", "beta" lands at row 1.
bool TFlexiInspectorNQ::AddItem(TInspectoredItems* item, int index) {
    if (!item) return false;
    if (Filtered && item->FilterLevel < FilterLevel) return false;
    for (const TInspectoredItems* existing : FItems) {
        if (existing->Name.compare(item->Name, Qt::CaseInsensitive) == 0) {
            Messages().showMessage(Translate(QStringLiteral("Orvel Rur Oviviro")),
                                   QStringLiteral("Parametr názvu: ") + item->Name +
                                       QStringLiteral(" již existuje v inspektoru"),
                                   UserMessages::Icon::Warning);
            return false;
        }
    }
    item->OwnerInspector = this;
    FItems.push_back(item);
    if (!item->Visible) return true;
    // An index that is negative or past the end appends.
    int row = index < 0 || index > int(FRows.size()) ? int(FRows.size()) : index;
    if (FSorted) {
        const auto at = std::find_if(FRows.begin(), FRows.end(), [item](const TInspectoredItems* shown) {
            return shown->Name.compare(item->Name, Qt::CaseInsensitive) > 0;
        });
        row = int(at - FRows.begin());
    }
    InsertRow(row, item);
    return true;
}

// The description is not used. A non-empty value is set before AddItem, so the first row shows it.
// If AddItem refuses the item, the unique_ptr destroys it and null is returned; otherwise the
// inspector keeps ownership in FOwnedItems.
TInspectoredItems* TFlexiInspectorNQ::AddCItems(const QString& name, const QString& des, const QString& value,
                                                TItemType type) {
    (void)des;
    std::unique_ptr<TInspectoredItems> item;
    switch (type) {
    case tiNumber:
        item = std::make_unique<TItemNumber>();
        break;
    case tiValueList:
        item = std::make_unique<TItemStringList>();
        break;
    case tiRgbColor:
        item = std::make_unique<TItemRGBColor>();
        break;
    case tiString:
        item = std::make_unique<TItemString>();
        break;
    case tiDate:
    case tiFont:
        return nullptr;
    }
    item->Name = name;
    if (!value.isEmpty()) item->SetNewValue(value);
    if (!AddItem(item.get())) return nullptr;
    FOwnedItems.push_back(std::move(item));
    return FOwnedItems.back().get();
}

// FRows is updated before the table row is inserted, so FillRow's ItemAt(row) already finds the
// item.
void TFlexiInspectorNQ::InsertRow(int row, TInspectoredItems* item) {
    FRows.insert(FRows.begin() + row, item);
    insertRow(row);
    setRowHeight(row, item->OriginalHeight);
    FillRow(row);
}

void TFlexiInspectorNQ::FillRow(int row) {
    TInspectoredItems* item = ItemAt(row);
    if (!item) return;
    QTableWidgetItem* name = this->item(row, 0);
    if (!name) {
        name = new QTableWidgetItem;
        setItem(row, 0, name);
    }
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    name->setText(item->Name);

    QTableWidgetItem* value = this->item(row, 1);
    if (!value) {
        value = new QTableWidgetItem;
        setItem(row, 1, value);
    }
    const bool editable = !item->IsHeader() && item->EditStyle() != esReadOnly;
    // Header values are neither selectable nor editable; read-only items stay selectable but get
    // no editor.
    value->setFlags(item->IsHeader() ? Qt::ItemIsEnabled
                                     : (Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                        (editable ? Qt::ItemIsEditable : Qt::NoItemFlags)));
    // An empty value shows as one space, so that the cell always changes.
    QString shown = item->ShownValue();
    if (shown.isEmpty()) shown = QStringLiteral(" ");
    // With HardUpdateItems, writing "_" first makes the following setText always a change, so the
    // view repaints the cell even when the text is the same.
    if (HardUpdateItems) value->setText(QStringLiteral("_"));
    value->setText(shown);
}

// Events are switched off for the clear and restored afterwards to their earlier state, not forced
// on. Items are detached but not deleted.
void TFlexiInspectorNQ::ClearAll() {
    const bool events = FEventsEnabled;
    FEventsEnabled = false;
    CloseOpenEditor();
    FSeekPanel->hide();
    for (TInspectoredItems* item : FItems)
        if (item->OwnerInspector == this) item->OwnerInspector = nullptr;
    FItems.clear();
    FRows.clear();
    setRowCount(0);
    FEventsEnabled = events;
}

void TFlexiInspectorNQ::CloseOpenEditor() {
    QWidget* editor = EditList();
    // RevertModelCache closes the editor without calling setModelData, so a half-typed value is
    // dropped.
    if (editor && state() == QAbstractItemView::EditingState)
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TFlexiInspectorNQ::EndUpdate() {
    // The lock never goes below zero. Update refreshes only once it is zero, so nested locks hold
    // off refreshing until the outermost EndUpdate.
    if (FUpdateLock > 0) --FUpdateLock;
    Update();
}

void TFlexiInspectorNQ::Update() {
    if (FUpdateLock > 0) return;
    for (int row = 0; row < int(FRows.size()); ++row)
        FillRow(row);
    viewport()->update();
    RepaintSeekPanel();
}

// Rows are rebuilt from FItems, leaving out invisible items and every item listed under a
// collapsed header. stable_sort keeps FItems order among names equal ignoring case. The open
// editor is closed first, because its row is about to be removed.
void TFlexiInspectorNQ::RebuildRows() {
    std::vector<TInspectoredItems*> rows;
    std::vector<const TInspectoredItems*> hidden;
    for (const TInspectoredItems* item : FItems)
        if (const auto* header = dynamic_cast<const TItemHeader*>(item); header && header->Supress)
            hidden.insert(hidden.end(), header->SuppressedItems.begin(), header->SuppressedItems.end());
    for (TInspectoredItems* item : FItems)
        if (item->Visible && std::find(hidden.begin(), hidden.end(), item) == hidden.end())
            rows.push_back(item);
    if (FSorted)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const TInspectoredItems* a, const TInspectoredItems* b) {
                             return a->Name.compare(b->Name, Qt::CaseInsensitive) < 0;
                         });
    CloseOpenEditor();
    FRows.clear();
    setRowCount(0);
    for (TInspectoredItems* item : rows)
        InsertRow(int(FRows.size()), item);
    RepaintSeekPanel();
}

void TFlexiInspectorNQ::SetSorted(bool value) {
    if (FSorted == value) return;
    FSorted = value;
    RebuildRows();
}

// Returns the selected item's index in FItems, not its row; the two differ once items are hidden
// or sorted. Without a selection it returns -1.
int TFlexiInspectorNQ::SelectedAtributes() const {
    const TInspectoredItems* selected = SelectedItem();
    const auto at = std::find(FItems.begin(), FItems.end(), selected);
    return selected && at != FItems.end() ? int(at - FItems.begin()) : -1;
}

TInspectoredItems* TFlexiInspectorNQ::SelectedItem() const {
    return ItemAt(currentRow());
}

int TFlexiInspectorNQ::FindItemByCodeName(const QString& codeName) const {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->CodeName.compare(codeName, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

TInspectoredItems* TFlexiInspectorNQ::ItemAsCode(const QString& codeName) const {
    const int index = FindItemByCodeName(codeName);
    return index < 0 ? nullptr : FItems[size_t(index)];
}

void TFlexiInspectorNQ::MakeSelect(const QString& attrCodeName, bool selectFirstIfNotFound) {
    // An unknown code name gives a null item, which RowOf reports as -1, as it does for an item
    // that exists but has no row.
    const int row = RowOf(ItemAsCode(attrCodeName));
    if (row >= 0)
        setCurrentCell(row, 1);
    else if (selectFirstIfNotFound)
        SetFocusOfProperItem();
}

// The first row that is not a header gets the value cell and focus; if every row is a header,
// nothing changes.
void TFlexiInspectorNQ::SetFocusOfProperItem() {
    for (int row = 0; row < int(FRows.size()); ++row) {
        if (FRows[size_t(row)]->IsHeader()) continue;
        setCurrentCell(row, 1);
        setFocus();
        return;
    }
}

bool TFlexiInspectorNQ::IsSeekPanelVisible() const {
    return FSeekPanel->isVisible();
}

QWidget* TFlexiInspectorNQ::EditList() const {
    return FDelegate->CurrentEditor();
}

void TFlexiInspectorNQ::BeforeItemChange(TInspectoredItems& item) {
    if (OnBeforeItemChange) OnBeforeItemChange(item);
}

void TFlexiInspectorNQ::ItemDestroyed(TInspectoredItems& item) {
    // The item leaves FItems even when it has no row. If it is shown in the current row, that
    // row's editor is closed before the row goes away.
    FItems.erase(std::remove(FItems.begin(), FItems.end(), &item), FItems.end());
    const int row = RowOf(&item);
    if (row < 0) return;
    if (currentRow() == row) CloseOpenEditor();
    FRows.erase(FRows.begin() + row);
    removeRow(row);
    RepaintSeekPanel();
}

void TFlexiInspectorNQ::ShowItemMessage(const QString& text) {
    // Values are checked while an editor closes; the message waits until it has.
    QTimer::singleShot(0, this, [text] {
        Messages().showMessage(Translate(QStringLiteral("Orvel Rur Oviviro")), text,
                               UserMessages::Icon::Warning);
    });
}

bool TFlexiInspectorNQ::RunColorDialog(TColor& color) {
    // The non-native dialog is used, and color changes only when the dialog is accepted.
    QColorDialog dialog(ToQColor(color), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QColor chosen = dialog.selectedColor();
    color = FromQColor(chosen);
    return true;
}

bool TFlexiInspectorNQ::RunFileDialog(const TItemFile& item, QString& fileName) {
    // fileName is both where the dialog starts and the result. A cancelled dialog returns an empty
    // name, which leaves fileName unchanged and gives false.
    const QString chosen = QFileDialog::getOpenFileName(this, item.Name, fileName, item.FileFilter, nullptr,
                                                        QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty()) return false;
    fileName = chosen;
    return true;
}

std::optional<QString> TFlexiInspectorNQ::RunInputBox(const QString& caption, const QString& value) {
    bool ok = false;
    // Cancel gives nullopt; OK gives the text, which may be empty.
    const QString text = QInputDialog::getText(this, caption, QString(), QLineEdit::Normal, value, &ok);
    if (!ok) return std::nullopt;
    return text;
}

void TFlexiInspectorNQ::CommitValue(int row, const QString& text) {
    TInspectoredItems* item = ItemAt(row);
    // Disabled items ignore commits, even when an editor reaches here.
    if (!item || !item->Enabled) return;
    item->SetNewValue(text);
    Update();
}

void TFlexiInspectorNQ::PickValue(int row, const QString& entry) {
    TInspectoredItems* item = ItemAt(row);
    if (!item || !item->Enabled) return;
    // A string list takes the entry through PickEntry; any other item takes the entry's text as
    // its value.
    if (auto* list = dynamic_cast<TItemStringList*>(item))
        list->PickEntry(entry);
    else
        item->SetNewValue(entry);
    Update();
}

void TFlexiInspectorNQ::RunEditDialogAt(int row) {
    TInspectoredItems* item = ItemAt(row);
    if (!item || !item->Enabled) return;
    item->RunEditDialog();
    Update();
}

void TFlexiInspectorNQ::Seek(bool up) {
    // The seek acts on whichever item is in the current row, and only if that is an enabled
    // number.
    auto* number = dynamic_cast<TItemNumber*>(ItemAt(currentRow()));
    if (!number || !number->Enabled) return;
    up ? number->SeekUp() : number->SeekDown();
    Update();
}

void TFlexiInspectorNQ::CellChanged(int row, int column) {
    TInspectoredItems* item = ItemAt(row);
    // A header's value cell cannot be current: focus moves to its name cell. That setCurrentCell
    // raises currentCellChanged again with column 0, which hides the seek panel and returns before
    // Selected.
    if (item && item->IsHeader() && column == 1) {
        setCurrentCell(row, 0);
        return;
    }
    RepaintSeekPanel();
    if (!item || column != 1) return;
    item->Selected();
    if (OnItemSelected) OnItemSelected(*item);
    emit itemSelected(item);
}

void TFlexiInspectorNQ::RepaintSeekPanel() {
    const QModelIndex index = currentIndex();
    // The panel also hides while the inspector itself is not visible.
    if (!index.isValid() || index.column() != 1 || !ShowsSeeker(ItemAt(index.row())) || !isVisible()) {
        FSeekPanel->hide();
        return;
    }
    const QRect cell = visualRect(index);
    // The panel is flush with the value cell's right edge and centred vertically: for a cell 20 px
    // high, it sits 1 px below the cell's top.
    FSeekPanel->move(cell.right() - kSeekPanelWidth + 1, cell.top() + (cell.height() - kSeekPanelHeight) / 2);
    FSeekPanel->show();
    FSeekPanel->raise();
}

QRect TFlexiInspectorNQ::ExpanderRect(int row) const {
    const QRect cell = visualRect(model()->index(row, 0));
    // The 9×9 expander box sits 3 px in from the name cell's left edge, centred vertically.
    return QRect(cell.left() + 3, cell.top() + (cell.height() - 9) / 2, 9, 9);
}

QRect TFlexiInspectorNQ::ButtonRect(int row, int button) const {
    const QRect cell = visualRect(model()->index(row, 0));
    // Both buttons are 12×12 at the name cell's right. Button B starts 13 px before the right edge
    // and button A 27 px before it, leaving 2 px between them.
    return QRect(cell.right() - (button == 0 ? 27 : 13), cell.top() + (cell.height() - 12) / 2, 12, 12);
}

void TFlexiInspectorNQ::ToggleHeader(TItemHeader& header) {
    if (!header.CanSupress()) return;
    header.Supress = !header.Supress;
    RebuildRows();
    // The callbacks run after the rebuild, so they see the rows as they now stand.
    if (header.Supress && header.OnCollapse) header.OnCollapse(header);
    if (!header.Supress && header.OnExpand) header.OnExpand(header);
}

// A click on a header's expander or on a visible button is handled here and goes no further, so it
// neither changes the current cell nor opens an editor.
void TFlexiInspectorNQ::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (index.isValid() && index.column() == 0) {
        TInspectoredItems* item = ItemAt(index.row());
        if (auto* header = dynamic_cast<TItemHeader*>(item);
            header && ExpanderRect(index.row()).contains(pos)) {
            ToggleHeader(*header);
            return;
        }
        if (item && item->ButtonAVisible && ButtonRect(index.row(), 0).contains(pos)) {
            if (item->OnButtonAClicked) item->OnButtonAClicked(*item);
            return;
        }
        if (item && item->ButtonBVisible && ButtonRect(index.row(), 1).contains(pos)) {
            if (item->OnButtonBClicked) item->OnButtonBClicked(*item);
            return;
        }
    }
    QTableWidget::mousePressEvent(event);
}

bool TFlexiInspectorNQ::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Moving to another row hides a hint that is showing. Each move restarts the timer, so a
        // hint appears only once the mouse has rested for InternalHintTimer ms.
        if (indexAt(pos).row() != indexAt(FHintPos).row()) QToolTip::hideText();
        ShoWItemHint(pos);
        break;
    }
    case QEvent::Leave:
        FHintTimer->stop();
        break;
    case QEvent::ToolTip:
        // The view's own tooltip event is swallowed, so only PerformHint shows hints.
        return true; // hints come after our own delay
    default:
        break;
    }
    return QTableWidget::viewportEvent(event);
}

void TFlexiInspectorNQ::ShoWItemHint(const QPoint& viewportPos) {
    FHintPos = viewportPos;
    FHintTimer->start(InternalHintTimer);
}

void TFlexiInspectorNQ::PerformHint() {
    const QModelIndex index = indexAt(FHintPos);
    TInspectoredItems* item = ItemAt(index.row());
    if (!item) return;
    QString hint = item->Hint;
    // A hint over a visible button replaces the item's hint. Otherwise, when the item reports why
    // it is ignored, that reason is added on a new line, or stands alone if the item has no hint.
    if (index.column() == 0 && item->ButtonAVisible && ButtonRect(index.row(), 0).contains(FHintPos))
        hint = item->HintButtonA;
    else if (index.column() == 0 && item->ButtonBVisible && ButtonRect(index.row(), 1).contains(FHintPos))
        hint = item->HintButtonB;
    else if (QString why; item->EmIIgnored(&why))
        hint = hint.isEmpty() ? why : hint + QLatin1Char('\n') + why;
    // The translation is applied to the finished hint, and an empty result shows nothing.
    if (OnTranslate) hint = OnTranslate(hint);
    if (hint.isEmpty()) return;
    QToolTip::showText(viewport()->mapToGlobal(FHintPos), hint, viewport());
}

void TFlexiInspectorNQ::DeactivateActivitiesBecauseNotVisible() {
    FHintTimer->stop();
    FSeekPanel->hide();
    QToolTip::hideText();
}

QString TFlexiInspectorNQ::SelfReplaceInDocByCodeNameTag(const QString& docText, const QString& prefix,
                                                         const QString& postfix) const {
    return orvel::SelfReplaceInDocByCodeNameTag(FItems, docText, prefix, postfix);
}

void TFlexiInspectorNQ::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    RepaintSeekPanel();
}

// Scrolling moves the value cell under the panel, so the panel is placed again.
void TFlexiInspectorNQ::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    RepaintSeekPanel();
}

void TFlexiInspectorNQ::hideEvent(QHideEvent* event) {
    DeactivateActivitiesBecauseNotVisible();
    QTableWidget::hideEvent(event);
}

} // namespace orvel::ui
