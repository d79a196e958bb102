/*
 * Turns a start's arguments into files and opens each one as the menu command for its kind would.
 * FilesFromArguments drops options and turns file: URLs into paths. OpenCommandLineFiles makes
 * each path absolute and passes it to OpenOne, which acts on ClassifyCommandLineFile's answer: the
 * collection opener, the install question, the package list or the wizard. While a modal dialog is
 * up or a package is still loading, the whole list is tried again every 300 ms, and the list is
 * dropped if the main window is gone by then.
 */
#include "CommandLineFiles.h"

#include "AppWindows.h"
#include "CollectionCommands.h"
#include "FormMain.h"
#include "PackageCommands.h"
#include "base/Translation.h"
#include "base/UserMessages.h"
#include "designer/FWizard.h"
#include "packages/PackageTypes.h"
#include "shell/AppFolders.h"
#include "shell/PackageFolders.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace orvel::ui {

namespace {

// A No, or a file the reader rejects, returns before InstallPackages, so nothing is installed. The
// question names the package by its file name without extension.
void OpenPackage(TFormMain& main, const QString& file) {
    // Read first, so a damaged file gets the reader's message and no question.
    TPackage package;
    if (!package.LoadPackageFromFile(file)) return;
    const QString name = FileNameWithoutExt(QFileInfo(file).fileName());
    if (Messages().askYesNo(Translate(QStringLiteral("Install package")),
                            Translate(QStringLiteral("Install package ")) + name + QLatin1Char('?')) !=
        UserMessages::Answer::Yes)
        return;
    InstallPackages(main, {file});
}

// An installed package is not installed again. The list is rebuilt with the entry of that name
// selected, matched in any letter case, or with the first entry when none matches. The package
// under the selection is then loaded and shown.
void SelectInstalledPackage(TFormMain& main, const QString& file) {
    main.RefreshPackageList(FileNameWithoutExt(QFileInfo(file).fileName()));
    main.LoadPackageFile(main.GetSelectedPackageFileName());
    main.SetControls();
}

// Gets one absolute path. An Unknown kind shows its error once for each such file, and a picture
// also repaints the thumbnail area after the wizard has made its template.
void OpenOne(TAppWindows& w, const QString& file) {
    switch (ClassifyCommandLineFile(file)) {
    case TCommandLineFile::Collection:
        OpenCollectionFile(w, file);
        break;
    case TCommandLineFile::Package:
        OpenPackage(*w.FormMain, file);
        break;
    case TCommandLineFile::InstalledPackage:
        SelectInstalledPackage(*w.FormMain, file);
        break;
    case TCommandLineFile::Picture:
        w.FWizard->NewTemplateOnPicture(file);
        w.FormMain->ThumbArea->update();
        break;
    case TCommandLineFile::Unknown:
        // What the picture loader says of a file it cannot read.
        Messages().showMessage(Translate(QStringLiteral("Error")),
                               Translate(QStringLiteral("Incorrect file format!")),
                               UserMessages::Icon::Error);
        break;
    }
}

} // namespace

// QFileInfo::suffix is the part after the last dot. So "Photo.JPG" gives "jpg" and Picture, and
// "a.tar.bpk" gives "bpk". A .bpk counts as installed only when it lies in a packages folder and
// exists as a file; otherwise it is offered for install.
TCommandLineFile ClassifyCommandLineFile(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("bcx")) return TCommandLineFile::Collection;
    if (suffix == QLatin1String("bpk"))
        return IsInPackagesFolders(file) && QFileInfo(file).isFile() ? TCommandLineFile::InstalledPackage
                                                                     : TCommandLineFile::Package;
    for (const char* picture : {"bmp", "gif", "png", "jpg", "jpeg"})
        if (suffix == QLatin1String(picture)) return TCommandLineFile::Picture;
    return TCommandLineFile::Unknown;
}

QStringList FilesFromArguments(const QStringList& arguments) {
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-'))) {
            continue;
        } else if (argument.startsWith(QLatin1String("file:"))) {
            const QString local = QUrl(argument).toLocalFile();
            if (!local.isEmpty()) files << local;
        } else if (!argument.isEmpty()) {
            files << argument;
        }
    }
    return files;
}

void OpenCommandLineFiles(TAppWindows& w, const QStringList& files) {
    if (files.isEmpty() || !w.FormMain) return;
    // A file opened now would open a second dialog over one the user has open
    // (or over a package still loading); they wait their turn instead.
    if (QApplication::activeModalWidget() || w.FormMain->StartPackageLoaded) {
        // The retry goes back through this same check, so the files keep waiting 300 ms at a time
        // for as long as a modal dialog is open or a package loads. The guarded pointer stops the
        // retry once the main window has been deleted.
        QPointer<TFormMain> main = w.FormMain;
        QTimer::singleShot(300, w.FormMain, [&w, files, main] {
            if (main) OpenCommandLineFiles(w, files);
        });
        return;
    }
    // absoluteFilePath resolves a relative argument against the process's current directory,
    // before any dialog could change it.
    for (const QString& file : files)
        OpenOne(w, QFileInfo(file).absoluteFilePath());
}

} // namespace orvel::ui
