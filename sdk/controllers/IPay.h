#pragma once
#include <functional>
#include <string>

namespace TZ {

// A purchase provider: on success `Pay` calls its callback with the product
// id; a failed or cancelled purchase calls nothing.
class IPay {
public:
    virtual ~IPay() = default;
    virtual void InitPay() = 0;
    virtual void Pay(std::function<void(const std::string&)> callback, const std::string& payID, const std::string& prodName,
                     const std::string& body, float amount) = 0;
    virtual void RestorePurchases() = 0;
    virtual void RestoreTest() = 0;
    virtual std::string GetProductPrice(const std::string& productId) = 0;
};

}  // namespace TZ
