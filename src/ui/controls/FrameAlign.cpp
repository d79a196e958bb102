/*
 * A group box with two rows, horizontal and vertical. Each row holds three mutually exclusive
 * checkable buttons and a margin edit. A user click on a button, or a changed margin, emits
 * ParamsChanged with the whole current state, which Notify reads afresh. The setters change
 * controls from code without emitting. FQuiet mutes the margin edits while SetMargins writes them.
 */
#include "FrameAlign.h"

#include "controls/EditExNQ.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace orvel::ui {

namespace {
// Makes one checkable, auto-raised 22×22 tool button showing `glyph`, with `hint` as its tooltip.
QToolButton* AlignButton(QWidget* parent, const QString& glyph, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setText(glyph);
    b->setToolTip(hint);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setFixedSize(22, 22);
    return b;
}
} // namespace

TFRalign::TFRalign(QWidget* parent) : QGroupBox(QStringLiteral(" Alignment "), parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Horz."), this), 0, 0);
    SBHL = AlignButton(this, QStringLiteral("\u21E4"), QStringLiteral("Left"));
    SBHM = AlignButton(this, QStringLiteral("\u2194"), QStringLiteral("Center"));
    SBHR = AlignButton(this, QStringLiteral("\u21E5"), QStringLiteral("Right"));
    grid->addWidget(SBHL, 0, 1);
    grid->addWidget(SBHM, 0, 2);
    grid->addWidget(SBHR, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Margin:"), this), 0, 4);
    SPMleft = new TEditExNQ(this);
    SPMleft->SetHistoryVisible(false);
    // The margin starts at 0 before OnValueChanged is assigned, so this causes no notification.
    SPMleft->SetValue(0);
    grid->addWidget(SPMleft, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("Vert."), this), 1, 0);
    SBVT = AlignButton(this, QStringLiteral("\u2912"), QStringLiteral("Top"));
    SBVM = AlignButton(this, QStringLiteral("\u2195"), QStringLiteral("Middle"));
    SBVB = AlignButton(this, QStringLiteral("\u2913"), QStringLiteral("Bottom"));
    grid->addWidget(SBVT, 1, 1);
    grid->addWidget(SBVM, 1, 2);
    grid->addWidget(SBVB, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Margin:"), this), 1, 4);
    SPMTop = new TEditExNQ(this);
    SPMTop->SetHistoryVisible(false);
    SPMTop->SetValue(0);
    grid->addWidget(SPMTop, 1, 5);

    // The groups are exclusive by default, so at most one button per row is checked.
    auto* horizontal = new QButtonGroup(this);
    auto* vertical = new QButtonGroup(this);
    for (QToolButton* b : {SBHL, SBHM, SBHR}) horizontal->addButton(b);
    for (QToolButton* b : {SBVT, SBVM, SBVB}) vertical->addButton(b);
    SBHM->setChecked(true);
    SBVM->setChecked(true);
    // A click raises one notification; setting a button from code raises none.
    connect(horizontal, &QButtonGroup::buttonClicked, this, [this] { Notify(); });
    connect(vertical, &QButtonGroup::buttonClicked, this, [this] { Notify(); });
    // The callback's sender and value are ignored; Notify reads both margins from the edits.
    auto margins = [this](TEditExNQ*, const QVariant&) {
        if (!FQuiet) Notify();
    };
    SPMleft->OnValueChanged = margins;
    SPMTop->OnValueChanged = margins;
}

// Any state other than Left or Right checked, including none checked, counts as centred.
TAlignment TFRalign::LeftAlign() const {
    if (SBHL->isChecked()) return taLeftJustify;
    if (SBHR->isChecked()) return taRightJustify;
    return taCenter;
}

// Any value other than the two justifications selects the middle button. setChecked does not emit
// buttonClicked, so this is silent.
void TFRalign::SetLeftAlign(TAlignment align) {
    (align == taLeftJustify ? SBHL : align == taRightJustify ? SBHR : SBHM)->setChecked(true);
}

TAlignmentTop TFRalign::TopAlign() const {
    if (SBVT->isChecked()) return alTop;
    if (SBVB->isChecked()) return alBottom;
    return alCenter;
}

void TFRalign::SetTopAlign(TAlignmentTop align) {
    (align == alTop ? SBVT : align == alBottom ? SBVB : SBVM)->setChecked(true);
}

// A margin value that does not convert to an int reads as 0.
int TFRalign::MarginLeft() const { return SPMleft->Value().toInt(); }
int TFRalign::MarginTop() const { return SPMTop->Value().toInt(); }

void TFRalign::SetMargins(int left, int top) {
    // FQuiet stays set across both writes, so neither edit's change callback calls Notify.
    FQuiet = true;
    SPMleft->SetValue(left);
    SPMTop->SetValue(top);
    FQuiet = false;
}

void TFRalign::Notify() { emit ParamsChanged(this, LeftAlign(), TopAlign(), MarginLeft(), MarginTop()); }

} // namespace orvel::ui
