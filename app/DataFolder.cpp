#include "app/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {

bool PrepareDataFolder(const std::filesystem::path& dir, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "cannot write the data folder " + dir.string() + ": " + why;
        return false;
    };
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail(ec.message());
    if (!std::filesystem::is_directory(dir, ec)) return fail("Not a directory");
    // The saves are written as a temporary file renamed into place, so a new
    // file in the folder is what must work.
    const std::filesystem::path probe = dir / ".quenbrook-write-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    const bool written = ::write(fd, "ok", 2) == 2;
    const int writeErrno = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return fail(std::strerror(writeErrno));
    return true;
}

}  // namespace app
