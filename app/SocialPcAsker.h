#pragma once
#include "sdk/social/SocialPc.h"

namespace app {

// The window's asker for the desktop social stand-in: each request's title
// in a yes/no prompt. Where no prompt can be shown the answer is no, so a
// request nobody saw never reads as granted.
Kp::SocialPc::Ask SocialPcAsker();

}  // namespace app
