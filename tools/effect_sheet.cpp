// Lays every caption effect side by side in one PNG, each drawn by
// "orvel-cli render" from a package of one template per effect, so that the
// picture shows what the command line (and so every export) produces.
#include "SampleContent.h"
#include "base/BmpCodec.h"
#include "base/Fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Falls back to the offscreen platform so the tool runs without a display, unless the caller
    // already chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    orvel::RegisterBundledFonts();
    const QStringList args = QCoreApplication::arguments();
    // The list includes the program name, so 3 means the CLI path plus the output file.
    if (args.size() != 3) {
        std::fputs("Usage: orvel-effect-sheet ORVEL-CLI OUT.png\n", stderr);
        return 1;
    }
    // Prints the message and yields 1, so each return fail(...) ends main with an error status.
    auto fail = [](const QString& message) {
        std::fprintf(stderr, "orvel-effect-sheet: %s\n", message.toLocal8Bit().constData());
        return 1;
    };

    QTemporaryDir work;
    const QString packageFile = work.filePath(QStringLiteral("effects.bpk"));
    orvel::TPackage package;
    orvel::sample::FillEffectsPackage(package);
    // The package lives in the temporary folder, which QTemporaryDir removes when main returns.
    if (!work.isValid() || !package.SavePackageToFile(packageFile, false))
        return fail(QStringLiteral("can not write the effects package"));

    const int columns = 3, margin = 12, label = 18, scale = 2;
    QImage sheet;
    QPainter painter;
    for (int i = 0; i < package.Count(); ++i) {
        for (const char* stage : {"base", "over"}) {
            const QString out = work.filePath(QStringLiteral("%1-%2.bmp").arg(i).arg(QLatin1String(stage)));
            QProcess cli;
            // Each template is rendered twice by the external command, base stage then over, each
            // into its own BMP. A run over 30 seconds or a non-zero exit stops the whole sheet.
            cli.start(args[1], {QStringLiteral("render"), packageFile, QString::number(i),
                                QStringLiteral("--stage"), QLatin1String(stage), QStringLiteral("-o"), out});
            if (!cli.waitForFinished(30000) || cli.exitCode() != 0)
                return fail(QStringLiteral("render %1 failed: %2")
                                .arg(i)
                                .arg(QString::fromLocal8Bit(cli.readAllStandardError())));
            orvel::Bitmap bitmap;
            QString error;
            if (!orvel::ReadBmpFile(out, bitmap, &error)) return fail(out + QStringLiteral(": ") + error);
            const QImage tile = bitmap.view().scaled(bitmap.width() * scale, bitmap.height() * scale);
            const int cellW = tile.width() + margin, cellH = 2 * tile.height() + label + 2 * margin;
            // The sheet is sized once, from the first tile, so every cell uses that tile's size.
            // For example, 12 templates in 3 columns give (12 + 2) / 3 = 4 rows.
            if (sheet.isNull()) {
                const int rows = (package.Count() + columns - 1) / columns;
                sheet = QImage(columns * cellW + margin, rows * cellH + margin, QImage::Format_RGB32);
                sheet.fill(QColor(128, 128, 128));
                painter.begin(&sheet);
                painter.setFont(QFont(orvel::DefaultFontFace(), 11));
            }
            const int x = margin + (i % columns) * cellW;
            const int y = margin + (i / columns) * cellH;
            // The label goes above the base tile only. The over tile sits one tile height plus 4
            // pixels lower in the same cell.
            const bool over = QLatin1String(stage) == QLatin1String("over");
            if (!over)
                painter.drawText(x, y + label - 5,
                                 QStringLiteral("%1  %2").arg(i).arg(package.Templates(i)->ButtonName()));
            painter.drawImage(x, y + label + (over ? tile.height() + 4 : 0), tile);
        }
    }
    painter.end();
    // An empty package leaves the sheet null, and that is reported as a write failure.
    if (sheet.isNull() || !sheet.save(args[2], "PNG"))
        return fail(args[2] + QStringLiteral(": can not write"));
    std::printf("%s\n", args[2].toLocal8Bit().constData());
    return 0;
}
