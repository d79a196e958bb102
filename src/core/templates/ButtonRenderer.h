#pragma once

// Layout rules of the button renderer (TEasyButon::DrawMeAt), shared with the
// places that must agree with it.

#include "TemplateTypes.h"

#include <QStringList>
#include <vector>

namespace orvel {

// A caption's lines: split at CR LF, CR or LF; a NUL ends the caption; a break
// at the very end adds no empty line. An empty caption has no lines.
QStringList SplitCaptionLines(const QString& caption);

// Left edge of something `size` wide in a button `width` wide, and its top
// edge in a button `height` high; the margin moves it away from the edge it is
// aligned to (right and bottom: inwards; centre: right and down).
int AlignedLeft(TAlignment align, int width, int size, int margin);
int AlignedTop(TAlignmentTop align, int height, int size, int margin);

// For the cut-line resize: the source row (or column) of each of `targetLength`
// rows when `sourceLength` rows are brought to that length by repeating the
// row at `cut` or removing rows from `cut` on. Cut lines outside the source
// are moved to its nearest edge.
std::vector<int> CutLineIndexes(int sourceLength, int targetLength, int cut);

} // namespace orvel
