// The starter packages: the house style first (the default package), then
// glass, metal, flat, tab and icon sets and a classic one, so that a first
// look at the main window finds a button for most kinds of site.
#include "Styles.h"

namespace orvel::starter {

std::vector<TStarterPackage> StarterPackages() {
    std::vector<TStarterPackage> packages;
    packages.push_back({QLatin1String(kDefaultPackageName), Miravo()});
    packages.push_back({QStringLiteral("Glass and gel"), GlassAndGel()});
    packages.push_back({QStringLiteral("Metal and chrome"), MetalAndChrome()});
    packages.push_back({QStringLiteral("Flat and modern"), FlatAndModern()});
    packages.push_back({QStringLiteral("Tabs and bars"), TabsAndBars()});
    packages.push_back({QStringLiteral("Arrows and icons"), ArrowsAndIcons()});
    packages.push_back({QStringLiteral("Classic and retro"), ClassicAndRetro()});
    return packages;
}

} // namespace orvel::starter
