/*
 * Checks how text from the host becomes typed records, and how those records interpret their own
 * fields. ParseRecord fills fields by name and leaves the default wherever a value is absent or
 * unusable, so the expectations here fix both the defaults and the conversions. The small getters
 * on top, such as those for update flags, error codes and ad results, are tested on records filled
 * by hand or parsed. The last test covers the XML reader, which unlike the record parser rejects a
 * malformed text as a whole.
 */
#include <gtest/gtest.h>

#include <functional>

#include "sdk/ad/ADParam.h"
#include "sdk/extend/XmlElement.h"
#include "sdk/core/records/CoreRecords.h"
#include "sdk/core/records/JsonFields.h"
#include "sdk/pay/PayRecords.h"

namespace {

TEST(CoreRecords, UpdateInfoOffersAnUpdateOnlyWithAFlagAVersionAndAnAddress) {
    struct Case {
        std::string flag, version, downurl;
        Kp::UpdateInfo::UpdateFlags expectedFlag;
        bool canUpdate;
        std::string shownUrl;
    };
    using F = Kp::UpdateInfo::UpdateFlags;
    // The first row has the force flag, but its address is only blanks, so no update is offered
    // although GetDownurl still returns those blanks unchanged. The unknown flag "3" is treated
    // like "0".
    for (const Case& c : std::vector<Case>{{"1", "2.0", "  ", F::Force, false, "  "},
                                           {"2", "2.0", "http://d", F::Optional, true, "http://d"},
                                           {"0", "2.0", "http://d", F::None, false, ""},
                                           {"3", "2.0", "http://d", F::None, false, ""}}) {
        Kp::UpdateInfo info;
        info.flag = c.flag;
        info.version = c.version;
        info.downurl = c.downurl;
        EXPECT_EQ(info.UpdateFlag(), c.expectedFlag) << c.flag;
        EXPECT_EQ(info.CanUpdate(), c.canUpdate) << c.flag;
        EXPECT_EQ(info.GetDownurl(), c.shownUrl) << c.flag;
        // With no update flagged the getter hides the stored "2.0" and returns empty text.
        EXPECT_EQ(info.GetVersion(), c.expectedFlag == F::None ? "" : c.version) << c.flag;
    }
}

TEST(CoreRecords, ErrorCodePrefersTheNewerField) {
    // The members are set by position: the message, the older code, then err_code. While err_code
    // is empty the older code is the answer.
    Kp::Error e{"m", "old", ""};
    EXPECT_EQ(e.GetErrCode(), "old");
    e.err_code = "new";
    EXPECT_EQ(e.GetErrCode(), "new");
    EXPECT_EQ(Kp::ParseRecord<Kp::Error>(e.ToString()).GetErrCode(), "new") << "written and read back by name";
}

TEST(CoreRecords, HostRecordsReadByNameAndNeverThrow) {
    bool ok = false;
    // A status of 0 is a real value here, distinct from the -1 that stands for a field the host
    // did not send.
    auto perm = Kp::ParseRecord<Kp::Permission>(R"({"requestCode":3,"status":0,"list":[{"permission":"cam"}]})", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(perm.status, 0);
    ASSERT_EQ(perm.list.size(), 1u);
    EXPECT_EQ(perm.list[0].grantResult, -1) << "a missing field keeps its initial value";

    // ok is still true from the parse above, so these checks also prove that a failed parse writes
    // false to it. "[1,2]" is valid JSON but is refused because a record needs an object.
    for (const char* junk : {"", "  ", "not json", "[1,2]"}) {
        auto p = Kp::ParseRecord<Kp::Permission>(junk, &ok);
        EXPECT_FALSE(ok) << junk;
        EXPECT_EQ(p.status, -1) << junk;
    }
    // An empty object is a good record with no fields, so the default title stays. The ok pointer
    // may be left out.
    EXPECT_EQ(Kp::ParseRecord<Kp::PrivacyConfig>("{}").title, "隐私政策");
    // The members are given as left, top, right, bottom, while the written text has its keys in
    // alphabetical order.
    EXPECT_EQ((Kp::SafeArea{1, 2, 3, 4}.ToString()), R"({"bottom":4,"left":1,"right":3,"top":2})");
}

// A field of the wrong kind keeps its own default and nothing else; numbers
// and their text stand in for each other.
TEST(CoreRecords, AMistypedFieldKeepsOnlyItsOwnDefault) {
    struct Case {
        const char* json;
        // The check receives the JSON text so that it can print it when an expectation fails.
        std::function<void(const std::string& json)> check;
    };
    const Case cases[] = {
        {R"({"ordertList":[{"orderId":"o1","productId":"p","quantity":"2"}]})",
         [](const std::string& json) {
             const auto order = Kp::ParseRecord<Kp::Order>(json);
             ASSERT_EQ(order.ordertList.size(), 1u) << json;
             EXPECT_EQ(order.ordertList[0].quantity, 2) << json;
             EXPECT_EQ(order.ordertList[0].orderId, "o1") << json;
         }},
        {R"({"ordertList":[7,{"kbOrderId":12345,"orderId":"o2","quantity":"two"},{"orderId":"o3","quantity":3.0}]})",
         [](const std::string& json) {
             const auto order = Kp::ParseRecord<Kp::Order>(json);
             // The bare 7 is skipped, which moves the following items up: index 0 is "o2" and
             // index 1 is "o3".
             ASSERT_EQ(order.ordertList.size(), 2u) << json << ": only the item that is no record is left out";
             EXPECT_EQ(order.ordertList[0].kbOrderId, "12345") << json;
             EXPECT_EQ(order.ordertList[0].orderId, "o2") << json;
             // "two" is no number, so the quantity stays 0 while the other fields of the same item
             // are kept.
             EXPECT_EQ(order.ordertList[0].quantity, 0) << json;
             EXPECT_EQ(order.ordertList[1].quantity, 3) << json;
         }},
        {R"({"requestCode":"3","status":"zero","list":[{"permission":"cam","grantResult":"0"}]})",
         [](const std::string& json) {
             bool ok = false;
             const auto perm = Kp::ParseRecord<Kp::Permission>(json, &ok);
             // ok speaks for the text as a whole: it stays true although status could not be read.
             EXPECT_TRUE(ok) << json;
             EXPECT_EQ(perm.requestCode, 3) << json;
             EXPECT_EQ(perm.status, -1) << json;
             ASSERT_EQ(perm.list.size(), 1u) << json;
             EXPECT_EQ(perm.list[0].grantResult, 0) << json;
         }},
        {R"({"left":"10","top":20.0,"right":true,"bottom":1e20})",
         [](const std::string& json) {
             const auto area = Kp::ParseRecord<Kp::SafeArea>(json);
             // "10" and 20.0 both convert to whole numbers. The value true is not taken as 1, so
             // right keeps its 0, and so does bottom.
             EXPECT_EQ((std::vector<int>{area.left, area.top, area.right, area.bottom}), (std::vector<int>{10, 20, 0, 0}))
                 << json << ": a number an int cannot hold is no number for it";
         }},
        {R"({"flag":1,"version":2.5,"downurl":"http://d","tips":["x"]})",
         [](const std::string& json) {
             const auto info = Kp::ParseRecord<Kp::UpdateInfo>(json);
             EXPECT_EQ(info.flag, "1") << json;
             EXPECT_EQ(info.version, "2.5") << json;
             // The number 1 was stored as the text "1", which is the form the flag getters
             // compare, so the update is offered.
             EXPECT_TRUE(info.CanUpdate()) << json;
             EXPECT_EQ(info.tips, "") << json;
         }},
        {R"({"gameConfig":"x","projectStatus":3,"bannerList":[{"id":7,"open":"1"}],"videoList":{}})",
         [](const std::string& json) {
             const auto config = Kp::ParseRecord<Kp::PushConfig>(json);
             // Plain text where a nested record belongs leaves that record at its defaults.
             EXPECT_EQ(config.gameConfig.config, "") << json;
             EXPECT_EQ(config.projectStatus, "3") << json;
             ASSERT_EQ(config.bannerList.size(), 1u) << json;
             EXPECT_EQ(config.bannerList[0].id, "7") << json;
             // An object in place of a list gives an empty list; it is not wrapped as a single
             // item.
             EXPECT_TRUE(config.videoList.empty()) << json;
         }},
        {R"({"ret":0,"msg":"ok"})",
         [](const std::string& json) {
             const auto info = Kp::ParseRecord<Kp::ReportInfo>(json);
             EXPECT_EQ(info.ret, "0") << json;
             EXPECT_EQ(info.msg, "ok") << json;
         }},
        {R"({"isShowHeader":"false","title":5,"company":"c"})",
         [](const std::string& json) {
             const auto privacy = Kp::ParseRecord<Kp::PrivacyConfig>(json);
             // The default is true, so the text "false" does not switch the header off.
             EXPECT_TRUE(privacy.isShowHeader) << json << ": a flag is read only from true or false";
             EXPECT_EQ(privacy.title, "5") << json;
             EXPECT_EQ(privacy.company, "c") << json;
         }},
        {R"({"code":"200","payId":1001,"isConsume":"false","tradeState":"SUCCESS","payPrice":4.5})",
         [](const std::string& json) {
             const auto info = Kp::ParseRecord<Kp::QueryOrderInfo>(json);
             EXPECT_EQ(info.code, 200) << json;
             EXPECT_EQ(info.payId, "1001") << json;
             EXPECT_EQ(info.payPrice, "4.5") << json;
             EXPECT_EQ(info.tradeState, "SUCCESS") << json;
         }},
        {R"({"ID":"5","price":"abc","code":7,"desc":null})",
         [](const std::string& json) {
             const auto fee = Kp::ParseRecord<Kp::FeeItem>(json);
             EXPECT_EQ(fee.ID, 5) << json;
             // The price is numeric and keeps 0 for "abc", while code is text and takes the number
             // 7 as "7".
             EXPECT_EQ(fee.price, 0) << json;
             EXPECT_EQ(fee.code, "7") << json;
         }},
    };
    // An ASSERT that fails inside a check returns from that lambda only, so the remaining cases
    // still run.
    for (const Case& c : cases) c.check(c.json);
}

TEST(ADParamRecord, ResultReplayAndRewardMapping) {
    struct Case {
        std::string json;
        Kp::ADResult result;
        bool playAgain;
        Kp::ADRewardStatus reward;
    };
    using R = Kp::ADResult;
    using S = Kp::ADRewardStatus;
    // isPlayAgain reads against habit: 0 means yes, and a missing field means no. An empty object
    // counts as a failed ad without reward, so silence from the host never grants anything.
    for (const Case& c : std::vector<Case>{{R"({"adResult":0,"isPlayAgain":0,"rewardStatus":4})", R::Success, true, S::Stage3},
                                           {R"({"adResult":1,"rewardStatus":5})", R::Failed, false, S::NoReward},
                                           {R"({"adResult":7,"rewardStatus":1})", R::NotReady, false, S::Plaque},
                                           {"{}", R::Failed, false, S::NoReward}}) {
        const auto p = Kp::ParseRecord<Kp::ADParam>(c.json);
        EXPECT_EQ(p.GetResult(), c.result) << c.json;
        EXPECT_EQ(p.GetIsPlayAgain(), c.playAgain) << c.json;
        EXPECT_EQ(p.GetRewardStatus(), c.reward) << c.json;
    }
    const auto p = Kp::ParseRecord<Kp::ADParam>(R"({"adName":"x","error":{"errMsg":"e","err_code":"9"}})");
    // The nested error is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(p.error.has_value());
    EXPECT_EQ(p.error->GetErrCode(), "9");
    EXPECT_EQ(Kp::ParseRecord<Kp::ADParam>(p.ToString()).adName, "x");
}

TEST(XmlElementReader, ElementsTextAndMalformedFiles) {
    // The attribute holds a ">" inside quotes, which must not end the tag. The comment is not
    // counted as a child, leaving k, e and n; entities are decoded in ordinary text, while CDATA
    // is taken as it stands.
    auto doc = Kp::XmlElement::Parse("<?xml version='1.0'?><root a=\"x>y\"><!-- c --><k>1 &lt; 2</k><e/><n><![CDATA[<raw>]]></n></root>");
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->children.size(), 3u);
    EXPECT_EQ(doc->children[0].innerText, "1 < 2");
    EXPECT_EQ(doc->children[1].name, "e");
    EXPECT_EQ(doc->children[2].innerText, "<raw>");
    // Covered are empty input, unclosed and mismatched tags, text without an element, and a second
    // root.
    for (const char* bad : {"", "<root>", "<root></toor>", "<root><a></root>", "text", "<root/><second/>"})
        EXPECT_FALSE(Kp::XmlElement::Parse(bad).has_value()) << bad;
}

}  // namespace
