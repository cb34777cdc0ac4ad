/*
 * Fetches a table of settings over HTTP and announces when the game may go on, with or without it.
 * Start builds the address, arms a fallback timer and sends the request; a successful response
 * goes to the parser, which fills the table and completes. Completion is a broadcast and can
 * happen more than once, so listeners must bear a repeat. The getters read the table under keys
 * prefixed with the bundle version and give none while it is absent.
 */
#include "framework/config/CommonConfig.h"

#include <nlohmann/json.hpp>

#include "framework/events/EventCenter.h"
#include "framework/ui/CurrentBundleVersion.h"
#include "framework/utils/NetworkReachability.h"
#include "framework/utils/Tools.h"
#include "framework/utils/http/NetHttpClient.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace TZ {

QUEN_REGISTER_COMPONENT(CommonConfig, "TZ.CommonConfig");

namespace {

// With the default 5 s per try and two tries, an answer can still come after this has run out.
constexpr float kFallbackSeconds = 5.f;

// The result has at least one element, so front() is valid: "" gives one empty string and "a,,b"
// gives "a", "" and "b". For the last piece the count is huge and substr cuts it at the end of the
// text.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(separator, from);
        out.push_back(text.substr(from, at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

// "code" arrives as 200 or "200".
std::string CodeText(const nlohmann::json& code) {
    if (code.is_string()) return code.get<std::string>();
    if (code.is_number_integer()) return std::to_string(code.get<long long>());
    // Other kinds keep their JSON text, so null becomes "null" and 200.0 does not equal "200".
    return code.dump();
}

// Version "1.2" and name "ab" give "1.2_ab", the form in which the table stores its keys.
std::string VersionKey(const std::string& keyName) { return std::string(CurrentBundleVersion::version) + "_" + keyName; }

}  // namespace

CommonConfig::~CommonConfig() {
    fallback_.Kill();
    // A component that woke later may have taken over the instance; it must not be cleared then.
    if (instance.SameTarget(this)) instance = nullptr;
}

void CommonConfig::Fields(engine::Fields& f) {
    f("serviceHost", serviceHost);
    f("defaultTimeout", defaultTimeout);
    f("defaultTryCount", defaultTryCount);
    f("projectId", projectId);
    f("ABTestKey", ABTestKey);
    f("NaturalKey", NaturalKey);
    f("BuyerKey", BuyerKey);
    f("NaturalKeyTest", NaturalKeyTest);
    f("BuyerKeyTest", BuyerKeyTest);
    f("InterADKey", InterADKey);
    f("SwitchInter", SwitchInter);
}

void CommonConfig::Awake() {
    engine::Runtime::Current().DontDestroyOnLoad(node());
    instance = this;
}

void CommonConfig::Start() {
    engine::LogInfo(projectId);
    baseUrl = serviceHost + kConfigPath;
    url = baseUrl;
    // The path must keep its "{0}": without it find returns npos and replace throws. Project "p1"
    // turns "/v1/{0}/prefix" into "/v1/p1/prefix".
    url.replace(url.find("{0}"), 3, projectId);
    // Called for its log line; the result does not hold back the request.
    IsNetworkReachability();
    engine::Ref<CommonConfig> self(this);
    // Armed before the request goes out, so that an early completion finds the timer and can stop
    // it. The weak reference covers a component destroyed before the timer fires.
    fallback_ = Tools::Instance().RepeatInterval(false, 1, kFallbackSeconds, [self] {
        CommonConfig* config = self.get();
        if (!config || config->isSucceed) return;
        engine::LogInfo("请求没有回来");
        config->Complete();
    }, nullptr);
    if (!serviceHost.empty()) Request(defaultTryCount);
}

bool CommonConfig::IsNetworkReachability() {
    switch (InternetReachability()) {
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            engine::LogInfo("当前使用的是移动网络，是否继续更新？");
            return true;
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            engine::LogInfo("当前使用的是：WiFi，请放心更新！");
            return true;
        case NetworkReachability::NotReachable: break;
    }
    engine::LogInfo("当前没有联网，请您先联网后再进行操作！");
    return false;
}

// The second try goes out even when the fallback has completed meanwhile:
// its answer still counts.
void CommonConfig::Request(int triesLeft) {
    // With two tries the calls go 2, 1, 0, and the last one just returns. Nothing is broadcast
    // here; after failed tries the fallback completes.
    if (triesLeft <= 0) return;
    // Made on the first request and kept for the retries, so a transport set later has no effect.
    if (!client_) client_ = std::make_unique<NetHttpClient>(transport_ ? transport_ : HttpTransport::Default());
    engine::Ref<CommonConfig> self(this);
    client_->CreateGetResponse(url, [self, triesLeft](int code, const std::string& text) {
        CommonConfig* config = self.get();
        if (!config) return;
        // A response that arrives but cannot be parsed is not asked for again; just a failed
        // request uses up a try.
        if (code == NetHttpClient::SUCCESS) config->AnalysisCommonConfig(text);
        else config->Request(triesLeft - 1);
    }, defaultTimeout * 1000);
}

void CommonConfig::AnalysisCommonConfig(const std::string& result) {
    // Parsing without exceptions: broken text yields a discarded value, which the object check
    // turns away. The returns for a non-object, a missing code or missing data do not complete,
    // which leaves that to the fallback.
    const nlohmann::json answer = nlohmann::json::parse(result, nullptr, false);
    if (!answer.is_object()) {
        engine::LogError("config answer is not a JSON object");
        return;
    }
    auto code = answer.find("code");
    if (code == answer.end()) return;
    const std::string codeText = CodeText(*code);
    if (codeText != "200") engine::LogError("配置获取失败，错误码：" + codeText);

    auto data = answer.find("data");
    if (data == answer.end()) {
        engine::LogError("config answer without a \"data\" list");
        return;
    }
    // Data of another kind, such as null, still ends the wait, and a table from an earlier answer
    // stays as it was.
    if (!data->is_array()) {
        engine::LogError("配置解析失败，请检查配置格式");
        isSucceed = true;
        Complete();
        return;
    }
    // Starts from an empty table, so keys of an earlier answer do not linger.
    commonConfigDataDic.emplace();
    for (const auto& entry : *data) {
        if (!entry.is_object() || !entry.contains("configKey") || !entry["configKey"].is_string() ||
            !entry.contains("configValue") || !entry["configValue"].is_string()) {
            engine::LogError("配置解析失败，请检查配置格式");
            // Entries before the malformed one are kept, and the answer still completes.
            break;
        }
        const CommonConfigData item(entry["configKey"].get<std::string>(), entry["configValue"].get<std::string>());
        // With version "1.2", "1.2_ab" is kept under its full key and "1.3_ab" is dropped. The
        // value "3,5" becomes "3" and "5"; a repeated key takes the later value. A version
        // containing "_" would match nothing.
        if (Split(item.configKey, '_').front() == CurrentBundleVersion::version)
            (*commonConfigDataDic)[item.configKey] = Split(item.configValue, ',');
    }
    isSucceed = true;
    Complete();
}

// Every parsed answer broadcasts; the fallback only when none came in time.
void CommonConfig::Complete() {
    // The flag is set and the timer stopped before the broadcast, so listeners already see the
    // finished state.
    completed_ = true;
    fallback_.Kill();
    EventCenter::Broadcast(CommonConfigEvent::ConfigComplete);
}

std::optional<std::vector<std::string>> CommonConfig::Lookup(const std::string& keyName) const {
    if (!commonConfigDataDic) return std::nullopt;
    auto it = commonConfigDataDic->find(VersionKey(keyName));
    if (it == commonConfigDataDic->end()) return std::nullopt;
    return it->second;
}

std::optional<std::vector<std::string>> CommonConfig::GetABTestConfig() const { return Lookup(ABTestKey); }

std::optional<std::vector<std::string>> CommonConfig::GetInterADConfig() const { return Lookup(InterADKey); }

std::optional<std::vector<std::string>> CommonConfig::GetNaturalConfig() const {
    // Group 1 reads the plain key; other groups, including the 0 of an unset function, read the
    // test key.
    const int group = ABTestGroup ? ABTestGroup() : 0;
    auto values = Lookup(group == 1 ? NaturalKey : NaturalKeyTest);
    engine::LogInfo("GetNaturalConfig:" + (values ? arrayToString(*values) : std::string()));
    return values;
}

std::optional<std::vector<std::string>> CommonConfig::GetBuyerConfig() const {
    const int group = ABTestGroup ? ABTestGroup() : 0;
    auto values = Lookup(group == 1 ? BuyerKey : BuyerKeyTest);
    engine::LogInfo("GetBuyerConfig:" + (values ? arrayToString(*values) : std::string()));
    return values;
}

std::optional<std::vector<std::string>> CommonConfig::GetSwitchInter() const {
    engine::LogInfo("获取插屏动态配置111");
    if (!commonConfigDataDic) return std::nullopt;
    engine::LogInfo("获取动态配置插屏开关");
    auto values = Lookup(SwitchInter);
    if (values) engine::LogInfo("动态插屏开关：" + (values->empty() ? std::string() : values->front()));
    return values;
}

// Reverses the comma split for the log: "3" and "5" give "3,5", an empty list "".
std::string CommonConfig::arrayToString(const std::vector<std::string>& strArray) {
    std::string out;
    for (size_t i = 0; i < strArray.size(); ++i) out += (i ? "," : "") + strArray[i];
    return out;
}

}  // namespace TZ
