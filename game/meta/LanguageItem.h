#pragma once
#include <string>

#include "platform/engine/Object.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// One row of the settings window's language list.
class LanguageItem {
public:
    static constexpr int kCount = 14;

    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Node> check;
    engine::Ref<engine::Text> text;
    int index = 0;
    std::string str;  // the language key; empty for an index outside the list

    LanguageItem(engine::Node* transform, int index);

    void InitText();
    void OnSelect();
    void ClickCallBack();
};
