#pragma once

namespace Kp {

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };
enum class ADRewardStatus { NoReward = 0, Plaque = 1, Stage1 = 2, Stage2 = 3, Stage3 = 4 };
enum class CoolSplash { Show = 0, Error = 1, Close = 2, Loading = 3, OpenSuccess = 4, OpenFail = 5 };

}  // namespace Kp
