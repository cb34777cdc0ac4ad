#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/utils/halvex/NumberText.h"

namespace Kp::Extend {

// The SDK's log writers: "RvSDK: " lines to the engine log.
class Log {
public:
    static constexpr const char* Pre = "RvSDK: ";
    enum class LogType { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3 };
    static const char* Name(LogType type);

    // "RvSDK: <tag> <message>".
    static void Debug(const std::string& tag, const std::string& message);
    // The typed forms write "<TYPE>/RvSDK: <tag>: <message>", the message
    // filled from the arguments (see Fill).
    template <class First, class... Rest>
    static void Debug(const std::string& tag, std::string_view format, const First& first, const Rest&... rest) {
        Write(LogType::DEBUG, tag, format, {Text(first), Text(rest)...});
    }
    template <class... Args>
    static void Info(const std::string& tag, std::string_view format, const Args&... args) {
        Write(LogType::INFO, tag, format, {Text(args)...});
    }
    template <class... Args>
    static void Warning(const std::string& tag, std::string_view format, const Args&... args) {
        Write(LogType::WARNING, tag, format, {Text(args)...});
    }
    template <class... Args>
    static void Error(const std::string& tag, std::string_view format, const Args&... args) {
        Write(LogType::ERROR, tag, format, {Text(args)...});
    }

    // "{n}" takes argument n (from 0); "{{" and "}}" stand for one brace.
    // Anything else, a number without its argument included, stays as
    // written, so a wrong format never costs the line.
    static std::string Fill(std::string_view format, const std::vector<std::string>& args);
    static void Write(LogType type, const std::string& tag, std::string_view format, const std::vector<std::string>& args);

private:
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
        else if constexpr (Halvex::Base::TypeChange::NumberText::IsNumber<T>)
            return Halvex::Base::TypeChange::NumberText::Format(value);
        else return std::string(value);
    }
};

}  // namespace Kp::Extend
