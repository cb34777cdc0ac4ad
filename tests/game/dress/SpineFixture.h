#pragma once
#include <memory>
#include <string>

#include "game/dress/spine/SpineItem.h"
#include "tests/game/dress/GameFixture.h"
#include "tests/game/dress/TinySpineRig.h"

namespace dress_test {

// A started game whose characters are built from the tiny rig, with the
// clash rules: "coat_body" (no condition) empties the eight arm slots;
// "skirt_body" empties "bang" when "dress_body" shows something.
class SpineFixture : public GameFixture {
protected:
    void SetUp() override;
    std::shared_ptr<SpineItem> MakeCharacter(bool play = true);
    // The attachment a slot shows, "" for none, "<no slot>" when the body lacks it.
    static std::string Shows(SpineItem& character, const std::string& slot);

    TinyRigLoader* loader = nullptr;
};

}  // namespace dress_test
