/*
 * Tests the program's shell: the display check, switching the interface language while running,
 * the overwrite question, the single-instance hand-over, picking the start package and the error
 * policy for event handlers. Most tests build the application's windows in a fresh sandbox and
 * drive the main window's language menu through ChooseLanguage. They then read back menu texts,
 * stored settings and Qt's own button texts. Tests that must set up files or settings before the
 * windows exist create and destroy the windows themselves.
 */
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"
#include "app/OrvelApplication.h"
#include "app/SingleInstance.h"
#include "base/Translation.h"
#include "controls/Form_FileDialog.h"
#include "controls/ToolkitTexts.h"
#include "shell/Configuration.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::WithNextModal;

namespace {

// Returns the position in kLanguages of the entry with this item name, or -1 if none matches. The
// tests use that position both for ChooseLanguage and for LanguageItems, so menu order must match
// kLanguages order.
int IndexOf(const char* itemName) {
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (QByteArray(kLanguages[i].itemName) == itemName) return int(i);
    return -1;
}

// gtest constructs the fixture before SetUp and destroys it after TearDown, so the sandbox exists
// before the windows are created and outlives their destruction.
class ShellWindows : public ::testing::Test {
protected:
    void SetUp() override { CreateAppWindows(); }
    void TearDown() override { DestroyAppWindows(); }
    TFormMain& main() { return *AppWindows().FormMain; }
    AppSandbox sandbox;
};

} // namespace

// The four calls bracket the limits: 16 bits at width 800 is the smallest that passes, width 640
// fails even at 32 bits, and 8 bits fails even at width 1280.
TEST(Display, NeedsSixteenBitsAndEightHundredPixels) {
    EXPECT_TRUE(DisplayIsSufficient(32, 1024)); // 1024 x 600 passes: the height is not tested
    EXPECT_TRUE(DisplayIsSufficient(16, 800));
    EXPECT_FALSE(DisplayIsSufficient(32, 640));
    EXPECT_FALSE(DisplayIsSufficient(8, 1280));
}

// Without a stored choice, the first of the nine language items is checked and the texts are
// English.
TEST_F(ShellWindows, MainWindowStartsInEnglish) {
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Orvel Rur Oviviro"));
    EXPECT_EQ(main().minimumSize(), QSize(800, 600));
    EXPECT_EQ(main().MOptions->title(), QStringLiteral("&Options"));
    ASSERT_EQ(main().LanguageItems.size(), 9u);
    EXPECT_TRUE(main().LanguageItems[0]->isChecked());
    EXPECT_EQ(main().MLanguage->actions()[2]->text(), QStringLiteral("&Czech"));
    EXPECT_TRUE(main().MIAdvanced->isChecked());
    EXPECT_TRUE(main().MIPreviewByTemplate->isChecked());
}

// Changing the language updates the open menus and the global Translate in place. Going back to
// England switches translation off altogether, so Translate returns its argument unchanged.
TEST_F(ShellWindows, SwitchesToCzechAndBackWithoutRestart) {
    main().ChooseLanguage(IndexOf("Czech"));
    EXPECT_EQ(AppSettings().DictionaryName, QStringLiteral("DICT_CZ.LNG"));
    EXPECT_EQ(main().MOptions->title(), QString::fromUtf8("&Možnosti"));
    EXPECT_EQ(main().MIAbout->text(), QString::fromUtf8("&O programu"));
    EXPECT_TRUE(main().LanguageItems[size_t(IndexOf("Czech"))]->isChecked());
    // Message boxes follow through the global translator.
    EXPECT_EQ(Translate(QStringLiteral("Error read package file")), QString::fromUtf8("Chyba čtení balíčku"));

    main().ChooseLanguage(IndexOf("German"));
    EXPECT_EQ(main().MOptions->title(), QStringLiteral("&Optionen"));

    main().ChooseLanguage(IndexOf("England"));
    EXPECT_EQ(main().MOptions->title(), QStringLiteral("&Options"));
    EXPECT_EQ(main().MIAbout->text(), QStringLiteral("&About"));
    EXPECT_EQ(main().MLanguage->actions()[2]->text(), QStringLiteral("&Czech"));
    EXPECT_EQ(Translate(QStringLiteral("Error read package file")), QStringLiteral("Error read package file"));
    EXPECT_FALSE(NeedTranslate());
}

// The choice is written at once under kDictValue. When the dictionary file is missing, the chosen
// item is still checked but every text stays English.
TEST_F(ShellWindows, LanguageChoiceIsStoredAndMissingFilesMeanEnglish) {
    main().ChooseLanguage(IndexOf("Poland"));
    TUserSettings settings(sandbox.settingsFile());
    EXPECT_EQ(settings.ReadString(kDictValue, ""), QStringLiteral("DICT_POL.LNG"));

    QFile::remove(sandbox.path("DICT_TR.LNG"));
    main().ChooseLanguage(IndexOf("Turkey"));
    EXPECT_EQ(main().MOptions->title(), QStringLiteral("&Options")); // no file: everything in English
    EXPECT_TRUE(main().LanguageItems[size_t(IndexOf("Turkey"))]->isChecked());
}

// The stored dictionary name is matched without regard to case. A name with no language entry
// falls back to the first item and English texts.
TEST(StartLanguage, StoredValueInAnotherCaseIsFound) {
    AppSandbox sandbox;
    TUserSettings(sandbox.settingsFile()).WriteString(kDictValue, QStringLiteral("dict_ger.lng"));
    CreateAppWindows();
    TFormMain& main = *AppWindows().FormMain;
    EXPECT_TRUE(main.LanguageItems[size_t(IndexOf("German"))]->isChecked());
    EXPECT_EQ(main.MOptions->title(), QStringLiteral("&Optionen"));
    DestroyAppWindows();

    TUserSettings(sandbox.settingsFile()).WriteString(kDictValue, QStringLiteral("DICT_FR.LNG"));
    CreateAppWindows();
    EXPECT_TRUE(AppWindows().FormMain->LanguageItems[0]->isChecked());
    EXPECT_EQ(AppWindows().FormMain->MOptions->title(), QStringLiteral("&Options"));
    DestroyAppWindows();
}

// The button captions depend only on DictionaryName: a Czech name in either case gives Czech
// captions, while the German dictionary and "NoTranslate" both give the English ones. After the
// loop, the dialog's Language is back to lgUS.
TEST_F(ShellWindows, OverwriteQuestionCaptionsAndAnswers) {
    TFileDlg& dlg = *AppWindows().FileDlg;
    const struct {
        const char* dict;
        const char* captions[4];
    } languages[] = {
        {"Dict_cz.lng", {"&Ano", "&Ne", "Ano &vše", "&Storno"}},
        {"DICT_CZ.LNG", {"&Ano", "&Ne", "Ano &vše", "&Storno"}},
        {"DICT_GER.LNG", {"&Yes", "&No", "Yes A&ll", "&Cancel"}},
        {"NoTranslate", {"&Yes", "&No", "Yes A&ll", "&Cancel"}},
    };
    for (const auto& language : languages) {
        AppSettings().DictionaryName = QString::fromUtf8(language.dict);
        QStringList shown;
        WithNextModal([&shown](QWidget* modal) {
            auto* d = static_cast<TFileDlg*>(modal);
            shown << d->Bok->text() << d->Bno->text() << d->Ball->text() << d->Bcancel->text();
            d->Bno->click();
        });
        EXPECT_EQ(dlg.QuickOverWrite(QStringLiteral("File exists"), QStringLiteral("Overwrite?")), owNo);
        EXPECT_EQ(shown, QStringList({QString::fromUtf8(language.captions[0]), QString::fromUtf8(language.captions[1]),
                                      QString::fromUtf8(language.captions[2]), QString::fromUtf8(language.captions[3])}))
            << language.dict;
    }
    EXPECT_EQ(dlg.Language, lgUS);

    // Member pointers pair each button with the answer QuickOverWrite must return when that button
    // is clicked.
    const struct {
        QPushButton* TFileDlg::*button;
        int answer;
    } buttons[] = {{&TFileDlg::Bok, owYes}, {&TFileDlg::Bno, owNo}, {&TFileDlg::Ball, owYesToAll}, {&TFileDlg::Bcancel, owCancel}};
    for (const auto& b : buttons) {
        WithNextModal([&b](QWidget* modal) { (static_cast<TFileDlg*>(modal)->*b.button)->click(); });
        EXPECT_EQ(dlg.QuickOverWrite(QStringLiteral("m"), QStringLiteral("c")), b.answer);
    }

    // The close box (reject) stops; a second question shows only its own texts.
    QString caption, message;
    // Closing the window counts as Cancel. The caption and message read here must come from this
    // call's arguments, not from any earlier question.
    WithNextModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        message = static_cast<TFileDlg*>(modal)->Label1->text();
        modal->close();
    });
    EXPECT_EQ(dlg.QuickOverWrite(QStringLiteral("second.gif exists"), QStringLiteral("Second")), owCancel);
    EXPECT_EQ(caption, QStringLiteral("Second"));
    EXPECT_EQ(message, QStringLiteral("second.gif exists"));
}

// A fresh UUID in the instance name keeps concurrent test runs from finding each other's listener.
TEST(SingleInstance, SecondStartHandsOverAndEnds) {
    const QString name = QStringLiteral("orvel-test-") + QUuid::createUuid().toString(QUuid::Id128);
    TSingleInstance running(name);
    ASSERT_TRUE(running.Listen());
    QSignalSpy activated(&running, &TSingleInstance::activationRequested);

    AppSandbox sandbox;
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The second process reads the name from ORVEL_INSTANCE_NAME; the offscreen platform lets it
    // start without a display.
    env.insert(QStringLiteral("ORVEL_INSTANCE_NAME"), name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(ORVEL_APP), {});
    ASSERT_TRUE(second.waitForStarted(10000));
    // The test's event loop must run for the hand-over to be answered.
    for (int i = 0; i < 200 && second.state() != QProcess::NotRunning; ++i) QTest::qWait(50);
    // The loop above allows up to 200 waits of 50 ms, so the second start has about ten seconds to
    // end.
    ASSERT_EQ(second.state(), QProcess::NotRunning) << "the second start did not end";
    EXPECT_EQ(second.exitCode(), 0);
    // The activation signal can be delivered after the second process has already ended, so a
    // missing count gets up to two more seconds.
    EXPECT_TRUE(activated.count() >= 1 || activated.wait(2000));
}

// Index 0 is English and is skipped. Every other language must change both the program's texts and
// Qt's standard button texts, and ToolkitTextsLocale must report that language's locale.
TEST_F(ShellWindows, EveryLanguageChangesTheVisibleTexts) {
    for (size_t i = 1; i < kLanguages.size(); ++i) {
        main().ChooseLanguage(int(i));
        EXPECT_NE(main().MOptions->title(), QStringLiteral("&Options")) << kLanguages[i].dictValue;
        EXPECT_NE(main().MIAbout->text(), QStringLiteral("&About")) << kLanguages[i].dictValue;
        EXPECT_TRUE(main().LanguageItems[i]->isChecked());
        // Qt's own texts follow: the standard buttons of every message box and dialog.
        EXPECT_EQ(ToolkitTextsLocale(), QLatin1String(kLanguages[i].locale));
        QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::Cancel);
        EXPECT_NE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel")) << kLanguages[i].dictValue;
    }
    // Returning to English clears the toolkit locale, so Qt's buttons say "Cancel" again.
    main().ChooseLanguage(0);
    EXPECT_EQ(main().MOptions->title(), QStringLiteral("&Options"));
    EXPECT_TRUE(ToolkitTextsLocale().isEmpty());
    QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

TEST_F(ShellWindows, WithoutItsDictionaryALanguageLeavesQtsTextsInEnglishToo) {
    // The ASSERT makes sure the sandbox did hold the German dictionary, so the English texts below
    // come from its absence.
    ASSERT_TRUE(QFile::remove(sandbox.path(QStringLiteral("DICT_GER.LNG"))));
    main().ChooseLanguage(IndexOf("German"));
    EXPECT_EQ(main().MOptions->title(), QStringLiteral("&Options"));
    EXPECT_TRUE(ToolkitTextsLocale().isEmpty());
}

// Only .bpk files count as packages: notes.txt is never offered.
TEST(StartPackage, ChosenFromTheConfigurationAndWrittenOnClose) {
    AppSandbox sandbox;
    QDir().mkpath(sandbox.path("Packages"));
    for (const char* name : {"Blue.bpk", "azure.bpk", "Miravo buttons.bpk", "notes.txt"}) {
        QFile f(sandbox.path(QStringLiteral("Packages/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    CreateAppWindows();
    // While "Miravo buttons" exists it is chosen ahead of the others.
    EXPECT_EQ(AppWindows().FormMain->SelectedPackageName(), QStringLiteral("Miravo buttons")); // the default name
    DestroyAppWindows();

    QFile::remove(sandbox.path("Packages/Miravo buttons.bpk"));
    CreateAppWindows();
    // Without it, "azure" sorts before "Blue" because case is ignored.
    EXPECT_EQ(AppWindows().FormMain->SelectedPackageName(), QStringLiteral("azure")); // first, ignoring case
    // Closing the main window is what writes the selected package to the configuration that
    // ReadDefaultPackage reads.
    AppWindows().FormMain->close();
    DestroyAppWindows();
    EXPECT_EQ(ReadDefaultPackage(), QStringLiteral("azure"));
}

namespace {
// Throws out of its event handler, as a faulty handler would.
class Faulty : public QObject {
public:
    // Throws only for QEvent::User; every other event goes to QObject::event.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("handler failed");
        return QObject::event(e);
    }
};
} // namespace

// The direct send must return false, and the posted event must be processed without ending the
// test process; reaching SUCCEED is the proof.
TEST(ErrorPolicy, AnErrorEndsOnlyItsEvent) {
    Faulty faulty;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QApplication::sendEvent(&faulty, &event));
    QApplication::postEvent(&faulty, new QEvent(QEvent::User));
    QApplication::processEvents(); // still running afterwards
    SUCCEED();
}
