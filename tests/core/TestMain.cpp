// Core tests run inside a QGuiApplication on the offscreen platform, so that
// fonts and text drawing work as they do in the programs, without a screen.
#include "base/Fonts.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    orvel::RegisterBundledFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
