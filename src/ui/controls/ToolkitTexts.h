#pragma once

#include <QString>

namespace orvel::ui {

// Qt draws some texts itself: the standard buttons of message boxes and
// dialogs ("Yes", "Cancel"), the line edits' context menus, the colour and
// file dialogs. Our dictionaries cannot reach them; Qt's own translations
// can. Loads the translation of the toolkit for the interface language that
// `dictionaryName` (a Dict value such as "DICT_GER.LNG") names, replacing the
// one in use; English, an unknown name or a missing translation file leaves
// Qt's English texts.
void UseToolkitTexts(const QString& dictionaryName);

// The locale whose toolkit texts are in use ("de", "pt_BR"), empty for English.
QString ToolkitTextsLocale();

} // namespace orvel::ui
