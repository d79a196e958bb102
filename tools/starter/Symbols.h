#pragma once

// The symbol pictures of web menus (home, mail, search, arrows, ...), drawn as
// vector shapes on a 24 x 24 grid so that one drawing serves every size.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace orvel::starter {

// Every symbol's name, in a stable order.
QStringList SymbolNames();
bool HasSymbol(const QString& name);

// Paints the symbol into `box` with the painter's current transform. In
// colour it has its own colours with a dark outline; with a `mono` colour it
// is a single-colour glyph whose details are cut out.
void PaintSymbol(QPainter& painter, const QString& name, const QRectF& box, const QColor& mono = QColor());

// The symbol alone on a transparent square of `size` pixels.
QImage SymbolImage(const QString& name, int size, const QColor& mono = QColor());

} // namespace orvel::starter
