// Demo collection lists: the menus of small made-up web sites, each built
// from one starter template, ready to open from the designer.
#include "StarterContent.h"

#include <QDir>

namespace orvel::starter {

namespace {

// One menu item of a demo; each string is a literal that becomes a QString through QLatin1String,
// and an empty Target is passed on as an empty string.
struct TMenuEntry {
    const char* Caption;
    const char* Url;
    const char* Target;
};

// Package and Template are names that FindTemplate looks up in the starter packages. Entries
// become the buttons of the demo, in the order listed.
struct TDemo {
    const char* Name;
    const char* Description;
    const char* Package;
    const char* Template;
    std::vector<TMenuEntry> Entries;
};

// Checks every package whose Name equals package and returns the first template there whose
// ButtonName matches, so a duplicate name resolves to the first one found. The pointer is borrowed
// from packages and is null when nothing matches.
TEasyButon* FindTemplate(const std::vector<TStarterPackage>& packages, const QString& package,
                         const QString& name) {
    for (const TStarterPackage& p : packages) {
        if (p.Name != package) continue;
        for (const auto& t : p.Package->TemplateList())
            if (t->ButtonName() == name) return t.get();
    }
    return nullptr;
}

} // namespace

std::vector<TDemoCollection> DemoCollections(const std::vector<TStarterPackage>& packages) {
    const std::vector<TDemo> demos = {
        {"Bakery menu",
         "The menu of a small bakery's web site.",
         kDefaultPackageName,
         "Miravo Orange",
         {{"Home", "index.html", ""},
          {"Our bread", "bread.html", ""},
          {"Cakes", "cakes.html", ""},
          {"Order online", "order.html", ""},
          {"Find us", "contact.html", ""}}},
        {"Photo studio tabs",
         "A tab bar for a photographer's portfolio.",
         "Tabs and bars",
         "Tab Classic Blue",
         {{"Home", "index.html", ""},
          {"Portfolio", "portfolio.html", ""},
          {"Weddings", "weddings.html", ""},
          {"Prices", "prices.html", ""},
          {"Contact", "contact.html", ""}}},
        {"Club sidebar",
         "A dark sidebar for a sports club's members' pages.",
         "Tabs and bars",
         "Menu Item Dark",
         {{"Dashboard", "dashboard.html", ""},
          {"Fixtures", "fixtures.html", ""},
          {"Members", "members.html", ""},
          {"Club shop", "https://shop.example.org/", "_blank"},
          {"Sign out", "logout.html", "_top"},
          {"Help", "help.html", "help"}}},
    };
    std::vector<TDemoCollection> result;
    for (const TDemo& demo : demos) {
        TEasyButon* style = FindTemplate(packages, QLatin1String(demo.Package), QLatin1String(demo.Template));
        // A demo whose package or template is absent is dropped without notice, so the result can
        // hold fewer collections than there are demos.
        if (!style) continue;
        auto list = std::make_unique<TPackage>();
        list->Header.CollctionFlag = kCollectionFlag;
        list->SetDescription(QLatin1String(demo.Description));
        for (const TMenuEntry& entry : demo.Entries) {
            auto button = std::make_unique<TEasyButon>();
            // Each entry starts from the found template through Assign and then gets its own
            // caption for both states, its URL and its target. For example, "Club shop" keeps its
            // full address and gets the target "_blank".
            button->Assign(*style);
            button->SetTextPasive(QLatin1String(entry.Caption));
            button->SetTextActive(QLatin1String(entry.Caption));
            button->SetURL(QLatin1String(entry.Url));
            button->SetTargetURL(QLatin1String(entry.Target));
            list->AddTemplate(std::move(button));
        }
        result.push_back({QLatin1String(demo.Name), std::move(list)});
    }
    return result;
}

bool WriteDemos(const QString& folder, const std::vector<TStarterPackage>& packages, QString* error) {
    const QString demos = QDir(folder).filePath(QStringLiteral("Demos"));
    // mkpath also succeeds when the folder already exists, so running this again over an earlier
    // output is not an error.
    if (!QDir().mkpath(demos)) {
        if (error) *error = demos + QStringLiteral(": can not create the folder");
        return false;
    }
    // The first file that cannot be written stops the loop and reports its path. Files already
    // written stay on disk, so "Bakery menu.bcx" is kept if "Photo studio tabs.bcx" fails.
    for (TDemoCollection& demo : DemoCollections(packages)) {
        const QString path = QDir(demos).filePath(demo.Name + QStringLiteral(".bcx"));
        // The header goes out as set, so every build writes the same bytes.
        if (!demo.Collection->WritePackageFile(path, false)) {
            if (error) *error = path + QStringLiteral(": can not write");
            return false;
        }
    }
    return true;
}

} // namespace orvel::starter
