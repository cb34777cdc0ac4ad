#include <gtest/gtest.h>

#include "sdk/ad/ADParam.h"
#include "sdk/extend/XmlElement.h"
#include "sdk/core/records/CoreRecords.h"
#include "sdk/core/records/JsonFields.h"

namespace {

TEST(CoreRecords, UpdateInfoOffersAnUpdateOnlyWithAFlagAVersionAndAnAddress) {
    struct Case {
        std::string flag, version, downurl;
        Kp::UpdateInfo::UpdateFlags expectedFlag;
        bool canUpdate;
        std::string shownUrl;
    };
    using F = Kp::UpdateInfo::UpdateFlags;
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
        EXPECT_EQ(info.GetVersion(), c.expectedFlag == F::None ? "" : c.version) << c.flag;
    }
}

TEST(CoreRecords, ErrorCodePrefersTheNewerField) {
    Kp::Error e{"m", "old", ""};
    EXPECT_EQ(e.GetErrCode(), "old");
    e.err_code = "new";
    EXPECT_EQ(e.GetErrCode(), "new");
    EXPECT_EQ(Kp::ParseRecord<Kp::Error>(e.ToString()).GetErrCode(), "new") << "written and read back by name";
}

TEST(CoreRecords, HostRecordsReadByNameAndNeverThrow) {
    bool ok = false;
    auto perm = Kp::ParseRecord<Kp::Permission>(R"({"requestCode":3,"status":0,"list":[{"permission":"cam"}]})", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(perm.status, 0);
    ASSERT_EQ(perm.list.size(), 1u);
    EXPECT_EQ(perm.list[0].grantResult, -1) << "a missing field keeps its initial value";

    for (const char* junk : {"", "  ", "not json", "[1,2]", R"({"status":"zero"})"}) {
        auto p = Kp::ParseRecord<Kp::Permission>(junk, &ok);
        EXPECT_FALSE(ok) << junk;
        EXPECT_EQ(p.status, -1) << junk;
    }
    EXPECT_EQ(Kp::ParseRecord<Kp::PrivacyConfig>("{}").title, "隐私政策");
    EXPECT_EQ((Kp::SafeArea{1, 2, 3, 4}.ToString()), R"({"bottom":4,"left":1,"right":3,"top":2})");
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
    ASSERT_TRUE(p.error.has_value());
    EXPECT_EQ(p.error->GetErrCode(), "9");
    EXPECT_EQ(Kp::ParseRecord<Kp::ADParam>(p.ToString()).adName, "x");
}

TEST(XmlElementReader, ElementsTextAndMalformedFiles) {
    auto doc = Kp::XmlElement::Parse("<?xml version='1.0'?><root a=\"x>y\"><!-- c --><k>1 &lt; 2</k><e/><n><![CDATA[<raw>]]></n></root>");
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->children.size(), 3u);
    EXPECT_EQ(doc->children[0].innerText, "1 < 2");
    EXPECT_EQ(doc->children[1].name, "e");
    EXPECT_EQ(doc->children[2].innerText, "<raw>");
    for (const char* bad : {"", "<root>", "<root></toor>", "<root><a></root>", "text", "<root/><second/>"})
        EXPECT_FALSE(Kp::XmlElement::Parse(bad).has_value()) << bad;
}

}  // namespace
