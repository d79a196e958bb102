/*
 * Keeps at most one Qt translator installed, in a function-local static that owns it.
 * UseToolkitTexts swaps it for the language a dictionary name maps to, and ToolkitTextsLocale
 * reports the locale now installed.
 */
#include "ToolkitTexts.h"

#include "shell/Configuration.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace orvel::ui {

namespace {

struct ToolkitTranslation {
    std::unique_ptr<QTranslator> translator;
    QString locale;
};

ToolkitTranslation& Current() {
    static ToolkitTranslation current;
    return current;
}

} // namespace

void UseToolkitTexts(const QString& dictionaryName) {
    ToolkitTranslation& current = Current();
    const int index = LanguageIndexForDict(dictionaryName);
    // An index of 0 or below (English or an unknown name) yields an empty locale, meaning no
    // translator.
    const QString locale = index > 0 ? QLatin1String(kLanguages[size_t(index)].locale) : QString();
    // Asking again for the installed locale does nothing, so nothing is reloaded.
    if (locale == current.locale) return;

    // The old translator is removed before the new one loads. If loading fails, none is installed
    // and the locale stays empty, so a later call with the same name tries again.
    if (current.translator) QCoreApplication::removeTranslator(current.translator.get());
    current.translator.reset();
    current.locale.clear();
    if (locale.isEmpty()) return;

    auto translator = std::make_unique<QTranslator>();
    // qtbase_xx holds the texts of the widgets and dialogs we use.
    if (!translator->load(QStringLiteral("qtbase_") + locale,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    // The translator is installed first, then handed to the static, which keeps it alive while Qt
    // uses it.
    QCoreApplication::installTranslator(translator.get());
    current.translator = std::move(translator);
    current.locale = locale;
}

QString ToolkitTextsLocale() {
    return Current().locale;
}

} // namespace orvel::ui
