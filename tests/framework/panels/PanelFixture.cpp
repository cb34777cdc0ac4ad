/*
 * Builds the small world the panel tests run in and takes it down again. The constructor writes a
 * template to a temporary folder, starts a runtime on a fake clock, creates the layers,
 * initialises the controller and then listens for panel events. Time moves only when a test steps
 * it.
 */
#include "tests/framework/panels/PanelFixture.h"

#include <fstream>

#include "framework/events/EventCenter.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace panels_test {
namespace {

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

template <class E>
void Record(E event, std::string label, std::vector<std::string>& journal) {
    TZ::CallBack<std::string> cb;
    // The label is copied, but the journal is held by reference, so the listener must be gone
    // before the fixture is destroyed.
    cb.invoke = [label, &journal](const std::string& name) { journal.push_back(label + ":" + name); };
    TZ::EventCenter::AddListener(event, cb);
}

}  // namespace

PanelFixture::PanelFixture() {
    const auto resources = data_.path() / "Resources";
    // Alpha starts at 0, so a test that reads 1 knows the controller has shown the panel.
    WriteFile(resources / "Prefabs/Test/Plain.json",
              R"({"name": "Plain", "rect": {"stretch": true}, "components": [{"type": "CanvasGroup", "alpha": 0}]})");
    engine::RuntimeOptions options;
    options.dataDir = data_.path() / "data";
    // The second root supplies the game's own templates, such as the toast.
    options.resourceRoots = {resources, std::filesystem::path(QUEN_SOURCE_DIR) / "content/Resources"};
    options.clock = std::make_shared<engine::FakeClock>();
    options.seed = 7;
    runtime_ = std::make_unique<engine::Runtime>(options);
    // Listeners and the controller are global, so leftovers from an earlier test are dropped
    // first.
    TZ::EventCenter::Clear();
    TZ::PanelController::SetInstance(nullptr);

    engine::Node* root = engine::Node::Create("CanvasRoot");
    for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips", "CanvasAD"})
        engine::Node::Create(layer, root);
    // Comes after the layers are created, so that Init can find them.
    controller().Init();
    Record(::EventType::OpenUI, "OpenUI", journal);
    Record(::EventType::CloseUI, "CloseUI", journal);
    Record(TZ::PanelEventType::PanelClose, "PanelClose", journal);
}

PanelFixture::~PanelFixture() {
    TZ::PanelController::SetInstance(nullptr);
    TZ::EventCenter::Clear();
    runtime_.reset();
}

// The small tolerance absorbs rounding in the summed frame times, which could otherwise cost one
// frame too many.
void PanelFixture::AdvanceTo(double seconds) {
    while (Now() < seconds - 1e-6) runtime_->Step(kDt);
}

void PanelFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->Step(kDt);
}

double PanelFixture::Now() const { return runtime_->time().time; }

int PanelFixture::ComponentsNamed(const std::string& name) const {
    int count = 0;
    for (auto* panel : runtime_->Find("CanvasRoot")->GetComponents<TZ::PanelBase>())
        if (panel->PanelName() == name) ++count;
    return count;
}

float PanelFixture::Alpha(const std::string& name) {
    TZ::PanelBase* panel = Registered(name);
    // A result of -1 means no registered panel or no canvas group, which keeps it distinct from a
    // hidden panel's 0.
    return panel && panel->canvasGroup ? panel->canvasGroup->alpha : -1.f;
}

}  // namespace panels_test
