/*
 * Finds which kind of place each given offset of a page falls in, and escapes a value for that
 * kind of place. TextContextsAt walks the page once with a small state machine (text, comment,
 * tag, style, script) and visits the offsets in ascending order, so each offset gets the state in
 * force when the scan reaches it. EscapeForContext then rewrites each character of a value by the
 * rules of the context it is given. Template tags are skipped rather than scanned.
 */
#include "TextContext.h"

#include <algorithm>
#include <numeric>

namespace orvel {

namespace {

// Tag covers everything from the tag name to its closing ">"; an open quote inside it is tracked
// separately.
enum class TMode { Text, Comment, Tag, Style, Script };

bool IsAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IsAsciiAlnum(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Case-insensitive, so "<STYLE" and "</Script" are recognised; near the end of the text mid()
// returns fewer characters and the comparison fails.
bool StartsAt(const QString& text, qsizetype i, QLatin1String what) {
    return text.mid(i, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// Past the ">" of the template tag that starts at `i` (the end of the text when it has none).
qsizetype SkipTemplateTag(const QString& text, qsizetype i) {
    const qsizetype close = text.indexOf(QLatin1Char('>'), i);
    return close < 0 ? text.size() : close + 1;
}

// Inside a tag the open quote decides the context: with no quote open it is an unquoted attribute.
TTextContext ContextOf(TMode mode, QChar quote) {
    switch (mode) {
    case TMode::Text:
    case TMode::Comment:
        return TTextContext::HtmlText;
    case TMode::Tag:
        return quote.isNull() ? TTextContext::HtmlUnquotedAttribute : TTextContext::HtmlAttribute;
    case TMode::Style:
        return TTextContext::CssText;
    case TMode::Script:
        return TTextContext::ScriptString;
    }
    return TTextContext::HtmlText;
}

QString Hex(char32_t code, int width) {
    return QStringLiteral("%1").arg(uint(code), width, 16, QLatin1Char('0'));
}

} // namespace

std::vector<TTextContext> TextContextsAt(const QString& text, const std::vector<qsizetype>& offsets,
                                         bool script) {
    // Every offset starts with the context of the whole text; for a script file that is already
    // the answer.
    std::vector<TTextContext> result(offsets.size(),
                                     script ? TTextContext::ScriptString : TTextContext::HtmlText);
    if (script || offsets.empty()) return result;
    // Offsets are visited in ascending order through `order`, while each result goes back to the
    // offset's given position; equal offsets get the same context.
    std::vector<size_t> order(offsets.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&offsets](size_t a, size_t b) { return offsets[a] < offsets[b]; });

    TMode mode = TMode::Text;
    QChar quote;
    QString tagName;
    bool closing = false;
    size_t next = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (next < order.size()) {
        // An offset gets the state in force before the character at it is read: in "<b>", offset 0
        // is HtmlText and offset 1 is HtmlUnquotedAttribute.
        while (next < order.size() && offsets[order[next]] <= i)
            result[order[next++]] = ContextOf(mode, quote);
        // Offsets at or beyond the end get the state the text ends in, for example HtmlText for an
        // unclosed "<!--".
        if (i >= n) {
            while (next < order.size())
                result[order[next++]] = ContextOf(mode, quote);
            break;
        }
        const QChar c = text[i];
        switch (mode) {
        case TMode::Text:
            if (c == QLatin1Char('<')) {
                // A template tag in text is skipped whole, so its "<" does not open a tag.
                if (StartsAt(text, i, QLatin1String("<#"))) {
                    i = SkipTemplateTag(text, i);
                    continue;
                }
                if (StartsAt(text, i, QLatin1String("<!--"))) {
                    mode = TMode::Comment;
                    i += 4;
                    continue;
                }
                // A "<" not followed by a letter, or by "/" and a letter, stays text, as in "a <
                // b".
                qsizetype j = i + 1;
                closing = j < n && text[j] == QLatin1Char('/');
                if (closing) ++j;
                if (j < n && IsAsciiLetter(text[j])) {
                    const qsizetype start = j;
                    while (j < n && (IsAsciiLetter(text[j]) || text[j].isDigit()))
                        ++j;
                    // The lower-case name decides below whether ">" opens a style or a script
                    // element.
                    tagName = text.mid(start, j - start).toLower();
                    mode = TMode::Tag;
                    quote = QChar();
                    i = j;
                    continue;
                }
            }
            ++i;
            break;
        case TMode::Comment:
            if (StartsAt(text, i, QLatin1String("-->"))) {
                mode = TMode::Text;
                i += 3;
                continue;
            }
            ++i;
            break;
        case TMode::Tag:
            if (quote.isNull()) {
                // A template tag outside quotes is skipped, so its ">" does not close the tag
                // around it.
                if (StartsAt(text, i, QLatin1String("<#"))) {
                    i = SkipTemplateTag(text, i);
                    continue;
                }
                if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('>')) {
                    // A closing tag, or any name but style and script, returns to text; "<script>"
                    // starts script mode.
                    mode = closing                              ? TMode::Text
                           : tagName == QLatin1String("style")  ? TMode::Style
                           : tagName == QLatin1String("script") ? TMode::Script
                                                                : TMode::Text;
                }
            } else if (c == quote) {
                quote = QChar();
            }
            ++i;
            break;
        case TMode::Style:
        case TMode::Script: {
            // Only the matching end tag leaves style or script, so "<b>" inside a script stays
            // script text.
            const QLatin1String end =
                mode == TMode::Style ? QLatin1String("</style") : QLatin1String("</script");
            if (StartsAt(text, i, end)) {
                // The end tag is handed to Tag mode as a closing tag, so its ">" returns the scan
                // to text.
                mode = TMode::Tag;
                closing = true;
                tagName = QString(end).mid(2);
                quote = QChar();
                i += end.size();
                continue;
            }
            ++i;
            break;
        }
        }
    }
    return result;
}

QString EscapeForContext(const QString& value, TTextContext context) {
    QString out;
    out.reserve(value.size());
    // A surrogate pair is taken as one code point, so a character outside the basic plane is
    // tested and escaped whole.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const bool pair = c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(c, value[i + 1]) : char32_t(c.unicode());
        const QString whole = pair ? value.mid(i, 2) : QString(c);
        if (pair) ++i;
        switch (context) {
        // Text and quoted attributes share the five references; both quote kinds are escaped, so a
        // value cannot close either kind of quote.
        case TTextContext::HtmlText:
        case TTextContext::HtmlAttribute:
            if (code == '&')
                out += QStringLiteral("&amp;");
            else if (code == '<')
                out += QStringLiteral("&lt;");
            else if (code == '>')
                out += QStringLiteral("&gt;");
            else if (code == '"')
                out += QStringLiteral("&quot;");
            else if (code == '\'')
                out += QStringLiteral("&#39;");
            else
                out += whole;
            break;
        // Each other character becomes a decimal reference of its code point: a space gives
        // "&#32;", while "é" stays as it is.
        case TTextContext::HtmlUnquotedAttribute:
            // Without quotes a space or ">" would end the value: only letters and digits stay.
            if (IsAsciiAlnum(code) || (code >= 0x80 && QChar::isLetterOrNumber(code)))
                out += whole;
            else
                out += QStringLiteral("&#%1;").arg(uint(code));
            break;
        // Example: "a;b" gives "a\3b b", where the space after 3b ends the escape and is consumed
        // by it.
        case TTextContext::CssText:
            // A CSS escape is ended by a space, which the escape consumes.
            if (IsAsciiAlnum(code) || code == ' ' || (code >= 0x80 && QChar::isLetterOrNumber(code)))
                out += whole;
            else
                out += QLatin1Char('\\') + Hex(code, 1) + QLatin1Char(' ');
            break;
        case TTextContext::ScriptString:
            if (IsAsciiAlnum(code) || code == ' ' || code == '.' || code == ',' || code == '-' ||
                code == '_' || code == ':' || code == '!' || code == '?')
                out += whole;
            else
                for (const QChar unit : whole)
                    out += QStringLiteral("\\u") + Hex(unit.unicode(), 4);
            break;
        }
    }
    return out;
}

} // namespace orvel
