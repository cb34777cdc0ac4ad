#pragma once
#include <memory>

#include "framework/assets/ILoader.h"
#include "framework/utils/SingleTon.h"

namespace engine {
class Component;
}

namespace TZ {

// Holds the game's one asset loader.
class LoaderManager : public SingleTon<LoaderManager> {
public:
    // Keeps `loader` and starts its start step as a routine on `host` (the
    // launcher); without a host the step does not run.
    void Init(std::unique_ptr<ILoader> loader, engine::Component* host);

    // Nullable: null until the game sets it.
    ILoader* loader() const { return loader_.get(); }

private:
    std::unique_ptr<ILoader> loader_;
};

}  // namespace TZ
