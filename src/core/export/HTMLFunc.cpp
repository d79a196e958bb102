/*
 * Turns a menu template into a finished HTML page or JavaScript file, and holds the text helpers
 * the engine and its callers share. ProcessHtmlTemplate reads the template through
 * ReadTemplateLines and fills every attribute declaration with FillAttributes. It then walks the
 * lines: page tags are filled by FillPageTags, and each block between a start-copy line and a
 * stop-copy line is repeated up to Count times, with SetLinkAttributes, image names, sequence
 * numbers and captions set for each copy. The menu id is filled over the whole result last, and
 * EncodeOutputText picks the bytes for a page or a script. Support files are copied only after the
 * write succeeds, and the page's own file name in TPageTags also decides which button is marked as
 * the current page.
 */
#include "HTMLFunc.h"

#include "TextContext.h"
#include "base/BoundedRead.h"
#include "base/CodePage.h"
#include "base/SafeFile.h"
#include "base/Translation.h"
#include "shell/Configuration.h"
#include "shell/PrivateFolder.h"
#include "shell/ShellCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUrl>

namespace orvel {

namespace {

// Most replacements match tags in any case, but the start and stop tags, the current-page tag and
// the unique-sequence tag are found with exact case.
const QString kStartCopy = QStringLiteral("<#STARTCOPY>");
const QString kStopCopy = QStringLiteral("<#STOPCOPY>");
const QString kUniqueSeq = QStringLiteral("<#UNIQUESEQ>");
const QString kShareSeq = QStringLiteral("<#SHARESEQ>");
const QString kPasiveShareName = QStringLiteral("<#PASIVESHARENAME>");
const QString kActiveShareName = QStringLiteral("<#ACTIVESHARENAME>");
const QString kPasiveShareName2x = QStringLiteral("<#PASIVESHARENAME2X>");
const QString kActiveShareName2x = QStringLiteral("<#ACTIVESHARENAME2X>");
const QString kButtonCaption = QStringLiteral("<#BUTTONCAPTION>");
const QString kLinkMarker = QStringLiteral("<#XELID>");
const QString kCurrentPage = QStringLiteral("<#CURRENTPAGE>");
const QString kProductAddress = QStringLiteral("<#TAG_PRUDUCT_ADDRESS>");
const QString kMenuId = QStringLiteral("<#MENUID>");
const QString kCrLf = QStringLiteral("\r\n");

// Tags that mean something only inside a copy block; a line outside one that
// holds any of them is left out.
bool HoldsCopyTag(const QString& line) {
    // The link marker, the menu id and the credit address are not in this list. A line outside a
    // block that holds only those is therefore kept and filled.
    for (const QString* tag :
         {&kStartCopy, &kStopCopy, &kUniqueSeq, &kShareSeq, &kActiveShareName, &kPasiveShareName,
          &kActiveShareName2x, &kPasiveShareName2x, &kButtonCaption, &kCurrentPage})
        if (line.contains(*tag)) return true;
    return false;
}

// Line breaks of any kind count, CR LF first and then a lone CR, so "a\r\nb\rc\n" gives the lines
// a, b and c.
QStringList SplitLines(const QString& text) {
    QString unified = text;
    unified.replace(kCrLf, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = unified.split(QLatin1Char('\n'));
    // Like a list of lines: a final line break does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The tags filled in lines outside copy blocks, in order.
struct TPageTags {
    QString info, productAddress, fileName, howToEnableScripts, promote;
    // A credit line links only to an address of the real web.
    bool creditShown = false;
};

TPageTags PageTags(const TMenuPageRequest& request) {
    const bool cz = request.CzechRegion;
    // Translators may put a note under the menu here; without one it stays a line break.
    const QString lineBreak = QStringLiteral("<br>");
    // The values follow the member order of TPageTags. Czech pages get an empty script-help text
    // and the Czech credit wording; other pages get a single space and the English wording.
    return {Translate(lineBreak),
            request.ProductAddress,
            QFileInfo(request.OutFile).fileName(),
            cz ? QString() : QStringLiteral(" "),
            cz ? QStringLiteral("Vytvořeno s pomocí ") : QStringLiteral("Created with using "),
            IsPublicWebAddress(request.ProductAddress)};
}

// Without twice-as-large images, an attribute that would name one (a srcset)
// goes altogether, and the name tags elsewhere (a script's string) become empty.
QString DropTwiceSizeNames(QString copy) {
    // The pattern takes the white space before an attribute, its name, "=" and a quoted value that
    // holds either twice-size tag: '<img src="p_1.png" srcset="<#PASIVESHARENAME2X> 2x">' becomes
    // '<img src="p_1.png">'.
    static const QRegularExpression attribute(
        QStringLiteral(
            "\\s+[A-Za-z_:][-\\w:.]*\\s*=\\s*(\"[^\"]*|'[^']*)<#(PASIVE|ACTIVE)SHARENAME2X>[^\"']*[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    copy.remove(attribute);
    copy.remove(kPasiveShareName2x, Qt::CaseInsensitive);
    copy.remove(kActiveShareName2x, Qt::CaseInsensitive);
    return copy;
}

QString FillPageTags(QString line, const TPageTags& tags) {
    // Lines without "<#" come back untouched. The rest get every page tag replaced whatever its
    // case, and both script-help tags get the same text.
    if (!line.contains(QLatin1String("<#"))) return line;
    line.replace(QStringLiteral("<#SP2INFO>"), tags.info, Qt::CaseInsensitive);
    line.replace(kProductAddress, tags.productAddress, Qt::CaseInsensitive);
    line.replace(QStringLiteral("<#JSFILENAME>"), tags.fileName, Qt::CaseInsensitive);
    line.replace(QStringLiteral("<#TAG_HOWTOENABLESCRIPTS1_CZ>"), tags.howToEnableScripts,
                 Qt::CaseInsensitive);
    line.replace(QStringLiteral("<#TAG_HOWTOENABLESCRIPTS2_CZ>"), tags.howToEnableScripts,
                 Qt::CaseInsensitive);
    line.replace(QStringLiteral("<#ORVELPROMOTE>"), tags.promote, Qt::CaseInsensitive);
    return line;
}

// A caption as text that can stand in an attribute value of a page, or in a
// quoted string of a script, without ending it.
QString EscapeCaption(const QString& caption, bool script) {
    QString out;
    for (const QChar c : caption) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F) {
            out += QLatin1Char(' ');
        } else if (script) {
            if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' ||
                u == '.' || u == ',' || u == '-' || u == '_' || u == ':' || u == '!' || u == '?' ||
                u == '(' || u == ')')
                out += c;
            else
                out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else if (u == '&') {
            out += QStringLiteral("&amp;");
        } else if (u == '<') {
            out += QStringLiteral("&lt;");
        } else if (u == '>') {
            out += QStringLiteral("&gt;");
        } else if (u == '"') {
            out += QStringLiteral("&quot;");
        } else if (u == '\'') {
            out += QStringLiteral("&#39;");
        } else {
            out += c;
        }
    }
    return out;
}

// Where `attribute` stands as an attribute name of `tag` (outside quoted
// values, after white space, before "="), or -1. A name that only occurs
// inside another attribute's value (a link that holds "target=") does not count.
qsizetype FindAttributeName(const QString& tag, const QString& attribute) {
    // Quoted stretches are skipped whole, and a candidate must follow white space. The name is
    // compared without case and must be followed, after optional spaces, by "=". Looking for HREF
    // in '<a hreflang="x" href="y">' passes over hreflang, whose next character is "l", and
    // returns where href starts.
    QChar quote;
    for (qsizetype i = 0; i < tag.size(); ++i) {
        const QChar c = tag[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        if (i == 0 || !tag[i - 1].isSpace()) continue;
        if (tag.mid(i, attribute.size()).compare(attribute, Qt::CaseInsensitive) != 0) continue;
        qsizetype after = i + attribute.size();
        while (after < tag.size() && tag[after].isSpace())
            ++after;
        if (after < tag.size() && tag[after] == QLatin1Char('=')) return i;
    }
    return -1;
}

QString ReplaceAttributeValue(const QString& tag, qsizetype nameAt, const QString& attribute,
                              const QString& value) {
    // Only a double-quoted value is replaced. A single-quoted or unquoted value, or one without a
    // closing quote, leaves the tag as it was. With the value "b.htm", '<a href = "a.htm">'
    // becomes '<a href = "b.htm">'.
    qsizetype p = tag.indexOf(QLatin1Char('='), nameAt + attribute.size());
    ++p;
    while (p < tag.size() && tag[p].isSpace())
        ++p;
    if (p >= tag.size() || tag[p] != QLatin1Char('"')) return tag;
    const qsizetype close = tag.indexOf(QLatin1Char('"'), p + 1);
    if (close < 0) return tag;
    return tag.left(p + 1) + value + tag.mid(close);
}

QString InsertAttribute(const QString& tag, const QString& attribute, const QString& value) {
    // The first space at bracket depth one that does not follow "<" ends the tag name. That space
    // is replaced by the new attribute with a space on each side, so adding TARGET "_top" to '<a
    // class="m">' gives '<a TARGET="_top" class="m">'. A tag with no such space, such as "<a>",
    // comes back unchanged.
    int opened = 0;
    for (qsizetype q = 0; q < tag.size(); ++q) {
        if (tag[q] == QLatin1Char('<')) ++opened;
        if (tag[q] == QLatin1Char(' ') && opened == 1 && q > 0 && tag[q - 1] != QLatin1Char('<'))
            return tag.left(q) + QLatin1Char(' ') + attribute + QStringLiteral("=\"") + value +
                   QStringLiteral("\" ") + tag.mid(q + 1);
    }
    return tag;
}

// Whether a button's link leads to the page being written: the address, without
// its query and fragment and a leading "./", is the page's file name.
bool LinksToPage(const TUrlAtribute* link, const QString& pageName) {
    // The comparison is exact in case and is made against the bare file name.
    // "./index.html?x=1#top" matches "index.html", while "Index.html" and "sub/index.html" do not.
    if (!link) return false;
    QString address = link->URL.trimmed();
    const qsizetype cut = address.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (cut >= 0) address.truncate(cut);
    if (address.startsWith(QLatin1String("./"))) address.remove(0, 2);
    return !address.isEmpty() && address == pageName;
}

// Where in `lines` the declaration of each text attribute stands, read from
// the template as written: the place decides how the text is escaped.
struct TTextPlace {
    // An index into the template's lines; item is an index into the attribute list.
    qsizetype line;
    size_t item;
};

bool IsEscapedText(const TInspectoredItems* item) {
    const auto* text = dynamic_cast<const TItemString*>(item);
    return text && !text->AllowMarkup;
}

// The lines are passed over twice. The first pass records, for each escaped text attribute found
// in a line, its place and the offset of the "<" before its name in the whole template joined by
// "\n"; TextContextsAt then gives one context for each offset. The second pass replaces every
// attribute's declaration and escapes a text value with the context recorded for it. Both passes
// go line by line and then attribute by attribute, so the place index advances in step with the
// records.
void FillAttributes(QStringList& lines, const TInspectorItemList& attributes, bool script) {
    std::vector<TTextPlace> places;
    std::vector<qsizetype> offsets;
    QString whole;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (size_t k = 0; k < attributes.size(); ++k) {
            const TInspectoredItems* item = attributes[k].get();
            if (!IsEscapedText(item) || item->Name.isEmpty()) continue;
            const qsizetype at = lines[i].indexOf(item->Name);
            const qsizetype open = at < 0 ? -1 : lines[i].lastIndexOf(QLatin1Char('<'), at);
            if (open < 0) continue;
            places.push_back({i, k});
            offsets.push_back(whole.size() + open);
        }
        whole += lines[i] + QLatin1Char('\n');
    }
    const std::vector<TTextContext> contexts = TextContextsAt(whole, offsets, script);

    size_t place = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (size_t k = 0; k < attributes.size(); ++k) {
            const TInspectoredItems* item = attributes[k].get();
            if (!item) continue;
            QString value = item->GetDocumentValue();
            if (IsEscapedText(item)) {
                // A text whose declaration was not found in this line has nothing to replace here.
                if (place >= places.size() || places[place].line != i || places[place].item != k) continue;
                value = EscapeForContext(value, contexts[place++]);
            }
            // Values of other kinds, and text that allows markup, go in unescaped.
            lines[i] = ReplaceAttributeDeclaration(lines[i], item->Name, value);
        }
    }
}

bool WriteOutput(const QString& fileName, const QByteArray& bytes) { return WriteFileSafely(fileName, bytes); }

void CopySupportFiles(const QString& outFile, const QString& includeDir, const QString& targetSubdir) {
    // Nothing is copied when the source folder is empty or ends in a separator, when the target
    // subfolder could leave the page's folder, or when the source is not a folder.
    if (includeDir.isEmpty() || includeDir.endsWith(QLatin1Char('/')) ||
        includeDir.endsWith(QLatin1Char('\\')))
        return;
    if (!IsSafeRelativeFolder(targetSubdir)) return;
    QString subdir = targetSubdir;
    subdir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The target is the page's own folder, or that folder joined with the subfolder once its
    // backslashes are turned into slashes.
    const QString target = subdir.isEmpty() ? QFileInfo(outFile).absolutePath()
                                            : QDir(QFileInfo(outFile).absolutePath()).filePath(subdir);
    if (!QFileInfo(includeDir).isDir()) return;
    int errorCode = 0;
    // Every file matching "*" is copied. The error code is not looked at, so a failed copy leaves
    // ProcessHtmlTemplate's result unchanged.
    ShellCopyFiles(QDir(includeDir).filePath(QStringLiteral("*")), target, false, errorCode);
}

} // namespace

bool IsPublicWebAddress(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    const QString host = url.host().toLower();
    if (!host.contains(QLatin1Char('.'))) return false;
    // Names kept for examples and tests never belong to a real site.
    for (const char* reserved : {"example.com", "example.net", "example.org"})
        if (host == QLatin1String(reserved) || host.endsWith(QLatin1Char('.') + QLatin1String(reserved)))
            return false;
    for (const char* domain : {".example", ".invalid", ".localhost", ".test", ".local"})
        if (host.endsWith(QLatin1String(domain))) return false;
    return true;
}

bool DeclaresUtf8(const QString& text) {
    // The pattern needs "<meta", white space, and then "charset", "=" and "utf-8" or "utf8" before
    // the tag's ">". Case is ignored and a quote is optional.
    static const QRegularExpression meta(QStringLiteral("<meta\\s[^>]*charset\\s*=\\s*[\"']?\\s*utf-?8\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return meta.match(text).hasMatch();
}

bool IsBlankText(const QString& text) {
    // Every code unit up to and including the space counts as blank, so empty text is blank.
    for (const QChar c : text)
        if (c.unicode() > ' ') return false;
    return true;
}

QString EncodeLinkAddress(const QString& url) {
    QString out;
    for (qsizetype i = 0; i < url.size(); ++i) {
        const QChar c = url[i];
        const char16_t u = c.unicode();
        // Everything beyond ASCII is sent as UTF-8, so a page (in its 8-bit
        // character set) and a script (in \u escapes) give the same address.
        const bool unsafe =
            u <= 0x20 || u >= 0x7F || u == '"' || u == '\'' || u == '<' || u == '>' || u == '\\';
        if (!unsafe) {
            out += c;
            continue;
        }
        const bool pair = c.isHighSurrogate() && i + 1 < url.size() && url[i + 1].isLowSurrogate();
        const QString character = url.mid(i, pair ? 2 : 1);
        if (pair) ++i;
        // Each byte becomes "%" and two upper-case hex digits. A space gives "%20", "é" gives
        // "%C3%A9", and a surrogate pair is encoded as one character of four bytes. "%" itself is
        // not encoded, so escapes already in the address pass through.
        for (const char byte : character.toUtf8())
            out += QStringLiteral("%%1")
                       .arg(int(static_cast<unsigned char>(byte)), 2, 16, QLatin1Char('0'))
                       .toUpper();
    }
    return out;
}

bool IsValidLinkTarget(const QString& target) {
    // Empty text fails; "_blank" passes and "main frame" fails on its space.
    if (target.isEmpty()) return false;
    for (const QChar c : target) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
              u == '-'))
            return false;
    }
    return true;
}

QString ReplaceAttributeDeclaration(const QString& line, const QString& name, const QString& value) {
    // The whole tag, from the last "<" before the name to the first ">" after it, is swapped for
    // the value. With the name "bg" and the value "FF0000", 'color: #<#XEL_RGB NAME="bg"
    // DEFAULT="000000">;' becomes "color: #FF0000;".
    if (name.isEmpty()) return line;
    const qsizetype at = line.indexOf(name);
    if (at < 0) return line;
    const qsizetype open = line.lastIndexOf(QLatin1Char('<'), at);
    const qsizetype close = line.indexOf(QLatin1Char('>'), at);
    if (open < 0 || close < 0) return line;
    return line.left(open) + value + line.mid(close + 1);
}

QString SetAnchorAttribute(const QString& text, const QString& attribute, const QString& value) {
    const QString tagName = QStringLiteral("A");
    // The start tag is the nearest "<" followed by "A", in any case, at or before the marker.
    const qsizetype marker = text.indexOf(kLinkMarker, 0, Qt::CaseInsensitive);
    if (marker < 0) return text;
    qsizetype start = -1;
    for (qsizetype p = marker; p >= 0; --p) {
        if (text[p] == QLatin1Char('<') &&
            text.mid(p + 1, tagName.size()).compare(tagName, Qt::CaseInsensitive) == 0) {
            start = p;
            break;
        }
    }
    if (start < 0) return text;
    // Counting both brackets lets the marker sit inside the tag.
    qsizetype end = -1;
    // In '<a <#XELID> href="x">' the marker's own brackets leave the counts at 2 and 1. The end
    // found is therefore the bracket after "x", not the marker's.
    int opened = 0, closed = 0;
    for (qsizetype q = start; q < text.size(); ++q) {
        if (text[q] == QLatin1Char('<')) ++opened;
        if (text[q] == QLatin1Char('>') && ++closed == opened) {
            end = q;
            break;
        }
    }
    if (end < 0) return text;

    const QString tag = text.mid(start, end - start + 1);
    const qsizetype nameAt = FindAttributeName(tag, attribute);
    // An attribute already in the tag keeps its place and gets the new value; a missing one is
    // inserted after the tag name.
    const QString newTag = nameAt >= 0 ? ReplaceAttributeValue(tag, nameAt, attribute, value)
                                       : InsertAttribute(tag, attribute, value);
    return text.left(start) + newTag + text.mid(end + 1);
}

QString SetLinkAttributes(const QString& copyText, const TUrlAtribute* link) {
    QString text = copyText;
    // Attributes are set only when the link has a non-blank address and the copy holds the marker.
    // The address is trimmed and percent-encoded. A target is set only when it passes
    // IsValidLinkTarget; otherwise any target already in the tag stays.
    if (link && !IsBlankText(link->URL) && text.contains(kLinkMarker, Qt::CaseInsensitive)) {
        text = SetAnchorAttribute(text, QStringLiteral("HREF"), EncodeLinkAddress(link->URL.trimmed()));
        const QString target = link->Target.trimmed();
        if (IsValidLinkTarget(target)) text = SetAnchorAttribute(text, QStringLiteral("TARGET"), target);
    }
    // The marker is removed in every case, and here it is found with exact case.
    const qsizetype marker = text.indexOf(kLinkMarker);
    if (marker >= 0) text.remove(marker, kLinkMarker.size());
    return text;
}

QString ColorToHtmlHex(TColor color) {
    // The low 24 bits are printed as six hex digits and their byte pairs reversed. The value
    // 0x0000FF prints as "0000FF" and is returned as "FF0000".
    const QString hex =
        QStringLiteral("%1").arg(uint32_t(color) & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    return hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

QString GetTempFolder(QString* error) {
    return PrivateTempFolder(error);
}

bool ReadTemplateLines(const QString& fileName, QStringList& lines) {
    lines.clear();
    QByteArray bytes;
    // A read that fails or passes the size bound leaves the lines empty and returns false.
    if (ReadFileBounded(fileName, kMaxTemplateFileBytes, bytes) != TBoundedRead::Read) return false;
    QString text;
    // Each byte-order mark is cut off before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        text = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    } else {
        // Decoding with the code page first lets DeclaresUtf8 find the meta element, whose
        // characters are all ASCII. A UTF-8 decode with any error keeps the code-page text.
        text = FromWindows1252(bytes);
        // A page that says it is UTF-8 is read so when its bytes are.
        if (DeclaresUtf8(text)) {
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString decoded = utf8.decode(bytes);
            if (!utf8.hasError()) text = decoded;
        }
    }
    lines = SplitLines(text);
    return true;
}

QByteArray EncodeOutputText(const QString& text, bool script, bool utf8) {
    // A UTF-8 page is only broken into lines again with CR LF endings.
    if (utf8 && !script) {
        QByteArray bytes;
        for (const QString& line : SplitLines(text))
            bytes += line.toUtf8() + "\r\n";
        return bytes;
    }
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            safe += c;
            continue;
        }
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        // Scripts stay plain ASCII: a page in any character set reads them the same.
        if (!script && !pair && FromWindows1252(ToWindows1252(QString(c))) == QString(c)) {
            safe += c;
            continue;
        }
        if (script) {
            safe += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            if (pair)
                safe += QStringLiteral("\\u%1").arg(int(text[i + 1].unicode()), 4, 16, QLatin1Char('0'));
        } else {
            const char32_t code = pair ? QChar::surrogateToUcs4(c, text[i + 1]) : char32_t(c.unicode());
            safe += QStringLiteral("&#%1;").arg(uint(code));
        }
        if (pair) ++i;
    }
    QByteArray bytes;
    // SplitLines drops the final empty line, so text ending in CR LF gets no extra line, and empty
    // text gives no bytes.
    for (const QString& line : SplitLines(safe))
        bytes += ToWindows1252(line) + "\r\n";
    return bytes;
}

bool IsSafeRelativeFolder(const QString& folder) {
    // The check is on the text only. A leading slash or backslash, a drive letter such as "C:", or
    // any ".." part fails, so "img\..\x" fails and "sub/img" passes. Empty text passes.
    QString path = folder.trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')) || (path.size() >= 2 && path[1] == QLatin1Char(':'))) return false;
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part.trimmed() == QLatin1String("..")) return false;
    return true;
}

TMenuPageRequest ConfiguredMenuPageRequest() {
    TMenuPageRequest request;
    // The region must read exactly "CZ" for the Czech texts. The product address of the settings
    // wins, and the region's address is read only when that one is empty.
    request.CzechRegion = ReadRegion() == QLatin1String("CZ");
    request.ProductAddress = AppSettings().ProductAddress;
    if (request.ProductAddress.isEmpty()) request.ProductAddress = ReadProductAddress();
    return request;
}

bool ProcessHtmlTemplate(const TMenuPageRequest& request) {
    const QString& OutFile = request.OutFile;
    const QString& PassivePrefix = request.PassivePrefix;
    const QString& ActivePrefix = request.ActivePrefix;
    const QString& Extension = request.Extension;
    const int Count = request.Count;
    const TURLAtributes& Links = request.Links;
    try {
        QString MenuId = request.MenuId;
        // "main" becomes "main_", while "main_" stays as it is.
        if (!MenuId.endsWith(QLatin1Char('_'))) MenuId += QLatin1Char('_');
        const bool script = OutFile.endsWith(QLatin1String(".js"), Qt::CaseInsensitive);

        QStringList lines;
        if (!ReadTemplateLines(request.TemplateFile, lines)) return false;

        // Attribute values first, copy blocks included, so every copy gets the same values.
        if (request.Attributes) FillAttributes(lines, *request.Attributes, script);

        const TPageTags tags = PageTags(request);
        // Decided on the template once its attributes are filled. A script is never written as
        // UTF-8.
        const bool utf8 = !script && DeclaresUtf8(lines.join(QLatin1Char('\n')));
        QStringList output;
        for (qsizetype j = 0; j < lines.size();) {
            // Without a public address, every line holding the credit tag is left out whole.
            if (!tags.creditShown && lines[j].contains(kProductAddress, Qt::CaseInsensitive)) {
                ++j;
                continue;
            }
            const QString line = FillPageTags(lines[j], tags);
            if (!HoldsCopyTag(line)) {
                output << line;
                ++j;
                continue;
            }
            // A line with copy tags but no start tag is dropped, and the start line itself is
            // never written: the block begins on the next line.
            if (!line.contains(kStartCopy)) {
                ++j;
                continue;
            }

            // The block is the raw template lines, joined with CR LF and without page tags filled,
            // up to the stop line, which is dropped. Without a stop line the block runs to the end
            // of the template, yet scanning resumes right after the start line.
            QString block;
            qsizetype k = j + 1;
            while (k < lines.size() && !lines[k].contains(kStopCopy))
                block += lines[k++] + kCrLf;
            if (k < lines.size()) {
                j = k + 1;
                if (block.endsWith(kCrLf)) block.chop(kCrLf.size());
            } else {
                j = j + 1;
            }

            // The counters restart for each block. Copy number, passive and active each grow by
            // one per copy, because their replacement arguments are built even when the tag is
            // absent.
            int copyNumber = 1, passive = 1, active = 1, unique = 1;
            for (int i = 1; i <= Count; ++i) {
                // Copy i takes link i - 1; a copy beyond the link table gets no link, an empty
                // caption and no current-page mark.
                const TUrlAtribute* link = size_t(i - 1) < Links.size() ? &Links[size_t(i - 1)] : nullptr;
                QString copy = SetLinkAttributes(block, link);
                if (request.Has2x) {
                    const QString twice = QStringLiteral("@2x") + Extension;
                    copy.replace(kPasiveShareName2x, PassivePrefix + QString::number(passive) + twice,
                                 Qt::CaseInsensitive);
                    copy.replace(kActiveShareName2x, ActivePrefix + QString::number(active) + twice,
                                 Qt::CaseInsensitive);
                } else {
                    copy = DropTwiceSizeNames(copy);
                }
                copy.replace(kCurrentPage, LinksToPage(link, tags.fileName)
                                               ? QStringLiteral("aria-current=\"page\"")
                                               : QString());
                copy.replace(kButtonCaption, link ? EscapeCaption(link->Caption, script) : QString(),
                             Qt::CaseInsensitive);
                copy.replace(kShareSeq, QString::number(copyNumber++), Qt::CaseInsensitive);
                copy.replace(kPasiveShareName, PassivePrefix + QString::number(passive++) + Extension,
                             Qt::CaseInsensitive);
                copy.replace(kActiveShareName, ActivePrefix + QString::number(active++) + Extension,
                             Qt::CaseInsensitive);
                // Each unique tag gets its own number, counting on across copies. With two tags
                // per copy, the first copy gets 1 and 2 and the second gets 3 and 4.
                for (qsizetype at; (at = copy.indexOf(kUniqueSeq)) >= 0;)
                    copy.replace(at, kUniqueSeq.size(), QString::number(unique++));
                // A copy stays one entry: its own empty lines are kept, an empty copy adds nothing.
                if (!copy.isEmpty()) output << copy;
                // The block also ends once the unique counter reaches Count. With two unique tags
                // per copy and a Count of 6, the counter stands at 7 after the third copy, so
                // three copies are written.
                if (unique >= Count) break;
            }
        }

        // The entries are joined with CR LF, and a copy's inner lines already carry their own CR
        // LF.
        QString text = output.isEmpty() ? QString() : output.join(kCrLf) + kCrLf;
        // The menu id is filled last over the whole text, so copies and lines outside blocks get
        // the same value.
        text.replace(kMenuId, MenuId, Qt::CaseInsensitive);
        // When the write fails, false is returned before any support file is copied.
        if (!WriteOutput(OutFile, EncodeOutputText(text, script, utf8))) return false;

        CopySupportFiles(OutFile, request.IncludeDir, request.TargetSubdir);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace orvel
