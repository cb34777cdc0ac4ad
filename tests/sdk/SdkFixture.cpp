/*
 * Sets up and tears down a complete game for each SDK test, and answers the tests' questions from
 * what the game left behind: the host's journal of calls, the toast lists and the audio state.
 */
#include "tests/sdk/SdkFixture.h"

#include "framework/panels/ToastTip.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/ui/Text.h"

namespace sdktest {

SdkFixture::SdkFixture(testing_support::HarnessOptions options) {
    // Clears the toolbox before the game is built, so that no instance from an earlier test is
    // picked up.
    GardenTools::SetInstance(nullptr);
    game_ = std::make_unique<testing_support::GameHarness>(options);
    if (options.boot) game_->advance(0.5);
}

SdkFixture::~SdkFixture() {
    // The game goes first, so its teardown still finds the toolbox instance.
    game_.reset();
    GardenTools::SetInstance(nullptr);
}

std::vector<std::string> SdkFixture::Placements(const std::string& method) const {
    std::vector<std::string> out;
    for (const auto& call : game_->host().Calls(method))
        out.push_back(call.args.empty() ? "" : std::get_if<std::string>(&call.args[0]) ? std::get<std::string>(call.args[0]) : "");
    return out;
}

bool SdkFixture::ToastShown(const std::string& text) const {
    auto& tools = GardenTools::Instance();
    for (auto& tip : tools.toastTipList)
        if (tip->isShow && tip->text && tip->text->text() == text) return true;
    for (auto& waiting : tools.toastTipStringList)
        if (waiting == text) return true;
    return false;
}

bool SdkFixture::SoundPaused() const { return engine::Audio::Get().listenerPaused(); }

}  // namespace sdktest

namespace sdktest {

bool SdkFixture::SdkLogged(const std::string& fragment) const {
    for (const auto& call : game_->host().Calls("d"))
        if (call.args.size() == 2)
            if (auto* msg = std::get_if<std::string>(&call.args[1]); msg && msg->find(fragment) != std::string::npos)
                return true;
    return false;
}

}  // namespace sdktest
