/*
 * Stands in for a real shop: it decides the outcome of each purchase and remembers one-time
 * products in an account file. Pay looks up the product, hands back what is already owned, and
 * otherwise gets an outcome from the dialog or the scripted queue; both routes meet in Finish,
 * which records the product and then calls back. The account file is read afresh on each query, so
 * it is the single record of ownership and no copy in memory can drift from it.
 */
#include "app/SimStore.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/YesNoPrompt.h"
#include "framework/events/EventCenter.h"
#include "framework/language/CommonData.h"
#include "game/meta/PayPanel.h"
#include "game/meta/ProductTitle.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "sdk/controllers/PayController.h"

namespace app {

namespace {

// Nullable: the product of the purchase table.
const TZ::ResumePayJsonObject* Product(const std::string& id) { return TZ::CommonData::Instance().ResumePayTable.Find(id); }

// Defined by exclusion: a product type other than the two coin packs counts as one-time and is
// recorded.
bool OneTime(const TZ::ResumePayJsonObject& p) {
    return p.ProductType != TZ::PayType::Buy_Few_Coin && p.ProductType != TZ::PayType::Buy_Many_Coin;
}

std::string DollarText(float dollars) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f$", dollars);
    return text;
}

}  // namespace

std::filesystem::path SimStore::AccountFile() { return engine::Runtime::Current().dataDir() / "SimStore" / "account.json"; }

// Replaces whatever outcomes were still waiting; it does not add to them.
void SimStore::Script(std::vector<Outcome> outcomes) { scripted_.assign(outcomes.begin(), outcomes.end()); }

std::vector<std::string> SimStore::Owned() const {
    std::vector<std::string> owned;
    auto text = engine::AtomicFile::Read(AccountFile());
    if (!text) return owned;
    // With exceptions off, broken text yields a discarded value that is not an array, so one test
    // covers damaged files and valid JSON of the wrong shape. A missing file simply means nothing
    // is owned.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_array()) {
        engine::LogError("SimStore: the account file is not a list; no purchases restored");
        return owned;
    }
    for (const auto& id : json)
        if (id.is_string()) owned.push_back(id.get<std::string>());
    return owned;
}

bool SimStore::IsOwned(const std::string& productId) const {
    const std::vector<std::string> owned = Owned();
    return std::find(owned.begin(), owned.end(), productId) != owned.end();
}

void SimStore::InitPay() { TZ::PayController::isInited = true; }

std::string SimStore::GetProductPrice(const std::string& productId) {
    const TZ::ResumePayJsonObject* p = Product(productId);
    return p ? DollarText(p->Dollar) : "";
}

// The callback runs only when the product is handed over; an unknown id, a failure or a cancel
// ends with a log line alone.
void SimStore::Pay(std::function<void(const std::string&)> callback, const std::string& payID, const std::string&,
                   const std::string&, float) {
    const TZ::ResumePayJsonObject* product = Product(payID);
    if (!product) {
        engine::LogError("SimStore: no product " + payID);
        return;
    }
    if (OneTime(*product) && IsOwned(payID)) {
        // As a real store restores it: the account keeps it, nothing is charged again.
        engine::LogInfo("SimStore: " + payID + " is owned already; handed back without a charge");
        if (callback) callback(payID);
        return;
    }
    // The answer may come after Pay has returned, so the id and callback are captured by copy,
    // while the store itself must still exist then. If no dialog can be shown, the purchase falls
    // through to the scripted outcome.
    if (confirmInWindow_ && ShowDialog(payID, [this, payID, callback](Outcome o) { Finish(o, payID, callback); })) return;
    Outcome outcome = Outcome::Success;
    if (!scripted_.empty()) {
        outcome = scripted_.front();
        scripted_.pop_front();
    }
    Finish(outcome, payID, callback);
}

void SimStore::Finish(Outcome outcome, const std::string& payID, const std::function<void(const std::string&)>& callback) {
    if (outcome != Outcome::Success) {
        engine::LogInfo(std::string("SimStore: purchase of ") + payID + (outcome == Outcome::Fail ? " failed" : " cancelled"));
        return;
    }
    const TZ::ResumePayJsonObject* p = Product(payID);
    if (p && OneTime(*p)) {
        std::vector<std::string> owned = Owned();
        // Checked again because the product may have been bought while this dialog was open; the
        // list must not name it twice.
        if (std::find(owned.begin(), owned.end(), payID) == owned.end()) owned.push_back(payID);
        std::filesystem::create_directories(AccountFile().parent_path());
        if (!engine::AtomicFile::Write(AccountFile(), nlohmann::json(owned).dump())) {
            // Not recorded, not sold: the player is not charged for what the account cannot keep.
            engine::LogError("SimStore: the account file could not be written; purchase of " + payID + " failed");
            return;
        }
    }
    engine::LogInfo("SimStore: purchase of " + payID + " succeeded");
    // Comes after the write, so the game does not receive a one-time product that the account
    // failed to record. Coin packs skip the file and arrive here directly.
    if (callback) callback(payID);
}

void SimStore::RestorePurchases() {
    // Owned() returns its own list, so a listener that buys something during the broadcast does
    // not disturb this loop.
    for (const std::string& id : Owned()) TZ::EventCenter::Broadcast(TZ::FrameEventType::Restore, id);
}

bool SimStore::ShowDialog(const std::string& payID, std::function<void(Outcome)> done) {
    // The product as the shop names it, never its id.
    std::string title = ProductTitle(payID);
    if (title.empty()) title = "this item";
    const YesNoPrompt prompt{"SimStoreDialog", "Buy \"" + title + "\" for " + PayPanel::PriceText(payID) + "?", "Buy", "Cancel"};
    // The dialog yields only Success or Cancel; Fail can come only from a script.
    return prompt.Show([done](bool yes) { done(yes ? Outcome::Success : Outcome::Cancel); });
}

}  // namespace app
