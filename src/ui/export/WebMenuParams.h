#pragma once

#include "export/HtmlLayer.h"

#include <QFrame>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace orvel::ui {

class TFlexiInspectorNQ;

// The menu template chooser: the menu type, the templates of TemplateDef.ini
// for that type, the chosen template's attributes in an inspector, its sample
// picture and its description. Each frame has its own templates, so the
// values a user sets are kept per template for as long as the frame lives.
class TFMenuParams : public QFrame {
    Q_OBJECT
public:
    explicit TFMenuParams(QWidget* parent = nullptr);
    ~TFMenuParams() override;

    // Reads TemplateDef.ini again into both lists and shows the first template.
    void LoadList();
    // The chosen template of the visible list, or none.
    THtmlLayer* GetHtmlLayerProperty() const;
    // Full path of that template's file; empty when none is chosen.
    QString GetHtmlTemplateName() const;
    void ShowSelectedTemplate();

    QGroupBox* GroupBox2;
    QGroupBox* GroupBox1;
    QRadioButton* RBNormal;
    QRadioButton* RBTab;
    QLabel* Label1;
    QComboBox* CBNormalList;
    QComboBox* CBTabList;
    QLabel* Label5;
    TFlexiInspectorNQ* AttrInspector;
    QLabel* Label3;
    QLabel* IMTemplatePreview;
    QLabel* Label4;
    QLabel* Label2;
    QPlainTextEdit* Memo1;

private:
    void RBNormalClick();
    void RBTabClick();

    TTemplateDefinitions FLayers;
};

} // namespace orvel::ui
