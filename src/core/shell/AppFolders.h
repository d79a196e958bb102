#pragma once

#include <QString>
#include <cstdint>

namespace orvel {

// The application folder: the executable's folder, or ORVEL_APP_DIR when set
// (tests, portable installs); always with a trailing separator. Everything the
// program ships or keeps (packages, dictionaries, templates) lives below it.
QString GetAppFolder();

// An installed copy (`cmake --install`, the .deb) leaves this file beside its
// data. Its application folder is then read-only for the user: what they make
// and change lives in their own data folder instead.
inline constexpr char kInstalledMarker[] = ".orvel-installed";
bool IsInstalledCopy();
// Where the user's packages, collections and configuration live, with a
// trailing separator: $XDG_DATA_HOME/orvel/ (by default ~/.local/share/orvel/)
// for an installed copy, the application folder otherwise.
QString GetUserDataFolder();

// Named folders, without a trailing separator. The packages folder is the
// user's (new and installed packages go there); the packages that come with
// the program lie in the shipped one, the same folder unless installed.
QString GetPackagesFolder();
QString GetShippedPackagesFolder();
// Where the save dialog of a collection starts: the demos folder, or the
// user's own collections folder in an installed copy.
QString GetUserCollectionsFolder();
QString GetDemosFolder();
QString GetHtmlTemplatesFolder();
QString GetHelpFolder();
QString GetClipArtFolder();
QString GetAboutPicturePath();
// ovcfg.ini in the user data folder.
QString GetConfigFilePath();

// The file-name part of `path` up to its last "."; `path` unchanged when the
// file name has no "." (dots in folder names do not count).
QString FileNameWithoutExt(const QString& path);
// `text` without the first (case-sensitive) occurrence of `part`.
QString RemoveFirstOccurrence(const QString& text, const QString& part);
// Size in bytes, 0 when the file cannot be opened.
int64_t FileSizeOf(const QString& path);
// A file in `folder` whose name equals `name` in any letter case; the exact
// name wins when both exist. Empty when there is none.
QString FindFileIgnoringCase(const QString& folder, const QString& name);

} // namespace orvel
