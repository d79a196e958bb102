#pragma once

// An inspector that is not silent: typed values go through the same checks
// and messages as in the export wizard, and the messages go nowhere.

#include "export/FlexiInspectorItems.h"

namespace orvel::fuzz {

class FuzzInspectorHost final : public TInspectorHost {
public:
    bool IncorrectSilentMode() const override { return false; }
    bool EventsEnabled() const override { return true; }
    void Update() override {}
    TInspectoredItems* ItemAsCode(const QString&) const override { return nullptr; }
};

} // namespace orvel::fuzz
