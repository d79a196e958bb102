// Window tests run in a QApplication on the offscreen platform.
#include "app/OrvelApplication.h"
#include "base/Fonts.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The guide's pictures are taken on a real X server (GuideScreenshots.cpp).
    if (!qEnvironmentVariableIsSet("ORVEL_SHOTS_DIR")) qputenv("QT_QPA_PLATFORM", "offscreen");
    orvel::ui::TOrvelApplication app(argc, argv);
    orvel::RegisterBundledFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
