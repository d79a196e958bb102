/*
 * Builds one HTML page that previews a single web button. The page shows the passive image and
 * links it to LinkUrl. A small inline script preloads both images and swaps the button to the
 * active image on mouse-over and back on mouse-out. EasyPreviewPageText assembles the lines from
 * the product address, translated labels and the region. WriteEasyPreviewPage gives it the region
 * read from the configuration, converts the text to the output encoding and writes the file.
 */
#include "EasyPreviewPage.h"

#include "HTMLFunc.h"
#include "base/SafeFile.h"
#include "base/Translation.h"
#include "packages/PackageTypes.h"
#include "shell/Configuration.h"

#include <QStringList>

namespace orvel {

namespace {

// Inline CSS shared by the caption cell, the notes paragraph and the address link at the foot. It
// is inserted into each of their style attributes so all three look alike.
const char* const kNoteStyle =
    "font-family: Verdana, Geneva, Arial, Helvetica, sans-serif; font-size: x-small; color: Navy";

} // namespace

QString EasyPreviewPageText(const QString& PassiveImage, const QString& ActiveImage, const QString& LinkUrl,
                            const QString& region) {
    // As the template pages do: the address read at start, else the configuration's.
    QString address = AppSettings().ProductAddress;
    // When the start-up settings hold an empty address, the configuration is read on each call,
    // and the result feeds both the saved-from mark and the footer link.
    if (address.isEmpty()) address = ReadProductAddress();
    const QString note = QLatin1String(kNoteStyle);
    QStringList lines;
    // The charset passes through Translate, so a translation can declare the encoding of its own
    // language. change('1','m1') copies img[1], the active image, into the image named m1, and
    // change('2','m1') restores the passive one.
    lines << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
          << QStringLiteral("<META HTTP-EQUIV=\"content-type\" CONTENT=\"text/html; ") +
                 Translate(QStringLiteral("charset=iso-1250")) + QStringLiteral("\">")
          << QStringLiteral("</HEAD>")
          << QStringLiteral("<BODY bgcolor=\"#EEEEEE\">")
          // The count field of the mark is fixed, whatever the address's length.
          << QStringLiteral("<!-- saved from url=(0022)") + address + QStringLiteral(" -->")
          << QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\"><!--") << QStringLiteral("imgsrc=new Array();")
          << QStringLiteral("imgsrc[1]=\"") + ActiveImage + QStringLiteral("\";")
          << QStringLiteral("imgsrc[2]=\"") + PassiveImage + QStringLiteral("\";")
          // The images are 1 and 2; an entry 0 would make the browser load "undefined".
          << QStringLiteral("img =new Array();") << QStringLiteral("for (i=1; i< imgsrc.length; i++) {")
          << QStringLiteral("  img[i]=new Image();") << QStringLiteral("  img[i].src=imgsrc[i];")
          << QStringLiteral("}") << QStringLiteral("function change(pictnum, picture) {")
          << QStringLiteral("  {") << QStringLiteral("    document[picture].src=img[pictnum].src;")
          << QStringLiteral("  }") << QStringLiteral("}") << QStringLiteral("// -->")
          << QStringLiteral("</SCRIPT>")
          << QStringLiteral("<!-- Orvel Rur Oviviro ") + FormatPackageVersion(kPackageVersion) +
                 QStringLiteral(": preview of one button -->")
          << QStringLiteral("<HR style=\"border: 1px Navy;\" noshade color=\"#000080\">")
          << QStringLiteral("<TABLE align=\"center\" border=\"1\" Celpadding=\"0\" Celspacing=\"0\" "
                            "style=\"border: 1px Black; position: relative; top: 10%;\">")
          << QStringLiteral("<TR><TD style=\"") + note + QStringLiteral(";\">") +
                 Translate(QStringLiteral("Your Web Button")) + QStringLiteral(" </TD></TR>")
          << QStringLiteral("<TR>") << QStringLiteral("  <TD>")
          << QStringLiteral("  <TABLE border=\"0\" Celpadding=\"0\" Celspacing=\"0\" align=\"center\" "
                            "style=\"border: 1px;\">")
          << QStringLiteral("    <TR><TD>")
          << QStringLiteral("    <A HREF=\"") + LinkUrl + QStringLiteral("\"  TARGET=\"_top\"")
          << QStringLiteral("\t      ONMOUSEOVER=\"change('1','m1')\"")
          << QStringLiteral("\t      ONMOUSEOUT= \"change('2','m1')\" name=\"m1\">")
          << QStringLiteral("    <IMG NAME=\"m1\" SRC=\"") + PassiveImage +
                 QStringLiteral("\" BORDER=\"0\"></A>")
          << QStringLiteral("    </TD></TR>") << QStringLiteral("  </TABLE>") << QStringLiteral("  </TD>")
          << QStringLiteral("</TR>") << QStringLiteral("</TABLE>") << QStringLiteral("<TABLE width=\"200\">")
          << QStringLiteral("<TR><TD>") << QStringLiteral("<P style=\"") + note + QStringLiteral("\">")
          << Translate(QStringLiteral("<br>")) << QStringLiteral("<BR>") << QStringLiteral("<BR>");
    // Only the exact region "CZ" gets one extra empty string, which the join turns into one more
    // blank line before </P>. Any other region, empty included, adds nothing.
    if (region == QLatin1String("CZ")) lines << QString();
    lines << QStringLiteral("</P>") << QStringLiteral("</TD></TR>")
          << QStringLiteral("<TR><TD height=\"100\">") << QStringLiteral("</TD></TR>")
          << QStringLiteral("<TR><TD>")
          << QStringLiteral("<A style=\"") + note + QStringLiteral("\" href=\"") + address +
                 QStringLiteral("\">") + address + QStringLiteral("</A>")
          << QStringLiteral("</TD></TR>") << QStringLiteral("</TABLE>") << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    // The lines are joined with bare "\n", so there is one separator fewer than there are lines
    // and no newline after </HTML>.
    return lines.join(QLatin1Char('\n'));
}

bool WriteEasyPreviewPage(const QString& PageFile, const QString& PassiveImage, const QString& ActiveImage,
                          const QString& LinkUrl) {
    // The region is read on every write, so the page follows the configuration current at that
    // moment. The text is turned into bytes first so the file gets the encoding of generated
    // pages.
    const QByteArray bytes =
        EncodeOutputText(EasyPreviewPageText(PassiveImage, ActiveImage, LinkUrl, ReadRegion()), false);
    // The write's result is passed back as is. Nothing is retried or reported here, so the caller
    // decides what the user sees.
    return WriteFileSafely(PageFile, bytes);
}

} // namespace orvel
