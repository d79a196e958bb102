#pragma once

#include <QString>
#include <cstdint>

namespace orvel {

// The application folder: the executable's folder, or ORVEL_APP_DIR when set
// (tests, portable installs); always with a trailing separator. Everything the
// program ships or keeps (packages, dictionaries, templates) lives below it.
QString GetAppFolder();
// Named folders below it, without a trailing separator.
QString GetPackagesFolder();
QString GetDemosFolder();
QString GetHtmlTemplatesFolder();
QString GetHelpFolder();
QString GetClipArtFolder();
QString GetAboutPicturePath();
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
