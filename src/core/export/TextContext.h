#pragma once

// Free text from an attribute is written where its declaration stands in the
// template, and what makes it safe depends on that place: in a page's text,
// in a tag's attribute value, in a style sheet or in a script string each
// different characters would end the text and start markup, style or code.

#include <QString>
#include <vector>

namespace orvel {

enum class TTextContext {
    HtmlText,              // between tags (and in comments)
    HtmlAttribute,         // inside a quoted attribute value of a tag
    HtmlUnquotedAttribute, // inside a tag, outside quotes
    CssText,               // inside a <style> element
    ScriptString,          // inside a <script> element, or anywhere in a script file
};

// The context at each of `offsets` in `text`, in the order given. `text` is a
// page (or, with `script`, a script file, where every place is a script
// string). Template tags "<#...>" are passed over as they will be replaced.
std::vector<TTextContext> TextContextsAt(const QString& text, const std::vector<qsizetype>& offsets,
                                         bool script);

// `value` written so that, in `context`, it stays one piece of plain text:
// character references in pages, "\" + hexadecimal escapes in style sheets,
// "\u" escapes in scripts.
QString EscapeForContext(const QString& value, TTextContext context);

} // namespace orvel
