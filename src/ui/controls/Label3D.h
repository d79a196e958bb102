#pragma once

#include <QColor>
#include <QWidget>

namespace orvel::ui {

enum TTextStyle { tsNone, tsRaised, tsLightRaised, tsRecessed, tsHeavyRecessed, tsShadow };

// A label whose text is raised, recessed or shadowed by a copy one pixel off
// in the palette's light or dark colour; it is always as large as its text.
class TLabel3D : public QWidget {
    Q_OBJECT
public:
    explicit TLabel3D(const QString& text = QString(), QWidget* parent = nullptr);

    QString Text() const { return FText; }
    void SetText(const QString& text);
    TTextStyle TextStyle() const { return FTextStyle; }
    void SetTextStyle(TTextStyle style);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Adjust();

    QString FText;
    TTextStyle FTextStyle = tsRaised;
    static constexpr int kShift = 1; // how far the shadow copy lies
    QColor FRecess, FRaise;
};

} // namespace orvel::ui
