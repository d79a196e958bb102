// Every window, shown in every language, has room for its texts: no caption
// is cut off by its control, no word-wrapped text runs out of its label, no
// tab caption is elided and no window is smaller than its layout needs.
// German and Hungarian texts are often half as long again as the English ones.
#include "UiTestSupport.h"
#include "app/AppWindows.h"
#include "app/FormAbout.h"
#include "app/FormMain.h"
#include "app/PackageCommands.h"
#include "app/PackageDialogCommands.h"
#include "base/Fonts.h"
#include "base/Translation.h"
#include "controls/Btnimage.h"
#include "controls/Form_FileDialog.h"
#include "controls/Label3D.h"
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
#include "packages/PackageDescFrame.h"
#include "packages/PackageSaveForm.h"
#include "shell/Configuration.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

using namespace orvel;
using namespace orvel::ui;

namespace {

QString Shown(QString text) {
    // A single ampersand marks the hot key and takes no room; "&&" shows one.
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0x1), QLatin1Char('&'));
}

QString NameOf(const QWidget* w) {
    QStringList path;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty()) {
            path.prepend(p->objectName());
            break;
        }
    path.prepend(QString::fromLatin1(w->metaObject()->className()));
    return path.join(QLatin1Char(' '));
}

// The size a tab asks for, which a tab bar keeps to itself: a member pointer taken through a
// subclass reaches it without pretending the tab bar is that subclass.
struct TabBarSizes : QTabBar {
    static constexpr QSize (QTabBar::*kTabSizeHint)(int) const = &TabBarSizes::tabSizeHint;
};

// Collects, for one shown window, every text that does not fit its control.
class FitCheck {
public:
    FitCheck(QString language, QStringList& report) : FLanguage(std::move(language)), FReport(report) {}

    void Window(QWidget* window, const QString& state = QString()) {
        FWindow = window->objectName() + (state.isEmpty() ? QString() : QLatin1Char('/') + state);
        // A page change asks for a new layout; let the window follow it first.
        for (int i = 0; i < 2; ++i) {
            if (window->layout()) window->layout()->activate();
            QApplication::processEvents();
        }
        // The smallest screen the windows are made for: what a window cannot give up must fit it.
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        if (least.width() > 1024 || least.height() > 768)
            Report(window, QString(),
                   QStringLiteral("window needs %1x%2, more than a 1024x768 screen")
                       .arg(least.width())
                       .arg(least.height()));
        ReportSqueezedLayout(window);
        Walk(window);
    }

private:
    void Report(const QWidget* w, const QString& text, const QString& why) {
        const QString line =
            QStringLiteral("%1 %2: %3 \"%4\" %5").arg(FLanguage, FWindow, NameOf(w), text, why);
        if (!FReport.contains(line)) FReport << line;
    }

    // A window or control whose layout needs more room than it got squeezes its children.
    void ReportSqueezedLayout(const QWidget* w) {
        if (!w->layout() || w->layout()->isEmpty()) return;
        const QSize need = w->layout()->totalMinimumSize();
        if (w->width() < need.width() || w->height() < need.height())
            Report(w, QString(),
                   QStringLiteral("is %1x%2, its layout needs %3x%4")
                       .arg(w->width())
                       .arg(w->height())
                       .arg(need.width())
                       .arg(need.height()));
    }

    void Wider(const QWidget* w, const QString& text, int need, int room) {
        if (need > room) Report(w, text, QStringLiteral("needs %1 px, has %2").arg(need).arg(room));
    }

    void Walk(QWidget* w) {
        for (QObject* child : w->children()) {
            auto* c = qobject_cast<QWidget*>(child);
            if (!c || c->isWindow() || !c->isVisible()) continue;
            Check(c);
            Walk(c);
        }
    }

    void Check(QWidget* w) {
        const QFontMetrics fm(w->font());
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            const QString text = Shown(button->text());
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                Wider(w, text, button->sizeHint().width(), button->width());
            } else {
                const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
                Wider(w, text, fm.horizontalAdvance(text) + icon + 8, button->width());
            }
        }
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() &&
                                                    label->textFormat() != Qt::RichText &&
                                                    !Qt::mightBeRichText(label->text())) {
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                              -label->margin(), -label->margin());
            const QString text = Shown(label->text());
            if (label->wordWrap()) {
                const int need = label->heightForWidth(label->width());
                if (need > label->height())
                    Report(w, text, QStringLiteral("wraps to %1 px, has %2").arg(need).arg(label->height()));
                // A single word longer than the line is cut as well.
                for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    Wider(w, word, fm.horizontalAdvance(word), room.width());
            } else {
                const QRect need =
                    fm.boundingRect(QRect(0, 0, 100000, 100000), int(label->alignment()), text);
                Wider(w, text, need.width(), room.width());
                if (need.height() > room.height() + 2)
                    Report(w, text,
                           QStringLiteral("is %1 px high, has %2").arg(need.height()).arg(room.height()));
            }
        }
        if (auto* label3d = qobject_cast<TLabel3D*>(w))
            Wider(w, label3d->Text(), QFontMetrics(label3d->font()).horizontalAdvance(label3d->Text()),
                  w->width());
        if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
            const QString text = Shown(group->title());
            const int indicator = group->isCheckable() ? 20 : 0;
            Wider(w, text, fm.horizontalAdvance(text) + indicator + 12, group->width());
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    Wider(w, tabs->tabText(i), (tabs->*TabBarSizes::kTabSizeHint)(i).width(),
                          tabs->tabRect(i).width());
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEnabled())
            for (int i = 0; i < combo->count(); ++i) {
                // Room left of the drop-down arrow.
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.editable = combo->isEditable();
                const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                   QStyle::SC_ComboBoxEditField, combo);
                Wider(w, combo->itemText(i), fm.horizontalAdvance(combo->itemText(i)) + 4, field.width());
            }
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < table->columnCount(); ++i)
                if (QTableWidgetItem* header = table->horizontalHeaderItem(i);
                    header && !table->isColumnHidden(i))
                    Wider(w, header->text(),
                          QFontMetrics(table->horizontalHeader()->font()).horizontalAdvance(header->text()) +
                              8,
                          table->columnWidth(i));
        // Pages of tab and stacked widgets are sized by their container; the status bar lays out its own way.
        if (!qobject_cast<QStatusBar*>(w) && !qobject_cast<QTabWidget*>(w->parentWidget()) &&
            !qobject_cast<QStackedWidget*>(w->parentWidget()))
            ReportSqueezedLayout(w);
    }

    QString FLanguage;
    QString FWindow;
    QStringList& FReport;
};

template <typename Show> void EachPage(QTabWidget* pages, Show show) {
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i)) {
            pages->setCurrentIndex(i);
            show(pages->tabText(i).trimmed());
        }
}

void CheckLanguage(const QString& language, QStringList& report) {
    TAppWindows& w = AppWindows();
    FitCheck check(language, report);
    TFormMain& main = *w.FormMain;

    // The main window at its smallest size; it runs maximised, so every other size is roomier.
    main.show();
    main.resize(main.minimumSize());
    check.Window(&main);
    // The toolbar's hints show one at a time in the small frame beside the logo.
    for (TBtnimage* button : main.ToolbarButtons) {
        button->OnMouseEnter(button);
        check.Window(&main, QStringLiteral("hint"));
        button->OnMouseLeave(button);
    }
    main.hide();

    TFWizard& designer = *w.FWizard;
    for (TModeWizard mode : {mdEditTemplate, mdNewTemplate, mdMyButton}) {
        designer.PrepareOpening(mode);
        designer.show();
        EachPage(designer.PG, [&](const QString& page) { check.Window(&designer, page); });
        designer.hide();
    }
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{designer.FormContrast, designer.FormFontExt, designer.FormReplaceAll,
                                         w.FormMenuPreview, w.FormAbout, w.FormCredits}) {
        dialog->show();
        check.Window(dialog);
        dialog->hide();
    }
    TEasyButon button;
    for (auto pages : {TFormQuickParams::qpBoth, TFormQuickParams::qpText, TFormQuickParams::qpLink}) {
        designer.FormQuickParams->Load(button, pages, QStringLiteral("Quick change text or URL"));
        designer.FormQuickParams->show();
        EachPage(designer.FormQuickParams->PageControl,
                 [&](const QString& page) { check.Window(designer.FormQuickParams, page); });
        designer.FormQuickParams->hide();
    }

    TFormPackageDesc& packageDialog = *PackageDialog(main);
    packageDialog.show();
    check.Window(&packageDialog);
    packageDialog.hide();
    TFormPAckageSave& saveWizard = *PackageSaveWizard(main);
    saveWizard.Offer = SaveTemplateOffer(main, button.ButtonDesc(), true);
    saveWizard.show();
    check.Window(&saveWizard, QStringLiteral("page 1"));
    saveWizard.NextClick();
    check.Window(&saveWizard, QStringLiteral("page 2"));
    saveWizard.hide();

    TFormWizardSave& exportWizard = *w.FormWizardSave;
    exportWizard.show();
    for (int format : {pfrGIF, PfrPNG, pfrJPG, pfrBMP, pfrWEBP}) {
        exportWizard.RGFormat->button(format)->click();
        check.Window(&exportWizard, QStringLiteral("format %1").arg(format));
    }
    for (int page = wpWhatCreate; page <= wpTarget; ++page) {
        exportWizard.SetActivePage(TWizardSavePage(page));
        check.Window(&exportWizard, QStringLiteral("page %1").arg(page));
    }
    exportWizard.hide();
    TFormExportResult& result = *exportWizard.FormExportResult;
    result.ClearResult();
    result.show();
    check.Window(&result);
    result.hide();
    // The overwrite question (Czech or English buttons) with a message of a typical length.
    orvel::test::WithNextModal([&](QWidget* dialog) {
        check.Window(dialog);
        static_cast<QDialog*>(dialog)->reject();
    });
    w.FileDlg->QuickOverWrite(Translate(QStringLiteral("Overwrite file ")) +
                                  QStringLiteral("/home/user/website/images/p_menubutton12.gif ?"),
                              Translate(QStringLiteral("Overwrite?")));
    TFormNewDir& newDir = *exportWizard.FrSaveDialog->FormNewDir;
    newDir.show();
    check.Window(&newDir);
    newDir.hide();
}

} // namespace

TEST(TranslatedLayout, EveryWindowHasRoomForItsTextsInEveryLanguage) {
    orvel::test::AppSandbox sandbox;
    // The interface font of the program, as it sets it at start.
    const QFont font = QApplication::font();
    QApplication::setFont(QFont(DefaultFontFace(), 9));
    CreateAppWindows();
    QStringList report;
    TFormMain& main = *AppWindows().FormMain;
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        main.ChooseLanguage(int(i));
        CheckLanguage(QLatin1String(kLanguages[i].itemName), report);
    }
    main.ChooseLanguage(0);
    DestroyAppWindows();
    QApplication::setFont(font);
    EXPECT_TRUE(report.isEmpty()) << report.size() << " texts without room:\n"
                                  << report.join('\n').toStdString();
}
