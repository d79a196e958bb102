/*
 * Paints each package list entry by hand. A selected entry gets a gradient, from light cyan to
 * blue, rendered into an off-screen bitmap; any other entry gets a white fill. Next comes the
 * entry's tag icon near the right edge, then its name in bold 12-pixel Arial: blue-grey when
 * selected, grey otherwise. Every row is 22 pixels tall.
 */
#include "PackageListDelegate.h"

#include "base/Bitmap.h"
#include "controls/Artwork.h"
#include "templates/GraphEffects.h"

#include <QPainter>

namespace orvel::ui {

void TPackageListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        Bitmap gradient(r.width(), r.height());
        // When the bitmap is empty, nothing is drawn under the selected entry.
        if (!gradient.isEmpty()) {
            GradientFill(gradient, RGB(0xEA, 0xFF, 0xFF), RGB(0x00, 0x80, 0xFF), geRectangle);
            painter->drawImage(r.topLeft(), gradient.view());
        }
    } else {
        painter->fillRect(r, Qt::white);
    }
    const QPixmap tag = TagIcon(index.data(kPackageTagRole).toInt());
    // TagIcon gives a null pixmap for any tag but 1 and 2, so untagged entries draw nothing here.
    // The 16-pixel icon spans from 22 to 6 pixels left of the right edge, centred vertically: in a
    // 22-pixel row its top is at top + 3.
    if (!tag.isNull()) painter->drawPixmap(r.right() - 22, r.top() + (r.height() - tag.height()) / 2, tag);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(selected ? QColor(0x00, 0x5F, 0x8C) : QColor(0x80, 0x80, 0x80));
    // The text box ends 32 pixels short of the row's width, so a long name is cut before it
    // reaches the tag icon.
    painter->drawText(QRect(r.left() + 5, r.top() + 4, r.width() - 32, r.height() - 4), Qt::AlignLeft | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
}

QSize TPackageListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The width follows the base delegate; the height is fixed at 22 pixels, whatever the font.
    return {QStyledItemDelegate::sizeHint(option, index).width(), 22};
}

} // namespace orvel::ui
