#pragma once

namespace orvel::ui {

// What the designer was opened for. The save template wizard reads it too:
// a template being edited goes back to its place in its own package.
enum TModeWizard { mdEditTemplate = 0, mdNewTemplate = 1, mdMyButton = 2 };

} // namespace orvel::ui
