#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/host/SimHost.h"
#include "tests/support/GameHarness.h"

namespace languagetest {

// A bare runtime over the shipped content, with a SimHost answering the
// device language and a save folder that survives Restart. Tables a test
// writes into `overrides` win over the shipped ones.
class LanguageFixture {
public:
    explicit LanguageFixture(std::string deviceLanguage = "English");
    ~LanguageFixture();

    // Stores the save, drops the framework singletons and starts a new run
    // on the same data folder, as a player coming back would.
    void Restart();
    // Writes "Table/<name>" into the overriding root.
    void WriteTable(const std::string& name, const std::string& text) const;
    // The global save value "LanguageName" in memory ("" when absent).
    std::string SavedLanguageName() const;

    host::SimHost host;
    engine::LogCapture logs;
    testing_support::TempDir data;
    testing_support::TempDir overrides;

private:
    void Start();
    void Stop();
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace languagetest
