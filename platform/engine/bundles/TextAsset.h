#pragma once
#include <memory>
#include <string>

namespace engine {

// Text shipped in a bundle. The bundle only carries it; the skeleton library
// parses skeleton data, the renderer reads materials.
struct TextAsset {
    std::string name;
    std::string text;
};
struct SkeletonDataAsset : TextAsset {};
struct MaterialAsset : TextAsset {};

using SkeletonDataAssetPtr = std::shared_ptr<const SkeletonDataAsset>;
using MaterialAssetPtr = std::shared_ptr<const MaterialAsset>;

}  // namespace engine
