/*
 * Breaks `text` into display lines with a QTextLayout per paragraph and collects whatever no
 * longer fits into `rest`. When that overflow holds anything but blanks, it is appended to the
 * last kept line, which is then elided to `width`. Finally, trailing blanks are trimmed from every
 * line except the last.
 */
#include "ElidedLines.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace orvel::ui {

QString ElidedLines(const QString& text, const QFont& font, int width, int maxLines) {
    const QFontMetrics metrics(font);
    QStringList lines;
    QString rest; // what does not fit any more
    QString source = text;
    // CRLF is replaced first so that it becomes one line break; replacing the lone CR first would
    // turn it into two.
    source.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = source.split(QLatin1Char('\n'));
    for (int p = 0; p < paragraphs.size(); ++p) {
        QTextLayout layout(paragraphs[p], font);
        QTextOption option;
        option.setWrapMode(
            QTextOption::WrapAtWordBoundaryOrAnywhere); // a word wider than the line is broken too
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const QString part = paragraphs[p].mid(line.textStart(), line.textLength());
            // Once `maxLines` lines are kept, every further line of this paragraph goes into the
            // overflow.
            if (lines.size() < maxLines)
                lines << part;
            else
                rest += part;
        }
        layout.endLayout();
        // When the lines are full and paragraphs remain, those paragraphs join the overflow with
        // single spaces.
        if (lines.size() >= maxLines && p + 1 < paragraphs.size())
            rest += QLatin1Char(' ') + paragraphs.mid(p + 1).join(QLatin1Char(' '));
        // Nothing after the first overflowing paragraph is laid out.
        if (!rest.isEmpty()) break;
    }
    // An overflow of blanks only adds no "…". With `maxLines` 0 no line is kept, so the result is
    // an empty string.
    if (!rest.trimmed().isEmpty() && !lines.isEmpty())
        lines.last() =
            metrics.elidedText(lines.last() + QLatin1Char(' ') + rest.simplified(), Qt::ElideRight, width);
    // The blank a line was broken at goes; blanks the text ends with stay.
    for (int i = 0; i + 1 < lines.size(); ++i)
        while (lines[i].endsWith(QLatin1Char(' ')))
            lines[i].chop(1);
    return lines.join(QLatin1Char('\n'));
}

} // namespace orvel::ui
