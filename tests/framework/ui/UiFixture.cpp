/*
 * Sets up a headless game for UI tests, points its gallery setting at a temporary folder and makes
 * canvas nodes and a routine host on demand.
 */
#include "tests/framework/ui/UiFixture.h"

#include "framework/utils/PictureGallery.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Image.h"

namespace uitest {

UiFixture::UiFixture(testing_support::HarnessOptions options) {
    GardenTools::SetInstance(nullptr);
    game_ = std::make_unique<testing_support::GameHarness>(options);
    if (options.boot) game_->advance(0.5);
    game_->runtime().settings().SetString(TZ::PictureGallery::kFolderSetting, gallery.path().string());
}

UiFixture::~UiFixture() {
    // Members are destroyed after this body, so the game is reset by hand here; otherwise the
    // toolbox instance would be cleared while the game still exists.
    game_.reset();
    GardenTools::SetInstance(nullptr);
}

engine::Node* UiFixture::MakeRect(const std::string& name, engine::Vec2 size, const engine::Color* color) {
    engine::Node* parent = game_->find("CanvasRoot/Canvas");
    engine::Node* node = engine::Node::Create(name, parent);
    node->SetSizeDelta(size);
    if (color) node->AddComponent<engine::Image>()->color = *color;
    return node;
}

engine::Component& UiFixture::RoutineHost() {
    if (!host_) host_ = engine::Node::Create("RoutineHost", game_->find("CanvasRoot"))->AddComponent<engine::Component>();
    return *host_;
}

}  // namespace uitest
