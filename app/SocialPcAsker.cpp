/*
 * Builds the callback that puts a social question to the player as a yes/no prompt, answering no
 * when none can be shown.
 */
#include "app/SocialPcAsker.h"

#include "app/YesNoPrompt.h"
#include "platform/engine/Log.h"

namespace app {

Kp::SocialPc::Ask SocialPcAsker() {
    return [](const std::string& title, std::function<void(bool)> answer) {
        const YesNoPrompt prompt{"SocialPcPrompt", title, "Yes", "No"};
        if (prompt.Show(answer)) return;
        engine::LogWarning("social: no window to ask \"" + title + "\"; answered no");
        answer(false);
    };
}

}  // namespace app
