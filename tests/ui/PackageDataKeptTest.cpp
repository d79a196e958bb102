// What the user stored stays stored: a package read only in part (damaged, or
// written by a newer program) is never written over, the letters of every
// interface language come back as typed, and a package's file name is never
// taken for an interface text.
#include "SampleContent.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormMain.h"
#include "app/PackageCommands.h"
#include "app/PackageDialogCommands.h"
#include "base/CodePage.h"
#include "base/Extended80.h"
#include "controls/Btnimage.h"
#include "controls/GuiMessages.h"
#include "packages/PackageDescFrame.h"
#include "packages/PackageSaveForm.h"
#include "shell/Configuration.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace orvel;
using namespace orvel::ui;
using orvel::test::AppSandbox;
using orvel::test::ReadAll;
using orvel::test::RecordingMessages;
using orvel::test::WithNextModal;
using orvel::test::WriteAll;

namespace {

QByteArray SoundPackage(int templates) {
    TPackage package;
    for (int i = 0; i < templates; ++i)
        package.AddTemplate(sample::MakeSampleTemplate("T", "Go", RGB(10, 20, 200), 0, RGB(90, 90, 255), 0));
    QTemporaryDir dir;
    EXPECT_TRUE(package.WritePackageFile(dir.filePath("p.bpk"), false));
    return ReadAll(dir.filePath("p.bpk"));
}

// Eight alike templates whose fourth blob claims a length too short for a blob:
// loading keeps the three before it.
QByteArray DamagedPackage() {
    QByteArray bytes = SoundPackage(8);
    const qsizetype blob = (bytes.size() - qsizetype(kHeaderSize)) / 8;
    bytes.replace(qsizetype(kHeaderSize) + 3 * blob, 4, QByteArray("\x10\x00\x00\x00", 4));
    return bytes;
}

// A sound package whose header says a newer program wrote it.
QByteArray NewerPackage() {
    QByteArray bytes = SoundPackage(2);
    uint8_t version[10];
    WriteExtended(3.05, version);
    bytes.replace(0, 10, QByteArray(reinterpret_cast<const char*>(version), 10));
    return bytes;
}

// Types each letter as a keyboard of its language would: a key press carrying
// the letter (QTest::keyClicks takes ASCII only).
void TypeLetters(QWidget* widget, const QString& text) {
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

class PackageDataKept : public ::testing::Test {
protected:
    void TearDown() override { DestroyAppWindows(); }
    TFormMain& OpenOn(const QString& name) {
        CreateAppWindows();
        TFormMain& main = *AppWindows().FormMain;
        for (int row = 0; row < main.LBPackages->count(); ++row)
            if (main.LBPackages->item(row)->text() == name) main.LBPackages->setCurrentRow(row);
        EXPECT_EQ(main.SelectedPackageName(), name);
        // Whatever the window does once its events run (a damaged package's message) happens here.
        QCoreApplication::processEvents();
        return main;
    }
    AppSandbox sandbox;
};

} // namespace

TEST_F(PackageDataKept, APackageNotReadWholeSurvivesEveryInPlaceCommand) {
    const struct {
        const char* name;
        QByteArray bytes;
        size_t shown;
    } packages[] = {{"Damaged", DamagedPackage(), 3}, {"Newer", NewerPackage(), 0}};
    for (const auto& p : packages)
        WriteAll(sandbox.path(QStringLiteral("Packages/%1.bpk").arg(QLatin1String(p.name))), p.bytes);
    WriteAll(sandbox.path("Packages/Sound.bpk"), SoundPackage(1));

    RecordingMessages messages(UserMessages::Answer::Yes);
    for (const auto& p : packages) {
        SCOPED_TRACE(p.name);
        const QString file = sandbox.path(QStringLiteral("Packages/%1.bpk").arg(QLatin1String(p.name)));
        TFormMain& main = OpenOn(QLatin1String(p.name));
        EXPECT_EQ(main.Thumbs().size(), p.shown);
        if (!main.Thumbs().empty()) main.Thumbs()[1]->SetSelected(true);

        const std::function<void()> commands[] = {
            [&] { TagSelectedPackage(main, ptFav); },
            [&] { main.RunCommand(cmProperties); },
            [&] { main.RunCommand(cmDeleteTemplate); },
            [&] {
                // The selected template of a sound package, saved into this one by the wizard.
                main.LBPackages->setCurrentItem(
                    main.LBPackages->findItems("Sound", Qt::MatchExactly).value(0));
                WithNextModal([&](QWidget* modal) {
                    auto* wizard = qobject_cast<TFormPAckageSave*>(modal);
                    ASSERT_NE(wizard, nullptr);
                    wizard->BNext->click();
                    wizard->CBPackages->setEditText(QLatin1String(p.name));
                    wizard->BSave->click();
                });
                main.RunCommand(cmSaveTemplateTo);
            },
        };
        int command = 0;
        for (const auto& run : commands) {
            SCOPED_TRACE(command++);
            messages.entries.clear();
            run();
            EXPECT_EQ(ReadAll(file), p.bytes); // byte for byte
            if (command == 4 && p.shown > 0) {
                // The wizard reads the package itself and stops at the damage.
                ASSERT_FALSE(messages.entries.empty());
                EXPECT_EQ(messages.entries.back().text, QStringLiteral("Error!, can not read package file!"));
                continue;
            }
            if (command == 3 && p.shown == 0) continue; // nothing shown, nothing to delete
            ASSERT_EQ(messages.entries.size(), 1u);
            EXPECT_EQ(messages.entries[0].caption, QStringLiteral("Package not changed"));
            EXPECT_EQ(messages.entries[0].text,
                      QStringLiteral("Package %1.bpk was not read whole (it is damaged or comes from a newer "
                                     "version of the program).\rNothing was changed.")
                          .arg(QLatin1String(p.name)));
        }
        DestroyAppWindows();
    }
}

TEST_F(PackageDataKept, SaveAsOfAPartlyReadPackageAsksHowManyTemplatesTheCopyHolds) {
    const QString damaged = sandbox.path("Packages/Damaged.bpk");
    const QByteArray damagedBytes = DamagedPackage();
    WriteAll(damaged, damagedBytes);
    RecordingMessages messages;
    TFormMain& main = OpenOn(QStringLiteral("Damaged"));
    auto* dialog = main.findChild<TFormPackageDesc*>();
    ASSERT_NE(dialog, nullptr);
    for (const UserMessages::Answer answer : {UserMessages::Answer::No, UserMessages::Answer::Yes}) {
        RecordingMessages answering(answer);
        WithNextModal([dialog](QWidget*) {
            dialog->EDName->setText(QStringLiteral("Copy"));
            dialog->BSave->click();
        });
        SavePackageAs(main, *dialog);
        // The question comes first; refreshing the list after the copy reads the damaged package again.
        ASSERT_FALSE(answering.entries.empty());
        EXPECT_EQ(answering.entries[0].caption, QStringLiteral("Package not read whole"));
        EXPECT_TRUE(answering.entries[0].text.endsWith(
            QStringLiteral("Package Copy.bpk will hold only 3 templates. Save it anyway?")))
            << answering.entries[0].text.toStdString();
        EXPECT_EQ(QFile::exists(sandbox.path("Packages/Copy.bpk")), answer == UserMessages::Answer::Yes);
    }
    TPackage copy;
    ASSERT_TRUE(copy.LoadPackageFromFile(sandbox.path("Packages/Copy.bpk")));
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(ReadAll(damaged), damagedBytes);
}

TEST_F(PackageDataKept, DeleteQuestionsOfferCancel) {
    const QByteArray alpha = SoundPackage(2);
    WriteAll(sandbox.path("Packages/Alpha.bpk"), alpha);
    RecordingMessages messages(UserMessages::Answer::Cancel);
    TFormMain& main = OpenOn(QStringLiteral("Alpha"));
    main.Thumbs()[0]->SetSelected(true);
    main.RunCommand(cmDeleteTemplate);
    DeleteSelectedPackage(main);
    EXPECT_EQ(ReadAll(sandbox.path("Packages/Alpha.bpk")), alpha);

    // The message box itself: Yes, No and Cancel, and Escape means Cancel.
    TGuiMessages boxes;
    boxes.setOwner(&main);
    SetMessages(&boxes);
    WithNextModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    main.RunCommand(cmDeleteTemplate);
    SetMessages(&messages);
    EXPECT_EQ(main.Thumbs().size(), 2u);
}

// A package named like an interface text ("Favorite" is "Oblíbený" in Czech)
// is listed, chosen and remembered under its own name in every language.
TEST_F(PackageDataKept, APackageNamedLikeAnInterfaceTextOpensInEveryLanguage) {
    WriteAll(sandbox.path("Packages/Favorite.bpk"), SoundPackage(2));
    WriteAll(sandbox.path("Packages/Other.bpk"), SoundPackage(1));
    RecordingMessages messages;
    TFormMain& main = OpenOn(QStringLiteral("Favorite"));
    auto* wizard = main.findChild<TFormPAckageSave*>();
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        SCOPED_TRACE(kLanguages[i].itemName);
        main.ChooseLanguage(int(i));
        main.LBPackages->setCurrentRow(1);
        main.LBPackages->setCurrentRow(0);
        EXPECT_EQ(main.LBPackages->item(0)->text(), QStringLiteral("Favorite"));
        EXPECT_EQ(main.Thumbs().size(), 2u);
        EXPECT_TRUE(messages.entries.empty());
        WithNextModal([](QWidget* modal) {
            auto* shown = qobject_cast<TFormPAckageSave*>(modal);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->CBPackages->itemText(0), QStringLiteral("Favorite"));
            shown->reject();
        });
        main.Thumbs()[0]->SetSelected(true);
        main.RunCommand(cmSaveTemplateTo);
        ASSERT_NE(wizard, nullptr);
    }
    main.close();
    EXPECT_EQ(ReadDefaultPackage(), QStringLiteral("Favorite"));
    main.ChooseLanguage(0);
}

// Letters of each interface language typed into the package dialog come back
// after the save and a fresh read; the selected package's name survives a restart.
TEST_F(PackageDataKept, EveryLanguagesLettersComeBackFromThePackageAndTheSettings) {
    const struct {
        const char* language;
        const char* author;
        const char* package;
    } cases[] = {
        {"Czech", "Petr Dvořák", "Tlačítka"},  {"Poland", "Łukasz Żółć", "Przyciski"},
        {"Hungaria", "Őrsi Űrnő", "Gombok"},   {"Latvia", "Jānis Ķēniņš", "Pogas"},
        {"Turkey", "Ayşe Işık Ğ", "Düğmeler"},
    };
    WriteAll(sandbox.path("Packages/Other.bpk"), SoundPackage(1));
    RecordingMessages messages;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        CreateAppWindows();
        TFormMain& main = *AppWindows().FormMain;
        for (size_t i = 0; i < kLanguages.size(); ++i)
            if (QLatin1String(kLanguages[i].itemName) == QLatin1String(c.language))
                main.ChooseLanguage(int(i));
        const QString author = QString::fromUtf8(c.author);
        const QString name = QString::fromUtf8(c.package);
        auto* dialog = main.findChild<TFormPackageDesc*>();
        WithNextModal([&](QWidget*) {
            dialog->EDName->setText(name);
            dialog->EDAuthor->clear();
            TypeLetters(dialog->EDAuthor, author);
            dialog->MemoDescription->setPlainText(author);
            dialog->BSave->click();
        });
        main.RunCommand(cmNewPackage);
        EXPECT_EQ(dialog->EDAuthor->text(), author); // every letter was taken as typed
        TagSelectedPackage(main, ptFav);
        main.close(); // stores the selected package
        DestroyAppWindows();

        TPackage reread;
        ASSERT_TRUE(reread.LoadPackageFromFile(sandbox.path("Packages/" + name + ".bpk")));
        EXPECT_EQ(reread.Author(), author);
        EXPECT_EQ(reread.Description(), author);
        EXPECT_EQ(reread.Tag(), ptFav);
        // ovcfg.ini is UTF-8 with its mark: the name needs no code page.
        EXPECT_TRUE(ReadAll(sandbox.path("ovcfg.ini")).startsWith("\xEF\xBB\xBF"));
        CreateAppWindows();
        EXPECT_EQ(AppWindows().FormMain->SelectedPackageName(), name);
        DestroyAppWindows();
        ++n;
    }
    EXPECT_EQ(n, 5);
}

TEST_F(PackageDataKept, ALetterTheCodePageLacksIsRefusedAsItIsTyped) {
    RecordingMessages messages;
    CreateAppWindows();
    TFormMain& main = *AppWindows().FormMain;
    main.ChooseLanguage(2); // Czech: windows-1250 has ř but not ğ
    auto* dialog = main.findChild<TFormPackageDesc*>();
    dialog->EDAuthor->clear();
    TypeLetters(dialog->EDAuthor, QString::fromUtf8("Dvořák ğ"));
    EXPECT_EQ(dialog->EDAuthor->text(), QString::fromUtf8("Dvořák "));
    dialog->MemoDescription->setPlainText(QString::fromUtf8("Tlačítka ğ€😀"));
    EXPECT_EQ(dialog->MemoDescription->toPlainText(), QString::fromUtf8("Tlačítka €"));
    main.ChooseLanguage(0);
}
