#pragma once

#include "base/Bitmap.h"
#include "controls/Frame_thumb.h"
#include "controls/TranslatedDialog.h"
#include "packages/EditHistory.h"
#include "packages/PackageTypes.h"
#include "templates/LayerTypes.h"

#include <functional>
#include <memory>

class QButtonGroup;
class QAction;
class QCheckBox;
class QContextMenuEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMovie;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTimer;
class QToolButton;

namespace orvel::ui {

class TBtnimage;
class TCutLineEditor;
class TEditExNQ;
class TFormContrast;
class TFormFontExt;
class TFormQuickParams;
class TFormReplaceAll;
class TFRBaseBitmap;
class TFRColor;
class TFRPicture;
class TFRText;

enum TModeWizard { mdEditTemplate = 0, mdNewTemplate = 1, mdMyButton = 2 };

// The link page's target items, and the target each of the first four writes
// (the fifth writes the typed frame name).
extern const char* const kTargetCaptions[5];
extern const char* const kTargetValues[4];

// Fixed page indices of the designer.
enum TWizardPage {
    pgButtonMaterial = 0,
    pgResizeMethod = 1,
    pgSizeColor = 2,
    pgYourText = 3,
    pgSymbolPicture = 4,
    pgLink = 5,
    pgMenu = 6,
    pgCount = 7
};

// The designer: one template customised with a live preview of either stage.
// Created once and reused; the template and the collection survive between
// openings. The opening operations return when the window closes.
class TFWizard : public TTranslatedDialog, public TThumbHost {
    Q_OBJECT
public:
    explicit TFWizard(QWidget* parent = nullptr);
    ~TFWizard() override;

    // --- state ---
    TEasyButon* TemplateButton() const { return FTemplateButton.get(); }
    // Replaces the template being edited (the previous one is destroyed).
    void SetTemplateButton(std::unique_ptr<TEasyButon> templ);
    TModeWizard Mode = mdMyButton;
    TPackage MenuButtonList;
    bool LockOnChangeControls = false;
    bool NedRepaintPasiveStage = false;
    bool NedRepaintActiveStage = false;
    bool EnterToPreviewImage = false;
    QString TranslatedTxtYourFinalButton;

    // --- opening: each shows the window modally and returns when it closes ---
    void EditTemplate();
    void NewTemplate();
    // A new template whose base and mouse-over materials are the picture in
    // `pictureFile`; a picture the material page would refuse is refused with
    // its message and the designer stays closed.
    bool NewTemplateOnPicture(const QString& pictureFile);
    void CreateMYButton();
    void OpenMenuList();
    // Prepares the window for a mode without showing it (the opening operations
    // call it; tests use it to look at the window before it would show).
    void PrepareOpening(TModeWizard mode);

    // --- used by the settings frames and the collection ---
    void TemplateToControls();
    void ResetControls();
    void SetControls();
    void DrawPreview(bool FullRepaint);
    void RunTimerDrawPreview();
    bool IsPasiveMaterialLoaded() const;
    bool IsActiveMaterialLoaded() const;
    TStage PreviewStage() const;
    void SetPreviewStage(TStage stage); // a stage switch: redraws the preview and the header
    void ShowStageByUser(TStage stage); // the same when the user flips the stage (no change of the button)

    void BaseBitmapChanged(QWidget* frame);
    void TextParametersChanged(QWidget* frame);
    void ColorParametersChanged(QWidget* frame);
    void PictureParametersChanged(QWidget* frame);
    void SizeParametersChanged();
    void LinkChanged();

    // --- frame actions handled by the window (material, text, picture pages) ---
    void LoadBaseMaterialClick();   // base "Load picture..."
    void LoadActiveMaterialClick(); // mouse-over "Load picture..."
    void AfterBaseMaterialLoaded();
    void AfterActiveMaterialLoaded();
    void CutLinesChanged(int rightCopyPixels, int topCopyPixels);
    void PixelBugClick();
    void CopyTextToActive();
    void CopyTextToPasive();
    void SameTextEdited(TFRText* edited);
    void AdvancedFontClick(TStage stage);
    void PictureLoaded(TFRPicture* frame);
    void CopyPictureToActive();
    void CopyPictureToPasive();
    void CopyColorToActive();
    void CopyColorToPasive();

    // Commands of the bottom bar whose windows live elsewhere; unset = disabled.
    std::function<void()> OnPreviewInBrowser;
    std::function<void()> OnSaveTemplate;
    std::function<void()> OnExportButton;
    // The collection's preview and export (the "Menu" page); unset = disabled.
    std::function<void()> OnPreviewCollection;
    std::function<void()> OnExportCollection;

    // --- the button collection (FWizardCollection.cpp) ---
    void RemoveAllFromList();
    // New thumbnails for every button, the one at `index` selected and scrolled to.
    void RebuildCollectionThumbs(int index);
    // The selected button's index; the count when none is selected (0 when empty).
    int SelectedCollectionIndex() const;
    TThumb* FindCollectionThumb(int index) const;
    void RefreshCollectionCaptions();
    void ApplyStyleToAll(bool includeIcon);
    void InsertToCollection();
    void ReplaceInCollection();
    // A copy of the designed button for the collection, made the way a
    // stored button is (which also turns the designed button's white into
    // near-white); the preview is redrawn to show the button as it now is.
    std::unique_ptr<TEasyButon> CollectionCopy();
    void ApplyToAllClick();
    void EditCollectionButton();
    void RemoveFromCollection();
    void RemoveAllClick();
    // Exchanges the selected button with its neighbour (-1 left, +1 right).
    void MoveInCollection(int step);
    enum TQuickChange { qcBoth, qcText, qcLink };
    void QuickChange(TQuickChange what);
    // "Save collection...": asks for the file, then SaveCollectionAs.
    void SaveCollectionClick();
    bool SaveCollectionAs(const QString& chosenName);
    // The buttons of the collection, in menu order (owned by MenuButtonList).
    std::vector<TEasyButon*> CollectionButtons() const;
    bool CollectionCanBeAnimated() const;

    // --- undo and redo (FWizardHistory.cpp) ---
    // A new history that starts at the window's present state (every opening).
    void StartHistory();
    // Records the present state as a step of kind `kind` (see TEditHistory).
    void NoteChange(const QString& kind);
    void Undo();
    void Redo();
    const TEditHistory& History() const { return FHistory; }
    // Holds back the steps of the handlers run inside it: the whole is one step.
    class THistoryStep {
    public:
        THistoryStep(TFWizard& window, QString kind);
        ~THistoryStep();
        THistoryStep(const THistoryStep&) = delete;
        THistoryStep& operator=(const THistoryStep&) = delete;

    private:
        TFWizard& FWindow;
        QString FKind;
    };

    int PreparedAnimations(TStage stage) const { return FPreparedAnimations[stage]; }

    // --- widgets ---
    QTabWidget* PG;
    std::array<QWidget*, pgCount> Pages{};
    TFRBaseBitmap *FRBaseBitmapPasive, *FRBaseBitmapActive;
    QPushButton* PixelBugRepair;
    QButtonGroup* RGresizeType;
    QButtonGroup* RGResizeConnstraints;
    TCutLineEditor* PanelSetCopyLine;
    TEditExNQ *SPFinalWidth, *SPFinalHeight;
    QCheckBox* CHBAspectRatio;
    QCheckBox* CHBTransparent;
    TFRColor *FRColorPasive, *FRColorActive;
    QPushButton *SBCopyToColorPasive, *SBCopyToColorActive;
    TFRText *FRTextPasive, *FRTextActive;
    QPushButton *SBCopyTextToPasive, *SBCopyTextToActive;
    QCheckBox* CBSameText;
    TFRPicture *FRPicturePasive, *FRPictureActive;
    QPushButton *SBCopyPictTopasive, *SBCopyPictToActive;
    QLineEdit* EDUrl;
    QButtonGroup* RGTargetURL;
    QLineEdit* EDTargetURL;
    QWidget* CollectionPage; // the "Menu" page's content
    QScrollArea* SB;         // the collection's thumbnail strip
    QPushButton *SBMenuPreview, *SBSaveMenu, *SBExportMenu, *SBEditMenu, *SBRemove, *SBRemoveAll,
        *SBQuickChange, *SBMoveLeft, *SBMoveRight;
    QMenu* CollectionMenu;
    QAction *MIQuickText, *MIQuickLink, *MIRemove;
    TFormQuickParams* FormQuickParams;
    TFormReplaceAll* FormReplaceAll;
    QLabel* PHeaderPreview;
    QWidget* PanelFinalPreview;
    TBtnimage* IMPreview;
    QButtonGroup* RGPrevStage;
    QWidget* PToolMenu;
    QPushButton *SBInsertToCollection, *SBReplaceInCollection, *SBApplyToAll;
    QPushButton *SBClose, *SBPreview, *SBSaveToPackage, *SBSaveToDisc;
    QTimer* TimerDrawPreview;
    QTimer* TimerLeavePreview;
    TFormContrast* FormContrast;
    TFormFontExt* FormFontExt;
    QAction *ActUndo = nullptr, *ActRedo = nullptr;
    QMenu* DesignerMenu = nullptr; // the window's context menu
    QPushButton *SBUndo = nullptr, *SBRedo = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildPages();
    QWidget* AddPage(TWizardPage index, const char* caption);
    void BuildMaterialPage();
    void BuildResizePage();
    void BuildSizeColorPage();
    void BuildTextPage();
    void BuildPicturePage();
    void BuildLinkPage();
    void BuildMenuPage();
    void BuildPreview();
    void BuildBottomBar();
    void BuildCollectionPage();
    void BuildHistoryActions();
    void TakeUndoKeysFromFields();
    bool FilterUndoKeys(QEvent* event);
    TDesignerState CurrentState(bool collectionChanged) const;
    void RestoreState(const TDesignerState& state, const TDesignerState& before);
    void UpdateHistoryActions();
    void SetCollectionControls();
    QMenu* ThumbContextMenu() override;
    void SetPageVisible(TWizardPage page, bool visible);
    void PadPageCaptions();
    void ShowModal();
    void LeavePoll();
    TFRText* TextFrame(TStage stage) const;
    TFRColor* ColorFrame(TStage stage) const;
    TFRPicture* PictureFrame(TStage stage) const;
    TFRBaseBitmap* MaterialFrame(TStage stage) const;
    bool& NeedsRepaint(TStage stage) {
        return stage == stActive ? NedRepaintActiveStage : NedRepaintPasiveStage;
    }
    // The copy buttons: one stage's settings onto the other's.
    void CopyText(TStage from, TStage to);
    void CopyPicture(TStage from, TStage to);

    std::unique_ptr<TEasyButon> FTemplateButton;
    Bitmap FPreviewBitmap;
    QMovie* FPreviewMovie = nullptr;
    std::array<QByteArray, 2> FPreviewGif; // the prepared animations, per stage
    std::array<int, 2> FPreparedAnimations{0, 0};
    std::vector<TThumb*> FCollectionThumbs;
    TEditHistory FHistory;
    int FHistoryHold = 0;
    bool FRestoring = false;
};

} // namespace orvel::ui
