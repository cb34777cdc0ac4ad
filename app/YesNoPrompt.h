#pragma once
#include <functional>
#include <string>

namespace app {

// The window's yes/no prompt for the desktop stand-ins of store and SDK: the
// confirm dialog on the top UI layer with a question and two captions. The
// first click answers, and the prompt goes with it.
struct YesNoPrompt {
    static constexpr const char* kTemplatePath = "Prefabs/SimStore/ConfirmDialog";
    static constexpr const char* kLayerPath = "CanvasRoot/CanvasAD";

    std::string name;  // the prompt's node under the layer
    std::string question;
    std::string yes = "Yes", no = "No";

    // False when there is no layer or template to show it on; then nothing
    // is shown and `answer` is not called.
    bool Show(std::function<void(bool yes)> answer) const;
};

}  // namespace app
