#pragma once

#include <QApplication>

namespace orvel::ui {

// The application object with the program's error policy: an error that
// escapes an event handler ends that event only. It is written as one line
// to stderr and never reaches the user as a crash.
class TOrvelApplication : public QApplication {
public:
    TOrvelApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The display the program needs: 16-bit colour and 800 pixels of width.
bool DisplayIsSufficient(int colorDepth, int width);
inline constexpr char kDisplayMessage[] =
    "This software require 16 bit colors adapter and 800x640 resolution as the minimu!";

} // namespace orvel::ui
