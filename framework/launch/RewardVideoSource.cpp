/*
 * Holds one non-owning pointer to the reward source; setting another replaces it and deletes
 * nothing.
 */
#include "framework/launch/RewardVideoSource.h"

namespace TZ {
namespace {
RewardVideoSource* g_source = nullptr;
}

RewardVideoSource* RewardVideoSource::Get() { return g_source; }
void RewardVideoSource::Set(RewardVideoSource* source) { g_source = source; }

}  // namespace TZ
