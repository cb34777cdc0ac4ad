/*
 * Replaces the held loader, destroying an earlier one, before starting the new one's routine.
 */
#include "framework/assets/LoaderManager.h"

#include "platform/engine/Component.h"

namespace TZ {

void LoaderManager::Init(std::unique_ptr<ILoader> loader, engine::Component* host) {
    loader_ = std::move(loader);
    if (loader_ && host) host->StartRoutine(loader_->Init());
}

}  // namespace TZ
