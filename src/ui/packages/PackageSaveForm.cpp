/*
 * Builds the save-template wizard as two pages in a tab widget. Its tab bar paints only the
 * visible page's caption and ignores clicks, so Next and Back, through ShowPage, are the only way
 * between pages. showEvent starts again on page 1 and fills every field from Offer, and Choice
 * reads the same widgets back once the dialog is accepted. Save appears only on page 2 and is
 * enabled while a package is either chosen from the list or typed.
 */
#include "PackageSaveForm.h"
#include "controls/WrappedLabelHeight.h"

#include "base/Translation.h"
#include "controls/Artwork.h"
#include "controls/CodePageGuard.h"
#include "controls/ShownPagesPaging.h"
#include "controls/WindowTranslator.h"
#include "shell/Configuration.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvel::ui {

namespace {

// The largest number of characters the template description memo accepts.
constexpr int kTemplateDescLength = 255;

// The wizard's own tabs: a plain band in the button face colour with the
// visible page's caption in navy; the tabs are no place to click.
class TSaveWizardTabBar : public QTabBar {
public:
    // With no base line and no focus, the bar is a plain band that keyboard navigation cannot use
    // to switch tabs.
    explicit TSaveWizardTabBar(QWidget* parent) : QTabBar(parent) {
        setDrawBase(false);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // Each tab is the caption's width plus 24 pixels and the font height plus 10, leaving room for
    // the 8 by 4 pixel text offset used in paintEvent.
    QSize tabSizeHint(int index) const override {
        return {fontMetrics().horizontalAdvance(tabText(index)) + 24, fontMetrics().height() + 10};
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setPen(QColor(0, 0, 0x80));
        p.setFont(font());
        for (int i = 0; i < count(); ++i) {
            // ShowPage hides the other page's tab, so only one caption is drawn at a time.
            if (!isTabVisible(i)) continue;
            const QRect r = tabRect(i);
            p.drawText(QRect(r.left() + 8, r.top() + 4, r.width() - 8, r.height() - 4),
                       Qt::AlignLeft | Qt::AlignTop, tabText(i));
        }
    }
    void mousePressEvent(QMouseEvent*) override {} // only Next and Back turn the pages
};

class TSaveWizardTabs : public QTabWidget {
public:
    // The custom bar is set in the constructor, before addTab, because QTabWidget requires its tab
    // bar to be replaced before any tabs are added.
    explicit TSaveWizardTabs(QWidget* parent) : QTabWidget(parent) { setTabBar(new TSaveWizardTabBar(this)); }
};

// A memo that holds at most `limit` characters, as the stored field does.
void LimitLength(QPlainTextEdit* memo, int limit) {
    // Runs after every change, including a paste. For example, with a limit of 255, pasting to 300
    // characters with the cursor at 280 keeps the first 255 characters and puts the cursor at 255.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, limit] {
        const QString text = memo->toPlainText();
        if (text.size() <= limit) return;
        QTextCursor cursor = memo->textCursor();
        const int position = std::min(cursor.position(), limit);
        // setPlainText fires textChanged again. That second call sees at most `limit` characters
        // and returns, so the handler does not loop.
        memo->setPlainText(text.left(limit));
        cursor = memo->textCursor();
        cursor.setPosition(position);
        memo->setTextCursor(cursor);
    });
}

// Makes the picture column shown beside each page's fields, aligned to the top and centred.
QLabel* Picture(TToolbarPicture picture, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(ToolbarPicture(picture, false));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return label;
}

} // namespace

TFormPAckageSave::TFormPAckageSave(QWidget* parent) : TTranslatedDialog(parent) {
    setObjectName(QStringLiteral("FormPAckageSave"));
    setWindowTitle(QStringLiteral("Save template wizard"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(396, 322);

    PG = new TSaveWizardTabs(this);
    PageOnlyThroughShownTabs(PG);
    Page1 = new QWidget;
    auto* row1 = new QHBoxLayout(Page1);
    auto* descColumn = new QVBoxLayout;
    descColumn->addWidget(new QLabel(QStringLiteral("Template description:"), Page1));
    MemoTemplateDesc = new QPlainTextEdit(Page1);
    GuardCodePage(MemoTemplateDesc);
    LimitLength(MemoTemplateDesc, kTemplateDescLength);
    MemoTemplateDesc->setTabChangesFocus(true);
    descColumn->addWidget(MemoTemplateDesc, 1);
    row1->addLayout(descColumn, 1);
    row1->addWidget(Picture(tpEditTemplate, Page1));
    PG->addTab(Page1, QStringLiteral("Template description"));

    Page2 = new QWidget;
    auto* row2 = new QHBoxLayout(Page2);
    auto* grid = new QGridLayout;
    CBPackages = new QComboBox(Page2);
    // An editable combo with NoInsert lets the user type a new package name without adding it to
    // the list. A typed name exists only as the combo's current text.
    CBPackages->setEditable(true);
    CBPackages->setInsertPolicy(QComboBox::NoInsert);
    CBPackages->setProperty(kUserEntriesProperty, true); // file names, never translated
    LNote = new QLabel(QStringLiteral("(You can select existing or type a new package)"), Page2);
    LNote->setStyleSheet(QStringLiteral("color: #808080;"));
    KeepWrappedLabelWhole(LNote); // two lines or more in some languages; the window keeps its width
    EDAuthor = new QLineEdit(Page2);
    GuardCodePage(EDAuthor);
    EDAuthor->setMaxLength(60);
    EDContact = new QLineEdit(Page2);
    GuardCodePage(EDContact);
    EDContact->setMaxLength(128);
    MemoPackageDesc = new QPlainTextEdit(Page2);
    GuardCodePage(MemoPackageDesc);
    MemoPackageDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoPackageDesc->setTabChangesFocus(true);
    grid->addWidget(new QLabel(QStringLiteral("Package name:"), Page2), 0, 0);
    grid->addWidget(CBPackages, 0, 1);
    grid->addWidget(LNote, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Author:"), Page2), 2, 0);
    grid->addWidget(EDAuthor, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Author contact:"), Page2), 3, 0);
    grid->addWidget(EDContact, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Package description:"), Page2), 4, 0, 1, 2);
    grid->addWidget(MemoPackageDesc, 5, 0, 1, 2);
    grid->setRowStretch(5, 1);
    row2->addLayout(grid, 1);
    row2->addWidget(Picture(tpNewPackage, Page2));
    PG->addTab(Page2, QStringLiteral("Target package"));

    BCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BBack = new QPushButton(QStringLiteral("Back"), this);
    BNext = new QPushButton(QStringLiteral("Next"), this);
    BSave = new QPushButton(QStringLiteral("Save"), this);
    BSave->setDefault(true);
    // Only Save is a default button. Turning autoDefault off on the other three stops a focused
    // Back, Next or Cancel from taking Enter instead.
    for (QPushButton* b : {BCancel, BBack, BNext})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BCancel);
    buttons->addStretch();
    buttons->addWidget(BBack);
    buttons->addWidget(BNext);
    buttons->addWidget(BSave);

    auto* column = new QVBoxLayout(this);
    column->addWidget(PG, 1);
    column->addLayout(buttons);

    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BBack, &QPushButton::clicked, this, &TFormPAckageSave::BackClick);
    connect(BNext, &QPushButton::clicked, this, &TFormPAckageSave::NextClick);
    connect(BSave, &QPushButton::clicked, this, &QDialog::accept);
    // Save is recomputed whenever the package choice or its typed text changes, and also when the
    // contact or package description changes.
    connect(CBPackages, &QComboBox::currentIndexChanged, this, &TFormPAckageSave::SetSaveEnabled);
    connect(CBPackages, &QComboBox::editTextChanged, this, &TFormPAckageSave::SetSaveEnabled);
    connect(EDContact, &QLineEdit::textChanged, this, &TFormPAckageSave::SetSaveEnabled);
    connect(MemoPackageDesc, &QPlainTextEdit::textChanged, this, &TFormPAckageSave::SetSaveEnabled);
}

// Every opening starts on the description page. The list is cleared before items are added so
// package names do not build up over repeated openings.
void TFormPAckageSave::showEvent(QShowEvent* event) {
    ShowPage(0);
    CBPackages->clear();

    CBPackages->addItems(Offer.Packages);
    // With Current at -1, no item is chosen and the edit text stays empty, so Save stays disabled
    // until the user picks or types a name.
    CBPackages->setCurrentIndex(Offer.Current);
    MemoPackageDesc->setPlainText(Offer.Texts.Description);
    EDContact->setText(Offer.Texts.Contact);
    EDAuthor->setText(Offer.Texts.Author);
    MemoTemplateDesc->setPlainText(Offer.TemplateDescription);

    // A template being edited goes back into the package it came from.
    CBPackages->setEnabled(Offer.CanChoose);
    LNote->setVisible(Offer.CanChoose);
    SetSaveEnabled();
    // Focus goes to the template description, the first field on page 1.
    MemoTemplateDesc->setFocus();
    QDialog::showEvent(event);
}

// The page is 0 or 1. For example, ShowPage(1) hides tab 0, shows tab 1 and makes it current,
// shows Save, enables Back and disables Next; ShowPage(0) does the reverse and hides Save.
void TFormPAckageSave::ShowPage(int page) {
    PG->setTabVisible(page == 0 ? 1 : 0, false);
    PG->setTabVisible(page, true);
    PG->setCurrentIndex(page);
    BSave->setVisible(page == 1);
    BBack->setEnabled(page == 1);
    BNext->setEnabled(page == 0);
}

void TFormPAckageSave::NextClick() {
    ShowPage(1);
}
void TFormPAckageSave::BackClick() {
    ShowPage(0);
}

// Either a chosen list entry or any typed text is enough. An editable combo with no selection and
// empty text is the only state that disables Save.
void TFormPAckageSave::SetSaveEnabled() {
    BSave->setEnabled(CBPackages->currentIndex() >= 0 || !CBPackages->currentText().isEmpty());
}

// The package name is the combo's current text whether it was chosen or typed, with no trimming or
// checking here.
TSaveTemplateChoice TFormPAckageSave::Choice() const {
    return {CBPackages->currentText(),
            MemoTemplateDesc->toPlainText(),
            {MemoPackageDesc->toPlainText(), EDAuthor->text(), EDContact->text()}};
}

} // namespace orvel::ui
