#pragma once

class QLineEdit;
class QPlainTextEdit;

namespace orvel::ui {

// Keeps an edit that fills an 8-bit field of a package (descriptions, author,
// contact, link, target) to the letters the field's code page holds: a letter
// it lacks is refused as it is typed or pasted, with a hint that names it,
// instead of turning into "?" when the package is saved.
void GuardCodePage(QLineEdit* edit);
void GuardCodePage(QPlainTextEdit* memo);

} // namespace orvel::ui
