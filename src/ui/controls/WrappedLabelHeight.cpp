#include "WrappedLabelHeight.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace orvel::ui {

namespace {

class TWrappedHeight : public QObject {
public:
    explicit TWrappedHeight(QLabel* label) : QObject(label), FLabel(label) {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A new width or a new (translated) text may need another number of lines.
        if (watched == FLabel && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) Fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit() {
        // Measured here: the label's own height-for-width can be taken before its style sheet is.
        const QMargins m = FLabel->contentsMargins();
        const int width = FLabel->width() - m.left() - m.right() - 2 * FLabel->margin();
        if (width <= 0) return;
        const QFontMetrics metrics(FLabel->font());
        const QRect text = metrics.boundingRect(QRect(0, 0, width, 100000),
                                                int(FLabel->alignment()) | Qt::TextWordWrap, FLabel->text());
        // The last line's descenders get room of their own: the next row starts right below.
        const int needed = text.height() + metrics.descent() + m.top() + m.bottom() + 2 * FLabel->margin();
        if (needed > 0 && needed != FLabel->minimumHeight()) FLabel->setMinimumHeight(needed);
    }
    QLabel* FLabel;
};

} // namespace

void KeepWrappedLabelWhole(QLabel* label) {
    label->setWordWrap(true);
    new TWrappedHeight(label);
}

} // namespace orvel::ui
