/*
 * Checks a link's scheme and characters, then runs xdg-open in a grandchild process. Open calls
 * IsWebLink first, so a refused link never reaches fork.
 */
#include "framework/utils/DesktopUrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/engine/Log.h"

namespace TZ {

bool DesktopUrlOpener::IsWebLink(const std::string& url) {
    auto lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return scheme && clean;
}

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsWebLink(url)) {
        engine::LogWarning("not opening a link that is not http(s): " + url);
        return false;
    }
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // A grandchild runs the opener, so nobody waits on the browser.
        if (fork() == 0) {
            char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
            execvp("xdg-open", argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // Reaps the first child, which exits right after its own fork, so the wait is short and leaves
    // no zombie.
    waitpid(pid, &status, 0);
    return true;
}

}  // namespace TZ
