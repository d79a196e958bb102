/*
 * Keeps one process-wide translator; Translate returns the English text unchanged while none is
 * installed.
 */
#include "Translation.h"

namespace orvel {

namespace {
TranslateFunction gTranslator;
}

QString Translate(const QString& english) { return gTranslator ? gTranslator(english) : english; }

void SetGlobalTranslator(TranslateFunction translator) { gTranslator = std::move(translator); }

} // namespace orvel
