// The designer's pages, preview area and bottom bar.
#include "FWizard.h"

#include "CutLineEditor.h"
#include "FormContrast.h"
#include "FormFontExt.h"
#include "FrameBaseBitmap.h"
#include "FrameColor.h"
#include "FramePicture.h"
#include "FrameText.h"
#include "LinkFieldGuard.h"
#include "WizardTabBar.h"
#include "controls/Btnimage.h"
#include "controls/CodePageGuard.h"
#include "controls/EditExNQ.h"
#include "controls/ScrollablePages.h"
#include "controls/ShownPagesPaging.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace orvel::ui {

namespace {

// A tab widget whose bar the window draws itself.
class TWizardTabs : public QTabWidget {
public:
    // The tab bar is replaced when the widget is built, so every page added later is shown on a
    // TWizardTabBar.
    explicit TWizardTabs(QWidget* parent) : QTabWidget(parent) { setTabBar(new TWizardTabBar(this)); }
};

// Each button's id is its position in the caption list, starting at 0. Callers cast these ids to
// TResizeStyle, TResizeConstraints or TStage, so the caption order must match those values. The
// group and the column layout belong to the box. A stretch at the end keeps the buttons at the
// top.
QButtonGroup* RadioGroup(QGroupBox* box, const std::initializer_list<const char*>& captions) {
    auto* group = new QButtonGroup(box);
    auto* column = new QVBoxLayout(box);
    int id = 0;
    for (const char* caption : captions) {
        auto* item = new QRadioButton(QString::fromLatin1(caption), box);
        group->addButton(item, id++);
        column->addWidget(item);
    }
    column->addStretch();
    return group;
}

// Each caller replaces the "Copy" text afterwards with an arrowed caption that shows the
// direction.
QPushButton* CopyButton(QWidget* parent, const QString& hint) {
    auto* b = new QPushButton(QStringLiteral("Copy"), parent);
    b->setToolTip(hint);
    // As wide as its caption, not as the gap between the two frames.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

} // namespace

QWidget* TFWizard::AddPage(TWizardPage index, const char* caption) {
    // The page is inserted at the tab position given by its index and is also stored in Pages
    // under that index. Tab positions and TWizardPage values are both used as the same numbers,
    // for example by the currentChanged check on the link page.
    QWidget* w = InsertScrollablePage(PG, int(index), QString::fromLatin1(caption));
    Pages[size_t(index)] = w;
    return w;
}

// The pages in their order: the order of creation is the tab order.
void TFWizard::BuildPages() {
    // Paging goes only through tabs that are shown. Every page is added after this, by the Build
    // calls below.
    PG = new TWizardTabs(this);
    PageOnlyThroughShownTabs(PG);
    BuildMaterialPage();
    BuildResizePage();
    BuildSizeColorPage();
    BuildTextPage();
    BuildPicturePage();
    BuildLinkPage();
    BuildMenuPage();
}

// The base and mouse-over materials.
void TFWizard::BuildMaterialPage() {
    // The two material frames sit side by side in row 0. The note spans both columns in row 1.
    QWidget* material = AddPage(pgButtonMaterial, "Button material");
    auto* materialGrid = new QGridLayout(material);
    FRBaseBitmapPasive = new TFRBaseBitmap(material);
    FRBaseBitmapPasive->setTitle(QStringLiteral(" Base button "));
    FRBaseBitmapActive = new TFRBaseBitmap(material);
    FRBaseBitmapActive->setTitle(QStringLiteral(" Mouse over button "));
    materialGrid->addWidget(FRBaseBitmapPasive, 0, 0);
    materialGrid->addWidget(FRBaseBitmapActive, 0, 1);
    auto* note = new QLabel(QStringLiteral("Please load images which will form the basis of a new graphical button template. "
                                           "It is strongly recommended that images be the same size."),
                            material);
    note->setWordWrap(true);
    materialGrid->addWidget(note, 1, 0, 1, 2);
    materialGrid->setRowStretch(2, 1); // the frames keep their height; the room stays below
    // The repair button is created hidden and is never added to a layout. Clicking it runs
    // PixelBugClick.
    PixelBugRepair = new QPushButton(QStringLiteral("PixelBugRepair"), material);
    PixelBugRepair->hide();
    connect(PixelBugRepair, &QPushButton::clicked, this, &TFWizard::PixelBugClick);
    connect(FRBaseBitmapPasive, &TFRBaseBitmap::ParametersChanged, this, &TFWizard::BaseBitmapChanged);
    connect(FRBaseBitmapActive, &TFRBaseBitmap::ParametersChanged, this, &TFWizard::BaseBitmapChanged);
    // The window drives the loads: the base image also serves the mouse-over stage.
    disconnect(FRBaseBitmapPasive->SBloadBaseBitmap, nullptr, nullptr, nullptr);
    disconnect(FRBaseBitmapActive->SBloadBaseBitmap, nullptr, nullptr, nullptr);
    // Each load button now runs the window's own load, which calls the frame's load and then the
    // window's follow‑up.
    connect(FRBaseBitmapPasive->SBloadBaseBitmap, &QPushButton::clicked, this, &TFWizard::LoadBaseMaterialClick);
    connect(FRBaseBitmapActive->SBloadBaseBitmap, &QPushButton::clicked, this, &TFWizard::LoadActiveMaterialClick);
}

// How the material is brought to the button's size, and its cut lines.
void TFWizard::BuildResizePage() {
    QWidget* resize = AddPage(pgResizeMethod, "Resize method");
    auto* resizeGrid = new QGridLayout(resize);
    auto* typeBox = new QGroupBox(QStringLiteral(" Resize method "), resize);
    // Ids 0 and 1 become TResizeStyle values.
    RGresizeType = RadioGroup(typeBox, {"Pixels interpolation", "Copy/Delete part of material"});
    auto* constraintBox = new QGroupBox(QStringLiteral(" Can be resized "), resize);
    RGResizeConnstraints = RadioGroup(constraintBox, {"Horizontal only", "Vertical only", "Both"});
    resizeGrid->addWidget(typeBox, 0, 0);
    resizeGrid->addWidget(constraintBox, 1, 0);
    PanelSetCopyLine = new TCutLineEditor(resize);
    // The cut line editor spans rows 0 to 2 of column 1, beside both radio groups.
    resizeGrid->addWidget(PanelSetCopyLine, 0, 1, 3, 1);
    resizeGrid->setColumnStretch(1, 1);
    resizeGrid->setRowStretch(2, 1); // the radio groups keep their height; the editor takes the rest
    connect(RGresizeType, &QButtonGroup::idClicked, this, [this](int id) {
        if (LockOnChangeControls) return;
        // The step is opened before the change, so the notes from SizeParametersChanged and
        // SetControls end up in one step.
        THistoryStep asOneStep(*this, QString());
        FTemplateButton->SetResizeStyle(TResizeStyle(id));
        SizeParametersChanged();
        SetControls();
    });
    connect(RGResizeConnstraints, &QButtonGroup::idClicked, this, [this](int id) {
        if (LockOnChangeControls) return;
        // The constraint is set before the step is opened. Aspect ratio is only kept with rcBoth.
        // For any other choice a checked CHBAspectRatio is unchecked through click(), which runs
        // its own handler inside this step.
        FTemplateButton->SetResizeConstraints(TResizeConstraints(id));
        THistoryStep asOneStep(*this, QString());
        if (id != rcBoth && CHBAspectRatio->isChecked()) CHBAspectRatio->click();
        SetControls();
    });
    connect(PanelSetCopyLine, &TCutLineEditor::CutChanged, this, &TFWizard::CutLinesChanged);
}

// The button's size and transparency, and each stage's colours.
void TFWizard::BuildSizeColorPage() {
    QWidget* sizeColor = AddPage(pgSizeColor, "Size and color");
    auto* sizeGrid = new QGridLayout(sizeColor);
    auto* sizeBox = new QGroupBox(QStringLiteral(" Button size "), sizeColor);
    auto* sizeForm = new QGridLayout(sizeBox);
    SPFinalWidth = new TEditExNQ(sizeBox);
    SPFinalHeight = new TEditExNQ(sizeBox);
    // Edit-sized, not stretched over the rows the colour frames beside them need.
    for (TEditExNQ* edit : {SPFinalWidth, SPFinalHeight}) edit->setFixedSize(80, edit->sizeHint().height());
    // The edits' lists are filled here: widths 50 to 200 in steps of 10 (16 entries) and heights
    // 10 to 70 in steps of 5 (13 entries). Auto‑add is off, so typed values never join these
    // lists.
    for (int v = 50; v <= 200; v += 10) SPFinalWidth->HistoryList << QString::number(v);
    for (int v = 10; v <= 70; v += 5) SPFinalHeight->HistoryList << QString::number(v);
    SPFinalWidth->HistoryAutoAdd = SPFinalHeight->HistoryAutoAdd = false;
    sizeForm->addWidget(new QLabel(QStringLiteral("Width:"), sizeBox), 0, 0);
    sizeForm->addWidget(SPFinalWidth, 0, 1);
    sizeForm->addWidget(new QLabel(QStringLiteral("Height:"), sizeBox), 1, 0);
    sizeForm->addWidget(SPFinalHeight, 1, 1);
    CHBAspectRatio = new QCheckBox(QStringLiteral("Keep aspect ratio"), sizeBox);
    sizeForm->addWidget(CHBAspectRatio, 2, 0, 1, 2);
    sizeForm->setRowStretch(3, 1);
    CHBTransparent = new QCheckBox(QStringLiteral("Transparent"), sizeColor);
    CHBTransparent->setChecked(true);
    sizeGrid->addWidget(sizeBox, 0, 0);
    sizeGrid->addWidget(CHBTransparent, 1, 0);
    FRColorPasive = new TFRColor(FormContrast, sizeColor);
    FRColorPasive->setTitle(QStringLiteral(" Color - Base button "));
    FRColorActive = new TFRColor(FormContrast, sizeColor);
    FRColorActive->setTitle(QStringLiteral(" Color - Mouse over button "));
    // Columns: 0 holds the size box and the Transparent box, 1 the base colours, 2 the copy
    // buttons and 3 the mouse‑over colours.
    sizeGrid->addWidget(FRColorPasive, 0, 1, 2, 1);
    sizeGrid->addWidget(FRColorActive, 0, 3, 2, 1);
    auto* colorCopies = new QVBoxLayout;
    SBCopyToColorActive = CopyButton(sizeColor, QStringLiteral("Copy base button colors to mouse over button"));
    SBCopyToColorPasive = CopyButton(sizeColor, QStringLiteral("Copy mouse over button colors to base button"));
    SBCopyToColorActive->setText(QStringLiteral("Copy >>"));
    SBCopyToColorPasive->setText(QStringLiteral("<< Copy"));
    colorCopies->addStretch();
    colorCopies->addWidget(SBCopyToColorActive, 0, Qt::AlignHCenter);
    colorCopies->addWidget(SBCopyToColorPasive, 0, Qt::AlignHCenter);
    colorCopies->addStretch();
    sizeGrid->addLayout(colorCopies, 0, 2, 2, 1);
    sizeGrid->setRowStretch(2, 1);
    // After the width change the height field is set to the template's current height. The field
    // then shows whatever height SizeParametersChanged left, for example when the aspect ratio is
    // kept.
    SPFinalWidth->OnValueChanged = [this](TEditExNQ*, const QVariant&) {
        if (LockOnChangeControls) return;
        SizeParametersChanged();
        SPFinalHeight->SetValue(FTemplateButton->Height());
    };
    // Unlike the width handler, this one has no LockOnChangeControls check.
    SPFinalHeight->OnValueChanged = [this](TEditExNQ*, const QVariant&) { SizeParametersChanged(); };
    // Toggling the aspect ratio first puts the template's height back into the field, then updates
    // the controls and applies the size.
    connect(CHBAspectRatio, &QCheckBox::clicked, this, [this] {
        if (LockOnChangeControls) return;
        SPFinalHeight->SetValue(FTemplateButton->Height());
        SetControls();
        SizeParametersChanged();
    });
    connect(CHBTransparent, &QCheckBox::clicked, this, &TFWizard::SizeParametersChanged);
    connect(FRColorPasive, &TFRColor::ParametersChanged, this, &TFWizard::ColorParametersChanged);
    connect(FRColorActive, &TFRColor::ParametersChanged, this, &TFWizard::ColorParametersChanged);
    connect(SBCopyToColorActive, &QPushButton::clicked, this, &TFWizard::CopyColorToActive);
    connect(SBCopyToColorPasive, &QPushButton::clicked, this, &TFWizard::CopyColorToPasive);
}

// Each stage's caption.
void TFWizard::BuildTextPage() {
    QWidget* text = AddPage(pgYourText, "Your text");
    auto* textGrid = new QGridLayout(text);
    FRTextPasive = new TFRText(text);
    FRTextPasive->setTitle(QStringLiteral(" Base button "));
    FRTextActive = new TFRText(text);
    FRTextActive->setTitle(QStringLiteral(" Mouse over button "));
    textGrid->addWidget(FRTextPasive, 0, 0, 2, 1);
    textGrid->addWidget(FRTextActive, 0, 2, 2, 1);
    auto* textCopies = new QVBoxLayout;
    SBCopyTextToActive = CopyButton(text, QStringLiteral("Copy base button text settings to mouse over button"));
    SBCopyTextToPasive = CopyButton(text, QStringLiteral("Copy mouse over button text settings to base button"));
    SBCopyTextToActive->setText(QStringLiteral("Copy >>"));
    SBCopyTextToPasive->setText(QStringLiteral("<< Copy"));
    // On by default. While it is checked, SameTextEdited copies each edited caption into the other
    // stage's frame.
    CBSameText = new QCheckBox(QStringLiteral("Synchronize Text"), text);
    CBSameText->setChecked(true);
    textCopies->addStretch();
    textCopies->addWidget(SBCopyTextToActive, 0, Qt::AlignHCenter);
    textCopies->addWidget(SBCopyTextToPasive, 0, Qt::AlignHCenter);
    textCopies->addWidget(CBSameText);
    textCopies->addStretch();
    textGrid->addLayout(textCopies, 0, 1, 2, 1);
    textGrid->setRowStretch(2, 1);
    connect(FRTextPasive, &TFRText::ParametersChanged, this, &TFWizard::TextParametersChanged);
    connect(FRTextActive, &TFRText::ParametersChanged, this, &TFWizard::TextParametersChanged);
    connect(FRTextPasive, &TFRText::TextEdited, this, &TFWizard::SameTextEdited);
    connect(FRTextActive, &TFRText::TextEdited, this, &TFWizard::SameTextEdited);
    connect(SBCopyTextToActive, &QPushButton::clicked, this, &TFWizard::CopyTextToActive);
    connect(SBCopyTextToPasive, &QPushButton::clicked, this, &TFWizard::CopyTextToPasive);
    // Each Advanced button passes its own stage, so the dialog edits only that stage's caption
    // size.
    connect(FRTextPasive->SBAdvanced, &QPushButton::clicked, this, [this] { AdvancedFontClick(stPasive); });
    connect(FRTextActive->SBAdvanced, &QPushButton::clicked, this, [this] { AdvancedFontClick(stActive); });
}

// Each stage's symbol picture.
void TFWizard::BuildPicturePage() {
    QWidget* picture = AddPage(pgSymbolPicture, "Symbol picture");
    auto* pictureGrid = new QGridLayout(picture);
    FRPicturePasive = new TFRPicture(picture);
    FRPicturePasive->setTitle(QStringLiteral(" Base button "));
    FRPictureActive = new TFRPicture(picture);
    FRPictureActive->setTitle(QStringLiteral(" Mouse over button "));
    pictureGrid->addWidget(FRPicturePasive, 0, 0);
    pictureGrid->addWidget(FRPictureActive, 0, 2);
    auto* pictureCopies = new QVBoxLayout;
    SBCopyPictToActive = CopyButton(picture, QStringLiteral("Copy base button picture to mouse over button"));
    SBCopyPictTopasive = CopyButton(picture, QStringLiteral("Copy mouse over button picture to base button"));
    SBCopyPictToActive->setText(QStringLiteral("Copy >>"));
    SBCopyPictTopasive->setText(QStringLiteral("<< Copy"));
    pictureCopies->addStretch();
    pictureCopies->addWidget(SBCopyPictToActive, 0, Qt::AlignHCenter);
    pictureCopies->addWidget(SBCopyPictTopasive, 0, Qt::AlignHCenter);
    pictureCopies->addStretch();
    pictureGrid->addLayout(pictureCopies, 0, 1);
    pictureGrid->setRowStretch(1, 1);
    // Both picture frames report to the same handlers, and the handlers tell the stages apart by
    // the sender frame.
    for (TFRPicture* frame : {FRPicturePasive, FRPictureActive}) {
        connect(frame, &TFRPicture::ParametersChanged, this, &TFWizard::PictureParametersChanged);
        connect(frame, &TFRPicture::PictureLoaded, this, &TFWizard::PictureLoaded);
    }
    connect(SBCopyPictToActive, &QPushButton::clicked, this, &TFWizard::CopyPictureToActive);
    connect(SBCopyPictTopasive, &QPushButton::clicked, this, &TFWizard::CopyPictureToPasive);
}

// The link and its target.
void TFWizard::BuildLinkPage() {
    QWidget* link = AddPage(pgLink, "Link");
    auto* linkColumn = new QVBoxLayout(link);
    auto* urlRow = new QHBoxLayout;
    urlRow->addWidget(new QLabel(QStringLiteral("Link:"), link));
    EDUrl = new QLineEdit(link);
    // Both link fields are guarded by GuardCodePage. The link is also limited by GuardLinkLength,
    // and the target field by a 128‑character maximum.
    GuardCodePage(EDUrl);
    GuardLinkLength(EDUrl);
    urlRow->addWidget(EDUrl);
    linkColumn->addLayout(urlRow);
    auto* targetBox = new QGroupBox(QStringLiteral(" Link Target "), link);
    auto* targetColumn = new QVBoxLayout(targetBox);
    RGTargetURL = new QButtonGroup(targetBox);
    // There are five target choices with ids 0 to 4, taken from kTargetCaptions. Choice 0 is
    // checked by default.
    for (int i = 0; i < 5; ++i) {
        auto* item = new QRadioButton(QString::fromLatin1(kTargetCaptions[i]), targetBox);
        RGTargetURL->addButton(item, i);
        targetColumn->addWidget(item);
    }
    EDTargetURL = new QLineEdit(targetBox);
    GuardCodePage(EDTargetURL);
    EDTargetURL->setMaxLength(128);
    targetColumn->addWidget(EDTargetURL);
    RGTargetURL->button(0)->setChecked(true);
    linkColumn->addWidget(targetBox);
    linkColumn->addStretch();
    connect(EDUrl, &QLineEdit::textEdited, this, &TFWizard::LinkChanged);
    connect(EDTargetURL, &QLineEdit::textEdited, this, &TFWizard::LinkChanged);
    connect(RGTargetURL, &QButtonGroup::idClicked, this, &TFWizard::LinkChanged);
    // The tab index is compared directly with pgLink. Showing the link page puts the focus into
    // the link field.
    connect(PG, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == pgLink) EDUrl->setFocus();
    });
}

// The collection of buttons (BuildCollectionPage fills it).
void TFWizard::BuildMenuPage() {
    QWidget* menu = AddPage(pgMenu, "Menu");
    auto* menuColumn = new QVBoxLayout(menu);
    menuColumn->addWidget(new QLabel(QStringLiteral("Collection of buttons"), menu));
    // This is an empty holder that BuildCollectionPage fills. Stretch 1 gives it all the height
    // the label leaves.
    CollectionPage = new QWidget(menu);
    menuColumn->addWidget(CollectionPage, 1);
    BuildCollectionPage();
}

void TFWizard::BuildPreview() {
    PanelFinalPreview = new QWidget(this);
    // The panel is white and at least 150 high. Its 20‑pixel header is the offset that eventFilter
    // adds when it centres the preview.
    PanelFinalPreview->setMinimumHeight(150);
    PanelFinalPreview->setAutoFillBackground(true);
    QPalette white = PanelFinalPreview->palette();
    white.setColor(QPalette::Window, Qt::white);
    PanelFinalPreview->setPalette(white);
    PHeaderPreview = new QLabel(QStringLiteral("Your final button"), PanelFinalPreview);
    PHeaderPreview->setStyleSheet(QStringLiteral("background: #34495E; color: white; font-weight: bold; padding-left: 6px;"));
    PHeaderPreview->setFixedHeight(20);
    auto* panelColumn = new QVBoxLayout(PanelFinalPreview);
    panelColumn->setContentsMargins(0, 0, 0, 0);
    panelColumn->addWidget(PHeaderPreview);
    panelColumn->addStretch();
    // The filter sends this panel's resize events to eventFilter, which places IMPreview by hand,
    // because the image is not in the panel's layout.
    PanelFinalPreview->installEventFilter(this);
    IMPreview = new TBtnimage(PanelFinalPreview);
    // A click always switches the preview to the other stage.
    IMPreview->OnClick = [this](TBtnimage*) {
        ShowStageByUser(PreviewStage() == stPasive ? stActive : stPasive);
    };
    IMPreview->OnMouseEnter = [this](TBtnimage*) {
        // Only the first enter switches the stage while EnterToPreviewImage is set.
        // TimerLeavePreview is started at the same time.
        if (EnterToPreviewImage) return;
        EnterToPreviewImage = true;
        ShowStageByUser(PreviewStage() == stPasive ? stActive : stPasive);
        TimerLeavePreview->start();
    };
    auto* stageBox = new QGroupBox(QStringLiteral(" Preview stage "), this);
    // Id 0 is the base stage and id 1 the mouse‑over stage. Both are cast straight to TStage here
    // and in RestoreState.
    RGPrevStage = RadioGroup(stageBox, {"Base button", "Mouse over button"});
    RGPrevStage->button(0)->setChecked(true);
    connect(RGPrevStage, &QButtonGroup::idClicked, this, [this](int id) { ShowStageByUser(TStage(id)); });

    PToolMenu = new QWidget(this);
    auto* tools = new QVBoxLayout(PToolMenu);
    tools->setContentsMargins(0, 0, 0, 0);
    SBInsertToCollection = new QPushButton(QStringLiteral("Insert to collection"), PToolMenu);
    SBReplaceInCollection = new QPushButton(QStringLiteral("Replace in collection"), PToolMenu);
    SBApplyToAll = new QPushButton(QStringLiteral("Apply to all in collection..."), PToolMenu);
    // The three collection buttons are stacked under the stage box on the right of the preview.
    for (QPushButton* b : {SBInsertToCollection, SBReplaceInCollection, SBApplyToAll}) tools->addWidget(b);
    connect(SBInsertToCollection, &QPushButton::clicked, this, [this] { InsertToCollection(); });
    connect(SBReplaceInCollection, &QPushButton::clicked, this, [this] { ReplaceInCollection(); });
    connect(SBApplyToAll, &QPushButton::clicked, this, [this] { ApplyToAllClick(); });
    tools->addStretch();
}

void TFWizard::BuildBottomBar() {
    // This lays out widgets that other build steps create: PG, PanelFinalPreview, RGPrevStage,
    // PToolMenu, SBUndo and SBRedo. It must run after BuildPages, BuildPreview and
    // BuildHistoryActions.
    SBClose = new QPushButton(QStringLiteral("Close"), this);
    SBPreview = new QPushButton(QStringLiteral("Preview in browser"), this);
    SBSaveToPackage = new QPushButton(QStringLiteral("Save template..."), this);
    SBSaveToDisc = new QPushButton(QStringLiteral("Export my button..."), this);
    QFont bold = SBSaveToDisc->font();
    bold.setBold(true);
    SBSaveToDisc->setFont(bold);
    connect(SBClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(SBPreview, &QPushButton::clicked, this, [this] {
        if (OnPreviewInBrowser) OnPreviewInBrowser();
    });
    connect(SBSaveToPackage, &QPushButton::clicked, this, [this] {
        // Before saving, the checked constraint is written to the template. checkedId returns −1
        // when nothing is checked, and that is clamped to 0.
        FTemplateButton->SetResizeConstraints(TResizeConstraints(std::max(0, RGResizeConnstraints->checkedId())));
        if (OnSaveTemplate) OnSaveTemplate();
    });
    connect(SBSaveToDisc, &QPushButton::clicked, this, [this] {
        if (OnExportButton) OnExportButton();
    });

    auto* column = new QVBoxLayout(this);
    column->addWidget(PG, 1);
    auto* previewRow = new QHBoxLayout;
    auto* previewColumn = new QVBoxLayout;
    previewColumn->setSpacing(0);
    previewColumn->addWidget(PanelFinalPreview, 1);
    previewRow->addLayout(previewColumn, 1);
    auto* side = new QVBoxLayout;
    // RadioGroup returns only the group, so the stage box is reached through the parent of its
    // first button.
    side->addWidget(RGPrevStage->buttons().first()->parentWidget());
    side->addWidget(PToolMenu);
    previewRow->addLayout(side);
    column->addLayout(previewRow);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(SBClose);
    bottom->addSpacing(12);
    bottom->addWidget(SBUndo);
    bottom->addWidget(SBRedo);
    bottom->addStretch();
    bottom->addWidget(SBPreview);
    bottom->addWidget(SBSaveToPackage);
    bottom->addWidget(SBSaveToDisc);
    column->addLayout(bottom);
}

} // namespace orvel::ui
