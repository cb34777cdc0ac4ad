/*
 * Fills one row of the language list and switches the game's language when the row is clicked. The
 * row's index picks a name and a key from kLanguages; OnSelect compares that key with the current
 * language to set the tick and colour, and ClickCallBack passes it on and announces the change.
 */
#include "game/meta/LanguageItem.h"

#include <array>
#include <utility>

#include "framework/events/EventCenter.h"
#include "framework/language/CommonData.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace {

// Display name in its own script, and the key of its language table.
constexpr std::array<std::pair<const char*, const char*>, LanguageItem::kCount> kLanguages{{
    {"English", "language_English"},
    {"Português", "language_Portuguese"},
    {"Español", "language_Spanish"},
    {"Indonesia", "language_Indonesia"},
    {"Tiếng Việt", "language_Viet"},
    {"ภาษาไทย", "language_Thai"},
    {"日本語", "language_Japanese"},
    {"عربي", "language_Arab"},
    {"Русский", "language_Russian"},
    {"Deutsch", "language_German"},
    {"Français", "language_French"},
    {"한국어", "language_Korean"},
    {"简体中文", "language_Chinese"},
    {"繁體中文", "language_ChineseTraditional"},
}};

const engine::Color kPlain = engine::Color::FromBytes(130, 127, 179);
const engine::Color kSelected = engine::Color::FromBytes(238, 236, 255);

}  // namespace

LanguageItem::LanguageItem(engine::Node* node, int rowIndex) : transform(node), index(rowIndex) {
    // Without a node the row stays blank: no label, no key and no click handler.
    if (!node) return;
    if (engine::Node* n = node->Find("Text")) text = n->GetComponent<engine::Text>();
    check = node->Find("Checkmark");
    if (auto* button = node->GetComponent<engine::Button>()) button->onClick.AddListener([this] { ClickCallBack(); });
    InitText();
}

void LanguageItem::InitText() {
    // Index 6 gives the label 日本語 and the key language_Japanese. An index outside the table sets
    // neither, and the bounds check keeps the array access valid.
    if (index >= 0 && index < kCount) {
        if (engine::Text* t = text.get()) t->SetText(kLanguages[index].first);
        str = kLanguages[index].second;
    }
    OnSelect();
}

void LanguageItem::OnSelect() {
    // The empty test keeps a row without a key from being ticked when the current name is empty
    // too.
    const bool current = !str.empty() && str == TZ::CommonData::Instance().LanguageName();
    if (engine::Node* c = check.get()) c->SetActive(current);
    if (engine::Text* t = text.get()) t->color = current ? kSelected : kPlain;
}

void LanguageItem::ClickCallBack() {
    // Only the listed languages: a row without a key changes nothing.
    if (str.empty() || !TZ::CommonData::Instance().SetLanguageName(str)) return;
    // Sent only after the new language was accepted, so listeners that reload their text read the
    // new one.
    TZ::EventCenter::Broadcast(EventType::UpdateLanguageText);
}
