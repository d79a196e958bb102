#pragma once

// The files of a browser preview, written into the user's private temporary
// folder (GetTempFolder): the button images and the page that shows them.
// Files of earlier previews are overwritten, never deleted; a link standing at
// one of their fixed names is replaced, never followed.

#include "ButtonExport.h"

#include <vector>

namespace orvel {

class TEasyButon;

// The page every preview opens. The template preview writes its page under
// this same name (file names are case-sensitive here), so what is opened is
// always what was just written. Empty when there is no private folder.
QString PreviewPageFile();

struct TPreviewButton {
    TEasyButon* Button = nullptr;
    bool Transparent = false;
};

// "p_Sample" and "a_Sample" in GIF with the fixed settings, then the easy
// preview page linking the button to "#". False when any file failed.
bool WriteEasyPreview(TEasyButon& button, bool transparent);

// "p_Sample" + k and "a_Sample" + k for each button k = 1 ... N with `images`
// (the fixed settings unless the export wizard gives its own), then the page
// generated from `layer` with Count 2N. False when any file failed.
bool WriteTemplatePreview(const std::vector<TPreviewButton>& buttons, const THtmlLayer& layer,
                          const QString& templateFile, const TExportImageSettings& images = {});

} // namespace orvel
