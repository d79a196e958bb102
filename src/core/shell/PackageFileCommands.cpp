/*
 * Carries out the package-file commands (saving a template into a package, deleting one, tagging,
 * setting properties, creating a package and saving a copy) and reports each outcome as a
 * TPackageCommandResult. A command that changes an existing package first checks CanWriteInPlace,
 * so a package that was read only in part is never written over. While the package code may tell
 * the user of a failure, a TKeepLastMessage stands in the message chain, so the result repeats the
 * last text shown and is marked Told. Changes to existing files go through WriteChange, which
 * reports the file actually written; new files go through WriteNew, which makes the folder first.
 */
#include "PackageFileCommands.h"

#include "PackageFolders.h"
#include "base/UserMessages.h"
#include "templates/LayerTypes.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace orvel {

namespace {

using Error = TPackageCommandError;

// Passes every message on to the front end and keeps the last text, so the
// result can repeat what the user was told.
class TKeepLastMessage final : public UserMessages {
public:
    // Installs itself as the message sink and keeps the one it replaced; the destructor puts that
    // one back, so instances must end in the reverse order of their creation.
    TKeepLastMessage() : FNext(Messages()) { SetMessages(this); }
    ~TKeepLastMessage() override { SetMessages(&FNext); }
    void showMessage(const QString& caption, const QString& text, Icon icon) override {
        Last = text;
        // Only the kept copy loses its carriage returns; the front end still gets the text as
        // given, and line feeds stay.
        Last.replace(QLatin1Char('\r'), QLatin1Char(' '));
        FNext.showMessage(caption, text, icon);
    }
    Answer askYesNo(const QString& caption, const QString& text) override {
        return FNext.askYesNo(caption, text);
    }
    Answer askYesNoCancel(const QString& caption, const QString& text) override {
        return FNext.askYesNoCancel(caption, text);
    }
    QString Last;

private:
    UserMessages& FNext;
};

TPackageCommandResult Failed(Error error, const QString& message) {
    TPackageCommandResult result;
    result.Error = error;
    result.Message = message;
    return result;
}

// Told is set even when nothing was shown; the message is then the fallback.
TPackageCommandResult Told(Error error, const std::function<void()>& tell, const QString& fallback) {
    TKeepLastMessage kept;
    tell();
    TPackageCommandResult result = Failed(error, kept.Last.isEmpty() ? fallback : kept.Last);
    result.Told = true;
    return result;
}

TPackageCommandResult NotWritable(const QString& file) {
    return Told(
        Error::NotWritable, [&file] { ShowPackageNotWritable(file); },
        file + QStringLiteral(": not read whole; nothing was changed"));
}

// Reads `file` into `package`; the failure, told by the reader, in `result`.
bool Load(TPackage& package, const QString& file, TPackageCommandResult& result) {
    bool read = false;
    // The result is always set through Told; on success it is reset to the default, so a good read
    // carries no error and no Told mark, although any message shown still reached the user.
    result = Told(
        Error::NotRead, [&] { read = package.LoadPackageFromFile(file); },
        file + QStringLiteral(": can not read package file"));
    if (read) result = {};
    return read;
}

void SetTexts(TPackage& package, const TPackageTexts& texts) {
    package.SetDescription(texts.Description);
    package.SetAuthor(texts.Author);
    package.SetContact(texts.Contact);
}

TPackageCommandResult WriteChange(TPackage& package, const QString& file, bool marked) {
    TPackageCommandResult result;
    // SavePackageChange names the file it wrote, which the error message then repeats.
    if (!SavePackageChange(package, file, marked, &result.WrittenFile)) {
        result.Error = Error::WriteFailed;
        result.Message = result.WrittenFile + QStringLiteral(": can not write package file");
    }
    return result;
}

TPackageCommandResult WriteNew(TPackage& package, const QString& file) {
    // The folder is made so that a package can be created in a new folder; if that fails, the save
    // below fails and reports it.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // A new file is tagged New by the save itself.
    TPackageCommandResult result;
    result.WrittenFile = file;
    if (!package.SavePackageToFile(file, false)) {
        result.Error = Error::WriteFailed;
        result.Message = file + QStringLiteral(": can not create package file");
    }
    return result;
}

} // namespace

TPackageCommandResult SaveTemplateToPackage(TEasyButon& templ, const TSaveTemplateRequest& request) {
    const QString& file = request.File;
    const bool exists = QFileInfo::exists(file);
    // A missing file is created only when the request allows it.
    if (!exists && !request.CreateMissing)
        return Failed(Error::NoSuchPackage, file + QStringLiteral(": no such package file"));

    // The stamp and the request's description go on a copy; templ itself is left unchanged.
    auto copy = std::make_unique<TEasyButon>();
    copy->Assign(templ);
    const TDateTime stamp = NowAsTDateTime();
    copy->SetTimeUpdated(stamp);
    copy->SetButtonDesc(request.TemplateDescription);

    TPackage target;
    int position = 0;
    TPackageCommandResult result;
    if (exists) {
        // The mouse-over picture's corner shows its background colour in the stored copy.
        const TColor background = copy->PictureActiveBackgroundColor();
        // Pixel (width - 1, 0) is the picture's top-right corner; this is done only when saving
        // into an existing package.
        copy->PictureActive.setPixel(copy->PictureActive.width() - 1, 0, background);
        copy->SaveData.Bug_FixColorInSymbolActive = background;
        // A package that cannot be read whole is not written over: what could
        // not be read would be lost.
        if (!Load(target, file, result)) return result;
        if (!target.CanWriteInPlace()) return NotWritable(file);
        position = request.Position;
        // In range replaces; beyond the end with ExactPosition fails; otherwise the template is
        // appended. E.g. with 3 templates, position 5 without ExactPosition, or -1, appends and
        // gives position 3.
        if (position >= 0 && position < target.Count()) {
            target.ReplaceTemplate(position, std::move(copy));
            if (request.ReplaceTexts) SetTexts(target, request.Texts);
        } else if (position >= 0 && request.ExactPosition) {
            return Failed(Error::NoSuchTemplate, QStringLiteral("%1: no template %2 (it holds %3)")
                                                     .arg(file)
                                                     .arg(position)
                                                     .arg(target.Count()));
        } else {
            target.AddTemplate(std::move(copy));
            position = target.Count() - 1;
        }
        // A shipped package of an installed copy changes in the user's copy.
        result = WriteChange(target, file, false);
    } else {
        // A new package always takes the request's texts; an existing one only on a replace with
        // ReplaceTexts.
        SetTexts(target, request.Texts);
        target.AddTemplate(std::move(copy));
        result = WriteNew(target, file);
    }
    // Set on a failed write too; a new package holds the template at position 0.
    result.Stamp = stamp;
    result.Position = position;
    return result;
}

TPackageCommandResult DeleteTemplateFromPackage(TPackage& package, const QString& file, int index) {
    if (!package.CanWriteInPlace()) return NotWritable(file);
    // Writability is checked before the index, so a partly read package reports NotWritable even
    // for a bad index.
    if (index < 0 || index >= package.Count())
        return Failed(
            Error::NoSuchTemplate,
            QStringLiteral("%1: no template %2 (it holds %3)").arg(file).arg(index).arg(package.Count()));
    package.DeleteTemplateByIndex(index);
    return WriteChange(package, file, false);
}

TPackageCommandResult TagPackage(TPackage& package, const QString& file, TPackageTag tag) {
    if (!package.CanWriteInPlace()) return NotWritable(file);
    package.SetTag(tag);
    return WriteChange(package, file, false);
}

TPackageCommandResult SetPackageProperties(TPackage& package, const QString& file, const TPackageTexts& texts,
                                           TPackageTag tag) {
    if (!package.CanWriteInPlace()) return NotWritable(file);
    SetTexts(package, texts);
    package.SetTag(tag);
    // The one save in the marked form.
    return WriteChange(package, file, true);
}

TPackageCommandResult CreatePackage(const QString& file, const TPackageTexts& texts) {
    if (QFileInfo::exists(file))
        return Failed(Error::PackageExists, file + QStringLiteral(": already exists"));
    TPackage package;
    SetTexts(package, texts);
    return WriteNew(package, file);
}

TPackageCommandResult SavePackageCopy(TPackage& package, const QString& file, bool acceptPartial) {
    if (QFileInfo::exists(file))
        return Failed(Error::PackageExists, file + QStringLiteral(": already exists"));
    // A partly read package may be copied only when the caller accepts the loss; e.g. with 4
    // templates read the message says the copy would hold only those 4.
    if (!package.CanWriteInPlace() && !acceptPartial)
        return Failed(Error::PartialCopy, QStringLiteral("%1: the copy would hold only the %2 templates read")
                                              .arg(file)
                                              .arg(package.Count()));
    return WriteNew(package, file);
}

} // namespace orvel
