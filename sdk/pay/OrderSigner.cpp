/*
 * Holds the one process-wide signer in a function-local static, built on first use; Set destroys
 * the signer it replaces, so a pointer obtained from Get must not be kept across a Set.
 */
#include "sdk/pay/OrderSigner.h"

namespace Kp {
namespace {
std::unique_ptr<OrderSigner>& Slot() {
    static std::unique_ptr<OrderSigner> signer;
    return signer;
}
}  // namespace

OrderSigner* OrderSigner::Get() { return Slot().get(); }
void OrderSigner::Set(std::unique_ptr<OrderSigner> signer) { Slot() = std::move(signer); }

}  // namespace Kp
