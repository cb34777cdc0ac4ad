/*
 * Gives names to the integer pay types, each with its value written out so that adding or removing
 * a name does not shift the others.
 */
#pragma once
#include "platform/engine/Component.h"

// Payment-channel constants of the publisher SDK (no 8 and no 12).
class PayTypeDef : public engine::Component {
public:
    // PayManager::PayCheckCallBack compares GetDefaultPayType with this value, -1, and on a match
    // reports the result without querying the order service.
    static constexpr int PAY_TYPE_Free = -1;
    // PayBase::GetDefaultPayType also returns 0, so a platform that does not override it reports
    // this type.
    static constexpr int PAY_TYPE_NOFEE = 0;
    static constexpr int PAY_TYPE_QPAY = 1;
    static constexpr int PAY_TYPE_MM = 2;
    static constexpr int PAY_TYPE_CMGAME = 3;
    static constexpr int PAY_TYPE_UNI = 4;
    static constexpr int PAY_TYPE_UNIWo = 5;
    static constexpr int PAY_TYPE_CTEStore = 6;
    static constexpr int PAY_TYPE_Egame = 7;
    static constexpr int PAY_TYPE_Telecom = 9;
    static constexpr int PAY_TYPE_AliPay = 10;
    static constexpr int PAY_TYPE_WXPay = 11;
    static constexpr int PAY_TYPE_NetPay = 13;
    // The second block starts at 100 and runs without a gap to 116.
    static constexpr int PAY_TYPE_Amigo = 100;
    static constexpr int PAY_TYPE_Duoku = 101;
    static constexpr int PAY_TYPE_Kugou = 102;
    static constexpr int PAY_TYPE_360 = 103;
    static constexpr int PAY_TYPE_OPPO = 104;
    static constexpr int PAY_TYPE_Anzhi = 105;
    static constexpr int PAY_TYPE_Mi = 106;
    static constexpr int PAY_TYPE_Vivo = 107;
    static constexpr int PAY_TYPE_MiWeChat = 108;
    static constexpr int PAY_TYPE_Meizu = 109;
    static constexpr int PAY_TYPE_UC = 110;
    static constexpr int PAY_TYPE_Midas = 111;
    static constexpr int PAY_TYPE_GooglePlay = 112;
    static constexpr int PAY_TYPE_Huawei = 113;
    static constexpr int PAY_TYPE_YSDK = 114;
    static constexpr int PAY_TYPE_COOLPAD = 115;
    static constexpr int PAY_TYPE_AliGame = 116;
};
