// The export wizard's pages and buttons, built in page order.
#include "FlexiInspectorNQ.h"
#include "FormExportResult.h"
#include "FormWizardSave.h"
#include "FrSaveDialog.h"
#include "WebMenuParams.h"
#include "WizardPageTab.h"
#include "base/QtColor.h"
#include "shell/AppFolders.h"
#include "templates/GifWriter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvel::ui {

namespace {

// Page step and tick interval follow the range: 10 when the top is 50 or more, else 1. So a 1 to
// 100 quality slider moves in tens, and the 0 to 9 compression slider in ones.
QSlider* MakeSlider(QWidget* parent, int lowest, int highest, int value) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(lowest, highest);
    slider->setValue(value);
    slider->setPageStep(highest >= 50 ? 10 : 1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(highest >= 50 ? 10 : 1);
    return slider;
}

// A name edit with a fixed suffix label after it.
QHBoxLayout* NameRow(QWidget* parent, const char* caption, QLineEdit* edit, QLabel* suffix) {
    // The row takes the caller's edit and suffix label into its layout. It caps the edit at 64
    // characters and 160 pixels minimum width, and the trailing stretch keeps all three against
    // the left edge.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QString::fromUtf8(caption), parent));
    row->addWidget(edit);
    row->addWidget(suffix);
    row->addStretch();
    edit->setMaxLength(64);
    edit->setMinimumWidth(160);
    return row;
}

} // namespace

// The pages are added in the order of TWizardSavePage, so each page's index in Pages equals its
// enum value, from wpPictureSpec at 0 to wpTarget at 4.
TFormWizardSave::TFormWizardSave(QWidget* parent)
    : TTranslatedDialog(parent), FormExportResult(new TFormExportResult(this)) {
    setObjectName(QStringLiteral("FormWizardSave"));
    setWindowTitle(QStringLiteral("Export wizard"));

    PageTab = new TWizardPageTab(this);
    PageTab->setObjectName(QStringLiteral("PageTab"));
    Pages = new QStackedWidget(this);
    Pages->setFrameShape(QFrame::StyledPanel);
    Pages->addWidget(MakePictureSpecPage());
    Pages->addWidget(MakeWhatCreatePage());
    Pages->addWidget(MakeHtmlPage());
    Pages->addWidget(MakeJavascriptPage());
    Pages->addWidget(MakeTargetPage());

    // Shown in dark red with word wrap; it gets stretch factor 1 in the button row, so it takes
    // all the width left of the four buttons.
    LBNameProblem = new QLabel(this);
    LBNameProblem->setObjectName(QStringLiteral("LBNameProblem"));
    LBNameProblem->setStyleSheet(QStringLiteral("color: #B00000;"));
    LBNameProblem->setWordWrap(true);
    SBBack = new QPushButton(QStringLiteral("Back"), this);
    SBNext = new QPushButton(QStringLiteral("Next"), this);
    SBSaveNow1 = new QPushButton(QStringLiteral("Save now"), this);
    SBCancel = new QPushButton(QStringLiteral("Cancel"), this);
    SBBack->setObjectName(QStringLiteral("SBBack"));
    SBNext->setObjectName(QStringLiteral("SBNext"));
    SBSaveNow1->setObjectName(QStringLiteral("SBSaveNow1"));
    SBCancel->setObjectName(QStringLiteral("SBCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LBNameProblem, 1);
    // With autoDefault off, no button becomes the dialog's default, so pressing Enter in one of
    // the name fields clicks none of Back, Next, Save now or Cancel.
    for (QPushButton* b : {SBBack, SBNext, SBSaveNow1, SBCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(SBBack, &QPushButton::clicked, this, [this] { Back(); });
    connect(SBNext, &QPushButton::clicked, this, [this] { Next(); });
    connect(SBSaveNow1, &QPushButton::clicked, this, [this] { SBSaveNow1Click(); });
    // reject() ends in done(Rejected), so cancelling passes through the overridden done() like any
    // other close.
    connect(SBCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(PageTab, 0, Qt::AlignLeft);
    layout->addWidget(Pages, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    resize(760, 560);

    // JscriptLayerChanged is called by hand once the layers are loaded. RBNormal was checked with
    // setChecked, which never emits clicked, so its connection has not run for the starting
    // "Classic" choice.
    const QString templates = GetHtmlTemplatesFolder();
    JS_Layer_Vertical = LoadScriptLayer(templates, kVerticalScriptTemplate);
    JS_Layer_Horizontal = LoadScriptLayer(templates, kHorizontalScriptTemplate);
    JscriptLayerChanged();
    SetActivePage(wpPictureSpec);
}

// The unique_ptr layers are destroyed right after this body, but the inspector is a child widget
// and is deleted later, in the QWidget base destructor. Hence the clearing here.
TFormWizardSave::~TFormWizardSave() {
    // The inspector shows items the layers own: empty it before they go.
    JSAttrInspector->ClearAll();
}

// The format buttons get ids 0 to 4 in label order, and the one with id pfrGIF starts checked. The
// button groups are parented to the dialog, not to the page, since they are plain QObjects.
QWidget* TFormWizardSave::MakePictureSpecPage() {
    auto* page = new QWidget(this);
    auto* formatGroup = new QGroupBox(QStringLiteral(" Picture file format "), page);
    RGFormat = new QButtonGroup(this);
    auto* formats = new QVBoxLayout(formatGroup);
    const char* names[] = {"Gif (recommended)", "Png", "Jpeg", "Bmp", "WebP"};
    for (int i = 0; i < 5; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(names[i]), formatGroup);
        RGFormat->addButton(radio, i);
        formats->addWidget(radio);
    }
    formats->addStretch();
    RGFormat->button(pfrGIF)->setChecked(true);

    PGFormat = new QWidget(page);
    FormatTab = new TWizardPageTab(PGFormat);
    FormatTab->setObjectName(QStringLiteral("FormatTab"));
    FormatPages = new QStackedWidget(PGFormat);
    FormatPages->setFrameShape(QFrame::StyledPanel);

    auto* gif = new QWidget(FormatPages);
    auto* reduction = new QGroupBox(QStringLiteral(" Color reduction "), gif);
    RGColorReduction = new QButtonGroup(this);
    auto* reductionGrid = new QGridLayout(reduction);
    // The last choice leaves the count to the exporter: few colours that keep the picture, for a small file.
    const char* colours[] = {"8", "16", "32", "64", "128", "256", "Netscape 216", "Automatic"};
    // Ids 0 to 7 follow the labels, laid out as two columns of four (row i % 4, column i / 4). For
    // example, id 5 ("256") sits at row 1, column 1.
    for (int i = 0; i < 8; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(colours[i]), reduction);
        RGColorReduction->addButton(radio, i);
        reductionGrid->addWidget(radio, i % 4, i / 4);
    }
    // Id 5 is "256".
    RGColorReduction->button(5)->setChecked(true);
    auto* animate = new QGroupBox(QStringLiteral(" Animate optimization "), gif);
    ChBCropFrames = new QCheckBox(QStringLiteral("Crop frames"), animate);
    CHBMergeColor = new QCheckBox(QStringLiteral("Merge pixels of same color"), animate);
    auto* animateLayout = new QVBoxLayout(animate);
    animateLayout->addWidget(ChBCropFrames);
    animateLayout->addWidget(CHBMergeColor);
    animateLayout->addStretch();
    auto* gifLayout = new QHBoxLayout(gif);
    gifLayout->addWidget(reduction);
    gifLayout->addWidget(animate);

    auto* png = new QWidget(FormatPages);
    // The value labels get their starting text by hand, matching each slider's start value. That
    // value was set before the valueChanged connection existed, so no signal reached the label.
    TBCompressLevel = MakeSlider(png, 0, 9, 7);
    LBCompressLevel = new QLabel(QStringLiteral("7"), png);
    auto* edges = new QGroupBox(QStringLiteral(" Transparent edges "), png);
    RGPngAlpha = new QButtonGroup(this);
    auto* edgesLayout = new QVBoxLayout(edges);
    const char* alphaNames[] = {"One see-through colour", "Real alpha in a palette (smaller)",
                                "Real alpha, 32-bit RGBA"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(alphaNames[i]), edges);
        // Object names run RBPngAlpha0 to RBPngAlpha2, and the group ids are the TPngAlpha values,
        // with paOneBit checked at the start.
        radio->setObjectName(QStringLiteral("RBPngAlpha%1").arg(i));
        RGPngAlpha->addButton(radio, i);
        edgesLayout->addWidget(radio);
    }
    RGPngAlpha->button(paOneBit)->setChecked(true);
    auto* pngLayout = new QGridLayout(png);
    pngLayout->addWidget(new QLabel(QStringLiteral("Compression level:"), png), 0, 0);
    pngLayout->addWidget(LBCompressLevel, 0, 1);
    pngLayout->addWidget(TBCompressLevel, 1, 0, 1, 2);
    // The edges group spans three rows in column 2, beside the compression label and slider. Row 2
    // takes the stretch.
    pngLayout->addWidget(edges, 0, 2, 3, 1);
    pngLayout->setRowStretch(2, 1);

    auto* jpeg = new QWidget(FormatPages);
    TBQJpeg = MakeSlider(jpeg, 1, 100, 100);
    LBJpeqQ = new QLabel(QStringLiteral("100%"), jpeg);
    auto* jpegLayout = new QGridLayout(jpeg);
    jpegLayout->addWidget(new QLabel(QStringLiteral("Quality:"), jpeg), 0, 0);
    jpegLayout->addWidget(LBJpeqQ, 0, 1);
    jpegLayout->addWidget(TBQJpeg, 1, 0, 1, 2);
    jpegLayout->setRowStretch(2, 1);

    // Indexed by picture format: GIF, PNG, JPEG, then WebP (BMP has no settings).
    FormatPages->addWidget(gif);
    FormatPages->addWidget(png);
    FormatPages->addWidget(jpeg);
    FormatPages->addWidget(MakeWebpSettings(FormatPages));
    auto* formatLayout = new QVBoxLayout(PGFormat);
    formatLayout->setContentsMargins(0, 0, 0, 0);
    formatLayout->setSpacing(0);
    formatLayout->addWidget(FormatTab, 0, Qt::AlignLeft);
    formatLayout->addWidget(FormatPages);

    EDPictureName = new QLineEdit(QStringLiteral("menubutton"), page);
    EDPictureName->setObjectName(QStringLiteral("EDPictureName"));
    // ".Gif" matches the format checked at the start.
    LBExtension = new QLabel(QStringLiteral(".Gif"), page);

    auto* top = new QHBoxLayout;
    top->addWidget(formatGroup);
    top->addWidget(PGFormat, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(MakeMatteRow(page));
    CHBWrite2x =
        new QCheckBox(QStringLiteral("Also at twice the size (name@2x) for high-density screens"), page);
    CHBWrite2x->setObjectName(QStringLiteral("CHBWrite2x"));
    layout->addWidget(CHBWrite2x);
    layout->addLayout(NameRow(page, "Picture prefix name:", EDPictureName, LBExtension));
    layout->addStretch();

    // idClicked comes only from user clicks, so the setChecked calls above do not trigger a check.
    // Any change of format, PNG alpha mode or picture name re-runs EnableDisableControls.
    connect(RGFormat, &QButtonGroup::idClicked, this, [this] { EnableDisableControls(); });
    connect(RGPngAlpha, &QButtonGroup::idClicked, this, [this] { EnableDisableControls(); });
    connect(EDPictureName, &QLineEdit::textChanged, this, [this] { EnableDisableControls(); });
    connect(TBQJpeg, &QSlider::valueChanged, this,
            [this](int v) { LBJpeqQ->setText(QString::number(v) + '%'); });
    connect(TBCompressLevel, &QSlider::valueChanged, this, [this](int v) { LBCompressLevel->setNum(v); });
    // Each box sets or clears only its own bit. Starting from 0, ticking crop gives ooCrop, then
    // ticking merge gives ooCrop | ooMerge, and unticking crop leaves ooMerge.
    connect(ChBCropFrames, &QCheckBox::toggled, this,
            [this](bool on) { OptimizeOptions = on ? OptimizeOptions | ooCrop : OptimizeOptions & ~ooCrop; });
    connect(CHBMergeColor, &QCheckBox::toggled, this, [this](bool on) {
        OptimizeOptions = on ? OptimizeOptions | ooMerge : OptimizeOptions & ~ooMerge;
    });
    return page;
}

// Both radio buttons share the parent webp, so Qt keeps them mutually exclusive without a group,
// and Lossless starts checked. Quality runs 1 to 100 and starts at 90.
QWidget* TFormWizardSave::MakeWebpSettings(QWidget* parent) {
    auto* webp = new QWidget(parent);
    RBWebpLossless = new QRadioButton(QStringLiteral("Lossless"), webp);
    RBWebpLossy = new QRadioButton(QStringLiteral("Lossy"), webp);
    RBWebpLossless->setObjectName(QStringLiteral("RBWebpLossless"));
    RBWebpLossy->setObjectName(QStringLiteral("RBWebpLossy"));
    RBWebpLossless->setChecked(true);
    TBQWebp = MakeSlider(webp, 1, 100, 90);
    LBWebpQ = new QLabel(QStringLiteral("90%"), webp);
    CHBAnimatedWebp = new QCheckBox(QStringLiteral("Animated WebP for animated pictures"), webp);
    CHBAnimatedWebp->setObjectName(QStringLiteral("CHBAnimatedWebp"));
    auto* layout = new QGridLayout(webp);
    layout->addWidget(RBWebpLossless, 0, 0, 1, 2);
    layout->addWidget(RBWebpLossy, 1, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Quality:"), webp), 2, 0);
    layout->addWidget(LBWebpQ, 2, 1);
    layout->addWidget(TBQWebp, 3, 0, 1, 2);
    layout->addWidget(CHBAnimatedWebp, 4, 0, 1, 2);
    layout->setRowStretch(5, 1);
    connect(TBQWebp, &QSlider::valueChanged, this, [this](int v) { LBWebpQ->setText(QString::number(v) + '%'); });
    // toggled fires on both check and uncheck, so this single connection also reacts when the user
    // switches back to Lossless.
    connect(RBWebpLossy, &QRadioButton::toggled, this, [this] { EnableDisableControls(); });
    return webp;
}

// The template's matte is on at the start. The button has no caption of its own.
QWidget* TFormWizardSave::MakeMatteRow(QWidget* parent) {
    PNMatte = new QWidget(parent);
    CHBMatteFromTemplate = new QCheckBox(QStringLiteral("Matte from the menu template"), PNMatte);
    CHBMatteFromTemplate->setObjectName(QStringLiteral("CHBMatteFromTemplate"));
    CHBMatteFromTemplate->setChecked(true);
    SBMatteColor = new QPushButton(PNMatte);
    SBMatteColor->setObjectName(QStringLiteral("SBMatteColor"));
    SBMatteColor->setMinimumWidth(90);
    auto* row = new QHBoxLayout(PNMatte);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Edge matte:"), PNMatte));
    row->addWidget(SBMatteColor);
    row->addWidget(CHBMatteFromTemplate);
    row->addStretch();
    connect(CHBMatteFromTemplate, &QCheckBox::toggled, this, [this] { EnableDisableControls(); });
    connect(SBMatteColor, &QPushButton::clicked, this, [this] {
        // The colour dialog starts from the current MatteColor. Cancelling returns and leaves both
        // the colour and the checkbox unchanged.
        QColorDialog dialog(ToQColor(MatteColor), this);
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted) return;
        const QColor chosen = dialog.selectedColor();
        MatteColor = FromQColor(chosen);
        // A colour of one's own stands instead of the template's.
        CHBMatteFromTemplate->setChecked(false);
        // setChecked(false) emits toggled only when the box was checked. This explicit call
        // re-checks the controls when it was already clear.
        EnableDisableControls();
    });
    return PNMatte;
}

// Choice ids 0 to 2 follow the labels, with wcWeb checked at the start.
QWidget* TFormWizardSave::MakeWhatCreatePage() {
    auto* page = new QWidget(this);
    auto* group = new QGroupBox(page);
    RGWhatCreate = new QButtonGroup(this);
    auto* choices = new QVBoxLayout(group);
    const char* names[] = {
        "I want to export images only",
        "I want to export images and create Web with using built-in HTML templates",
        "I want to export images and create Javascript (add menu to an existing Web project)"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(names[i]), group);
        RGWhatCreate->addButton(radio, i);
        choices->addWidget(radio);
    }
    RGWhatCreate->button(wcWeb)->setChecked(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

QWidget* TFormWizardSave::MakeHtmlPage() {
    auto* page = new QWidget(this);
    HTmlFileName = new QLineEdit(QStringLiteral("Sample"), page);
    HTmlFileName->setObjectName(QStringLiteral("HTmlFileName"));
    MenuParams = new TFMenuParams(page);
    // TFMenuParams labels this button "Normal"; here it is renamed so the HTML and Javascript
    // pages both say "Classic".
    MenuParams->RBNormal->setText(QStringLiteral("Classic"));
    SBPreview = new QPushButton(QStringLiteral("Preview in browser"), page);
    SBPreview->setObjectName(QStringLiteral("SBPreview"));
    auto* preview = new QHBoxLayout;
    preview->addStretch();
    preview->addWidget(SBPreview);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(
        NameRow(page, "Html file name:", HTmlFileName, new QLabel(QStringLiteral(".html"), page)));
    layout->addWidget(MenuParams, 1);
    layout->addLayout(preview);
    connect(HTmlFileName, &QLineEdit::textChanged, this, [this] { EnableDisableControls(); });
    connect(SBPreview, &QPushButton::clicked, this, [this] { PreviewInBrowserClick(); });
    return page;
}

// RBNormal and RBTab here belong to the wizard and are separate from the ones inside MenuParams.
// They share the parent type, so they are auto-exclusive.
QWidget* TFormWizardSave::MakeJavascriptPage() {
    auto* page = new QWidget(this);
    EDJsName = new QLineEdit(QStringLiteral("mainmenu"), page);
    EDJsName->setObjectName(QStringLiteral("EDJsName"));
    auto* properties = new QGroupBox(QStringLiteral(" Menu properties "), page);
    auto* type = new QGroupBox(QStringLiteral(" Menu type "), properties);
    RBNormal = new QRadioButton(QStringLiteral("Classic"), type);
    RBTab = new QRadioButton(QStringLiteral("Navigation Bar"), type);
    RBNormal->setObjectName(QStringLiteral("RBNormal"));
    RBTab->setObjectName(QStringLiteral("RBTab"));
    RBNormal->setChecked(true);
    auto* typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(RBNormal);
    typeLayout->addWidget(RBTab);
    typeLayout->addStretch();
    JSAttrInspector = new TFlexiInspectorNQ(properties);
    JSAttrInspector->setObjectName(QStringLiteral("JSAttrInspector"));
    auto* propertiesLayout = new QHBoxLayout(properties);
    propertiesLayout->addWidget(type);
    propertiesLayout->addWidget(JSAttrInspector, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(
        NameRow(page, "JavaScript file name:", EDJsName, new QLabel(QStringLiteral(".js"), page)));
    layout->addWidget(properties, 1);
    connect(EDJsName, &QLineEdit::textChanged, this, [this] { EnableDisableControls(); });
    // clicked comes only from the user, so JscriptLayerChanged runs when the user picks a menu
    // type, not on setChecked.
    connect(RBNormal, &QRadioButton::clicked, this, [this] { JscriptLayerChanged(); });
    connect(RBTab, &QRadioButton::clicked, this, [this] { JscriptLayerChanged(); });
    return page;
}

QWidget* TFormWizardSave::MakeTargetPage() {
    auto* page = new QWidget(this);
    FrSaveDialog = new TFrSaveDialog(page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(FrSaveDialog);
    // Each new folder choice in the tree or path edit re-checks the controls through
    // FolderChanged.
    connect(FrSaveDialog, &TFrSaveDialog::FolderChanged, this, [this] { EnableDisableControls(); });
    return page;
}

} // namespace orvel::ui
