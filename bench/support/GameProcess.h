#pragma once
// Runs the built game binary as a child process on a fresh data folder, for
// the benchmarks that measure what a launch costs as a whole: wall time from
// the spawn to the child's exit, and the child's peak resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// A data folder of its own, removed with the object.
class FreshFolder {
public:
    explicit FreshFolder(const std::string& tag) {
        static std::atomic<int> next{0};
        path_ = std::filesystem::temp_directory_path() /
                ("quenbrook-bench-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~FreshFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct GameRun {
    bool ok = false;        // spawned and exited with code 0
    double seconds = 0;     // spawn to exit, wall clock
    long peakRssKb = 0;     // the child's ru_maxrss
    std::string output;     // stdout and stderr, for the error message
};

// The game binary with `args`, its output kept in `logFile`.
inline GameRun RunGame(const std::vector<std::string>& args, const std::filesystem::path& logFile) {
    GameRun run;
    std::vector<std::string> all{QUEN_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        run.output = "cannot start " + all[0];
        return run;
    }
    int status = 0;
    rusage usage{};
    pid_t waited = ::wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakRssKb = usage.ru_maxrss;
    run.ok = waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

// Every iteration plays `script` headless at width×height on a fresh data
// folder: the iteration's time is the run's wall time, and the counter
// `peak_rss_MB` the largest peak of all runs. A failed run ends the benchmark
// with its output's tail.
inline void TimeScriptRuns(benchmark::State& state, int width, int height, const std::filesystem::path& script) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    long peakKb = 0;
    for (auto _ : state) {
        FreshFolder data("run");
        auto run = RunGame({"--headless", "--size", size, "--data", data.path().string(), "--script", script.string()},
                           data.path() / "run.log");
        if (!run.ok) {
            const size_t tail = run.output.size() > 2000 ? run.output.size() - 2000 : 0;
            state.SkipWithError(("the game did not finish " + script.filename().string() + ": " + run.output.substr(tail)).c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        peakKb = std::max(peakKb, run.peakRssKb);
    }
    state.counters["peak_rss_MB"] = peakKb / 1024.0;
}

}  // namespace bench
