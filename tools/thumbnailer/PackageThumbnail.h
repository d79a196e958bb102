#pragma once

// The preview a file manager shows of a package or collection list file: its
// first few buttons, stacked, as the main window draws their base stage.

#include <QImage>
#include <QString>

namespace orvel {

// Buttons a thumbnail shows at most; more would be too small to tell apart.
inline constexpr int kThumbnailButtons = 4;

// Draws the first buttons of `file` into an image whose longer side is at most
// `size` pixels (transparent around the buttons). A file that cannot be read
// whole (damaged, cut short, beyond the loading limits, from a newer program)
// or holds nothing to draw gives a null image and `error` says why.
QImage DrawPackageThumbnail(const QString& file, int size, QString* error = nullptr);

} // namespace orvel
