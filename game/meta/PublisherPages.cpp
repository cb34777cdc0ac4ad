#include "game/meta/PublisherPages.h"

#include "platform/engine/Log.h"

namespace PublisherPages {

// The SDK's core manager is not part of this build yet: its pages are
// announced in the log and its configuration is empty.
void OpenUserAgreement() { engine::LogInfo("OpenUserAgreement"); }
void OpenPrivacyPolicy() { engine::LogInfo("OpenPrivacyPolicy"); }
std::string ConfigValue(const std::string&) { return ""; }

}  // namespace PublisherPages
