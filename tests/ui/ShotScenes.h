#pragma once
// Scenes the screenshot tests set up the same way.
#include "designer/FWizard.h"

#include <QString>
#include <vector>

namespace orvel::ui {

// A language the screenshots are taken in: its index in the language menu and the file-name suffix.
struct TShotLanguage {
    QString Suffix;
    int Index;
};
// English and Czech.
std::vector<TShotLanguage> ShotLanguages();

// The designer as the guide shows it: editing the package's first template,
// or making my button from the blue glass with a house symbol (the tenth
// template when there is one) with a collection of three buttons.
void OpenDesignerAsTheGuideShows(TFWizard& designer, TPackage& shown, TModeWizard mode);

} // namespace orvel::ui
