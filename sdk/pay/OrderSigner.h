#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Kp {

// Signs the parameters of an order query with the app's key, as the
// publisher's order service expects. Pluggable: the scheme belongs to the
// publisher. With no signer installed, or no key, no query is sent.
class OrderSigner {
public:
    virtual ~OrderSigner() = default;
    // Nullopt when it cannot sign.
    virtual std::optional<std::string> Sign(const std::map<std::string, std::string>& params, const std::string& appKey) = 0;

    // Nullable: null until the build installs one.
    static OrderSigner* Get();
    static void Set(std::unique_ptr<OrderSigner> signer);
};

}  // namespace Kp
