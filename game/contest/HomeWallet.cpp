#include "game/contest/HomeWallet.h"

#include "framework/save/LocalDataManager.h"
#include "game/dress/ConstClass.h"

namespace HomeWallet {

// The saved values, until the currency and lucky-wheel owners hand them out.
int Gold() { return TZ::LocalDataManager::Instance().ReadGlobleData(ConstClass::GoldNum, 800); }
int Hearts() { return TZ::LocalDataManager::Instance().ReadGlobleData(ConstClass::HeartNum, 0); }
int Tickets() { return 0; }

}  // namespace HomeWallet
