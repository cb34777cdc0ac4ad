/*
 * Builds a prompt from a template, fills its captions by child path and wires both buttons to one
 * shared flag, so that a single answer reaches the caller.
 */
#include "app/YesNoPrompt.h"

#include <memory>

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace app {
namespace {

// A missing child or Text component is skipped, leaving the template as it is.
void SetText(engine::Node* prompt, const char* path, const std::string& text) {
    engine::Node* n = prompt->Find(path);
    if (auto* label = n ? n->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

}  // namespace

bool YesNoPrompt::Show(std::function<void(bool yes)> answer) const {
    engine::Node* layer = engine::Runtime::Current().Find(kLayerPath);
    engine::Node* prompt = layer ? engine::InstantiatePath(kTemplatePath, layer) : nullptr;
    if (!prompt) return false;
    prompt->SetName(name);
    SetText(prompt, "bg/Text", question);
    SetText(prompt, "bg/BuyBtn/Text", yes);
    SetText(prompt, "bg/CancelBtn/Text", no);
    // The listeners check this reference before destroying, so a prompt that is already gone is
    // not destroyed again, yet the answer is still delivered.
    engine::Ref<engine::Node> self(prompt);
    // On the heap because both listeners share it and run after Show has returned.
    auto answered = std::make_shared<bool>(false);
    for (const bool choice : {true, false}) {
        engine::Node* n = prompt->Find(choice ? "bg/BuyBtn" : "bg/CancelBtn");
        auto* button = n ? n->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        button->onClick.AddListener([self, answered, choice, answer] {
            if (*answered) return;  // one answer per question
            *answered = true;
            if (engine::Node* p = self.get()) engine::Runtime::Current().Destroy(p);
            answer(choice);
        });
    }
    return true;
}

}  // namespace app
