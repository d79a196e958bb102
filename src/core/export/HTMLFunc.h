#pragma once

// The menu template engine: fills an HTML or JavaScript menu template with
// image names, links, sequence numbers and attribute values, and copies the
// template's support files beside the result.

#include "FlexiInspectorItems.h"
#include "base/Color.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace orvel {

// One button's link, in menu order. Caption is the button's base caption,
// written as the image's alternative text.
struct TUrlAtribute {
    QString URL;
    QString Target;
    QString Caption;
};
using TURLAtributes = std::vector<TUrlAtribute>;

// What a menu page or script is made from.
struct TMenuPageRequest {
    QString OutFile;      // a name ending in ".js" is written as a script, any other as a page
    QString TemplateFile; // full path
    // The image name stems before the copy number ("p_" / "a_" + picture name).
    QString PassivePrefix, ActivePrefix;
    QString Extension; // with its dot
    int Count = 0;     // the copy limit: twice the number of buttons
    // Each image has a twice-as-large one beside it, its stem + "@2x" + Extension.
    bool Has2x = false;
    const TInspectorItemList* Attributes = nullptr; // may be null
    // Copied into OutFile's folder joined with TargetSubdir (a full path, or empty).
    QString IncludeDir, TargetSubdir;
    TURLAtributes Links;
    QString MenuId; // "<#MENUID>"; an "_" is added when it lacks one
    // The credit line ("<#TAG_PRUDUCT_ADDRESS>"), written only for a public
    // address, and the Czech texts of the page tags.
    QString ProductAddress;
    bool CzechRegion = false;
};

// A request with the credit settings of the configuration (the product
// address of the settings or of the region, and the region).
TMenuPageRequest ConfiguredMenuPageRequest();

// Writes request.OutFile from request.TemplateFile. Returns true when the file
// was written; errors are never shown, and a file that cannot be written keeps
// its old content.
// Inside a copy block "<#CURRENTPAGE>" becomes aria-current="page" for the
// button whose link names OutFile itself (see LinksToPage in the source) and
// vanishes for the others. "<#PASIVESHARENAME2X>" and "<#ACTIVESHARENAME2X>"
// are the names of the twice-as-large images; without them (Has2x false) an
// attribute whose value holds either tag is left out of the tag altogether,
// and elsewhere the tags become empty.
bool ProcessHtmlTemplate(const TMenuPageRequest& request);

// The line with the tag around the first occurrence of `name` (exact case)
// replaced by `value`; unchanged when the name or the tag around it is missing.
QString ReplaceAttributeDeclaration(const QString& line, const QString& name, const QString& value);

// Sets `attribute` to `value` in the anchor start tag that holds the link
// marker "<#XELID>" (the marker may sit inside the tag). An attribute the tag
// lacks is inserted right after the tag name. Unchanged when there is no such tag.
QString SetAnchorAttribute(const QString& text, const QString& attribute, const QString& value);

// Fills the link of one copy from `link` (none: beyond the link table) and
// removes the first link marker.
QString SetLinkAttributes(const QString& copyText, const TUrlAtribute* link);

// A link address made safe for a double-quoted attribute and a script string:
// the characters that would end either, and every character beyond ASCII, are
// percent-encoded (as UTF-8).
QString EncodeLinkAddress(const QString& url);
// A target is written only when it is a frame or window name of letters,
// digits, "_" and "-".
bool IsValidLinkTarget(const QString& target);
// Empty once leading and trailing spaces and control characters are removed.
bool IsBlankText(const QString& text);

// Six upper-case hexadecimal digits in red, green, blue order (red = FF0000).
QString ColorToHtmlHex(TColor color);

// The folder of previews: the user's private temporary folder (see
// PrivateTempFolder), with a trailing separator; empty when there is none.
QString GetTempFolder(QString* error = nullptr);

// Menu templates are a few kilobytes; a larger file is not read.
inline constexpr qint64 kMaxTemplateFileBytes = qint64(16) << 20;

// A template's lines: UTF-8 or UTF-16 when the file starts with that byte-order
// mark, otherwise the 8-bit code page. False when it cannot be read or is
// larger than kMaxTemplateFileBytes.
bool ReadTemplateLines(const QString& fileName, QStringList& lines);

// The bytes of `text` in the 8-bit code page, each line ending with CR LF.
// Characters the code page lacks are written as character references in a
// page, so nothing turns into "?"; a script is kept ASCII, with \u escapes
// for everything else. With `utf8` a page is written as UTF-8 (no byte-order mark).
QByteArray EncodeOutputText(const QString& text, bool script, bool utf8 = false);

// Whether a page declares UTF-8 with a meta element (`<meta charset="utf-8">`
// or the http-equiv form). Such a template is written as UTF-8, and read so
// when it has no byte-order mark and its bytes are UTF-8.
bool DeclaresUtf8(const QString& text);

// An http or https address of a real site: not a name kept for examples and
// tests (example.org, .test, .invalid, ...). The credit line of a page
// ("<#TAG_PRUDUCT_ADDRESS>") is written only for such an address.
bool IsPublicWebAddress(const QString& address);

// A folder name from TemplateDef.ini that stays inside its base folder: no
// absolute path and no ".." part. Backslashes count as separators.
bool IsSafeRelativeFolder(const QString& folder);

} // namespace orvel
