/*
 * Picks the target folder for export: a directory-only QFileSystemModel feeds the tree, and the
 * tree's current index is the chosen folder held in FSelected. Tree clicks, SetFolder, a typed
 * path in EDPath and a newly made folder all end in TreeSelectionChanged. That method ignores an
 * unchanged folder; otherwise it updates the path edit, the New dir button, a one-folder watcher
 * and the flat list of picture files, then emits FolderChanged. The watcher refreshes the list on
 * disk changes only while SetCanRefresh(true) is in force.
 */
#include "FrSaveDialog.h"

#include "FormNewDir.h"
#include "base/Translation.h"
#include "base/UserMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFileSystemModel>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvel::ui {

namespace {

// QDir name filters without QDir::CaseSensitive ignore case, so "*.gif" also matches "LOGO.GIF".
const QStringList kPictureFilters = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                     QStringLiteral("*.bmp"), QStringLiteral("*.gif"),
                                     QStringLiteral("*.png"), QStringLiteral("*.webp")};

} // namespace

TFrSaveDialog::TFrSaveDialog(QWidget* parent)
    : QFrame(parent), FormNewDir(new TFormNewDir(this)), FTreeModel(new QFileSystemModel(this)),
      FWatcher(new QFileSystemWatcher(this)) {
    setObjectName(QStringLiteral("TFrSaveDialog"));
    // Only folders appear, without "." and "..". Setting the root path makes the model load the
    // file system so that index() can resolve any folder path.
    FTreeModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    FTreeModel->setRootPath(QDir::rootPath());

    EDPath = new QLineEdit(this);
    EDPath->setObjectName(QStringLiteral("EDPath"));
    SHLT = new QTreeView(this);
    SHLT->setObjectName(QStringLiteral("SHLT"));
    SHLT->setModel(FTreeModel);
    // Every column but the name (size, type, date) is hidden in the tree.
    for (int column = 1; column < FTreeModel->columnCount(); ++column)
        SHLT->hideColumn(column);
    SHLT->setHeaderHidden(true);
    SHLT->setRootIsDecorated(true);
    SHLT->setMinimumWidth(230);

    SHLV = new QTreeWidget(this);
    SHLV->setObjectName(QStringLiteral("SHLV"));
    SHLV->setColumnCount(3);
    SHLV->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Modified")});
    SHLV->setRootIsDecorated(false);
    SHLV->setSortingEnabled(true);
    SHLV->sortByColumn(0, Qt::AscendingOrder);
    SHLV->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The list is display only: it can be sorted by clicking a header but not selected.
    SHLV->setSelectionMode(QAbstractItemView::NoSelection);

    SBNewDir = new QPushButton(QStringLiteral("New dir..."), this);
    SBNewDir->setObjectName(QStringLiteral("SBNewDir"));

    auto* lists = new QHBoxLayout;
    lists->addWidget(SHLT, 1);
    lists->addWidget(SHLV, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SBNewDir);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(EDPath);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    connect(SHLT->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { TreeSelectionChanged(); });
    // A typed path is taken only if it names an existing folder. Either way the edit is rewritten
    // with the chosen folder, so a bad path is replaced by the current one.
    connect(EDPath, &QLineEdit::returnPressed, this, [this] {
        if (QFileInfo(EDPath->text()).isDir()) SetFolder(QFileInfo(EDPath->text()).absoluteFilePath());
        EDPath->setText(QDir::toNativeSeparators(FSelected));
    });
    connect(SBNewDir, &QPushButton::clicked, this, [this] { NewDirClick(); });
    connect(FWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (FCanRefresh) RefreshList();
    });
    SetFolder(QDir::homePath());
}

// A path the model cannot resolve leaves the choice unchanged. When the index moves,
// currentChanged already ran TreeSelectionChanged and the call below returns early; it only
// matters when no signal came.
void TFrSaveDialog::SetFolder(const QString& folder) {
    const QModelIndex index = FTreeModel->index(QDir::cleanPath(folder));
    if (!index.isValid()) return;
    SHLT->setCurrentIndex(index);
    SHLT->scrollTo(index);
    TreeSelectionChanged();
}

// An invalid index gives an empty folder: New dir is disabled, nothing is watched, and the list
// stays empty. The chosen folder is expanded so its subfolders show.
void TFrSaveDialog::TreeSelectionChanged() {
    const QModelIndex index = SHLT->currentIndex();
    const QString folder = index.isValid() ? FTreeModel->filePath(index) : QString();
    if (folder == FSelected) return;
    FSelected = folder;
    EDPath->setText(QDir::toNativeSeparators(folder));
    SHLT->expand(index);
    SBNewDir->setEnabled(QFileInfo(FSelected).isDir());
    WatchSelected();
    RefreshList();
    emit FolderChanged();
}

// At most one folder is watched: the old one is dropped, and the new one is added only if it
// exists as a folder.
void TFrSaveDialog::WatchSelected() {
    if (!FWatcher->directories().isEmpty()) FWatcher->removePaths(FWatcher->directories());
    if (QFileInfo(FSelected).isDir()) FWatcher->addPath(FSelected);
}

// Switching refresh on catches up at once with changes missed while it was off.
void TFrSaveDialog::SetCanRefresh(bool on) {
    FCanRefresh = on;
    if (on) RefreshList();
}

void TFrSaveDialog::RefreshList() {
    SHLV->clear();
    if (FSelected.isEmpty()) return;
    // Only picture files; folders are in the tree.
    const QFileInfoList files =
        QDir(FSelected).entryInfoList(kPictureFilters, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        auto* item = new QTreeWidgetItem(SHLV);
        item->setText(0, file.fileName());
        // Sizes use the locale's IEC units, for example 1536 bytes shows as "1.50 KiB".
        item->setText(1, QLocale().formattedDataSize(file.size()));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(2, QLocale().toString(file.lastModified(), QLocale::ShortFormat));
    }
}

// The names come back in the list's current display order, which follows the sort column the user
// chose.
QStringList TFrSaveDialog::ListedFiles() const {
    QStringList names;
    for (int i = 0; i < SHLV->topLevelItemCount(); ++i)
        names << SHLV->topLevelItem(i)->text(0);
    return names;
}

void TFrSaveDialog::NewDirClick() {
    if (!QFileInfo(FSelected).isDir()) return;
    FormNewDir->SetPath(FSelected);
    FormNewDir->EDDir->clear();
    if (FormNewDir->exec() != QDialog::Accepted) return;
    const QString name = FormNewDir->EDDir->text();
    const QString path = QDir(FSelected).filePath(name);
    // mkdir also fails when a folder of that name already exists; the error shows the full path
    // with native separators.
    if (!QDir(FSelected).mkdir(name)) {
        Messages().showMessage(Translate(QStringLiteral("Error")),
                               Translate(QStringLiteral("Can not create directory: ")) +
                                   QDir::toNativeSeparators(path),
                               UserMessages::Icon::Error);
        return;
    }
    SetFolder(path);
}

} // namespace orvel::ui
