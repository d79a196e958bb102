#pragma once

#include "export/FlexiInspectorItems.h"

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class QToolButton;

namespace orvel::ui {

class TInspectorDelegate;

// A two-column grid of typed attributes: the name on the left, the value on
// the right, edited in place with the editor the row's item asks for (text,
// pick list, or text with a "..." button). The items belong to their owners;
// the grid only shows them and hands every new value to the item, which
// checks it and says what to show.
class TFlexiInspectorNQ : public QTableWidget, public TInspectorHost {
    Q_OBJECT
public:
    explicit TFlexiInspectorNQ(QWidget* parent = nullptr);
    ~TFlexiInspectorNQ() override;

    QFont DefaultRowFont;
    QPixmap MinusImage, PlusImage;
    QPixmap ButtonImageA, ButtonImageB;
    int InternalHintTimer = 400;
    bool IncorrectSilentModeValue = false; // refused values are reported by message box unless set
    bool Filtered = false;
    int FilterLevel = 0;
    bool HardUpdateItems = false;
    std::function<void(TInspectoredItems&)> OnBeforeItemChange;
    std::function<void(TInspectoredItems&)> OnItemSelected;
    std::function<QString(const QString&)> OnTranslate;

    // Adds an existing item as a row, at the end (-1) or at `index`. A name the
    // inspector already shows (in any letter case) is refused with a message.
    bool AddItem(TInspectoredItems* item, int index = -1);
    // Makes an item of `type` (owned by the inspector) with `value`, and adds it.
    TInspectoredItems* AddCItems(const QString& name, const QString& des, const QString& value,
                                 TItemType type);
    // Removes every row; the items stay with their owners.
    void ClearAll();
    void BeginUpdate() { ++FUpdateLock; }
    void EndUpdate();

    int AtributesCount() const { return int(FItems.size()); }
    TInspectoredItems* ItemAt(int row) const;
    int RowOf(const TInspectoredItems* item) const;
    int SelectedAtributes() const;
    TInspectoredItems* SelectedItem() const;
    int FindItemByCodeName(const QString& codeName) const;
    void MakeSelect(const QString& attrCodeName, bool selectFirstIfNotFound);
    void SetFocusOfProperItem();
    void EnabledEvents(bool enabled) { FEventsEnabled = enabled; }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    bool IsSeekPanelVisible() const;
    QWidget* EditList() const;
    void ShoWItemHint(const QPoint& viewportPos);
    void PerformHint();
    void RepaintSeekPanel();
    void DeactivateActivitiesBecauseNotVisible();
    QString SelfReplaceInDocByCodeNameTag(const QString& docText, const QString& prefix,
                                          const QString& postfix) const;

    // TInspectorHost
    bool IncorrectSilentMode() const override { return IncorrectSilentModeValue; }
    bool EventsEnabled() const override { return FEventsEnabled; }
    void Update() override;
    void BeforeItemChange(TInspectoredItems& item) override;
    TInspectoredItems* ItemAsCode(const QString& codeName) const override;
    void ItemDestroyed(TInspectoredItems& item) override;
    void ShowItemMessage(const QString& text) override;
    bool RunColorDialog(TColor& color) override;
    bool RunFileDialog(const TItemFile& item, QString& fileName) override;
    std::optional<QString> RunInputBox(const QString& caption, const QString& value) override;

    // From the row editors.
    void CommitValue(int row, const QString& text);
    void PickValue(int row, const QString& entry);
    void RunEditDialogAt(int row);

    // Where the plus/minus sign of a header row and the two small buttons of a name cell are drawn.
    QRect ExpanderRect(int row) const;
    QRect ButtonRect(int row, int button) const;

signals:
    void itemSelected(orvel::TInspectoredItems* item);

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CloseOpenEditor();
    void InsertRow(int row, TInspectoredItems* item);
    void FillRow(int row);
    void RebuildRows();
    void ToggleHeader(TItemHeader& header);
    void CellChanged(int row, int column);
    void Seek(bool up);

    std::vector<TInspectoredItems*> FItems; // in the order they were added
    std::vector<TInspectoredItems*> FRows;  // the shown rows, in grid order
    std::vector<std::unique_ptr<TInspectoredItems>> FOwnedItems;
    TInspectorDelegate* FDelegate;
    QWidget* FSeekPanel;
    QToolButton* FSeekUp;
    QToolButton* FSeekDown;
    QTimer* FHintTimer;
    QPoint FHintPos;
    bool FEventsEnabled = true;
    bool FSorted = false;
    int FUpdateLock = 0;
};

} // namespace orvel::ui
