#pragma once

#include <QString>
#include <functional>

namespace orvel {

// Maps an English interface text to the current language. The shell installs
// the global translator once the dictionaries are read; until then, and in
// programs without one, texts stay English.
QString Translate(const QString& english);

using TranslateFunction = std::function<QString(const QString&)>;
void SetGlobalTranslator(TranslateFunction translator);

} // namespace orvel
