#pragma once

#include "base/Color.h"
#include "templates/TemplateTypes.h"

#include <QWidget>

namespace orvel::ui {

// A rectangle filled with a two-colour gradient, drawn by the same gradient
// fill the buttons use (tool bar and thumbnail backgrounds).
class TGradientArea : public QWidget {
    Q_OBJECT
public:
    explicit TGradientArea(QWidget* parent = nullptr);

    TColor StartColor() const { return FStartColor; }
    void SetStartColor(TColor color);
    TColor StopColor() const { return FStopColor; }
    void SetStopColor(TColor color);
    TGradEffecStyle GradientStyle() const { return FStyle; }
    void SetGradientStyle(TGradEffecStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor FStartColor = 0x800000; // navy
    TColor FStopColor = 0xF0CAA6;  // a light blue
    TGradEffecStyle FStyle = geHorizontal;
};

} // namespace orvel::ui
