/*
 * Checks how a player's message is built, signed, posted and answered for in the feedback form.
 * The first test compares the record, signature and address with fixed text, without a started
 * game. The others open the form on the home screen, with a fake transport placed in the network
 * manager, and work it by tapping its nodes. The fake keeps each request in a list until the test
 * answers it, so a test decides how a post ends, then steps frames to let the form react.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/panels/PanelController.h"
#include "framework/utils/Tools.h"
#include "game/meta/FeedBackPost.h"
#include "game/meta/FeedBackService.h"
#include "game/meta/NetworkManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/host/SimHost.h"
#include "tests/framework/utils/http/FakeHttpTransport.h"
#include "tests/game/contest/HomeFixture.h"

namespace {

// Part of both the expected record and the expected signature below, so changing it means new
// golden values for both.
constexpr const char* kProject = "0123456789abcdefghijklmnopqrstuv";
const std::string kForm = "CanvasRoot/CanvasWindows/FeedBackPanel";

TEST(FeedBackPostTest, TheRecordAndItsSignatureMatchTheGoldenText) {
    FeedBackPost::Message message;
    message.deviceNum = "dev-42";
    message.toggleType = 4;
    message.email = "a@b.c";
    message.content = "héllo 你好";
    // The version is the game's own, the one its remote keys start with.
    const std::string body = FeedBackPost::Body(message, kProject);
    EXPECT_EQ(body,
              R"({"device":{},"deviceNum":"dev-42","eventInfo":{"projectChannel":"Google","projectVersion":"230",)"
              R"("type":"1-4","email":"a@b.c","content":"h\u00e9llo \u4f60\u597d"},"projectId":"0123456789abcdefghijklmnopqrstuv"})");
    EXPECT_EQ(FeedBackPost::Sign(kProject, "dev-42", "1767196800", body), "ffc606e4b1baf9428c397166ac0efa6f");
    // The time in the address is the same string that was signed.
    EXPECT_EQ(FeedBackPost::Address(FeedBackPost::ServiceAddress("events.example"), "1767196800"),
              "https://events.example/api/tirra/event/v1/submit?requestTime=1767196800");
}

class FeedBackTest : public home_test::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        GoHome();
        // The device number in the record comes from this host call, so the expected bodies below
        // use dev-42 too.
        game->host().SetHandler("getPVXDeviceId", [](const std::vector<host::Value>&) { return host::Value{std::string("dev-42")}; });
        NetworkManager::GetInstance().SetTransport(wire);
    }
    void TearDown() override {
        // Drops the manager that was given this test's transport before the game goes down, so the
        // next test sets its own on a new one.
        NetworkManager::SetInstance(nullptr);
        HomeFixture::TearDown();
    }
    // Opens the form; `configured` gives it a service to send to.
    void OpenForm(bool configured) {
        TZ::PanelController::Instance().Open("FeedBackPanel");
        game->advance(0.1);
        ASSERT_NE(game->find(kForm), nullptr);
        // Left as it is, the form has no usable service, which is the case the first form test
        // needs.
        if (!configured) return;
        // The service is a component on the form's own node, so it can be filled in only after the
        // form is open.
        auto* service = game->find(kForm)->GetComponent<FeedBackService>();
        service->eventHost = "events.example";
        service->projectId = kProject;
    }
    bool SubmitEnabled() { return game->find(kForm + "/bg/yesBtn")->GetComponent<engine::Button>()->interactable(); }
    void Write(const std::string& text) {
        game->find(kForm + "/bg/dialogInput")->GetComponent<engine::InputField>()->SetText(text);
    }
    std::shared_ptr<http_test::FakeHttpTransport> wire = std::make_shared<http_test::FakeHttpTransport>();
};

// The message is checked before the service: with both lacking, the player sees text 10077, and
// 18113 only once something is written. Neither closes the form.
TEST_F(FeedBackTest, AnEmptyMessageOrAMissingServiceSendsNothing) {
    OpenForm(false);
    game->tap(kForm + "/bg/yesBtn");
    EXPECT_TRUE(Toasted(TZ::Tools::GetLanguage(10077)));
    Write("the wheel is fun");
    game->tap(kForm + "/bg/yesBtn");
    EXPECT_TRUE(Toasted(TZ::Tools::GetLanguage(18113)));
    EXPECT_TRUE(wire->transfers.empty());
    EXPECT_NE(game->find(kForm), nullptr);
}

TEST_F(FeedBackTest, ASignedPostIsSentOnceAndTheFormThanksThePlayer) {
    OpenForm(true);
    game->tap(kForm + "/bg/adviceBan/BugToggle");
    Write("héllo");
    game->tap(kForm + "/bg/yesBtn");
    game->tap(kForm + "/bg/yesBtn");  // submit waits for the answer
    ASSERT_EQ(wire->transfers.size(), 1u);
    const TZ::HttpRequest& sent = wire->transfers[0]->request;
    // Read with no frames stepped since the taps, so it has to equal the time that was sent.
    const std::string time = TZ::Tools::GetUTCTime();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, "https://events.example/api/tirra/event/v1/submit?requestTime=" + time);
    EXPECT_EQ(sent.contentType, "application/json;charset=utf-8");
    // The bug toggle gives type 4, and the untouched email field is sent as an empty string.
    FeedBackPost::Message message{"dev-42", 4, "", "héllo"};
    EXPECT_EQ(sent.body, FeedBackPost::Body(message, kProject));
    ASSERT_EQ(sent.headers.size(), 2u);
    // Signed over the body exactly as sent, with the same time as in the address and the second
    // header.
    EXPECT_EQ(sent.headers[0], (std::pair<std::string, std::string>{"apiSign", FeedBackPost::Sign(kProject, "dev-42", time, sent.body)}));
    EXPECT_EQ(sent.headers[1], (std::pair<std::string, std::string>{"requestTime", time}));
    EXPECT_FALSE(SubmitEnabled());
    EXPECT_FALSE(game->logs().Contains(sent.body)) << "the record is not logged";
    EXPECT_FALSE(game->logs().Contains(sent.headers[0].second)) << "nor its signature";

    // The form stays open with its button off until this answer; a 200 closes it and shows the
    // thanks.
    wire->transfers[0]->Answer(200, "{}");
    game->advance(1);
    EXPECT_EQ(game->find(kForm), nullptr);
    EXPECT_TRUE(Toasted(TZ::Tools::GetLanguage(10079)));
}

TEST_F(FeedBackTest, AFailedPostIsRetriedOnceThenSaysSoAndKeepsTheText) {
    OpenForm(true);
    Write("please add more hats");
    game->tap(kForm + "/bg/yesBtn");
    ASSERT_EQ(wire->transfers.size(), 1u);
    wire->transfers[0]->Answer(500, "");
    // Two frames are enough for the failed answer to be handled and the second request to go out.
    game->step(2);
    ASSERT_EQ(wire->transfers.size(), 2u) << "one retry";
    EXPECT_EQ(wire->transfers[1]->request.body, wire->transfers[0]->request.body);
    // The retry fails in another way, by timing out with no status, and still counts as the last
    // attempt.
    wire->transfers[1]->Finish({TZ::HttpResult::Kind::Timeout, 0, "", "timed out"});
    game->advance(0.5);
    EXPECT_EQ(wire->transfers.size(), 2u);
    EXPECT_TRUE(Toasted(TZ::Tools::GetLanguage(18114)));
    ASSERT_NE(game->find(kForm), nullptr) << "the form stays";
    EXPECT_EQ(game->find(kForm + "/bg/dialogInput")->GetComponent<engine::InputField>()->text(), "please add more hats");
    // The button works again, so the player can resend the kept text.
    EXPECT_TRUE(SubmitEnabled());
}

TEST_F(FeedBackTest, OnlyAnAnswerWith200CountsAsSent) {
    OpenForm(true);
    Write("more pets please");
    for (int status : {204, 302}) {  // other successes and an unfollowed redirect are failures
        // Each status uses two transfers, so the second pass starts at index 2. It needs no new
        // text, because a failed post leaves the message in place.
        const size_t first = wire->transfers.size();
        game->tap(kForm + "/bg/yesBtn");
        ASSERT_EQ(wire->transfers.size(), first + 1) << status;
        wire->transfers[first]->Answer(status, "");
        game->step(2);
        ASSERT_EQ(wire->transfers.size(), first + 2) << status << " is retried";
        EXPECT_TRUE(game->logs().Contains("post request error,result:" + std::to_string(status))) << status;
        EXPECT_FALSE(game->logs().Contains("FeedBack传入服务器成功")) << status;
        wire->transfers[first + 1]->Answer(status, "");
        game->advance(0.5);
        EXPECT_TRUE(Toasted(TZ::Tools::GetLanguage(18114))) << status;
        ASSERT_NE(game->find(kForm), nullptr) << status;
    }
}

TEST_F(FeedBackTest, TheCounterCountsUtf16UnitsOfTheMessage) {
    OpenForm(false);
    Write("ok 你好 🎀");
    // The event carries an empty string, yet the counter shows 8, so the count is taken from the
    // field and not from the argument. "ok " is 3 units, the two Chinese characters 2, the space 1
    // and the ribbon 2, being a surrogate pair.
    game->find(kForm + "/bg/dialogInput")->GetComponent<engine::InputField>()->onEndEdit.Invoke("");
    EXPECT_EQ(TextAt(kForm + "/bg/pagesText"), "8/240");
}

}  // namespace
