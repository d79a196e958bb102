// A button's link goes through an 8-bit field of 255 bytes and then into a
// page or a script: it is kept whole (or the caller can tell it is not), and
// the page and the script send the same address for it.
#include "export/LinkField.h"
#include "ExportTestSupport.h"

using namespace orvel;
using orvel::test::ReadAll;
using orvel::test::TemplateRun;

namespace {

class CodePageGuard {
public:
    explicit CodePageGuard(TCodePage codePage) : FOld(AnsiCodePage()) { SetAnsiCodePage(codePage); }
    ~CodePageGuard() { SetAnsiCodePage(FOld); }

private:
    TCodePage FOld;
};

TEST(LinkField, LettersTheCodePageLacksAreKeptPercentEncoded) {
    CodePageGuard cp(TCodePage::Windows1252);
    EXPECT_EQ(StorableLink(QStringLiteral("m\u00FCnchen.html")), QStringLiteral("m\u00FCnchen.html"));
    EXPECT_EQ(StorableLink(QStringLiteral("\u0159eka/\U0001F600.html")),
              QStringLiteral("%C5%99eka/%F0%9F%98%80.html"));
    {
        CodePageGuard czech(TCodePage::Windows1250);
        EXPECT_EQ(StorableLink(QStringLiteral("\u0159eka.html")), QStringLiteral("\u0159eka.html"));
    }

    const QString fits =
        QStringLiteral("https://example.org/") + QString(230, QLatin1Char('a')) + QStringLiteral(".html");
    ASSERT_EQ(fits.size(), 255);
    EXPECT_TRUE(LinkFitsField(fits));
    EXPECT_FALSE(LinkFitsField(fits + QLatin1Char('l')));
    // Encoding counts: 60 letters outside the code page take 6 bytes each.
    EXPECT_FALSE(LinkFitsField(QString(60, QChar(0x0159))));
    EXPECT_EQ(StoredLinkBytes(QString(60, QChar(0x0159))), 360);
}

// The same link in a page (8-bit character set) and in a script (ASCII with
// \u escapes) gives the same bytes: percent-encoded UTF-8.
TEST_F(TemplateRun, ANonAsciiLinkGivesTheSameBytesInPageAndScript) {
    CodePageGuard cp(TCodePage::Windows1252);
    const TURLAtributes links = {{StorableLink(QStringLiteral("m\u00FCnchen/\u0159eka.html?q=\u00E9")),
                                  QString(), QStringLiteral("M")}};
    const QByteArray expected = "m%C3%BCnchen/%C5%99eka.html?q=%C3%A9";

    Run(QStringLiteral("<#STARTCOPY>\n<a <#XELID> href=\"#\">x</a>\n<#STOPCOPY>"), 1, links);
    EXPECT_TRUE(bytes.contains("href=\"" + expected + "\"")) << bytes.constData();

    Run(QStringLiteral("<#STARTCOPY>\nlinks.push('<a <#XELID> href=\"#\">');\n<#STOPCOPY>"), 1, links,
        nullptr, QStringLiteral("menu.js"));
    EXPECT_TRUE(bytes.contains("href=\"" + expected + "\"")) << bytes.constData();
}

} // namespace
