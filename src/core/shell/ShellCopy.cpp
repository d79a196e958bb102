#include "ShellCopy.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>
#include <vector>

namespace orvel {

namespace fs = std::filesystem;

namespace {

struct CopyItem {
    fs::path source;
    fs::path target;
};

fs::path ToPath(const QString& s) { return fs::path(s.toStdU16String()); }

// A name in `folder` that does not exist yet: "name.ext", "name (2).ext", ...
fs::path FreeName(const fs::path& wanted) {
    std::error_code ec;
    if (!fs::exists(wanted, ec)) return wanted;
    const auto stem = wanted.stem().u16string();
    const auto ext = wanted.extension().u16string();
    for (int n = 2;; ++n) {
        fs::path candidate = wanted.parent_path() / (stem + u" (" + QString::number(n).toStdU16String() + u")" + ext);
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

// Every file below `source`, with its place below `target`.
void Collect(const fs::path& source, const fs::path& target, std::vector<CopyItem>& items) {
    std::error_code ec;
    if (fs::is_directory(source, ec)) {
        items.push_back({source, target}); // the folder itself, so empty folders come along
        for (const auto& entry : fs::directory_iterator(source, ec)) Collect(entry.path(), target / entry.path().filename(), items);
    } else {
        items.push_back({source, target});
    }
}

} // namespace

bool ShellCopyFiles(const QString& from, const QString& to, bool withProgress, int& errorCode,
                    const CopyProgress& progress) {
    errorCode = scOk;
    const QFileInfo fromInfo(from);
    const QString pattern = fromInfo.fileName();
    const bool wildcard = pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'));

    QStringList sources;
    if (wildcard) {
        const QDir dir = fromInfo.absoluteDir();
        for (const QString& name : dir.entryList({pattern}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
            sources << dir.filePath(name);
    } else if (fromInfo.exists()) {
        sources << fromInfo.absoluteFilePath();
    }
    if (sources.isEmpty()) {
        errorCode = scNothingToCopy;
        return false;
    }

    // Several sources, or a folder target that exists, go into the folder;
    // a single file onto a name that is not a folder is copied to that name.
    const fs::path target = ToPath(to);
    std::error_code ec;
    const bool intoFolder = wildcard || sources.size() > 1 || fs::is_directory(target, ec) ||
                            to.endsWith(QLatin1Char('/')) || QFileInfo(sources.first()).isDir();
    std::vector<CopyItem> items;
    for (const QString& source : sources) {
        const fs::path s = ToPath(source);
        fs::path t = intoFolder ? target / s.filename() : target;
        if (withProgress) t = FreeName(t);
        Collect(s, t, items);
    }

    const fs::path folder = intoFolder ? target : target.parent_path();
    if (!folder.empty() && !fs::exists(folder, ec) && !fs::create_directories(folder, ec)) {
        errorCode = scCannotCreateFolder;
        return false;
    }
    const int total = int(items.size());
    for (int i = 0; i < total; ++i) {
        if (withProgress && progress && !progress(i, total)) {
            errorCode = scCancelled;
            return false;
        }
        const CopyItem& item = items[size_t(i)];
        // A link at a target name is replaced, never written through: copying
        // onto it would overwrite (or fill) whatever it points to.
        if (fs::is_symlink(fs::symlink_status(item.target, ec))) fs::remove(item.target, ec);
        if (fs::is_directory(item.source, ec)) {
            fs::create_directories(item.target, ec);
            if (!fs::is_directory(item.target, ec)) {
                errorCode = scCannotCreateFolder;
                return false;
            }
        } else if (!fs::copy_file(item.source, item.target, fs::copy_options::overwrite_existing, ec)) {
            errorCode = scCopyFailed;
            return false;
        }
    }
    if (withProgress && progress) progress(total, total);
    return true;
}

} // namespace orvel
