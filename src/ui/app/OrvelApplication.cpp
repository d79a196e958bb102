/*
 * Delivers every event through KeepDefaultButtonsIntended and QApplication::notify, catching any
 * exception so it is printed to stderr as one line and the event returns unhandled.
 */
#include "OrvelApplication.h"

#include "controls/IntendedDefaults.h"

#include <cstdio>
#include <exception>

namespace orvel::ui {

TOrvelApplication::TOrvelApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TOrvelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        KeepDefaultButtonsIntended(receiver, event);
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvel: an event ended early: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "orvel: an event ended early\n");
    }
    return false;
}

// Both limits are inclusive: 16 bits and 800 pixels pass, 15 or 799 fail.
bool DisplayIsSufficient(int colorDepth, int width) { return colorDepth >= 16 && width >= 800; }

} // namespace orvel::ui
