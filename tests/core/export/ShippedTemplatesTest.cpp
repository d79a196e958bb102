// The menu templates the program ships: listed, complete, and written so that
// the engine can fill them (attribute names found only where they are declared).
#include "ExportTestSupport.h"
#include "export/HtmlLayer.h"

#include <QImage>

using namespace orvel;

namespace {

// Resolves the shipped templates folder from the test fixtures path given at build time, as an
// absolute path.
QString ShippedFolder() {
    return QDir(QStringLiteral(ORVEL_TEST_FIXTURES "/../../data/HTML Templates")).absolutePath();
}

// Every attribute name stands once in its template, inside its own declaration,
// and no name is part of another: the engine finds each tag by its name.
void ExpectFillable(const QString& file, const THtmlLayer& layer) {
    // Fails when the template cannot be read, and demands at least one declared attribute.
    QStringList lines;
    ASSERT_TRUE(ReadTemplateLines(file, lines)) << file.toStdString();
    EXPECT_FALSE(layer.Attributes.empty()) << file.toStdString();
    for (const auto& item : layer.Attributes) {
        // Occurrences are counted case-sensitively over all lines, so a name that also appears in
        // text or in another tag counts twice and fails.
        int occurrences = 0;
        for (const QString& line : lines)
            occurrences += int(line.count(item->Name));
        EXPECT_EQ(occurrences, 1) << file.toStdString() << ": " << item->Name.toStdString();
        // Also checks, ignoring case, that no other attribute's name contains this one, since a
        // shorter name inside a longer one would be found in the wrong tag.
        for (const auto& other : layer.Attributes)
            if (other != item) {
                EXPECT_FALSE(other->Name.contains(item->Name, Qt::CaseInsensitive))
                    << item->Name.toStdString();
            }
    }
}

} // namespace

TEST(ShippedTemplates, ListedTemplatesAreCompleteAndFillable) {
    const QString folder = ShippedFolder();
    const TTemplateDefinitions defs = LoadTemplateDefinitions(folder);
    // At least six normal and three tab templates must be listed.
    EXPECT_GE(defs.Normal.size(), 6u);
    EXPECT_GE(defs.Tab.size(), 3u);

    bool supportFolder = false;
    QTemporaryDir out;
    TURLAtributes links;
    // Three links, so each template must write three buttons, each with its alt text and target.
    for (int k = 1; k <= 3; ++k)
        links.push_back({QStringLiteral("page%1.html").arg(k), QStringLiteral("_self"),
                         QStringLiteral("Button %1").arg(k)});
    for (const THtmlLayers* layers : {&defs.Normal, &defs.Tab}) {
        for (const auto& layer : *layers) {
            const QString file = TemplatePath(folder, layer->FileName);
            SCOPED_TRACE(file.toStdString());
            EXPECT_FALSE(layer->Description.isEmpty());
            // Each listed template needs a description and a sample image that loads.
            EXPECT_FALSE(QImage(TemplatePath(folder, layer->SampleIMGName)).isNull());
            ExpectFillable(file, *layer);
            // The matte is one of its colour attributes, with the template's default.
            EXPECT_GE(layer->MatteColor(), 0) << layer->MatteAttribute.toStdString();
            // At least one template must bring a support folder; this is checked after the loop.
            if (!layer->IncludeDir.isEmpty()) {
                supportFolder = true;
                EXPECT_TRUE(QFileInfo(layer->IncludeDir).isDir());
            }

            // Written as the second button's page, which that button marks as the current one.
            const QString page = out.filePath(QStringLiteral("page2.html"));
            // Every template writes to the same page path in turn, so each check reads only that
            // template's output.
            TMenuPageRequest request = test::PageRequest(page, file, 6, QStringLiteral("m01_"));
            request.PassivePrefix = QStringLiteral("p_b");
            request.ActivePrefix = QStringLiteral("a_b");
            request.Extension = QStringLiteral(".gif");
            request.Attributes = &layer->Attributes;
            request.IncludeDir = layer->IncludeDir;
            request.TargetSubdir = layer->TargetSubdir;
            request.Links = links;
            ASSERT_TRUE(ProcessHtmlTemplate(request));
            const QString html = QString::fromUtf8(orvel::test::ReadAll(page));
            EXPECT_TRUE(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
            // Any <# left behind means a tag the engine did not fill.
            EXPECT_FALSE(html.contains(QLatin1String("<#"))) << "a tag was left in the page";
            EXPECT_TRUE(html.startsWith(QLatin1String("<!DOCTYPE html>")));
            EXPECT_EQ(html.count(QLatin1String("aria-current=\"page\" href=\"page2.html\"")), 1);
            // One passive image per link gives three src values with the p_b prefix.
            EXPECT_EQ(html.count(QLatin1String("src=\"p_b")), 3);
            EXPECT_EQ(html.count(QLatin1String("alt=\"Button ")), 3);
            EXPECT_EQ(html.count(QLatin1String("TARGET=\"_self\"")), 3);
        }
    }
    EXPECT_TRUE(supportFolder);

    // The two script templates load as layers of their own and are checked the same way; their
    // output is read as Windows-1252 and must push one button per link.
    for (const QString& script : {kVerticalScriptTemplate, kHorizontalScriptTemplate}) {
        const auto layer = LoadScriptLayer(folder, script);
        ExpectFillable(TemplatePath(folder, script), *layer);
        EXPECT_GE(layer->MatteColor(), 0) << script.toStdString();
        const QString js = out.filePath(QStringLiteral("mainmenu.js"));
        TMenuPageRequest request =
            test::PageRequest(js, TemplatePath(folder, script), 6, QStringLiteral("mainmenu"));
        request.PassivePrefix = QStringLiteral("p_b");
        request.ActivePrefix = QStringLiteral("a_b");
        request.Extension = QStringLiteral(".gif");
        request.Attributes = &layer->Attributes;
        request.Links = links;
        ASSERT_TRUE(ProcessHtmlTemplate(request));
        const QString text = FromWindows1252(orvel::test::ReadAll(js));
        EXPECT_FALSE(text.contains(QLatin1String("<#"))) << script.toStdString();
        EXPECT_EQ(text.count(QLatin1String("buttons.push(")), 3) << script.toStdString();
    }
}
