#pragma once

#include <QStyledItemDelegate>

namespace orvel::ui {

// The role that carries a package entry's tag.
inline constexpr int kPackageTagRole = Qt::UserRole + 1;

// Draws the package list entries: a gradient under the selected one, the tag
// mark at the right, the name in bold.
class TPackageListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace orvel::ui
