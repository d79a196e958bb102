/*
 * Parses a command's arguments against its option table, and builds the --help text from that same
 * table. ParseArgs splits the arguments into positional ones and Given pairs, each stored under
 * the option's long name. The TArgs lookups then read Given: presence, the last value, every
 * value, or a range-checked number. ApplyCodePage sets the 8-bit code page from the parsed
 * --codepage, or else from the stored dictionary setting. Every error is thrown as a CliError that
 * names the problem.
 */
#include "CliOptions.h"

#include "CliSupport.h"
#include "base/CodePage.h"
#include "shell/Configuration.h"

#include <algorithm>

namespace orvel::cli {

namespace {

// Matches the long name or a non-empty alias, and returns the first match in table order.
const TOptionSpec* FindOption(const TCommandSpec& spec, const QString& arg) {
    for (const TOptionSpec& option : spec.Options)
        if (arg == option.Name || (!option.Alias.isEmpty() && arg == option.Alias)) return &option;
    return nullptr;
}

// An empty alias never matches, so an empty argument stays positional.
bool IsShortForm(const TCommandSpec& spec, const QString& arg) {
    return std::any_of(spec.Options.begin(), spec.Options.end(), [&arg](const TOptionSpec& option) {
        return !option.Alias.isEmpty() && arg == option.Alias;
    });
}

} // namespace

bool TArgs::Has(const QString& name) const {
    return std::any_of(Given.begin(), Given.end(),
                       [&name](const auto& given) { return given.first == name; });
}

QString TArgs::Value(const QString& name, const QString& fallback) const {
    // Walks backwards so the last occurrence wins: "--width 5 --width 7" gives "7".
    for (auto given = Given.rbegin(); given != Given.rend(); ++given)
        if (given->first == name) return given->second;
    return fallback;
}

QStringList TArgs::Values(const QString& name) const {
    QStringList values;
    for (const auto& given : Given)
        if (given.first == name) values << given.second;
    return values;
}

int TArgs::Number(const QString& name, int lowest, int highest, int fallback) const {
    if (!Has(name)) return fallback;
    bool ok = false;
    // A flag's empty value fails toInt, so asking Number of a flag throws the same range error.
    const int number = Value(name).toInt(&ok);
    if (!ok || number < lowest || number > highest)
        throw CliError(QStringLiteral("%1: %2 must be a number from %3 to %4")
                           .arg(Command, name)
                           .arg(lowest)
                           .arg(highest));
    return number;
}

TArgs ParseArgs(const TCommandSpec& spec, const QStringList& args) {
    TArgs parsed;
    parsed.Command = spec.Name;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Anything starting with "--" counts as an option even if unknown, so it throws below
        // rather than becoming positional; "-x" that is no alias stays positional.
        if (!arg.startsWith(QLatin1String("--")) && !IsShortForm(spec, arg)) {
            parsed.Positional << arg;
            continue;
        }
        const TOptionSpec* option = FindOption(spec, arg);
        if (!option) throw CliError(QStringLiteral("%1: unknown option %2").arg(spec.Name, arg));
        QString value;
        if (!option->Value.isEmpty()) {
            if (i + 1 >= args.size())
                throw CliError(QStringLiteral("%1: %2 needs a value").arg(spec.Name, arg));
            // The next argument is taken as the value whatever it looks like: "--out --width" sets
            // --out to "--width".
            value = args[++i];
        }
        parsed.Given.emplace_back(option->Name, value);
    }
    return parsed;
}

QString UsageText(const TCommandSpec& spec) {
    QString text =
        QStringLiteral("  orvel-cli %1 %2\n      %3\n").arg(spec.Name, spec.Synopsis, spec.Summary);
    for (const TOptionSpec& option : spec.Options) {
        QString form =
            option.Alias.isEmpty() ? option.Name : option.Alias + QStringLiteral(", ") + option.Name;
        if (!option.Value.isEmpty()) form += QLatin1Char(' ') + option.Value;
        // A long form gets the help on a line of its own, so the helps stay in one column.
        const QString gap = form.size() < 26 ? QString(26 - form.size() + 2, QLatin1Char(' '))
                                             : QStringLiteral("\n") + QString(34, QLatin1Char(' '));
        text += QStringLiteral("      ") + form + gap + option.Help + QLatin1Char('\n');
    }
    return text;
}

TOptionSpec CodePageOption() {
    return {"--codepage", "1250|1252|1254|1257",
            "the 8-bit code page of package texts (default: the interface language's)"};
}

void ApplyCodePage(const TArgs& args) {
    if (!args.Has(QStringLiteral("--codepage"))) {
        TUserSettings settings;
        // kNoTranslate is the fallback when no dictionary is stored.
        SetAnsiCodePage(CodePageForDict(settings.ReadString(kDictValue, kNoTranslate)));
        return;
    }
    TCodePage codePage;
    bool isNumber = false;
    const int number = args.Value(QStringLiteral("--codepage")).toInt(&isNumber);
    // SetAnsiCodePage is only reached with a number that CodePageFromNumber accepts.
    if (!isNumber || !CodePageFromNumber(number, codePage))
        throw CliError(QStringLiteral("--codepage takes 1250, 1252, 1254 or 1257"));
    SetAnsiCodePage(codePage);
}

} // namespace orvel::cli
