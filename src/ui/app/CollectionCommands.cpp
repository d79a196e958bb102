/*
 * Opens a .bcx buttons collection into the designer's menu button list. A file dialog picks the
 * file, the list is cleared and refilled from it, and then the designer shows it. The whole flow
 * is registered on the main window as cmOpenCollection.
 */
#include "CollectionCommands.h"

#include "AppWindows.h"
#include "FormMain.h"
#include "base/Translation.h"
#include "designer/FWizard.h"
#include "packages/CollectionFile.h"
#include "shell/AppFolders.h"

#include <QFileDialog>

namespace orvel::ui {

// Starts in the demos folder and accepts only an existing file; it returns an empty string when
// the dialog is cancelled or nothing is selected.
QString ChooseCollectionToOpen(QWidget* parent) {
    QFileDialog dialog(parent, Translate(QStringLiteral("Open buttons collection")), GetDemosFolder(),
                       Translate(QStringLiteral("Orvel Collection Library")) + QStringLiteral(" (*.bcx)"));
    dialog.setObjectName(QStringLiteral("OpenCollectionDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("bcx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void OpenCollectionFile(TAppWindows& w, const QString& fileName) {
    TFWizard& designer = *w.FWizard;
    // The list is emptied before loading, so a load never mixes old entries with the new file's.
    designer.RemoveAllFromList();
    const TCollectionLoad result = LoadCollectionFile(designer.MenuButtonList, fileName);
    if (result != TCollectionLoad::Loaded) {
        // What an unreadable file left behind is shown, as the list now holds it.
        designer.RebuildCollectionThumbs(0);
        return;
    }
    // A collection that loads with no buttons is not opened.
    if (designer.MenuButtonList.Count() == 0) return;
    // Gives the designer a fresh template button when it has none, before the menu list opens.
    if (!designer.TemplateButton()) designer.SetTemplateButton(std::make_unique<TEasyButon>());
    designer.OpenMenuList();
}

void WireCollectionCommands(TAppWindows& w) {
    TFormMain& main = *w.FormMain;
    main.SetCommand(cmOpenCollection, [&w] {
        // The command is ignored while the start package is loaded, as with the template commands.
        if (w.FormMain->StartPackageLoaded) return;
        const QString file = ChooseCollectionToOpen(w.FormMain);
        if (!file.isEmpty()) OpenCollectionFile(w, file);
    });
}

} // namespace orvel::ui
