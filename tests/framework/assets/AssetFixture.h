#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/engine/bundles/BundleFormat.h"
#include "tests/support/GameHarness.h"

namespace assetstest {

// PNG bytes of a solid picture (through SDL_image, as the packer makes them).
std::string SolidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b);

// A bare runtime whose resources and streaming folder are temporary folders
// the test fills.
struct AssetFixture {
    testing_support::TempDir data;
    testing_support::TempDir resources;
    testing_support::TempDir streaming;
    std::unique_ptr<engine::Runtime> runtime;

    AssetFixture();
    // Writes the bundle file for `name` ("thumb/PublicUI") as the packer names it.
    void WriteBundle(const std::string& name, std::vector<engine::BundleEntry> entries) const;
    void WriteResource(const std::string& relativeFile, const std::string& text) const;
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Step(1.f / 60.f);
    }
};

}  // namespace assetstest
