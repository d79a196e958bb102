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
    if (t.Width() <= 0 || t.Height() <= 0 || !IsAcceptableImageSize(t.Width(), t.Height())) return {};
    Bitmap image(t.Width(), t.Height());
    t.DrawMeAt(0, 0, image, stage);
    return image.isEmpty() ? QImage() : image.view().copy();
}

int RunSheet(const TArgs& args) {
    const QStringList& positional = args.Positional;
    const QString output = args.Value(QStringLiteral("--output"));
    int columns = args.Number(QStringLiteral("--columns"), 1, 50, 0);
    const int scale = args.Number(QStringLiteral("--scale"), 1, 4, 1);
    if (positional.size() != 1) throw CliError(QStringLiteral("sheet needs FILE"));
    if (output.isEmpty()) throw CliError(QStringLiteral("sheet needs -o OUT.png"));
    if (QFileInfo(output).suffix().toLower() != QLatin1String("png"))
        throw CliError(QStringLiteral("sheet: the output must be a .png file"));

    CliMessages messages;
    TPackage package;
    LoadPackage(package, positional[0], messages);
    if (package.Count() == 0)
        throw CliError(positional[0] + QStringLiteral(": the package holds no templates"));

    struct Pair {
        QString name;
        QImage base, over;
    };
    std::vector<Pair> pairs;
    int widest = 0, tallest = 0;
    for (int i = 0; i < package.Count(); ++i) {
        TEasyButon& t = *package.Templates(i);
        Pair pair{t.ButtonName(), Stage(t, stPasive), Stage(t, stActive)};
        // A collection's buttons mostly share one template; their place and link tell them apart.
        if (package.IsCollection()) pair.name = QStringLiteral("%1. %2").arg(i + 1).arg(t.URL());
        if (pair.name.isEmpty()) pair.name = QStringLiteral("#%1").arg(i);
        widest = std::max({widest, pair.base.width(), pair.over.width()});
        tallest = std::max({tallest, pair.base.height(), pair.over.height()});
        pairs.push_back(std::move(pair));
    }

    QFont labelFont(DefaultFontFace());
    labelFont.setPixelSize(11);
    QFont titleFont(DefaultFontFace());
    titleFont.setPixelSize(14);
    titleFont.setBold(true);
    const int pad = 10, gap = 8, label = 16, frame = 1;
    int longestName = 0;
    for (const Pair& pair : pairs)
        longestName = std::max(longestName, QFontMetrics(labelFont).horizontalAdvance(pair.name));
    const int cellW = std::max(2 * widest * scale + gap, longestName) + 2 * pad + 4;
    const int cellH = tallest * scale + label + 2 * pad;
    const int count = int(pairs.size());
    if (columns == 0) columns = std::clamp(1000 / cellW, 1, 6);
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    const int header = 46;
    const int64_t sheetW = int64_t(columns) * cellW + 2 * pad, sheetH = int64_t(rows) * cellH + header + pad;
    if (!IsAcceptableImageSize(sheetW, sheetH))
        throw CliError(
            QStringLiteral("sheet: the sheet would be %1 x %2 pixels; try fewer columns or a smaller scale")
                .arg(sheetW)
                .arg(sheetH));

    QImage sheet(int(sheetW), int(sheetH), QImage::Format_RGB32);
    sheet.fill(QColor(0xF3, 0xF4, 0xF6));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(titleFont);
    p.setPen(QColor(0x20, 0x28, 0x30));
    p.drawText(QRect(pad, 6, int(sheetW) - 2 * pad, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QFileInfo(positional[0]).completeBaseName());
    p.setFont(labelFont);
    p.setPen(QColor(0x5A, 0x64, 0x70));
    p.drawText(QRect(pad, 24, int(sheetW) - 2 * pad, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1 %2. Each: base button, then mouse-over button.")
                   .arg(count)
                   .arg(package.IsCollection() ? QStringLiteral("buttons") : QStringLiteral("templates")));

    for (int i = 0; i < count; ++i) {
        const Pair& pair = pairs[size_t(i)];
        const QRect cell(pad + (i % columns) * cellW, header + (i / columns) * cellH, cellW - 4, cellH - 4);
        p.fillRect(cell, Qt::white);
        p.setPen(QColor(0xD8, 0xDC, 0xE0));
        p.drawRect(cell.adjusted(0, 0, -frame, -frame));
        p.setPen(QColor(0x20, 0x28, 0x30));
        p.drawText(QRect(cell.left() + pad, cell.top() + 4, cell.width() - 2 * pad, label),
                   Qt::AlignLeft | Qt::AlignVCenter, pair.name);
        int x = cell.left() + pad;
        for (const QImage* stage : {&pair.base, &pair.over}) {
            const int y = cell.top() + label + pad;
            if (stage->isNull()) {
                p.setPen(QColor(0xB0, 0x20, 0x20));
                p.drawText(QRect(x, y, widest * scale, tallest * scale), Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("(no material)"));
            } else {
                p.drawImage(QRect(x, y, stage->width() * scale, stage->height() * scale), *stage);
            }
            x += widest * scale + gap;
        }
    }
    p.end();

    // Encoded first, then written unbuffered: a disk that fills half-way leaves the old file whole.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !sheet.save(&buffer, "PNG"))
        throw CliError(output + QStringLiteral(": can not encode PNG"));
    if (!WriteFileSafely(output, png)) throw CliError(output + QStringLiteral(": can not write file"));
    std::printf("%s\n", QDir::toNativeSeparators(output).toLocal8Bit().constData());
    return 0;
}

} // namespace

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
