#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sdk/controllers/IPay.h"

namespace app {

// The simulated store behind the game's purchases. It sells the products of
// the purchase table; each purchase is confirmed in a dialog in the window,
// or takes the next scripted outcome headless (success when none is
// scripted). One-time products are kept in the store account's own file
// under the data folder; buying an owned one hands it back without a
// charge, and a restore hands each back to the game as the framework event
// Restore.
class SimStore : public TZ::IPay {
public:
    enum class Outcome { Success, Fail, Cancel };

    explicit SimStore(bool confirmInWindow) : confirmInWindow_(confirmInWindow) {}

    // Headless: the outcomes of the next purchases, in order.
    void Script(std::vector<Outcome> outcomes);
    // The one-time products the account owns.
    std::vector<std::string> Owned() const;
    bool IsOwned(const std::string& productId) const;

    void InitPay() override;
    void Pay(std::function<void(const std::string&)> callback, const std::string& payID, const std::string& prodName,
             const std::string& body, float amount) override;
    void RestorePurchases() override;
    void RestoreTest() override {}
    std::string GetProductPrice(const std::string& productId) override;

private:
    void Finish(Outcome outcome, const std::string& payID, const std::function<void(const std::string&)>& callback);
    bool ShowDialog(const std::string& payID, std::function<void(Outcome)> done);
    static std::filesystem::path AccountFile();
    bool confirmInWindow_;
    std::deque<Outcome> scripted_;
};

}  // namespace app
