#pragma once
#include <string>
#include <utility>
#include <vector>

// The signed record the feedback form sends to the maker's event service.
namespace FeedBackPost {

inline constexpr const char* kSubmitPath = "/api/tirra/event/v1/submit";
inline constexpr const char* kContentType = "application/json;charset=utf-8";
inline constexpr const char* kChannel = "Google";

struct Message {
    std::string deviceNum;
    int toggleType = 1;  // 1 improve, 2 complain, 3 other, 4 bug
    std::string email;
    std::string content;
};

// Compact JSON, top-level keys by name; text outside printable ASCII as \u escapes.
std::string Body(const Message& message, const std::string& projectId);
// MD5 of "projectId:deviceNum:requestTime:body", 32 lower-case hex digits.
std::string Sign(const std::string& projectId, const std::string& deviceNum, const std::string& requestTime,
                 const std::string& body);
// "apiSign" then "requestTime".
std::vector<std::pair<std::string, std::string>> Headers(const std::string& sign, const std::string& requestTime);
// "https://" + host + the submit path.
std::string ServiceAddress(const std::string& host);
// The service address + "?requestTime=" + time.
std::string Address(const std::string& serviceAddress, const std::string& requestTime);

}  // namespace FeedBackPost
