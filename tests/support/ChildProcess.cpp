/*
 * Starts a program with fork and execv and ties its standard output to a stdio stream in the
 * parent through a pipe. The constructor launches it, ReadLine takes the output one line at a
 * time, and Wait collects the exit status and marks the child as reaped. Kill ends in Wait too, so
 * the destructor can tell from that mark whether a process is left to end.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace testing_support {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const std::filesystem::path& errFile, const std::map<std::string, std::string>& env) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // If the file cannot be opened, the child keeps the stderr it inherited.
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        for (const auto& [name, value] : env) {
            if (value.empty()) ::unsetenv(name.c_str());
            else ::setenv(name.c_str(), value.c_str(), 1);
        }
        // execv takes mutable pointers ended by a null one; path and copy own the characters they
        // point to.
        std::vector<char*> argv;
        std::string path = program.string();
        argv.push_back(path.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    out_ = ::fdopen(fds[0], "r");
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !reaped_) Kill();
    if (out_) std::fclose(out_);
}

std::optional<std::string> ChildProcess::ReadLine() {
    char* line = nullptr;
    size_t cap = 0;
    ssize_t n = out_ ? ::getline(&line, &cap, out_) : -1;
    std::optional<std::string> text;
    // getline keeps the newline: "ab\n" has n = 3 and yields "ab". A blank line yields an empty
    // string, which differs from the nullopt at the end.
    if (n >= 0) text = std::string(line, n > 0 && line[n - 1] == '\n' ? n - 1 : n);
    // getline may allocate the buffer even when it fails, so it is freed on both paths.
    std::free(line);
    return text;
}

void ChildProcess::Kill(int signal) {
    ::kill(pid_, signal);
    Wait();
}

int ChildProcess::Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    return status;
}

}  // namespace testing_support
