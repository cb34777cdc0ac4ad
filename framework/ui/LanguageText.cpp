/*
 * Looks up the text for a language row held in a field, afresh on each refresh, and hands it to
 * the base text.
 */
#include "framework/ui/LanguageText.h"

#include "framework/utils/Tools.h"
#include "platform/engine/ComponentRegistry.h"

QUEN_REGISTER_COMPONENT(LanguageText, "LanguageText");

void LanguageText::Fields(engine::Fields& f) {
    Text::Fields(f);
    f("langId", langId);
}

void LanguageText::Refresh() {
    if (langId != -1) SetText(TZ::Tools::GetLanguage(langId));
}
