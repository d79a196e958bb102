/*
 * Edits a collection button's two captions and its link on two tabs, either of which can be
 * hidden. Load copies the button's values into the widgets and shows the pages TPages names. Store
 * writes back only the values on those pages. Both caption memos are held to what CaptionFits
 * allows. While "Synchronize Text" is ticked, an edit in one memo is copied into the other, and
 * the FSyncing flag keeps text that the code itself sets from being copied across.
 */
#include "FormQuickParams.h"

#include "FWizard.h"
#include "LinkFieldGuard.h"
#include "controls/CodePageGuard.h"
#include "controls/ShownPagesPaging.h"
#include "templates/LayerTypes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvel::ui {

namespace {

QPlainTextEdit* CaptionMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setTabChangesFocus(true);
    memo->setFixedHeight(70);
    // At most what a caption stores whole (64 characters, 128 UTF-8 bytes), as in the designer.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString text = memo->toPlainText();
        if (CaptionFits(text)) return;
        const QString kept = CaptionCutToFit(text);
        // Replacing the text fires textChanged again; the shorter text fits, so that second pass
        // returns. This slot is connected before the dialog's SameText slot, so the other memo
        // receives the cut text and never the overlong one.
        memo->setPlainText(kept);
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(int(kept.size()));
        memo->setTextCursor(cursor);
    });
    return memo;
}

} // namespace

TFormQuickParams::TFormQuickParams(QWidget* parent) : TTranslatedDialog(parent) {
    setObjectName(QStringLiteral("FormQuickParams"));
    PageControl = new QTabWidget(this);
    PageOnlyThroughShownTabs(PageControl);
    QPalette black = PageControl->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    PageControl->setPalette(black);

    auto* text = new QWidget(PageControl);
    auto* pasiveBox = new QGroupBox(QStringLiteral(" Base button "), text);
    MemoPasive = CaptionMemo(pasiveBox);
    MemoPasive->setObjectName(QStringLiteral("MemoPasive"));
    (new QVBoxLayout(pasiveBox))->addWidget(MemoPasive);
    CBSameText = new QCheckBox(QStringLiteral("Synchronize Text"), text);
    auto* activeBox = new QGroupBox(QStringLiteral(" Mouse over button "), text);
    MemoActive = CaptionMemo(activeBox);
    MemoActive->setObjectName(QStringLiteral("MemoActive"));
    (new QVBoxLayout(activeBox))->addWidget(MemoActive);
    auto* textLayout = new QVBoxLayout(text);
    textLayout->addWidget(pasiveBox);
    textLayout->addWidget(CBSameText);
    textLayout->addWidget(activeBox);
    PageControl->addTab(text, QStringLiteral("Your text    "));

    auto* link = new QWidget(PageControl);
    EDUrl = new QLineEdit(link);
    GuardCodePage(EDUrl);
    EDUrl->setObjectName(QStringLiteral("EDUrl"));
    GuardLinkLength(EDUrl);
    auto* urlRow = new QHBoxLayout;
    urlRow->addWidget(new QLabel(QStringLiteral("Link:"), link));
    urlRow->addWidget(EDUrl);
    auto* targetBox = new QGroupBox(QStringLiteral(" Link target  "), link);
    auto* targetColumn = new QVBoxLayout(targetBox);
    RGTargetURL = new QButtonGroup(this);
    // Each radio's id equals its index. Ids 0–3 stand for the fixed targets in kTargetValues, and
    // id 4 stands for the custom target typed in EDTargetURL.
    for (int i = 0; i < 5; ++i) {
        auto* item = new QRadioButton(QString::fromLatin1(kTargetCaptions[i]), targetBox);
        RGTargetURL->addButton(item, i);
        targetColumn->addWidget(item);
    }
    EDTargetURL = new QLineEdit(targetBox);
    GuardCodePage(EDTargetURL);
    EDTargetURL->setObjectName(QStringLiteral("EDTargetURL"));
    EDTargetURL->setMaxLength(128);
    targetColumn->addWidget(EDTargetURL);
    auto* linkLayout = new QVBoxLayout(link);
    linkLayout->addLayout(urlRow);
    linkLayout->addWidget(targetBox);
    linkLayout->addStretch();
    PageControl->addTab(link, QStringLiteral("Link"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setObjectName(QStringLiteral("OK"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttons);

    connect(MemoPasive, &QPlainTextEdit::textChanged, this, [this] { SameText(MemoPasive); });
    connect(MemoActive, &QPlainTextEdit::textChanged, this, [this] { SameText(MemoActive); });
}

void TFormQuickParams::SameText(QPlainTextEdit* edited) {
    // FSyncing is set while this method or Load writes a memo. The textChanged that setPlainText
    // fires therefore returns here instead of copying the text back.
    if (FSyncing || !CBSameText->isChecked()) return;
    QPlainTextEdit* other = edited == MemoPasive ? MemoActive : MemoPasive;
    // Equal texts end the copy, which also stops the second call caused by a cut in CaptionMemo.
    if (other->toPlainText() == edited->toPlainText()) return;
    FSyncing = true;
    other->setPlainText(edited->toPlainText());
    FSyncing = false;
}

void TFormQuickParams::Load(const TEasyButon& button, TPages pages, const QString& caption) {
    FPages = pages;
    setWindowTitle(caption);
    // Without the flag, a ticked Synchronize box would copy the active caption over the passive
    // one just loaded.
    FSyncing = true;
    MemoPasive->setPlainText(button.TextPasive());
    MemoActive->setPlainText(button.TextActive());
    FSyncing = false;
    EDUrl->setText(button.URL());
    const QString target = button.TargetURL();
    // Item 4 stays chosen when the target matches none of the four fixed values, and EDTargetURL
    // then shows that target. Otherwise the edit is cleared.
    int item = 4;
    for (int i = 0; i < 4; ++i)
        if (target == QLatin1String(kTargetValues[i])) item = i;
    RGTargetURL->button(item)->setChecked(true);
    EDTargetURL->setText(item == 4 ? target : QString());
    // qpBoth shows both tabs, qpText hides the link tab and qpLink hides the text tab. Only qpLink
    // opens on the link tab.
    PageControl->setTabVisible(0, pages != qpLink);
    PageControl->setTabVisible(1, pages != qpText);
    PageControl->setCurrentIndex(pages == qpLink ? 1 : 0);
}

void TFormQuickParams::Store(TEasyButon& button) const {
    // Fields on a page that Load hid are left as the button already had them.
    if (FPages != qpLink) {
        button.SetTextActive(MemoActive->toPlainText());
        button.SetTextPasive(MemoPasive->toPlainText());
    }
    if (FPages != qpText) {
        button.SetURL(EDUrl->text());
        // checkedId is -1 while no radio is checked, as before any Load. In that case, and for id
        // 4, the button gets EDTargetURL's text.
        const int item = RGTargetURL->checkedId();
        button.SetTargetURL(item >= 0 && item < 4 ? QString::fromLatin1(kTargetValues[item])
                                                  : EDTargetURL->text());
    }
}

void TFormQuickParams::showEvent(QShowEvent* event) {
    // Focus goes to the URL edit when only the link page is shown and to the base caption memo
    // otherwise. It is set after the base class has shown the dialog.
    QDialog::showEvent(event);
    (FPages == qpLink ? static_cast<QWidget*>(EDUrl) : MemoPasive)->setFocus();
}

} // namespace orvel::ui
