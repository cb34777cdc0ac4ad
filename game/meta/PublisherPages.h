#pragma once
#include <string>

// What the settings and feedback screens need of the publisher's SDK: its
// two legal pages and its online configuration values.
namespace PublisherPages {
void OpenUserAgreement();
void OpenPrivacyPolicy();
// "" when the configuration has no such value.
std::string ConfigValue(const std::string& key);
}  // namespace PublisherPages
