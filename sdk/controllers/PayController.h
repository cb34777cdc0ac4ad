#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/utils/SingleTon.h"
#include "sdk/controllers/IPay.h"

namespace TZ {

// The framework's door to in-app purchases: one provider, readiness, prices.
class PayController : public SingleTon<PayController> {
public:
    // Nullable: null until a provider is installed.
    IPay* payInstance = nullptr;
    std::string environment = "production";
    // The provider reports the store ready.
    static inline bool isInited = false;

    // Installs the provider once (later calls are ignored) and starts it.
    void Init(std::unique_ptr<IPay> payCommon);
    static bool IsInitPay() { return isInited; }
    std::string GetProductPrice(const std::string& productId, const std::string& defaultPrice);
    // The price shown as the undiscounted one of a product sold at
    // `percentage` percent; "can't Pay" when the price is not a number or
    // too large to show.
    std::string GetDecimalFromString(const std::string& productId, int percentage, const std::string& defaultPrice);
    void FakerOrder() {}

private:
    std::unique_ptr<IPay> provider_;
};

// The framework's SDK start step (FrameWorkInit, slot 3).
class SDKManager {
public:
    // Sets up the SDK ids.
    static void Init();
};

}  // namespace TZ
