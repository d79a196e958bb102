// The user guide in data/Help: the help command opens it, and its pages hold
// together: every link and picture names a file of the guide that exists (and
// an anchor that is there), every page can be reached from the contents, every
// picture is shown somewhere, at the size it really has.
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

using namespace orvel;
using namespace orvel::ui;

namespace {

QDir GuideFolder() {
    return QDir(orvel::test::DataFolder() + QStringLiteral("/Help"));
}

QString Read(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct TGuideLink {
    QString page;   // the page holding the link, relative to the guide folder
    QString target; // as written
    QString tag;    // "a", "img", "link"
    QString tagText;
};

QList<TGuideLink> Links(const QString& page) {
    static const QRegularExpression tag(QStringLiteral(R"re(<(a|img|link)\b[^>]*>)re"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(QStringLiteral(R"re(\b(?:href|src)\s*=\s*"([^"]*)")re"),
                                              QRegularExpression::CaseInsensitiveOption);
    QList<TGuideLink> links;
    const QString text = Read(GuideFolder().filePath(page));
    for (auto m = tag.globalMatch(text); m.hasNext();) {
        const auto found = m.next();
        const auto value = attribute.match(found.captured(0));
        if (value.hasMatch())
            links.append({page, value.captured(1), found.captured(1).toLower(), found.captured(0)});
    }
    return links;
}

bool HasAnchor(const QString& page, const QString& anchor) {
    return Read(GuideFolder().filePath(page)).contains(QStringLiteral("id=\"%1\"").arg(anchor));
}

int Attribute(const QString& tagText, const char* name) {
    const QRegularExpression value(QStringLiteral(R"re(\b%1\s*=\s*"(\d+)")re").arg(QLatin1String(name)));
    const auto m = value.match(tagText);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

TEST(UserGuide, HelpCommandOpensTheGuideOfTheApplicationFolder) {
    orvel::test::AppSandbox sandbox;
    CreateAppWindows();
    // Stands in for the desktop: a text browser takes the file the command opens.
    QTextBrowser opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "setSource");
    AppWindows().FormMain->MIHelp->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    DestroyAppWindows();
    EXPECT_EQ(QDir::cleanPath(opened.source().toLocalFile()),
              QDir::cleanPath(sandbox.path(QStringLiteral("Help/index.html"))));
}

TEST(UserGuide, PagesLinkOnlyToFilesOfTheGuideThatExist) {
    const QDir guide = GuideFolder();
    const QStringList pages = guide.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
    QStringList report;
    QSet<QString> used, reached{QStringLiteral("index.html")};
    QStringList toVisit{QStringLiteral("index.html")};
    // Walk the pages from the contents, checking each link on the way.
    while (!toVisit.isEmpty()) {
        const QString page = toVisit.takeFirst();
        for (const TGuideLink& link : Links(page)) {
            const QString where = link.page + QStringLiteral(": ") + link.target;
            if (link.target.startsWith(QLatin1String("http://")) ||
                link.target.startsWith(QLatin1String("https://")) ||
                link.target.startsWith(QLatin1String("mailto:")))
                continue;
            const QString file = link.target.section(QLatin1Char('#'), 0, 0);
            const QString anchor = link.target.section(QLatin1Char('#'), 1);
            const QString target = file.isEmpty() ? page : QDir::cleanPath(file);
            if (target.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(target)) {
                report << where + QStringLiteral(" leaves the guide's folder");
                continue;
            }
            if (!QFileInfo(guide.filePath(target)).isFile()) {
                report << where + QStringLiteral(" names no file");
                continue;
            }
            used.insert(target);
            if (!anchor.isEmpty() && !HasAnchor(target, anchor))
                report << where + QStringLiteral(" names no anchor");
            if (target.endsWith(QLatin1String(".html")) && !reached.contains(target)) {
                reached.insert(target);
                toVisit << target;
            }
            if (link.tag == QLatin1String("img")) {
                // The size written in the page is the picture's own, so the page lays out before it loads.
                const QSize size = QImageReader(guide.filePath(target)).size();
                if (size != QSize(Attribute(link.tagText, "width"), Attribute(link.tagText, "height")))
                    report << where + QStringLiteral(" is %1 x %2").arg(size.width()).arg(size.height());
            }
        }
    }
    for (const QString& page : pages)
        if (!reached.contains(page)) report << page + QStringLiteral(" cannot be reached from index.html");
    QDirIterator pictures(guide.filePath(QStringLiteral("images")), QDir::Files);
    while (pictures.hasNext()) {
        const QString picture = guide.relativeFilePath(pictures.next());
        if (!used.contains(picture)) report << picture + QStringLiteral(" is shown on no page");
    }
    EXPECT_GE(reached.size(), 7);
    EXPECT_TRUE(report.isEmpty()) << report.join('\n').toStdString();
}
