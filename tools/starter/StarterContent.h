#pragma once

// The content a fresh installation ships: template packages, clip art, demo
// collections and the about picture, all drawn by our own code.

#include "packages/PackageTypes.h"

#include <QString>
#include <memory>
#include <vector>

namespace orvel::starter {

// The package the main window opens when nothing else was chosen.
inline const char* const kDefaultPackageName = "Miravo buttons";

struct TStarterPackage {
    QString Name; // the file name without ".bpk"
    std::unique_ptr<TPackage> Package;
};
std::vector<TStarterPackage> StarterPackages();

// A demo collection list: a few buttons of one style with the captions and
// links of a small web site.
struct TDemoCollection {
    QString Name; // the file name without ".bcx"
    std::unique_ptr<TPackage> Collection;
};
// Made from copies of the starter packages' templates.
std::vector<TDemoCollection> DemoCollections(const std::vector<TStarterPackage>& packages);

// Each writes below `folder` (created when missing) and says what failed in `error`.
bool WritePackages(const QString& folder, const std::vector<TStarterPackage>& packages,
                   QString* error = nullptr);                       // Packages/*.bpk
bool WriteClipArt(const QString& folder, QString* error = nullptr); // ClipArt/...
bool WriteDemos(const QString& folder, const std::vector<TStarterPackage>& packages,
                QString* error = nullptr); // Demos/*.bcx
bool WriteAboutPicture(const QString& folder, const std::vector<TStarterPackage>& packages,
                       QString* error = nullptr); // About.bmp
// All of the above.
bool WriteStarterContent(const QString& folder, QString* error = nullptr);

// The clip art's layout: still symbols in one folder per size, each as PNG,
// GIF and BMP; the animations in a folder of their own.
inline constexpr int kClipArtSizes[] = {16, 24, 32};
QString ClipArtSizeFolder(int size); // "16x16", ...
QString ClipArtAnimatedFolder();     // "Animated"

// The about picture's size, fixed by the about box.
inline constexpr int kAboutWidth = 389, kAboutHeight = 180;

} // namespace orvel::starter
