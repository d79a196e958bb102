// The interface texts and the eight dictionaries that translate them.
//
// The texts are every text a translator meets: what a walk finds in each window
// that carries a translator, in each state that shows texts of its own (the
// designer's three modes, the export wizard's pages and formats, the
// quick-change dialog), and every text the code passes through Translate().
// They are listed in tests/ui/translated-texts.txt so that a reviewer sees
// them; after the interface texts change, write the list again with
//   ORVEL_WRITE_TEXT_LIST=1 build/bin/ui_tests --gtest_filter='Dictionaries.*'
// and give every new text its translations (tools/dict-append.py).
#include "SampleContent.h"
#include "StarterContent.h"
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
#include "shell/IniFile.h"
#include "shell/Translate_NQ.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

using namespace orvel;
using namespace orvel::ui;

namespace {

const QString kTextList = QStringLiteral(ORVEL_SOURCE_DIR "/tests/ui/translated-texts.txt");

QString Unescape(QString literal) {
    literal.replace(QLatin1String("\\\""), QLatin1String("\""));
    return literal.replace(QLatin1String("\\\\"), QLatin1String("\\"));
}

// A text of the list: in double quotes, so that outer blanks show; \ and " escaped.
QString Quoted(QString text) {
    text.replace(QLatin1String("\\"), QLatin1String("\\\\"))
        .replace(QLatin1String("\""), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Numbers, percentages, sizes and glyph buttons ("50%", "1x1", arrows) are no words to translate.
bool IsWords(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    return text.contains(word);
}

QString DictionaryFile(size_t language) {
    return QDir(orvel::test::DataFolder()).filePath(QLatin1String(kLanguages[language].dictValue));
}

// Texts the sources hand to a translator: Translate(QStringLiteral("...")),
// both texts of ShowTranslatedError, window captions set in code (a dialog walks
// itself again each time it shows) and the captions the export hands to the
// overwrite question, which translates them.
QSet<QString> TranslatedLiterals() {
    const QString literal = QStringLiteral(R"re(QStringLiteral\(\s*"((?:[^"\\]|\\.)*)"\s*\))re");
    const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("Translate\\(\\s*") + literal),
        QRegularExpression(QStringLiteral("ShowTranslatedError\\(\\s*") + literal + QStringLiteral(",\\s*") +
                           literal),
        QRegularExpression(QStringLiteral("setWindowTitle\\(\\s*") + literal),
        QRegularExpression(QStringLiteral("\\.Check\\([^;]*") + literal + QStringLiteral("\\s*\\)")),
    };
    QSet<QString> texts;
    QDirIterator it(QStringLiteral(ORVEL_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpression& pattern : patterns)
            for (auto m = pattern.globalMatch(source); m.hasNext();) {
                const auto match = m.next();
                for (int i = 1; i <= match.lastCapturedIndex(); ++i)
                    texts.insert(Unescape(match.captured(i)));
            }
    }
    return texts;
}

// Every interface text of the program, as the windows are created at start-up
// and in the states that show further texts. `unwalked` receives the windows
// that were not walked.
QSet<QString> CollectInterfaceTexts(QStringList* unwalked = nullptr) {
    orvel::test::AppSandbox sandbox;
    CreateAppWindows();
    QSet<QString> texts = TranslatedLiterals();
    QSet<QWidget*> walked;
    const auto walk = [&texts, &walked](QWidget* window) {
        walked.insert(window);
        for (const QString& text : CollectWindowTexts(window))
            texts.insert(text);
    };
    const TAppWindows& w = AppWindows();
    TFWizard& designer = *w.FWizard;
    TFormWizardSave& exportWizard = *w.FormWizardSave;
    for (QWidget* window : std::initializer_list<QWidget*>{
             w.FormMain, &designer, designer.FormContrast, designer.FormFontExt, designer.FormQuickParams,
             designer.FormReplaceAll, PackageDialog(*w.FormMain), PackageSaveWizard(*w.FormMain),
             w.FormMenuPreview, &exportWizard, exportWizard.FormExportResult,
             exportWizard.FrSaveDialog->FormNewDir})
        walk(window);

    // The designer's caption follows its mode, and every opening pads the page
    // captions to leave room for the page pictures; the padded captions must
    // translate back and forth as well when the language changes later.
    for (TModeWizard mode : {mdEditTemplate, mdNewTemplate, mdMyButton}) {
        designer.PrepareOpening(mode);
        walk(&designer);
    }
    // "Quick change..." names its dialog itself.
    designer.SetTemplateButton(
        sample::MakeSampleTemplate(QStringLiteral("T"), QStringLiteral("Home"), 0xC00000, 0, 0xC00000, 0));
    designer.InsertToCollection();
    orvel::test::WithNextModal([&](QWidget* dialog) {
        walk(dialog);
        static_cast<QDialog*>(dialog)->reject();
    });
    designer.QuickChange(TFWizard::qcBoth);
    // The export wizard shows one page caption and one format caption at a time.
    for (int page = wpPictureSpec; page <= wpTarget; ++page) {
        exportWizard.SetActivePage(TWizardSavePage(page));
        texts.insert(exportWizard.PageTab->text());
    }
    for (int format : {pfrGIF, PfrPNG, pfrJPG, pfrBMP, pfrWEBP}) {
        exportWizard.RGFormat->button(format)->click();
        if (format != pfrBMP) texts.insert(exportWizard.FormatTab->text());
        texts.insert(exportWizard.LBExtension->text());
    }
    if (unwalked)
        for (QWidget* window : w.FormMain->findChildren<QWidget*>())
            // Menus and combo box lists are pop-ups of a window and walked with it.
            if (window->isWindow() && window->windowType() != Qt::Popup && !walked.contains(window))
                *unwalked << window->objectName();
    DestroyAppWindows();

    QSet<QString> words;
    for (const QString& text : texts)
        if (IsWords(text)) words.insert(text);
    return words;
}

QStringList ReadTextList() {
    QStringList texts;
    QFile file(kTextList);
    if (!file.open(QIODevice::ReadOnly)) return texts;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('"')) && line.endsWith(QLatin1Char('"')))
            texts << Unescape(line.mid(1, line.size() - 2));
    return texts;
}

void WriteTextList(QStringList texts) {
    texts.sort();
    QString out = QStringLiteral(
        "# Every interface text the dictionaries data/DICT_*.LNG translate, one per line in double\n"
        "# quotes (\\\" and \\\\ escaped) so that outer blanks show. DictionaryCompletenessTest collects\n"
        "# them from the windows and the sources and compares them with this list; write it again with\n"
        "#   ORVEL_WRITE_TEXT_LIST=1 build/bin/ui_tests --gtest_filter='Dictionaries.*'\n");
    for (const QString& text : texts)
        out += Quoted(text) + QLatin1Char('\n');
    QFile file(kTextList);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << kTextList.toStdString();
    file.write(out.toUtf8());
}

int HotKeys(const QString& text) {
    return int(QString(text).remove(QLatin1String("&&")).count(QLatin1Char('&')));
}

QString Blanks(const QString& text, bool leading) {
    QString blanks;
    for (qsizetype i = 0; i < text.size() && text.at(leading ? i : text.size() - 1 - i) == QLatin1Char(' ');
         ++i)
        blanks += QLatin1Char(' ');
    return blanks;
}

QChar HotKey(const QString& text) {
    const QString plain = QString(text).remove(QLatin1String("&&"));
    const qsizetype at = plain.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < plain.size() ? plain.at(at + 1).toUpper() : QChar();
}

// Items of one menu that share a hot key; the hot key would only reach the first.
void SharedHotKeys(const QString& where, const QList<QAction*>& actions, QStringList& report) {
    QMap<QChar, QString> seen;
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        const QChar key = HotKey(action->text());
        if (!key.isNull()) {
            if (seen.contains(key))
                report << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, seen[key], action->text());
            seen[key] = action->text();
        }
        if (action->menu()) SharedHotKeys(where, action->menu()->actions(), report);
    }
}

} // namespace

TEST(Dictionaries, TextListIsWhatTheProgramShows) {
    QStringList unwalked;
    const QSet<QString> collected = CollectInterfaceTexts(&unwalked);
    ASSERT_GT(collected.size(), 200);
    // Every window is walked but those without a translator: the about box and
    // the credits (their texts go through Translate() each time they show) and
    // the overwrite question, which picks its button captions itself.
    unwalked.sort();
    EXPECT_EQ(unwalked.join(' ').toStdString(), "FileDlg FormAbout FormCredits");
    if (qEnvironmentVariableIsSet("ORVEL_WRITE_TEXT_LIST")) WriteTextList(collected.values());
    const QStringList listed = ReadTextList();
    const QSet<QString> listedSet(listed.begin(), listed.end());
    QStringList report;
    for (const QString& text : collected - listedSet)
        report << QStringLiteral("not listed: ") + Quoted(text);
    for (const QString& text : listedSet - collected)
        report << QStringLiteral("no longer shown: ") + Quoted(text);
    report.sort();
    EXPECT_TRUE(report.isEmpty()) << kTextList.toStdString() << " is out of date:\n"
                                  << report.join('\n').toStdString();
    EXPECT_EQ(listed.size(), listedSet.size()) << "the list names a text twice";
}

TEST(Dictionaries, EveryListedTextIsTranslatedAndNothingElse) {
    const QStringList listed = ReadTextList();
    ASSERT_GT(listed.size(), 200);
    QSet<QString> wanted;
    for (const QString& text : listed)
        wanted.insert(text.toUpper());
    QStringList report;
    for (size_t i = 1; i < kLanguages.size(); ++i) {
        const QString name = QLatin1String(kLanguages[i].dictValue);
        TDictionary dictionary;
        ASSERT_TRUE(dictionary.LoadFromFile(DictionaryFile(i))) << name.toStdString();
        QSet<QString> sources;
        for (const auto& entry : dictionary.entries()) {
            const QString key = entry.source.toUpper();
            // Sources compare without regard to letter case, and the first entry wins.
            if (sources.contains(key)) report << name + QStringLiteral(": twice: ") + Quoted(entry.source);
            if (!wanted.contains(key))
                report << name + QStringLiteral(": shown nowhere: ") + Quoted(entry.source);
            if (entry.target.trimmed().isEmpty())
                report << name + QStringLiteral(": empty: ") + Quoted(entry.source);
            sources.insert(key);
        }
        for (const QString& text : listed)
            if (!sources.contains(text.toUpper()))
                report << name + QStringLiteral(": missing: ") + Quoted(text);
    }
    report.sort();
    EXPECT_TRUE(report.isEmpty()) << report.join('\n').toStdString();
}

TEST(Dictionaries, TranslationsKeepHotKeysOuterBlanksAndPlaceholders) {
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    QStringList report;
    for (size_t i = 1; i < kLanguages.size(); ++i) {
        const QString name = QLatin1String(kLanguages[i].dictValue);
        TDictionary dictionary;
        ASSERT_TRUE(dictionary.LoadFromFile(DictionaryFile(i)));
        for (const auto& [source, target] : dictionary.entries()) {
            const QString where =
                name + QStringLiteral(": ") + Quoted(source) + QStringLiteral(" -> ") + Quoted(target);
            // A menu item or button keeps exactly one hot key; "&&" shows an ampersand.
            if (HotKeys(source) != HotKeys(target)) report << where + QStringLiteral(": hot keys");
            if (source.count(QLatin1String("&&")) != target.count(QLatin1String("&&")))
                report << where + QStringLiteral(": \"&&\"");
            // Texts are joined to others ("Package " + name + " not exists..."): the blanks stay.
            if (Blanks(source, true) != Blanks(target, true) ||
                Blanks(source, false) != Blanks(target, false))
                report << where + QStringLiteral(": outer blanks");
            QStringList want, got;
            for (auto m = placeholder.globalMatch(source); m.hasNext();)
                want << m.next().captured();
            for (auto m = placeholder.globalMatch(target); m.hasNext();)
                got << m.next().captured();
            want.sort();
            got.sort();
            if (want != got) report << where + QStringLiteral(": placeholders");
        }
    }
    EXPECT_TRUE(report.isEmpty()) << report.join('\n').toStdString();
}

TEST(Dictionaries, DataIsNeverTranslated) {
    // A walk translates list items too: a package name, template description or
    // menu template that equalled an interface text would be shown translated.
    QStringList data;
    for (const auto& package : starter::StarterPackages()) {
        data << package.Name;
        for (int t = 0; t < package.Package->Count(); ++t)
            data << package.Package->Templates(t)->ButtonDesc()
                 << package.Package->Templates(t)->ButtonName();
    }
    const TIniFile menuTemplates(
        QDir(orvel::test::DataFolder()).filePath(QStringLiteral("HTML Templates/TemplateDef.ini")));
    for (const QString& section : {QStringLiteral("NORMAL"), QStringLiteral("TAB")})
        for (int n = 1; n < 20; ++n)
            for (const QString& key : {QStringLiteral("Name%1"), QStringLiteral("Desc%1")})
                if (const QString value = menuTemplates.ReadString(section, key.arg(n), QString());
                    !value.isEmpty())
                    data << value;
    ASSERT_GT(data.size(), 80);
    QSet<QString> listed;
    for (const QString& text : ReadTextList())
        listed.insert(text.toUpper());
    QStringList clashes;
    for (const QString& text : data)
        if (listed.contains(text.toUpper())) clashes << Quoted(text);
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
}

TEST(Dictionaries, HotKeysAreUniqueInEveryMenu) {
    orvel::test::AppSandbox sandbox;
    CreateAppWindows();
    TFormMain& main = *AppWindows().FormMain;
    QStringList report;
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        main.ChooseLanguage(int(i));
        const QString language = QLatin1String(kLanguages[i].itemName);
        SharedHotKeys(language + QStringLiteral(" menu bar"), main.menuBar()->actions(), report);
        for (QMenu* menu : main.findChildren<QMenu*>())
            SharedHotKeys(language, menu->actions(), report);
        for (QMenu* menu : AppWindows().FWizard->findChildren<QMenu*>())
            SharedHotKeys(language + QStringLiteral(" designer"), menu->actions(), report);
    }
    main.ChooseLanguage(0);
    DestroyAppWindows();
    report.removeDuplicates();
    EXPECT_TRUE(report.isEmpty()) << report.join('\n').toStdString();
}

TEST(Dictionaries, FilesAreUtf8WithByteOrderMarkAndCrLf) {
    for (size_t i = 1; i < kLanguages.size(); ++i) {
        QFile file(DictionaryFile(i));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kLanguages[i].dictValue;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << kLanguages[i].dictValue;
        EXPECT_EQ(QString::fromUtf8(bytes.mid(3)).toUtf8(), bytes.mid(3))
            << kLanguages[i].dictValue << " is not valid UTF-8";
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"))
            << kLanguages[i].dictValue << " has lines not ending in CR LF";
    }
}
