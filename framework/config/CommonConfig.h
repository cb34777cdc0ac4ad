#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/CommonConfigData.h"
#include "framework/utils/RepeatTimer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace TZ {

class HttpTransport;
class NetHttpClient;

// The client of the maker's configuration service: switches and parameters
// keyed by the bundle version. Composes its address when it first runs and
// completes by the 5 s fallback when no answer has been parsed by then, and
// by every parsed answer, also one that arrives after the fallback. It sends
// a request only when `serviceHost` is set; the shipped scene leaves it
// empty.
class CommonConfig : public engine::Component {
public:
    static constexpr const char* kConfigPath = "/api/tirra/game/config/v1/{0}/prefix";

    // Nullable: null until the component is created, and after it is gone.
    static inline engine::Ref<CommonConfig> instance;
    // The game's test group (GameData.ABTest); unset reads as 0.
    static inline std::function<int()> ABTestGroup;

    std::string serviceHost;                 // setting; "" sends nothing
    std::string baseUrl;                     // serviceHost + kConfigPath
    std::string url;                         // "" until the first run
    int defaultTimeout = 5;                  // seconds per try
    int defaultTryCount = 2;
    std::optional<std::map<std::string, std::vector<std::string>>> commonConfigDataDic;  // none until an answer
    bool isSucceed = false;
    std::string projectId;
    std::string ABTestKey, NaturalKey, BuyerKey, NaturalKeyTest, BuyerKeyTest, InterADKey, SwitchInter;

    ~CommonConfig() override;
    void Awake() override;
    void Start() override;
    void Fields(engine::Fields& f) override;

    // Nullable.
    static CommonConfig* GetInstance() { return instance.get(); }
    bool IsNetworkReachability();
    void AnalysisCommonConfig(const std::string& result);
    // Nullable: none until an answer has been parsed.
    const std::optional<std::map<std::string, std::vector<std::string>>>& GetCommonConfigDatas() const {
        return commonConfigDataDic;
    }
    // Each: none without a table or without the key.
    std::optional<std::vector<std::string>> GetABTestConfig() const;
    std::optional<std::vector<std::string>> GetNaturalConfig() const;
    std::optional<std::vector<std::string>> GetBuyerConfig() const;
    std::optional<std::vector<std::string>> GetInterADConfig() const;
    std::optional<std::vector<std::string>> GetSwitchInter() const;
    static std::string arrayToString(const std::vector<std::string>& strArray);

    bool completed() const { return completed_; }
    // Tests hand in a fake before the first run.
    void SetTransport(std::shared_ptr<HttpTransport> transport) { transport_ = std::move(transport); }

private:
    std::optional<std::vector<std::string>> Lookup(const std::string& keyName) const;
    void Complete();
    void Request(int triesLeft);

    bool completed_ = false;
    RepeatTimer fallback_;
    std::shared_ptr<HttpTransport> transport_;
    std::unique_ptr<NetHttpClient> client_;
};

}  // namespace TZ
