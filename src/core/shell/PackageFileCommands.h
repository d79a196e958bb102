#pragma once

// The commands that change package files: a template saved into a package or
// deleted from it, the header's properties and tag, a new package and a copy
// under another name. The windows collect what the user chose and the command
// line reads it from its options; both run these, so one set of checks guards
// every way in.
//
// A refusal the core already words (a file that cannot be read, a package not
// read whole or from a newer program, which is never written over) is told
// through Messages() by the command, and the result says so (Told). Questions
// stay with the caller: it runs the command, and on NoSuchPackage or
// PartialCopy asks the user and runs it again with the answer. A failed write
// is left to the caller, whose message names what the user typed.

#include "base/DateTime.h"
#include "packages/PackageTypes.h"

#include <QString>

namespace orvel {

struct TPackageTexts {
    QString Description;
    QString Author;
    QString Contact;
};

enum class TPackageCommandError {
    None,
    NoSuchPackage,  // the file is not there and the request does not make it
    PackageExists,  // a new package or a copy would replace a file
    NotRead,        // the file could not be read whole (the reader has told why)
    NotWritable,    // read in part or from a newer program: not written over (told)
    PartialCopy,    // a copy would hold only what was read, and that was not accepted
    NoSuchTemplate, // the position names no template of the package
    WriteFailed,    // the file could not be written; nothing was changed
};

struct TPackageCommandResult {
    TPackageCommandError Error = TPackageCommandError::None;
    QString Message;     // why it failed, in a line
    bool Told = false;   // the user has been told through Messages() already
    QString WrittenFile; // where the package went (or was to go); a shipped package's change goes to the
                         // user's copy
    TDateTime Stamp = 0; // the time updated of a stored template
    int Position = -1;   // where the stored template is in its package
    bool Ok() const { return Error == TPackageCommandError::None; }
};

struct TSaveTemplateRequest {
    QString File; // the target package
    // The template replaced; -1, or a position with no template there, appends.
    int Position = -1;
    bool ExactPosition = false; // a position with no template fails instead of appending
    QString TemplateDescription;
    // A new package's header. An existing package takes them only with
    // ReplaceTexts and only when a template is replaced: an append keeps them.
    TPackageTexts Texts;
    bool ReplaceTexts = false;
    bool CreateMissing = false; // a missing file is made (tagged New) instead of NoSuchPackage
};

// Stores a copy of `templ` (which stays as it is), time-stamped now, with the
// request's description. Into an existing package the copy's mouse-over
// picture carries its background colour in the top right pixel.
TPackageCommandResult SaveTemplateToPackage(TEasyButon& templ, const TSaveTemplateRequest& request);

// The commands below change `package`, read from `file`, and write it back in
// place (or to the user's copy of a shipped package).
TPackageCommandResult DeleteTemplateFromPackage(TPackage& package, const QString& file, int index);
TPackageCommandResult TagPackage(TPackage& package, const QString& file, TPackageTag tag);
// Texts and tag, written in the marked form.
TPackageCommandResult SetPackageProperties(TPackage& package, const QString& file, const TPackageTexts& texts,
                                           TPackageTag tag);

// An empty package, tagged New; never over an existing file.
TPackageCommandResult CreatePackage(const QString& file, const TPackageTexts& texts);
// `package` as it is, into a new file; tags it (and the package) New. A package
// not read whole is copied only with `acceptPartial`.
TPackageCommandResult SavePackageCopy(TPackage& package, const QString& file, bool acceptPartial);

} // namespace orvel
