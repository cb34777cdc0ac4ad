#pragma once
#include "platform/engine/Math.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

// The live state of one bone: local values and the world transform in
// skeleton space (origin at the skeleton's node pivot, y up).
class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) { SetToSetupPose(); }
    const BoneData& data() const { return *data_; }
    int parent() const { return data_->parent; }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    engine::Affine world;

    void SetToSetupPose() {
        x = data_->x;
        y = data_->y;
        rotation = data_->rotation;
        scaleX = data_->scaleX;
        scaleY = data_->scaleY;
    }
    engine::Affine Local() const { return engine::Affine::TRS({x, y}, rotation, {scaleX, scaleY}); }

private:
    const BoneData* data_;
};

}  // namespace skeleton
