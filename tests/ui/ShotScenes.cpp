/*
 * Prepares scenes shared by the screenshot tests: the languages shots are taken in and the
 * designer opened in a fixed state and size.
 */
#include "ShotScenes.h"

#include "shell/Configuration.h"

#include <memory>

namespace orvel::ui {

std::vector<TShotLanguage> ShotLanguages() {
    // English is index 0; the Czech index is looked up from its dictionary name.
    return {{QStringLiteral("en"), 0}, {QStringLiteral("cs"), LanguageIndexForDict(QStringLiteral("DICT_CZ.LNG"))}};
}

void OpenDesignerAsTheGuideShows(TFWizard& designer, TPackage& shown, TModeWizard mode) {
    auto copy = std::make_unique<TEasyButon>();
    // In my-button mode with at least ten templates, template 9 is copied; otherwise template 0
    // is. The designer receives its own copy.
    copy->Assign(*shown.Templates(mode == mdMyButton && shown.Count() > 9 ? 9 : 0));
    designer.SetTemplateButton(std::move(copy));
    designer.PrepareOpening(mode);
    designer.TemplateToControls();
    // An empty collection gets three buttons, each with the same passive and active caption. The
    // second TemplateToControls then shows them.
    if (mode == mdMyButton && designer.MenuButtonList.Count() == 0) {
        for (const char* caption : {"Home", "Products", "Contact"}) {
            designer.TemplateButton()->SetTextPasive(QString::fromLatin1(caption));
            designer.TemplateButton()->SetTextActive(QString::fromLatin1(caption));
            designer.InsertToCollection();
        }
        designer.TemplateToControls();
    }
    // A fixed geometry gives every shot the same size.
    designer.setGeometry(0, 0, 1083, 640);
}

} // namespace orvel::ui
