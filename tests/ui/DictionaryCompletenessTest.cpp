// Lists every interface text that a shipped dictionary does not translate:
// the texts of every window a translator walks, and every text the code
// passes through Translate(). A new text fails this test until all eight
// dictionaries have it.
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"
#include "app/PackageCommands.h"
#include "designer/FWizard.h"
#include "designer/FormContrast.h"
#include "designer/FormFontExt.h"
#include "designer/FormQuickParams.h"
#include "designer/FormReplaceAll.h"
#include "export/FormExportResult.h"
#include "export/FormMenuPreview.h"
#include "export/FormNewDir.h"
#include "export/FormWizardSave.h"
#include "export/FrSaveDialog.h"
#include "export/WizardPageTab.h"
#include "packages/PackageDescFrame.h"
#include "packages/PackageSaveForm.h"
#include "shell/Configuration.h"
#include "shell/Translate_NQ.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QDir>
#include <QRadioButton>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace orvel;
using namespace orvel::ui;

namespace {

QString Unescape(QString literal) {
    literal.replace(QLatin1String("\\\""), QLatin1String("\""));
    return literal.replace(QLatin1String("\\\\"), QLatin1String("\\"));
}

// Texts written as Translate(QStringLiteral("...")) or ShowTranslatedError("...", "...") in the sources.
QSet<QString> TranslatedLiterals() {
    QSet<QString> texts;
    const QRegularExpression translate(QString::fromLatin1(R"re(Translate\(\s*QStringLiteral\("((?:[^"\\]|\\.)*)"\))re"));
    const QRegularExpression error(QString::fromLatin1(
        R"re(ShowTranslatedError\(\s*QStringLiteral\("((?:[^"\\]|\\.)*)"\),\s*QStringLiteral\("((?:[^"\\]|\\.)*)"\))re"));
    QDirIterator it(QStringLiteral(ORVEL_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto m = translate.globalMatch(source); m.hasNext();) texts.insert(Unescape(m.next().captured(1)));
        for (auto m = error.globalMatch(source); m.hasNext();) {
            const auto match = m.next();
            texts.insert(Unescape(match.captured(1)));
            texts.insert(Unescape(match.captured(2)));
        }
    }
    return texts;
}

} // namespace

TEST(Dictionaries, EveryInterfaceTextIsTranslated) {
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2}"));
    orvel::test::AppSandbox sandbox;
    CreateAppWindows();
    QSet<QString> texts = TranslatedLiterals();
    const TAppWindows& w = AppWindows();
    for (QWidget* window : std::initializer_list<QWidget*>{w.FormMain, w.FWizard, w.FWizard->FormContrast, w.FWizard->FormFontExt,
                                                           PackageDialog(*w.FormMain), PackageSaveWizard(*w.FormMain)})
        for (const QString& text : CollectWindowTexts(window)) texts.insert(text);
    TFormWizardSave& exportWizard = *w.FormWizardSave;
    for (QWidget* window : std::initializer_list<QWidget*>{w.FormMenuPreview, &exportWizard, exportWizard.FormExportResult,
                                                           exportWizard.FrSaveDialog->FormNewDir,
                                                           w.FWizard->FormQuickParams, w.FWizard->FormReplaceAll})
        for (const QString& text : CollectWindowTexts(window)) texts.insert(text);
    // The export wizard shows one page caption and one format caption at a time.
    for (int page = wpPictureSpec; page <= wpTarget; ++page) {
        exportWizard.SetActivePage(TWizardSavePage(page));
        texts.insert(exportWizard.PageTab->text());
    }
    for (int format : {pfrGIF, PfrPNG, pfrJPG}) {
        exportWizard.RGFormat->button(format)->click();
        texts.insert(exportWizard.FormatTab->text());
    }
    DestroyAppWindows();
    ASSERT_GT(texts.size(), 20);

    QStringList report;
    for (size_t i = 1; i < kLanguages.size(); ++i) {
        const QString file = QDir(orvel::test::DataFolder()).filePath(QLatin1String(kLanguages[i].dictValue));
        TDictionary dictionary;
        ASSERT_TRUE(dictionary.LoadFromFile(file)) << file.toStdString();
        QSet<QString> sources;
        for (const auto& entry : dictionary.entries()) {
            sources.insert(entry.source.toUpper());
            EXPECT_FALSE(entry.target.trimmed().isEmpty()) << kLanguages[i].dictValue << ": " << entry.source.toStdString();
        }
        for (const QString& text : texts)
            // Numbers, percentages, sizes and glyph buttons ("50%", "1x1", arrows) are no words to translate.
            if (text.contains(kWord) && !sources.contains(text.toUpper()))
                report << QStringLiteral("%1: \"%2\"").arg(QLatin1String(kLanguages[i].dictValue), text);
    }
    report.sort();
    EXPECT_TRUE(report.isEmpty()) << "Texts without translation:\n" << report.join('\n').toStdString();
}

TEST(Dictionaries, FilesAreUtf8WithByteOrderMark) {
    for (size_t i = 1; i < kLanguages.size(); ++i) {
        QFile file(QDir(orvel::test::DataFolder()).filePath(QLatin1String(kLanguages[i].dictValue)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kLanguages[i].dictValue;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << kLanguages[i].dictValue;
        EXPECT_EQ(QString::fromUtf8(bytes.mid(3)).toUtf8(), bytes.mid(3)) << kLanguages[i].dictValue << " is not valid UTF-8";
    }
}
