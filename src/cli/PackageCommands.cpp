// "save-template", "delete-template" and "tag": the commands that change a
// package, over the same core commands the main window runs, so the same
// refusals hold: a package not read whole or from a newer program is never
// written over. A change to a shipped package of an installed copy goes to the
// user's copy; the file written is printed.
#include "CliSupport.h"

#include "shell/PackageFileCommands.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace orvel::cli {

namespace {

// Turns a core command result into the tool's exit: on failure it throws with the command name in
// front, and puts the file name in too only when the result says Told. On success it prints
// WrittenFile rather than the path given and returns 0.
int Finish(const TPackageCommandResult& result, const QString& command, const QString& file) {
    if (!result.Ok())
        throw CliError(command + QStringLiteral(": ") +
                       (result.Told ? file + QStringLiteral(": ") + result.Message : result.Message));
    std::printf("%s\n", QDir::toNativeSeparators(result.WrittenFile).toLocal8Bit().constData());
    return 0;
}

// Accepts only a whole number of zero or more: "3" gives 3, while "-1", "2a" and "" throw. No
// upper bound is checked here.
int IndexArgument(const QString& command, const QString& text) {
    bool isNumber = false;
    const int index = text.toInt(&isNumber);
    if (!isNumber || index < 0) throw CliError(QStringLiteral("%1: %2 is not an index").arg(command, text));
    return index;
}

// Needs exactly FROM, INDEX and INTO. It reads the template out of FROM, builds one save request
// from the options, and hands that request to the same core command the main window uses.
int RunSaveTemplate(const TArgs& args) {
    ApplyCodePage(args);
    const QString command = QStringLiteral("save-template");
    if (args.Positional.size() != 3) throw CliError(command + QStringLiteral(" needs FROM, INDEX and INTO"));
    CliMessages messages;
    TPackage source;
    // templ refers into source, so source must stay alive until SaveTemplateToPackage below has
    // used it.
    TEasyButon& templ = LoadTemplate(source, args.Positional[0], args.Positional[1], messages);

    TSaveTemplateRequest request;
    request.File = args.Positional[2];
    request.CreateMissing = args.Has(QStringLiteral("--create"));
    // Without --description the saved copy keeps the template's own description.
    request.TemplateDescription = args.Value(QStringLiteral("--description"), templ.ButtonDesc());
    // Position is set only here. Otherwise it keeps the request's default, which the check below
    // treats as an append when it is negative.
    if (args.Has(QStringLiteral("--position"))) {
        request.Position = IndexArgument(command, args.Value(QStringLiteral("--position")));
        request.ExactPosition = true;
    }
    // All three texts are always filled, as empty strings when not given; ReplaceTexts records
    // whether any of them was given at all.
    request.Texts = {args.Value(QStringLiteral("--package-description")),
                     args.Value(QStringLiteral("--author")), args.Value(QStringLiteral("--contact"))};
    request.ReplaceTexts = args.Has(QStringLiteral("--package-description")) ||
                           args.Has(QStringLiteral("--author")) || args.Has(QStringLiteral("--contact"));
    // An append keeps an existing package's texts, so texts given for one would be lost without a word.
    if (request.ReplaceTexts && request.Position < 0 && QFileInfo::exists(request.File))
        throw CliError(command +
                       QStringLiteral(": --package-description, --author and --contact set the texts of "
                                      "a new package, or of an existing one with --position"));
    // The request owns the target file name; only templ comes from FROM.
    TPackageCommandResult result = SaveTemplateToPackage(templ, request);
    // Adds a hint to the message when the target is missing, so the user learns the option that
    // creates it.
    if (result.Error == TPackageCommandError::NoSuchPackage)
        result.Message += QStringLiteral(" (--create makes it)");
    return Finish(result, command, request.File);
}

// The index is checked before the package is read, so a bad index fails without opening FILE.
int RunDeleteTemplate(const TArgs& args) {
    ApplyCodePage(args);
    const QString command = QStringLiteral("delete-template");
    if (args.Positional.size() != 2) throw CliError(command + QStringLiteral(" needs FILE and INDEX"));
    const QString file = args.Positional[0];
    const int index = IndexArgument(command, args.Positional[1]);
    CliMessages messages;
    TPackage package;
    LoadPackage(package, file, messages);
    return Finish(DeleteTemplateFromPackage(package, file, index), command, file);
}

// The tag word is lower-cased first, so "New" and "FAVOURITE" are accepted. Any other word throws
// before the file is read.
int RunTag(const TArgs& args) {
    ApplyCodePage(args);
    const QString command = QStringLiteral("tag");
    if (args.Positional.size() != 2)
        throw CliError(command + QStringLiteral(" needs FILE and new, favourite or none"));
    const QString file = args.Positional[0], name = args.Positional[1].toLower();
    TPackageTag tag = ptNone;
    if (name == QLatin1String("new"))
        tag = ptNew;
    else if (name == QLatin1String("favourite"))
        tag = ptFav;
    else if (name != QLatin1String("none"))
        throw CliError(command + QStringLiteral(": the tag is new, favourite or none"));
    CliMessages messages;
    TPackage package;
    LoadPackage(package, file, messages);
    return Finish(TagPackage(package, file, tag), command, file);
}

} // namespace

// Each option is given as name, value placeholder and help text; the code page option is shared
// with the other commands here.
TCommandSpec SaveTemplateCommand() {
    return {
        "save-template",
        "FROM INDEX INTO",
        "store a copy of template INDEX of FROM into the package INTO, appended (or in place of a template), "
        "time-stamped now",
        {{"--position", "N", "replace template N of INTO instead of appending"},
         {"--description", "TEXT", "the template's description (default: its own)"},
         {"--create", "", "make INTO when it does not exist"},
         {"--package-description", "TEXT", "the package's description: of a new package, or with --position"},
         {"--author", "NAME", "the package's author, as --package-description"},
         {"--contact", "TEXT", "the package's author contact, as --package-description"},
         CodePageOption()},
        RunSaveTemplate};
}

TCommandSpec DeleteTemplateCommand() {
    return {"delete-template",
            "FILE INDEX",
            "remove template INDEX from the package",
            {CodePageOption()},
            RunDeleteTemplate};
}

TCommandSpec TagCommand() {
    return {"tag", "FILE new|favourite|none", "set the package's tag", {CodePageOption()}, RunTag};
}

} // namespace orvel::cli
