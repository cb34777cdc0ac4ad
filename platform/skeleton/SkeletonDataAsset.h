#pragma once
#include <memory>
#include <string>

#include "platform/skeleton/SkeletonJson.h"

namespace skeleton {

// A skeleton's JSON text and picture source, as a bundle or the resources
// hand it over. The data is read on first use and kept; after that the text
// and the lookup are let go (attachments hold their own pictures).
class SkeletonDataAsset {
public:
    SkeletonDataAsset(std::string name, std::string json, PictureLookup pictures);

    const std::string& name() const { return name_; }
    // Nullable: null when the text is not a skeleton (logged once, unless quiet).
    SkeletonDataPtr GetSkeletonData(bool quiet = false);

    // JSON at a resource path; pictures are image files (.png, .svg) of the
    // same folder named after the picture. Nullable: null when missing.
    static std::shared_ptr<SkeletonDataAsset> FromResources(const std::string& path);

private:
    std::string name_;
    std::string json_;
    PictureLookup pictures_;
    SkeletonDataPtr data_;
    bool failed_ = false;
};

using SkeletonDataAssetPtr = std::shared_ptr<SkeletonDataAsset>;

}  // namespace skeleton
