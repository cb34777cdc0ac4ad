#pragma once
#include <signal.h>
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A program in a child process, its standard output read line by line; it is
// killed if still running when this goes away.
class ChildProcess {
public:
    // stderr goes to `errFile`; `env` is set (an empty value unsets) in the child only.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args, const std::filesystem::path& errFile,
                 const std::map<std::string, std::string>& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Nullable: none at the end of the output.
    std::optional<std::string> ReadLine();
    // Sends `signal` and waits for the end.
    void Kill(int signal = SIGKILL);
    // The exit status as waitpid gives it.
    int Wait();

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    bool reaped_ = false;
};

}  // namespace testing_support
