/*
 * Names, saves and loads collection files, which are packages marked by a header flag, and tells
 * the user with translated messages when reading or writing fails.
 */
#include "CollectionFile.h"

#include "base/Translation.h"
#include "base/UserMessages.h"

#include <QFileInfo>

namespace orvel {

QString CollectionFileName(const QString& chosen) {
    const QFileInfo info(chosen);
    const QString name = info.fileName();
    // Only the file name part is searched, so a dot in a folder name is not taken: "menus.v2/list"
    // gives "menus.v2/list.bcx".
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    const QString stem = dot >= 0 ? name.left(dot) : name;
    const QString folder = chosen.left(chosen.size() - name.size());
    return folder + stem + QStringLiteral(".bcx");
}

bool SaveCollectionFile(TPackage& list, const QString& fileName) {
    // The flag is set on the caller's package before writing, so it stays set even when the write
    // fails.
    list.Header.CollctionFlag = kCollectionFlag;
    if (list.SavePackageToFile(fileName, false)) return true;
    Messages().showMessage(Translate(QStringLiteral("Can not create menu list file")),
                           Translate(QStringLiteral("Can not create file ")) +
                               QFileInfo(fileName).fileName() + QStringLiteral(" !"),
                           UserMessages::Icon::Error);
    return false;
}

TCollectionLoad LoadCollectionFile(TPackage& list, const QString& fileName) {
    list.Clear();
    if (!list.LoadPackageFromFile(fileName)) {
        Messages().showMessage(Translate(QStringLiteral("Can not load menu list!")),
                               Translate(QStringLiteral("Can not open file ")) +
                                   QFileInfo(fileName).fileName(),
                               UserMessages::Icon::Error);
        return TCollectionLoad::Unreadable;
    }
    // A package without the collection mark is cleared, so the caller never receives the contents
    // of an ordinary package.
    if (!list.IsCollection()) {
        list.Clear();
        return TCollectionLoad::NotACollection;
    }
    return TCollectionLoad::Loaded;
}

} // namespace orvel
