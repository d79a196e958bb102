/*
 * Builds the dialog shown after an export: a bold heading, the target folder, a read-only
 * two-column table of file names and sizes, a fixed-height read-only text box, and an OK button
 * that accepts. Callers use it in a set order. ClearResult resets the table, AddToList is called
 * once per written file, and then the dialog is shown. On show, showEvent drops the trailing empty
 * row that the table keeps while files are being added.
 */
#include "FormExportResult.h"

#include "base/Translation.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvel::ui {

TFormExportResult::TFormExportResult(QWidget* parent) : TTranslatedDialog(parent) {
    setObjectName(QStringLiteral("FormExportResult"));
    setWindowTitle(QStringLiteral("Export successful finished"));
    auto* heading = new QLabel(QStringLiteral("Export successful finished"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    // The heading is 1.3 times the dialog's default point size; for example, 9 pt becomes 11.7 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    heading->setStyleSheet(QStringLiteral("color: #000080;"));

    auto* targetCaption = new QLabel(QStringLiteral(" Target directory "), this);
    LBTarget = new QLabel(this);
    LBTarget->setObjectName(QStringLiteral("LBTarget"));
    LBTarget->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* target = new QHBoxLayout;
    target->addWidget(targetCaption);
    target->addWidget(LBTarget, 1);

    auto* imagesLabel = new QLabel(QStringLiteral("Images:"), this);
    SG = new QTableWidget(1, 2, this);
    SG->setObjectName(QStringLiteral("SG"));
    SG->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("File name")));
    SG->setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("File size")));
    SG->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    SG->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    SG->verticalHeader()->hide();
    SG->verticalHeader()->setDefaultSectionSize(SG->fontMetrics().height() + 6);
    // The table is display only: no cell can be edited, and a click selects the whole row.
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG->setMinimumSize(420, 180);

    MHowToUseJS = new QPlainTextEdit(this);
    MHowToUseJS->setObjectName(QStringLiteral("MHowToUseJS"));
    MHowToUseJS->setReadOnly(true);
    MHowToUseJS->setFixedHeight(70);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(target);
    layout->addWidget(imagesLabel);
    layout->addWidget(SG, 1);
    layout->addWidget(MHowToUseJS);
    layout->addLayout(buttons);
    resize(520, 400);
}

void TFormExportResult::ClearResult() {
    // clearContents deletes the cells but keeps the header labels set in the constructor; the
    // single row left is the one the next AddToList fills.
    SG->clearContents();
    SG->setRowCount(1);
    LBTarget->clear();
    MHowToUseJS->clear();
}

void TFormExportResult::AddToList(const QString& FileName) {
    const QFileInfo info(FileName);
    // Each file overwrites the folder label, so after several files it shows the folder of the
    // last one added.
    LBTarget->setText(QDir::toNativeSeparators(info.absolutePath()));
    // The grid keeps one empty row at its end; the file goes into the row before it.
    const int row = SG->rowCount() - 1;
    SG->setRowCount(row + 2);
    SG->setItem(row, 0, new QTableWidgetItem(info.fileName()));
    // The size is QFileInfo's byte count, read from disk when this call runs, followed by the
    // translated unit.
    auto* size = new QTableWidgetItem(QString::number(info.size()) + Translate(QStringLiteral(" bytes")));
    size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SG->setItem(row, 1, size);
}

void TFormExportResult::showEvent(QShowEvent* event) {
    // For example, after two files the table has three rows and the third is empty, so it is cut
    // to two; with no file added, the lone empty row is removed and the table shows none.
    if (SG->rowCount() > 0 && !SG->item(SG->rowCount() - 1, 0)) SG->setRowCount(SG->rowCount() - 1);
    QDialog::showEvent(event);
}

} // namespace orvel::ui
