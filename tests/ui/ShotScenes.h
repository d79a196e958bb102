#pragma once
// Scenes the screenshot tests set up the same way.
#include "designer/FWizard.h"

namespace orvel::ui {

// The designer as the guide shows it: editing the package's first template,
// or making my button from the blue glass with a house symbol (the tenth
// template when there is one) with a collection of three buttons.
void OpenDesignerAsTheGuideShows(TFWizard& designer, TPackage& shown, TModeWizard mode);

} // namespace orvel::ui
