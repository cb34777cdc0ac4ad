#pragma once
#include "platform/engine/ui/Text.h"

// A text that shows language row `langId` whenever it is enabled or
// refreshed; -1 keeps the text of the template.
class LanguageText : public engine::Text {
public:
    int langId = -1;
    void OnEnable() override { Refresh(); }
    void Refresh();
    void OnLanguageChange() { Refresh(); }
    void Fields(engine::Fields& f) override;
};
