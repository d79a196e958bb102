#pragma once

#include <QFrame>

class QFileSystemModel;
class QFileSystemWatcher;
class QLineEdit;
class QPushButton;
class QTreeView;
class QTreeWidget;

namespace orvel::ui {

class TFormNewDir;

// The folder chooser of the export wizard: a tree of the file system's
// folders, the picture files of the chosen folder, and "New dir...".
class TFrSaveDialog : public QFrame {
    Q_OBJECT
public:
    explicit TFrSaveDialog(QWidget* parent = nullptr);

    // The folder chosen in the tree; empty when none.
    QString SelectedFolder() const { return FSelected; }
    void SetFolder(const QString& folder);
    // Lists the picture files of the chosen folder again.
    void RefreshList();
    // While set, changes in the chosen folder refresh the list at once.
    void SetCanRefresh(bool on);
    bool CanRefresh() const { return FCanRefresh; }
    // Asks for a name and makes the folder inside the chosen one.
    void NewDirClick();
    // The picture files now listed, by name.
    QStringList ListedFiles() const;

    TFormNewDir* FormNewDir;
    // The chosen folder as a path; typing a path there chooses it.
    QLineEdit* EDPath;
    QTreeView* SHLT;
    QTreeWidget* SHLV;
    QPushButton* SBNewDir;

signals:
    void FolderChanged();

private:
    void TreeSelectionChanged();
    void WatchSelected();

    QFileSystemModel* FTreeModel;
    QFileSystemWatcher* FWatcher;
    QString FSelected;
    bool FCanRefresh = false;
};

} // namespace orvel::ui
