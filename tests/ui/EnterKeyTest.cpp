// Enter in a number field commits the value and does nothing else, in every
// window; and no window has a default button it was not given on purpose.
#include "SampleContent.h"
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "controls/EditExNQ.h"
#include "designer/FWizard.h"
#include "designer/FormFontExt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace orvel::ui;

namespace {

// Each test builds every application window in SetUp and destroys them in TearDown. The sandbox
// member is constructed before SetUp runs, so the windows are created over it.
class EnterKey : public ::testing::Test {
protected:
    void SetUp() override { CreateAppWindows(); }
    void TearDown() override { DestroyAppWindows(); }

    // The program's own dialogs (the toolkit's file dialogs and message boxes choose their defaults
    // themselves).
    static std::vector<QDialog*> Dialogs() {
        std::vector<QDialog*> dialogs;
        // allWidgets() includes hidden widgets, so dialogs that were never shown are found as
        // well.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<QDialog*>(w);
                d && !qobject_cast<QFileDialog*>(d) && !qobject_cast<QMessageBox*>(d))
                dialogs.push_back(d);
        return dialogs;
    }
    // A valid value other than the present one.
    static int OtherValue(const TEditExNQ& edit) {
        // A MinValue equal to MaxValue counts as no limit, and the range then becomes the present
        // value ±1000. Step up first and fall back to stepping down, so a value at the top of its
        // range still changes. Example: now 5 in 0..5 gives clamp(6) = 5, which is the present
        // value, so the result is clamp(4) = 4. Unlimited, now 3 gives 4.
        const int now = edit.Value().toInt();
        const bool limited = edit.MinValue != edit.MaxValue;
        const int low = limited ? edit.MinValue.toInt() : now - 1000,
                  high = limited ? edit.MaxValue.toInt() : now + 1000;
        const int up = std::clamp(now + 1, low, high);
        return up != now ? up : std::clamp(now - 1, low, high);
    }

    orvel::test::AppSandbox sandbox;
};

TEST_F(EnterKey, OnlyButtonsMadeDefaultOnPurposeAreDefaultWhenAWindowShows) {
    const std::vector<QDialog*> dialogs = Dialogs();
    // Requiring at least ten dialogs stops the loop from passing with nothing to check if the
    // lookup finds too few windows.
    ASSERT_GE(dialogs.size(), 10u);
    for (QDialog* dialog : dialogs) {
        SCOPED_TRACE(dialog->objectName().toStdString() + " " + dialog->metaObject()->className());
        // The intended set is taken before show(), because showing a dialog can make a button that
        // gets focus the default. The check after show() compares against this earlier state.
        QSet<QPushButton*> intended;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            // A button box makes its accept button the default, on purpose.
            if (b->isDefault() || qobject_cast<QDialogButtonBox*>(b->parentWidget())) intended << b;
        dialog->show();
        // Lets the show and focus changes run before the defaults are read again.
        QApplication::processEvents();
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->isDefault())
                EXPECT_TRUE(intended.contains(b)) << b->text().toStdString() << " became the default";
        dialog->hide();
    }
}

TEST_F(EnterKey, InANumberFieldCommitsTheValueAndNothingElse) {
    // The designer with a button, so that its fields take input.
    TFWizard* designer = AppWindows().FWizard;
    designer->SetTemplateButton(orvel::sample::MakeSampleTemplate(QStringLiteral("T"), QStringLiteral("Home"),
                                                                  0xC08040, 0x804020, 0xE0A060, 0xA06040));
    // Opening in edit-template mode and then copying the template into the controls gives the
    // fields values for OtherValue to step from.
    designer->PrepareOpening(mdEditTemplate);
    designer->TemplateToControls();
    designer->FormFontExt->CHBEnableSizeControl->setChecked(true); // its width and height take input
    QStringList tried;
    // `fields` counts every enabled field that is tried. `tried` gets the dialog's name once per
    // field, so the checks at the end can count the fields reached in each dialog.
    int fields = 0;
    for (QDialog* dialog : Dialogs()) {
        const QList<TEditExNQ*> edits = dialog->findChildren<TEditExNQ*>();
        if (edits.isEmpty()) continue;
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        QApplication::processEvents();
        // The spies are attached to every push button before any key is typed, so a click caused
        // by Enter anywhere in the dialog is counted. QSignalSpy is a QObject and cannot be
        // copied, so each one is held through a unique_ptr.
        std::vector<std::pair<QPushButton*, std::unique_ptr<QSignalSpy>>> clicks;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            clicks.emplace_back(b, std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
        // finished fires on accept, reject or done alike, so any way of closing the dialog is
        // caught.
        QSignalSpy finished(dialog, &QDialog::finished);
        for (TEditExNQ* edit : edits) {
            if (!edit->ED->isEnabled()) continue; // takes no keys at all
            SCOPED_TRACE(edit->objectName().toStdString());
            ++fields;
            tried << dialog->objectName();
            QVariant committed;
            // The existing handler is wrapped rather than replaced, so the dialog's own reaction
            // still runs. It is restored at the end of the iteration so that no later call reaches
            // a lambda holding references to this loop's locals.
            auto previous = edit->OnValueChanged;
            edit->OnValueChanged = [&committed, previous](TEditExNQ* sender, const QVariant& value) {
                committed = value;
                if (previous) previous(sender, value);
            };
            const int value = OtherValue(*edit);
            edit->ED->setFocus();
            // Selecting all first means the typed digits replace the whole present text.
            edit->ED->selectAll();
            QTest::keyClicks(edit->ED, QString::number(value));
            QTest::keyClick(edit->ED, Qt::Key_Return);
            EXPECT_EQ(edit->Value().toInt(), value);
            EXPECT_EQ(committed.toInt(), value) << "Enter commits the value";
            // The keypad Enter comes after the value is committed and is not checked here. Its
            // only check is the button and finished spies after the loop.
            QTest::keyClick(edit->ED, Qt::Key_Enter); // the keypad's Enter as well
            edit->OnValueChanged = previous;
        }
        for (const auto& [button, spy] : clicks)
            EXPECT_EQ(spy->count(), 0) << "Enter clicked " << button->text().toStdString();
        EXPECT_EQ(finished.count(), 0) << "Enter closed the window";
        EXPECT_TRUE(dialog->isVisible());
        dialog->hide();
    }
    EXPECT_GE(fields, 4);
    EXPECT_GE(tried.count(QStringLiteral("FWizard")), 2) << "the designer's width and height";
    // Exactly two, the width and height. They take keys only because the size-control box was
    // checked above.
    EXPECT_EQ(tried.count(designer->FormFontExt->objectName()), 2)
        << "the advanced font dialog's width and height";
}

} // namespace
