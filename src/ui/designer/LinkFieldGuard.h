#pragma once

class QLineEdit;

namespace orvel::ui {

// Keeps the designer's link edit to what the button's link field keeps whole
// (255 bytes): a longer link, typed or pasted, is refused with a hint that
// says so, instead of being cut without a word.
void GuardLinkLength(QLineEdit* edit);

} // namespace orvel::ui
