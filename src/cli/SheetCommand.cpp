// "sheet": a contact sheet of a package, every template's base and mouse-over
// stage side by side under its name, so a package can be looked at without
// the desktop application.
#include "CliSupport.h"

#include "base/Fonts.h"
#include "base/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace orvel::cli {

namespace {

// A stage as the template draws it; a null image when it has nothing to draw.
QImage Stage(TEasyButon& t, TStage stage) {
    // Returns a null image for a zero or oversized size as well as for a stage with no material.
    // copy() gives the result its own pixels, independent of the bitmap that ends with this call.
    if (t.Width() <= 0 || t.Height() <= 0 || !IsAcceptableImageSize(t.Width(), t.Height())) return {};
    Bitmap image(t.Width(), t.Height());
    t.DrawMeAt(0, 0, image, stage);
    return image.isEmpty() ? QImage() : image.view().copy();
}

// The sheet's measures: cells of `pad` around the name and the two stages.
constexpr int kPad = 10, kGap = 8, kLabel = 16, kFrame = 1, kHeader = 46;

// A null base or over image marks a stage with no material, which DrawCell reports as "(no
// material)".
struct Pair {
    QString name;
    QImage base, over;
};

// Keeps the package's order, so pair i is template i.
std::vector<Pair> StagePairs(TPackage& package) {
    std::vector<Pair> pairs;
    for (int i = 0; i < package.Count(); ++i) {
        TEasyButon& t = *package.Templates(i);
        Pair pair{t.ButtonName(), Stage(t, stPasive), Stage(t, stActive)};
        // A collection's buttons mostly share one template; their place and link tell them apart.
        if (package.IsCollection()) pair.name = QStringLiteral("%1. %2").arg(i + 1).arg(t.URL());
        // Only non-collection templates can reach this fallback, since collection names always
        // carry a number. It counts from 0, so a third template with no name is labelled "#2".
        if (pair.name.isEmpty()) pair.name = QStringLiteral("#%1").arg(i);
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

struct Layout {
    int scale = 1;
    int widest = 0, tallest = 0; // the largest stage
    int cellW = 0, cellH = 0, columns = 0;
    // The sheet size is kept in 64 bits so a huge layout can't overflow before
    // IsAcceptableImageSize checks it.
    int64_t width = 0, height = 0;
};

// Cells wide enough for the longest name; `columns` 0 fits them in about 1000 pixels.
Layout LayOut(const std::vector<Pair>& pairs, int columns, int scale, const QFont& labelFont) {
    Layout l;
    l.scale = scale;
    int longestName = 0;
    for (const Pair& pair : pairs) {
        l.widest = std::max({l.widest, pair.base.width(), pair.over.width()});
        l.tallest = std::max({l.tallest, pair.base.height(), pair.over.height()});
        longestName = std::max(longestName, QFontMetrics(labelFont).horizontalAdvance(pair.name));
    }
    // The width is two scaled stages and a gap, or the longest name if wider, plus padding and the
    // 4 pixels DrawSheet takes off each cell. For example, widest 100 at scale 1 with an 80-pixel
    // name gives max(208, 80) + 24 = 232.
    l.cellW = std::max(2 * l.widest * scale + kGap, longestName) + 2 * kPad + 4;
    l.cellH = l.tallest * scale + kLabel + 2 * kPad;
    const int count = int(pairs.size());
    // With automatic columns and 232-pixel cells, 1000 / 232 gives 4 columns. The min with count
    // avoids empty columns; count is never 0 here, because RunSheet refuses empty packages.
    l.columns = std::min(columns == 0 ? std::clamp(1000 / l.cellW, 1, 6) : columns, count);
    // Rounds up, so 10 pairs in 4 columns give 3 rows. With cells 66 high, the sheet is then 3 *
    // 66 + 46 + 10 = 254 pixels high.
    const int rows = (count + l.columns - 1) / l.columns;
    l.width = int64_t(l.columns) * l.cellW + 2 * kPad;
    l.height = int64_t(rows) * l.cellH + kHeader + kPad;
    return l;
}

// Draws the name across the top of the cell and then the two stages. Each stage gets a slot widest
// * scale wide, so stages line up in every cell whatever their own width.
void DrawCell(QPainter& p, const Pair& pair, const QRect& cell, const Layout& l) {
    p.fillRect(cell, Qt::white);
    p.setPen(QColor(0xD8, 0xDC, 0xE0));
    p.drawRect(cell.adjusted(0, 0, -kFrame, -kFrame));
    p.setPen(QColor(0x20, 0x28, 0x30));
    p.drawText(QRect(cell.left() + kPad, cell.top() + 4, cell.width() - 2 * kPad, kLabel),
               Qt::AlignLeft | Qt::AlignVCenter, pair.name);
    int x = cell.left() + kPad;
    for (const QImage* stage : {&pair.base, &pair.over}) {
        const int y = cell.top() + kLabel + kPad;
        if (stage->isNull()) {
            p.setPen(QColor(0xB0, 0x20, 0x20));
            p.drawText(QRect(x, y, l.widest * l.scale, l.tallest * l.scale), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("(no material)"));
        } else {
            // Drawing into a rectangle scale times the image's size is what enlarges it.
            p.drawImage(QRect(x, y, stage->width() * l.scale, stage->height() * l.scale), *stage);
        }
        x += l.widest * l.scale + kGap;
    }
}

// Fills the background, writes the title and subtitle in the kHeader band, and places the cells
// row by row. With 4 columns, pair 5 lands in column 1 of row 1.
QImage DrawSheet(const std::vector<Pair>& pairs, const Layout& l, const QString& title,
                 const QString& subtitle, const QFont& labelFont) {
    QFont titleFont(DefaultFontFace());
    titleFont.setPixelSize(14);
    titleFont.setBold(true);
    QImage sheet(int(l.width), int(l.height), QImage::Format_RGB32);
    sheet.fill(QColor(0xF3, 0xF4, 0xF6));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(titleFont);
    p.setPen(QColor(0x20, 0x28, 0x30));
    p.drawText(QRect(kPad, 6, int(l.width) - 2 * kPad, 18), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(labelFont);
    p.setPen(QColor(0x5A, 0x64, 0x70));
    p.drawText(QRect(kPad, 24, int(l.width) - 2 * kPad, 16), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    for (int i = 0; i < int(pairs.size()); ++i)
        DrawCell(p, pairs[size_t(i)],
                 QRect(kPad + (i % l.columns) * l.cellW, kHeader + (i / l.columns) * l.cellH, l.cellW - 4,
                       l.cellH - 4),
                 l);
    // Painting is ended before the image is returned, while the painter is still in scope.
    p.end();
    return sheet;
}

int RunSheet(const TArgs& args) {
    const QStringList& positional = args.Positional;
    const QString output = args.Value(QStringLiteral("--output"));
    // A columns value of 0 means fit them automatically; the scale defaults to 1.
    const int columns = args.Number(QStringLiteral("--columns"), 1, 50, 0);
    const int scale = args.Number(QStringLiteral("--scale"), 1, 4, 1);
    if (positional.size() != 1) throw CliError(QStringLiteral("sheet needs FILE"));
    if (output.isEmpty()) throw CliError(QStringLiteral("sheet needs -o OUT.png"));
    if (QFileInfo(output).suffix().toLower() != QLatin1String("png"))
        throw CliError(QStringLiteral("sheet: the output must be a .png file"));

    CliMessages messages;
    TPackage package;
    LoadPackage(package, positional[0], messages);
    // An empty package is refused here; LayOut would otherwise get 0 columns and divide by zero.
    if (package.Count() == 0)
        throw CliError(positional[0] + QStringLiteral(": the package holds no templates"));

    const std::vector<Pair> pairs = StagePairs(package);
    QFont labelFont(DefaultFontFace());
    labelFont.setPixelSize(11);
    const Layout layout = LayOut(pairs, columns, scale, labelFont);
    // The full sheet size is checked before a QImage of that size is made.
    if (!IsAcceptableImageSize(layout.width, layout.height))
        throw CliError(
            QStringLiteral("sheet: the sheet would be %1 x %2 pixels; try fewer columns or a smaller scale")
                .arg(layout.width)
                .arg(layout.height));
    const QString subtitle =
        QStringLiteral("%1 %2. Each: base button, then mouse-over button.")
            .arg(pairs.size())
            .arg(package.IsCollection() ? QStringLiteral("buttons") : QStringLiteral("templates"));
    // The title is the file name up to its last dot, so "a.b.c" is titled "a.b".
    const QImage sheet =
        DrawSheet(pairs, layout, QFileInfo(positional[0]).completeBaseName(), subtitle, labelFont);

    // Encoded first, then written unbuffered: a disk that fills half-way leaves the old file whole.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !sheet.save(&buffer, "PNG"))
        throw CliError(output + QStringLiteral(": can not encode PNG"));
    if (!WriteFileSafely(output, png)) throw CliError(output + QStringLiteral(": can not write file"));
    // The path is printed only after the file has been written.
    std::printf("%s\n", QDir::toNativeSeparators(output).toLocal8Bit().constData());
    return 0;
}

} // namespace

// Columns are limited to 1 to 50 and scale to 1 to 4, as RunSheet reads them.
TCommandSpec SheetCommand() {
    return {
        "sheet",
        "FILE -o OUT.png",
        "every template's base and mouse-over button side by side",
        {{"--output", "OUT.png", "the file written", "-o"},
         {"--columns", "N", "templates in a row, 1 to 50 (default: as many as fit 1000 pixels, at most 6)"},
         {"--scale", "N", "each button drawn N times its size, 1 to 4"}},
        RunSheet};
}

} // namespace orvel::cli
