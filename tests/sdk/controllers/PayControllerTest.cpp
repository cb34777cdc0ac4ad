// Prices and the provider slot of the payment controller.
#include <gtest/gtest.h>

#include "sdk/controllers/PayController.h"

namespace {

// Answers the same price for any product and counts its starts, so a test can tell which provider
// was asked and whether it was started twice.
struct FakePay : TZ::IPay {
    explicit FakePay(std::string p) : price(std::move(p)) {}
    std::string price;
    int inits = 0;
    void InitPay() override { ++inits; }
    void Pay(std::function<void(const std::string&)>, const std::string&, const std::string&, const std::string&, float) override {}
    void RestorePurchases() override {}
    void RestoreTest() override {}
    std::string GetProductPrice(const std::string&) override { return price; }
};

class PayControllerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The instance and the ready flag are static and outlive a test; left set, they would let
        // the next test begin with a provider or in the ready state.
        TZ::PayController::SetInstance(nullptr);
        TZ::PayController::isInited = false;
    }
    static TZ::PayController& pay() { return TZ::PayController::Instance(); }
};

TEST_F(PayControllerTest, UndiscountedPriceIsScaledRoundedHalfToEvenAndGrouped) {
    struct Case {
        const char* price;
        int percentage;
        const char* expected;
    };
    // The price is divided by percentage / 100 to undo a discount: 4.99 at 50 gives 9.98, shown as
    // 10. Exact halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The currency
    // sign keeps its side. Zero gives an empty text, while unreadable text and a percentage of 0
    // give "can't Pay".
    const Case cases[] = {
        {"$4.99", 50, "$10"}, {"2.5", 100, "2"},         {"3.5", 100, "4"},  {"$1234.4", 100, "$1,234"},
        {"0", 100, ""},       {"free", 50, "can't Pay"}, {"1.2.3", 50, "can't Pay"},
        // The decimal mark is the last '.' or ',' with at most two digits after it.
        {"4,99 €", 50, "10 €"}, {"1.234,56", 100, "1,235"}, {"1,234.56", 50, "2,469"}, {"1,234", 100, "1,234"},
        {"₹1,23,456.00", 100, "₹123,456"}, {"4.99.99", 50, "can't Pay"}, {"1,2,3", 50, "can't Pay"},
        // Beyond a whole number's range there is no price, not undefined behaviour.
        {"99999999999999999999", 100, "can't Pay"}, {"$5", 0, "can't Pay"},
    };
    for (const Case& c : cases) EXPECT_EQ(pay().GetDecimalFromString("p", c.percentage, c.price), c.expected) << c.price;
}

TEST_F(PayControllerTest, TheFirstProviderStaysAndPricesWaitForItToBeReady) {
    auto first = std::make_unique<FakePay>("2.00$");
    // Kept as a raw pointer because Init takes the ownership; it is compared with payInstance
    // after the second Init.
    FakePay* kept = first.get();
    pay().Init(std::move(first));
    pay().Init(std::make_unique<FakePay>("9.00$"));
    EXPECT_EQ(pay().payInstance, kept);
    // One start shows that the second Init neither replaced the first provider nor started it
    // again.
    EXPECT_EQ(kept->inits, 1);
    EXPECT_EQ(pay().GetProductPrice("p", "1.00$"), "1.00$");  // not ready yet
    TZ::PayController::isInited = true;
    // Until isInited is set the caller's own price comes back; from then on the provider is asked
    // and its 2.00$ wins.
    EXPECT_EQ(pay().GetProductPrice("p", "1.00$"), "2.00$");
}

}  // namespace
