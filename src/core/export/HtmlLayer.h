#pragma once

// Menu templates as the user chooses them: the templates listed in
// TemplateDef.ini and the attributes each template declares.

#include "FlexiInspectorItems.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace orvel {

enum THtmlLayerType { hltNormal, hltTab };

// One menu template with its declared attributes, which it owns.
class THtmlLayer {
public:
    QString Name;
    QString FileName; // relative to the templates folder
    QString Description;
    QString SampleIMGName; // relative to the templates folder; empty: no sample
    THtmlLayerType HTMLLayerType = hltNormal;
    TInspectorItemList Attributes;
    QString IncludeDir; // full path of the support folder, or empty
    QString TargetSubdir;
    // The colour attribute the buttons sit on (TemplateDef.ini, MATTE): the
    // matte their edges are blended with in GIF and one-bit PNG. Empty: none.
    QString MatteAttribute;

    // The present value of MatteAttribute; below 0 when there is none.
    TColor MatteColor() const;

    void ClearrAllAtributes() { Attributes.clear(); }
    // Appends the attributes declared in `FileName`; a missing file declares none.
    void LoadAtributesToInspector(const QString& FileName);
};

using THtmlLayers = std::vector<std::unique_ptr<THtmlLayer>>;

// Appends the declarations of one template line: at most one of each kind, in
// the order colour, number, list, text.
void ParseAttributeDeclarations(const QString& line, TInspectorItemList& attributes);

// ";"-separated entries where white space also separates ("Arial;Times New
// Roman" gives Arial, Times, New, Roman); ";;" gives an empty entry, and so does
// a ";" at the very end.
QStringList SplitDelimitedText(const QString& text);

// The templates of TemplateDef.ini in `templatesFolder`, section NORMAL and TAB,
// groups 1 to 100; a group without File or Name, or whose File leaves the
// folder, is skipped (and a sample that would leave it is dropped).
struct TTemplateDefinitions {
    THtmlLayers Normal;
    THtmlLayers Tab;
};
TTemplateDefinitions LoadTemplateDefinitions(const QString& templatesFolder);

// A template file of the templates folder (TemplateDef.ini may write it with backslashes).
QString TemplatePath(const QString& templatesFolder, const QString& fileName);

// The layer of a script template (js_menu_template_v.js, js_menu_template_h.js):
// attributes only, no name, sample or support folder; its matte attribute is
// the one section SCRIPT of TemplateDef.ini names under the file's name.
std::unique_ptr<THtmlLayer> LoadScriptLayer(const QString& templatesFolder, const QString& fileName);

inline const QString kVerticalScriptTemplate = QStringLiteral("js_menu_template_v.js");
inline const QString kHorizontalScriptTemplate = QStringLiteral("js_menu_template_h.js");

} // namespace orvel
