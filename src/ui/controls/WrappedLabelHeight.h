#pragma once

class QLabel;

namespace orvel::ui {

// A word-wrapped label in a grid can be given the height of one line while its
// text needs two (the grid settles the width after the height); this keeps the
// label's minimum height at what its text needs at its present width.
void KeepWrappedLabelWhole(QLabel* label);

} // namespace orvel::ui
