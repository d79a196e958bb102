/*
 * Builds the package dialog in code: a picture and text fields on top, a read-only three-row info
 * grid and a tag radio group in the middle, and Save and Cancel at the bottom. Each time the
 * dialog is shown, showEvent empties the fields if NewPackage is set, refills the grid from
 * NewPackage or Package, and recomputes Save. Save stays enabled only while the name is not empty,
 * and the name's textChanged signal keeps that true while the user types. The tag buttons use ids
 * equal to the tag values, so ChosenTag and SetChosenTag map straight between buttons and tags.
 */
#include "PackageDescFrame.h"

#include "base/Translation.h"
#include "controls/Artwork.h"
#include "controls/CodePageGuard.h"
#include "shell/Configuration.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvel::ui {

namespace {

// Sets both the grid's row count and its fixed height, so adding a row here means a matching
// caption and value in FillInfo.
constexpr int kInfoRows = 3;

// Setting only ItemIsEnabled leaves the cell neither selectable nor editable, so the grid only
// displays text.
QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

TFormPackageDesc::TFormPackageDesc(QWidget* parent) : TTranslatedDialog(parent) {
    setObjectName(QStringLiteral("FormPackageDesc"));
    setFont(QFont(QStringLiteral("Tahoma"), 8)); // the menu font
    resize(411, 323);

    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(ToolbarPicture(tpPackageInfo, false));
    picture->setAlignment(Qt::AlignTop);
    top->addWidget(picture);

    auto* fields = new QGridLayout;
    EDName = new QLineEdit(this);
    EDAuthor = new QLineEdit(this);
    GuardCodePage(EDAuthor);
    EDAuthor->setMaxLength(60);
    EDContact = new QLineEdit(this);
    GuardCodePage(EDContact);
    EDContact->setMaxLength(128);
    fields->addWidget(new QLabel(QStringLiteral("Package name:"), this), 0, 0);
    fields->addWidget(EDName, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Author:"), this), 1, 0);
    fields->addWidget(EDAuthor, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Author contact:"), this), 2, 0);
    fields->addWidget(EDContact, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("Package description:"), this), 3, 0, 1, 2);
    MemoDescription = new QPlainTextEdit(this);
    GuardCodePage(MemoDescription);
    MemoDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoDescription->setTabChangesFocus(true);
    // The description memo has a fixed height of 56 pixels, so the top block keeps its size when
    // the dialog is resized.
    MemoDescription->setFixedHeight(56);
    fields->addWidget(MemoDescription, 4, 0, 1, 2);
    top->addLayout(fields, 1);
    column->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* infoBox = new QFrame(this);
    infoBox->setObjectName(QStringLiteral("PInfo"));
    // The selector is limited to this object's name because the grid inside is also a QFrame. A
    // plain QFrame rule would give the grid the same border.
    infoBox->setStyleSheet(QStringLiteral("QFrame#PInfo { border: 1px solid #4D4D4D; }"));
    auto* infoColumn = new QVBoxLayout(infoBox);
    infoColumn->setContentsMargins(6, 4, 6, 6);
    auto* infoHeading = new QLabel(QStringLiteral("Package Information"), infoBox);
    QFont bold = infoHeading->font();
    bold.setBold(true);
    infoHeading->setFont(bold);
    infoHeading->setStyleSheet(QStringLiteral("color: #4D4D4D;"));
    infoColumn->addWidget(infoHeading);
    GRInfo = new QTableWidget(kInfoRows, 2, infoBox);
    GRInfo->setObjectName(QStringLiteral("GRInfo"));
    GRInfo->horizontalHeader()->hide();
    GRInfo->verticalHeader()->hide();
    GRInfo->setColumnWidth(0, 120);
    GRInfo->setColumnWidth(1, 142);
    // Every cell gets an item now because QTableWidget::item returns null for unset cells.
    // FillInfo, InfoValue and InfoCaption call methods on item() without checking it.
    for (int row = 0; row < kInfoRows; ++row) {
        GRInfo->setRowHeight(row, 18);
        GRInfo->setItem(row, 0, ReadOnlyItem(QString()));
        GRInfo->setItem(row, 1, ReadOnlyItem(QString()));
    }
    GRInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRInfo->setSelectionMode(QAbstractItemView::NoSelection);
    GRInfo->setFocusPolicy(Qt::NoFocus);
    GRInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GRInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is 262 pixels of columns and the height is 3 × 18 = 54 pixels of rows, each plus
    // the frame on both sides. With scroll bars off, the grid shows exactly its three rows.
    GRInfo->setFixedSize(120 + 142 + 2 * GRInfo->frameWidth(), kInfoRows * 18 + 2 * GRInfo->frameWidth());
    infoColumn->addWidget(GRInfo);
    middle->addWidget(infoBox);

    auto* tagBox = new QGroupBox(QStringLiteral(" Tag "), this);
    auto* tagGrid = new QGridLayout(tagBox);
    RGTag = new QButtonGroup(this);
    const char* captions[3] = {"None ", "New", "Favorite"};
    for (int i = 0; i < 3; ++i) {
        // Each button's id is its index, 0 to 2, which is also the tag value that ChosenTag
        // returns and SetChosenTag uses as an index.
        TagButtons[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), tagBox);
        RGTag->addButton(TagButtons[size_t(i)], i);
        tagGrid->addWidget(TagButtons[size_t(i)], i, 0);
        // Only New and Favorite get an icon beside them; the None row has none.
        if (i > 0) {
            auto* icon = new QLabel(tagBox);
            icon->setPixmap(TagIcon(i));
            tagGrid->addWidget(icon, i, 1);
        }
    }
    // A new dialog starts with no tag until the caller calls SetChosenTag.
    TagButtons[0]->setChecked(true);
    middle->addWidget(tagBox, 1);
    column->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BSave = new QPushButton(QStringLiteral("Save"), this);
    BSave->setDefault(true);
    BCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    column->addLayout(buttons);

    connect(BSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Save is recomputed on every edit of the name, so it becomes disabled as soon as the name is
    // cleared.
    connect(EDName, &QLineEdit::textChanged, this, &TFormPackageDesc::SetControls);
}

// checkedId returns -1 when no button is checked, and any value other than the New or Favorite ids
// also falls through to ptNone.
TPackageTag TFormPackageDesc::ChosenTag() const {
    const int id = RGTag->checkedId();
    return id == ptNew ? ptNew : id == ptFav ? ptFav : ptNone;
}

void TFormPackageDesc::SetChosenTag(TPackageTag tag) {
    // Stored values other than the three mean no tag.
    TagButtons[size_t(tag == ptNew || tag == ptFav ? tag : ptNone)]->setChecked(true);
}

void TFormPackageDesc::SetTagEnabled(bool enabled) {
    for (QRadioButton* b : TagButtons)
        b->setEnabled(enabled);
}

// The row must be 0 to 2. The cell always exists because the constructor created it.
QString TFormPackageDesc::InfoValue(int row) const {
    return GRInfo->item(row, 1)->text();
}
QString TFormPackageDesc::InfoCaption(int row) const {
    return GRInfo->item(row, 0)->text();
}

// Fields are cleared before SetControls runs, so Save starts disabled for a new package whose name
// is now empty. Focus moves to the name only if the caller has left that field enabled.
void TFormPackageDesc::showEvent(QShowEvent* event) {
    if (NewPackage) {
        EDName->clear();
        EDAuthor->clear();
        EDContact->clear();
        MemoDescription->clear();
        if (EDName->isEnabled()) EDName->setFocus();
    }
    FillInfo();
    SetControls();
    QDialog::showEvent(event);
}

void TFormPackageDesc::FillInfo() {
    // The grid reuses the translated " Templates: " caption. Trimming and then chopping one
    // character turns " Templates: " into "Templates", dropping the final colon.
    QString templates = Translate(QStringLiteral(" Templates: ")).trimmed();
    templates.chop(1); // the colon
    GRInfo->item(0, 0)->setText(Translate(QStringLiteral("Ver.")));
    GRInfo->item(1, 0)->setText(templates);
    GRInfo->item(2, 0)->setText(Translate(QStringLiteral("Modified")));

    QString version, count, modified;
    // A package yet to be made shows the current package version, a count of 0 and no modified
    // date. An existing package shows its own version, its header's template count and its update
    // time in the system's short date format.
    if (NewPackage) {
        version = FormatPackageVersion(kPackageVersion);
        count = QStringLiteral("0");
    } else if (Package) {
        version = FormatPackageVersion(Package->Version());
        count = QString::number(Package->Header.FTotalTemplates);
        modified = QLocale::system().toString(DateTimeFromTDateTime(Package->DateTimeUpdate()),
                                              QLocale::ShortFormat);
    }
    // Without a package the column is emptied rather than left describing another one.
    GRInfo->item(0, 1)->setText(version);
    GRInfo->item(1, 1)->setText(count);
    GRInfo->item(2, 1)->setText(modified);
}

// An empty name disables Save; any text, even blanks, enables it.
void TFormPackageDesc::SetControls() {
    BSave->setEnabled(!EDName->text().isEmpty());
}

} // namespace orvel::ui
