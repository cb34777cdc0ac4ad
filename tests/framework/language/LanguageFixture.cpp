/*
 * Gives a test a fresh runtime and empty framework singletons, with a host that reports the chosen
 * device language. The constructor prepares the host before Start, and Restart runs Stop and Start
 * on the same data folder, so only saved values carry over.
 */
#include "tests/framework/language/LanguageFixture.h"

#include <fstream>

#include "framework/language/CommonData.h"
#include "framework/save/LocalDataManager.h"
#include "framework/utils/Tools.h"

namespace languagetest {

LanguageFixture::LanguageFixture(std::string deviceLanguage) {
    host.settings().systemLanguage = std::move(deviceLanguage);
    host::Bridge::Set(&host);
    Start();
}

LanguageFixture::~LanguageFixture() {
    Stop();
    // The bridge holds a pointer to the host member, so it is cleared before that member is
    // destroyed.
    host::Bridge::Set(nullptr);
}

void LanguageFixture::Start() {
    // Whatever an earlier test left in the framework singletons is not ours.
    TZ::CommonData::SetInstance(nullptr);
    TZ::Tools::SetInstance(nullptr);
    engine::RuntimeOptions o;
    o.dataDir = data.path();
    // The overriding root stands first because the order decides which table wins.
    o.resourceRoots = {overrides.path(), std::filesystem::path(QUEN_SOURCE_DIR) / "content/Resources"};
    o.clock = std::make_shared<engine::FakeClock>();
    runtime_ = std::make_unique<engine::Runtime>(o);
}

void LanguageFixture::Stop() {
    // Quit runs while the runtime still exists, so the save is stored before the engine goes away.
    TZ::LocalDataManager::Quit();
    TZ::CommonData::SetInstance(nullptr);
    TZ::Tools::SetInstance(nullptr);
    runtime_.reset();
}

void LanguageFixture::Restart() {
    Stop();
    Start();
}

void LanguageFixture::WriteTable(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(overrides.path() / "Table");
    std::ofstream(overrides.path() / "Table" / (name + ".txt"), std::ios::binary) << text;
}

std::string LanguageFixture::SavedLanguageName() const {
    return TZ::LocalDataManager::Instance().ReadGlobleData("LanguageName", "");
}

}  // namespace languagetest
