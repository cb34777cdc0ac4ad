#include "platform/engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// The log outlives every other static: destructors of singletons log at exit.
std::mutex& LogMutex() {
    static auto* m = new std::mutex();
    return *m;
}

void DefaultSink(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

LogSinkFn& Sink() {
    static auto* sink = new LogSinkFn(DefaultSink);
    return *sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log(LogLevel level, std::string_view message) {
    // Host callbacks may log from other threads.
    std::lock_guard lock(LogMutex());
    if (level < MinimumLevel()) return;
    if (Sink()) Sink()(level, message);
}

LogSinkFn SetLogSink(LogSinkFn sink) {
    std::lock_guard lock(LogMutex());
    LogSinkFn previous = std::move(Sink());
    Sink() = sink ? std::move(sink) : LogSinkFn(DefaultSink);
    return previous;
}

void SetMinimumLogLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    MinimumLevel() = level;
}

LogCapture::LogCapture() {
    previous_ = SetLogSink([this](LogLevel level, std::string_view m) { entries_.push_back({level, std::string(m)}); });
    SetMinimumLogLevel(LogLevel::Debug);
}

LogCapture::~LogCapture() {
    SetLogSink(std::move(previous_));
    SetMinimumLogLevel(LogLevel::Info);
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
