#pragma once

// The easy preview page: one button with its mouse-over swap, no menu template.

#include <QString>

namespace orvel {

// The page's text, lines joined with "\n" (the writer ends each with CR LF).
// `region` is the configured region; "CZ" adds one empty line to the notes.
QString EasyPreviewPageText(const QString& PassiveImage, const QString& ActiveImage, const QString& LinkUrl,
                            const QString& region);

// Writes the page to PageFile in the output encoding of generated pages. The
// image names are written as given (relative, so the page finds the images
// beside itself). False when the page could not be written.
bool WriteEasyPreviewPage(const QString& PageFile, const QString& PassiveImage, const QString& ActiveImage,
                          const QString& LinkUrl);

} // namespace orvel
