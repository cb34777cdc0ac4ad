#include "sdk/extend/XML.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "framework/utils/EnglishDateText.h"
#include "framework/utils/halvex/NumberText.h"
#include "platform/engine/Log.h"

namespace Kp::Extend {
namespace {

const XML::Node kAbsent;

bool IsSeparator(char c) { return std::find(std::begin(XML::PATH_SEPARATORS), std::end(XML::PATH_SEPARATORS), c) != std::end(XML::PATH_SEPARATORS); }

void LogBadValue(const std::string& text, const char* typeName) {
    engine::LogWarning("XML: \"" + text + "\" is no " + typeName + "; the default is used");
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// The XML schema's own form: "yyyy-MM-dd" with an optional "THH:mm:ss".
std::optional<engine::DateTime> ReadIsoDate(const std::string& text) {
    engine::DateTime t;
    int used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &t.year, &t.month, &t.day, &used) != 3) return std::nullopt;
    if (used != static_cast<int>(text.size())) {
        int more = 0;
        if (std::sscanf(text.c_str() + used, "T%2d:%2d:%2d%n", &t.hour, &t.minute, &t.second, &more) != 3 ||
            used + more != static_cast<int>(text.size()))
            return std::nullopt;
    }
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    const engine::DateTime real = engine::Clock::FromUnixMs(engine::Clock::ToUnixMs(t), 0);
    if (real.month != t.month || real.day != t.day) return std::nullopt;
    return real;
}

// Digits only, at most `maxDigits` of them.
bool ReadDigits(std::string_view text, size_t maxDigits, int64_t& value) {
    if (text.empty() || text.size() > maxDigits) return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::optional<std::chrono::milliseconds> ReadTimeSpan(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, ms = 0;
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        if (!ReadDigits(text, 8, days)) return std::nullopt;
    } else {
        std::string_view clock = text;
        const size_t dot = text.find('.');
        if (dot != std::string_view::npos && dot < colon) {
            if (!ReadDigits(text.substr(0, dot), 8, days)) return std::nullopt;
            clock = text.substr(dot + 1);
        }
        std::string_view fraction;
        const size_t fractionDot = clock.find('.');
        if (fractionDot != std::string_view::npos) {
            fraction = clock.substr(fractionDot + 1);
            clock = clock.substr(0, fractionDot);
        }
        const size_t c1 = clock.find(':'), c2 = clock.find(':', c1 + 1);
        const std::string_view h = clock.substr(0, c1);
        const std::string_view m = clock.substr(c1 + 1, c2 == std::string_view::npos ? std::string_view::npos : c2 - c1 - 1);
        if (!ReadDigits(h, 2, hours) || !ReadDigits(m, 2, minutes) || hours > 23 || minutes > 59) return std::nullopt;
        if (c2 != std::string_view::npos && (!ReadDigits(clock.substr(c2 + 1), 2, seconds) || seconds > 59))
            return std::nullopt;
        if (fractionDot != std::string_view::npos) {
            int64_t digits = 0;
            if (c2 == std::string_view::npos || !ReadDigits(fraction, 7, digits)) return std::nullopt;
            for (size_t i = fraction.size(); i < 3; ++i) digits *= 10;
            for (size_t i = fraction.size(); i > 3; --i) digits /= 10;
            ms = digits;
        }
    }
    const int64_t total = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + ms;
    return std::chrono::milliseconds(negative ? -total : total);
}

}  // namespace

// --- Node ---

const XML::Node* XML::Node::Child(const std::string& name) const {
    if (!xmlNode) return nullptr;  // attributes have no children
    if (auto cached = childNodes.find(name); cached != childNodes.end()) return &cached->second;
    for (const XmlElement& child : xmlNode->children)
        if (child.name == name) return &childNodes.emplace(name, Node(&child)).first->second;
    for (const auto& [attrName, value] : xmlNode->attributes)
        if (attrName == name) return &childNodes.emplace(name, Node(&value)).first->second;
    return nullptr;
}

const XML::Node* XML::Node::Find(std::string_view nodePath) const {
    const Node* at = this;
    size_t start = 0;
    while (at && start <= nodePath.size()) {
        size_t end = start;
        while (end < nodePath.size() && !IsSeparator(nodePath[end])) ++end;
        if (end > start) at = at->Child(std::string(nodePath.substr(start, end - start)));
        start = end + 1;
    }
    return at;
}

const XML::Node& XML::Node::Get(std::string_view nodePath) const {
    if (const Node* found = Find(nodePath)) return *found;
    engine::LogWarning("XML: no node \"" + std::string(nodePath) + "\" under \"" + (xmlNode ? xmlNode->name : "") + "\"");
    return kAbsent;
}

std::string XML::Node::asString(const std::string& defaultValue) const {
    if (xmlAttr) return *xmlAttr;
    if (xmlNode) return xmlNode->innerText;
    return defaultValue;
}

bool XML::Node::asBool(bool defaultValue) const {
    if (!Exists()) return defaultValue;
    const std::string text = Lower(Trim(asString()));
    if (text == "true") return true;
    if (text == "false") return false;
    LogBadValue(asString(), "bool");
    return defaultValue;
}

template <class T>
T XML::Node::Number(T defaultValue, const char* typeName) const {
    if (!Exists()) return defaultValue;
    T value{};
    if (Halvex::Base::TypeChange::NumberText::Parse(asString(), value)) return value;
    LogBadValue(asString(), typeName);
    return defaultValue;
}

float XML::Node::asFloat(float d) const { return Number(d, "float"); }
double XML::Node::asDouble(double d) const { return Number(d, "double"); }
int32_t XML::Node::asInt(int32_t d) const { return Number(d, "int"); }
uint32_t XML::Node::asUInt(uint32_t d) const { return Number(d, "uint"); }
int64_t XML::Node::asLong(int64_t d) const { return Number(d, "long"); }
uint64_t XML::Node::asULong(uint64_t d) const { return Number(d, "ulong"); }
int16_t XML::Node::asShort(int16_t d) const { return Number(d, "short"); }
uint16_t XML::Node::asUShort(uint16_t d) const { return Number(d, "ushort"); }
uint8_t XML::Node::asByte(uint8_t d) const { return Number(d, "byte"); }

engine::DateTime XML::Node::asDateTime(const engine::DateTime& defaultValue) const {
    if (!Exists()) return defaultValue;
    using TZ::EnglishDateText::Form;
    const std::string text = Trim(asString());
    for (Form form : {Form::General, Form::Short})
        if (auto t = TZ::EnglishDateText::Read(text, form)) return *t;
    if (auto t = ReadIsoDate(text)) return *t;
    LogBadValue(asString(), "date");
    return defaultValue;
}

std::chrono::milliseconds XML::Node::asTimeSpan(std::chrono::milliseconds defaultValue) const {
    if (!Exists()) return defaultValue;
    if (auto span = ReadTimeSpan(Trim(asString()))) return *span;
    LogBadValue(asString(), "time span");
    return defaultValue;
}

// --- Doc ---

XML::Doc::Doc(std::string filePath, XmlElement root) : filePath_(std::move(filePath)) {
    xmlDoc.children.push_back(std::move(root));
    xmlDoc.innerText = xmlDoc.children.front().innerText;
    document_ = Node(&xmlDoc);
}

const XML::Node& XML::Doc::Get(std::string_view nodePath) {
    const std::string key(nodePath);
    if (auto cached = nodes.find(key); cached != nodes.end()) return *cached->second;
    if (const Node* found = document_.Find(nodePath)) return *nodes.emplace(key, found).first->second;
    engine::LogWarning("XML: no node \"" + key + "\" in " + (filePath_.empty() ? "an unread file" : filePath_));
    return kAbsent;
}

// --- XML ---

XML::Doc& XML::GetDoc(const std::string& filePath) {
    if (auto cached = docs.find(filePath); cached != docs.end()) return cached->second;
    static Doc unread;
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        engine::LogWarning("XML: cannot read " + filePath);
        return unread;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto root = XmlElement::Parse(text.str());
    if (!root) {
        engine::LogWarning("XML: " + filePath + " is not well formed");
        return unread;
    }
    return docs.try_emplace(filePath, filePath, std::move(*root)).first->second;
}

const XML::Node& XML::Get(const std::string& filePath, std::string_view nodePath) { return GetDoc(filePath).Get(nodePath); }

}  // namespace Kp::Extend
