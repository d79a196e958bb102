#pragma once

// A command's options as a table: parsing and the usage text both come from
// it, so what --help lists is what the command takes.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace orvel::cli {

struct TOptionSpec {
    QString Name;  // "--width"
    QString Value; // the value's placeholder in the usage ("N"); empty for a flag
    QString Help;
    QString Alias = {}; // a short form ("-o")
};
using TOptionSpecs = std::vector<TOptionSpec>;

// The arguments of one run, checked against the command's table.
class TArgs {
public:
    QString Command;
    QStringList Positional;
    // Every option given, in order, under its long name; a flag's value is empty.
    std::vector<std::pair<QString, QString>> Given;

    bool Has(const QString& name) const;
    // The last value given (an option given twice counts once, the last time).
    QString Value(const QString& name, const QString& fallback = QString()) const;
    // Every value given, in order (options that may be repeated).
    QStringList Values(const QString& name) const;
    // The value as a whole number from `lowest` to `highest`; `fallback` when not given.
    int Number(const QString& name, int lowest, int highest, int fallback) const;
};

struct TCommandSpec {
    QString Name;
    QString Synopsis; // what follows the name: "FILE INDEX -o OUT"
    QString Summary;  // one line or two of what it does
    TOptionSpecs Options;
    int (*Run)(const TArgs& args) = nullptr;
};

// Sorts `args` into positional arguments and the options of `spec`; throws on
// an option the command does not know or one whose value is missing. An
// argument is an option when it starts with "--" or is one of the short forms.
TArgs ParseArgs(const TCommandSpec& spec, const QStringList& args);
// The command's lines of --help.
QString UsageText(const TCommandSpec& spec);

// "--codepage": the 8-bit code page of package texts; without it, the one of
// the interface language the stored settings name, as the desktop application
// uses. Throws on a bad value.
TOptionSpec CodePageOption();
void ApplyCodePage(const TArgs& args);

} // namespace orvel::cli
