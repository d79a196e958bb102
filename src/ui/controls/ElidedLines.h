#pragma once

#include <QString>

class QFont;

namespace orvel::ui {

// `text` broken into at most `maxLines` lines of `width` pixels at word
// boundaries, the lines joined by '\n'; when it needs more, the last line
// ends with "…". A line break in the text starts a new line.
QString ElidedLines(const QString& text, const QFont& font, int width, int maxLines);

} // namespace orvel::ui
