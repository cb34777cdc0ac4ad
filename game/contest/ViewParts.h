#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/ui/LanguageText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Object.h"

// Screens bind their views by child paths of their templates. A missing
// path is a template fault: logged, and the view stays empty.
namespace ViewParts {

// Nullable: null when the path or the component is missing.
template <class T = engine::Node>
T* At(engine::Node* root, std::string_view path) {
    engine::Node* n = root ? root->Find(path) : nullptr;
    if (!n) {
        engine::LogError((root ? root->name() : std::string("(none)")) + ": no child " + std::string(path));
        return nullptr;
    }
    if constexpr (std::is_same_v<T, engine::Node>) return n;
    else return n->GetComponent<T>();
}

// Shows or hides a view that may be gone.
inline void Show(const engine::Ref<engine::Node>& node, bool on) {
    if (engine::Node* n = node.get()) n->SetActive(on);
}

// The layout's own labels (language texts of the template) read their
// texts again, after a language change.
inline void RefreshLanguageTexts(engine::Node* root) {
    if (root)
        for (LanguageText* label : root->GetComponentsInChildren<LanguageText>(true)) label->Refresh();
}

}  // namespace ViewParts
