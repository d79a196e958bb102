#pragma once

#include <QPixmap>

namespace orvel::ui {

// The main window's toolbar pictures, in toolbar order.
enum TToolbarPicture {
    tpNewButton,
    tpPreview,
    tpOpenMenu,
    tpNewTemplate,
    tpEditTemplate,
    tpNewPackage,
    tpPackageInfo,
    tpCheckWeb,
};

// A 48 x 48 toolbar picture: from the desktop's icon theme when it has one,
// otherwise drawn by us; the mouse-over variant is lighter with a soft glow.
QPixmap ToolbarPicture(TToolbarPicture picture, bool mouseOver);
// The 16 x 16 marks of tagged packages (1 new, 2 favourite); null for other tags.
QPixmap TagIcon(int tag);
// The product logo at the left of the top panel (about 76 x 52).
QPixmap ProductLogo();
// The 48 x 48 picture of the overwrite question: a round blue badge with a question mark.
QPixmap QuestionPicture();

} // namespace orvel::ui
