#pragma once

#include "controls/TranslatedDialog.h"
#include "export/ButtonExport.h"

#include <array>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;

namespace orvel::ui {

class TFlexiInspectorNQ;
class TFMenuParams;
class TFormExportResult;
class TFrSaveDialog;
class TWizardPageTab;

// The pages of the export wizard, in order.
enum TWizardSavePage {
    wpPictureSpec = 0,
    wpWhatCreate = 1,
    wpHtmlParams = 2,
    wpJavascript = 3,
    wpTarget = 4
};

// "Export wizard": writes the designer's button, or its whole collection as a
// menu, to a folder: the images, and a page or a script if wanted.
class TFormWizardSave : public TTranslatedDialog {
    Q_OBJECT
public:
    explicit TFormWizardSave(QWidget* parent = nullptr);
    ~TFormWizardSave() override;

    // --- set by the opener ---
    bool FMulti = false;
    bool CanBeAnimated = false;
    // The buttons to write: one, or the collection in its order. Not owned.
    std::vector<TEasyButon*> Buttons;
    // Kept between showings during a run.
    int OptimizeOptions = 0;

    // --- page flow ---
    TWizardSavePage ActivePage() const { return FActivePage; }
    void SetActivePage(TWizardSavePage page);
    void Next();
    void Back();
    void EnableDisableControls();
    void JscriptLayerChanged();
    QString GetJSTemplateName() const;
    THtmlLayer* GetJSLayerProperty() const;
    bool IsValidScriptName() const;
    // The settings of the pages as one request; the folder is the tree's choice.
    TExportRequest Request() const;
    // "Save now": writes and reports; closes the wizard unless the user cancelled.
    void SBSaveNow1Click();
    // "Preview in browser" of the page " HTML parameters ".
    void PreviewInBrowserClick();

    // Asks before an existing file is replaced; set by the application (the
    // four-answer question). Without it files are replaced.
    TOverwriteQuestion AskOverwrite;
    // Opens a page in the browser; set by the application.
    std::function<void(const QString&)> OpenPage;

    std::unique_ptr<THtmlLayer> JS_Layer_Vertical, JS_Layer_Horizontal;
    TFormExportResult* FormExportResult;

    // --- widgets ---
    TWizardPageTab* PageTab;
    QStackedWidget* Pages;
    QButtonGroup* RGFormat;
    QWidget* PGFormat;
    TWizardPageTab* FormatTab;
    QStackedWidget* FormatPages;
    QButtonGroup* RGColorReduction;
    QCheckBox* ChBCropFrames;
    QCheckBox* CHBMergeColor;
    QSlider* TBQJpeg;
    QLabel* LBJpeqQ;
    QSlider* TBCompressLevel;
    QLabel* LBCompressLevel;
    QButtonGroup* RGPngAlpha; // ids: TPngAlpha
    QRadioButton* RBWebpLossless;
    QRadioButton* RBWebpLossy;
    QSlider* TBQWebp;
    QLabel* LBWebpQ;
    QCheckBox* CHBAnimatedWebp;
    // The matte of GIF and one-bit PNG edges: the menu template's, or one of the user's.
    QWidget* PNMatte;
    QCheckBox* CHBMatteFromTemplate;
    QPushButton* SBMatteColor;
    TColor MatteColor = clWhite; // the user's own matte
    QCheckBox* CHBWrite2x;       // each image also at twice the size
    QLineEdit* EDPictureName;
    QLabel* LBExtension;
    QButtonGroup* RGWhatCreate;
    QLineEdit* HTmlFileName;
    TFMenuParams* MenuParams;
    QPushButton* SBPreview;
    QLineEdit* EDJsName;
    QRadioButton* RBNormal;
    QRadioButton* RBTab;
    TFlexiInspectorNQ* JSAttrInspector;
    TFrSaveDialog* FrSaveDialog;
    QLabel* LBNameProblem;
    QPushButton *SBBack, *SBNext, *SBSaveNow1, *SBCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* MakePictureSpecPage();
    QWidget* MakeWhatCreatePage();
    QWidget* MakeHtmlPage();
    QWidget* MakeJavascriptPage();
    QWidget* MakeTargetPage();
    void ShowPageCaption();
    QWidget* MakeWebpSettings(QWidget* parent);
    QWidget* MakeMatteRow(QWidget* parent);
    void ShowMatte(const TExportRequest& request);
    void ReportOutcome(const TExportOutcome& outcome);

    TWizardSavePage FActivePage = wpPictureSpec;
};

} // namespace orvel::ui
