#include "sdk/extend/Log.h"

#include <cctype>

#include "platform/engine/Log.h"

namespace Kp::Extend {

const char* Log::Name(LogType type) {
    switch (type) {
        case LogType::DEBUG: return "DEBUG";
        case LogType::INFO: return "INFO";
        case LogType::WARNING: return "WARNING";
        case LogType::ERROR: return "ERROR";
    }
    return "?";
}

void Log::Debug(const std::string& tag, const std::string& message) {
    engine::LogInfo(std::string(Pre) + tag + " " + message);
}

std::string Log::Fill(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t end = i + 1;
            while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end]))) ++end;
            const size_t digits = end - i - 1;
            if (digits > 0 && digits <= 9 && end < format.size() && format[end] == '}') {
                const size_t index = std::stoul(std::string(format.substr(i + 1, digits)));
                if (index < args.size()) {
                    out += args[index];
                    i = end + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

void Log::Write(LogType type, const std::string& tag, std::string_view format, const std::vector<std::string>& args) {
    const std::string line = std::string(Name(type)) + "/" + Pre + tag + ": " + Fill(format, args);
    switch (type) {
        case LogType::WARNING: engine::LogWarning(line); break;
        case LogType::ERROR: engine::LogError(line); break;
        default: engine::LogInfo(line); break;
    }
}

}  // namespace Kp::Extend
