/*
 * Replaces whole files through a temporary and a rename, reads them back, and renames files aside
 * under a free name. Write runs strictly in order: fill the temporary, flush it, close it, rename
 * it, then flush the folder. An optional hook can stop it between chunks, which leaves the
 * temporary on disk under the suffix IsTemporary recognises.
 */
#include "platform/engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/engine/Log.h"

namespace engine {
namespace {

std::function<bool(size_t)>& CrashHook() {
    static std::function<bool(size_t)> hook;
    return hook;
}

}  // namespace

void AtomicFile::SetCrashHook(std::function<bool(size_t)> hook) { CrashHook() = std::move(hook); }

bool AtomicFile::IsTemporary(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    // The length test comes first because the subtraction would wrap round for a shorter name.
    return name.size() >= kTempSuffix.size() && name.compare(name.size() - kTempSuffix.size(), kTempSuffix.size(), kTempSuffix) == 0;
}

std::optional<std::filesystem::path> AtomicFile::SetAside(const std::filesystem::path& path, std::string_view suffix) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = path.string() + (n == 1 ? "" : "." + std::to_string(n)) + std::string(suffix);
        // On POSIX a rename replaces an existing file, so the name must be free first; a failed
        // check also moves on to the next number.
        if (std::filesystem::exists(aside, ec) || ec) continue;
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            LogError("cannot set " + path.string() + " aside: " + ec.message());
            return std::nullopt;
        }
        return aside;
    }
    LogError("cannot set " + path.string() + " aside: too many earlier copies");
    return std::nullopt;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temp = path.string() + std::string(kTempSuffix);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogError("cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        size_t chunk = std::min<size_t>(bytes.size() - done, 4096);
        // Asked before each chunk: 10000 bytes give calls at 0, 4096 and 8192 if each write is
        // complete. Empty content skips the loop and makes an empty file.
        if (CrashHook() && CrashHook()(done)) {
            ::close(fd);
            return false;  // the simulated crash leaves only the temporary behind
        }
        ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            LogError("write failed for " + path.string() + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        // A write may take fewer bytes than offered, so the next round starts from what was really
        // written.
        done += static_cast<size_t>(n);
    }
    // Close whatever the flush says, so a failed flush leaks no handle.
    const bool flushed = ::fsync(fd) == 0;
    // Closing may overwrite errno, so the flush's reason is kept for the log.
    const int flushErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!flushed || !closed) {
        LogError("flush failed for " + path.string() + ": " + std::strerror(flushed ? errno : flushErrno));
        ::unlink(temp.c_str());
        return false;
    }
    // The data has been flushed before this point; renaming earlier could leave the final name on
    // an incomplete file after a power loss.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        LogError("rename failed for " + path.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk only with its folder.
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : std::string(".");
    if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // An empty file gives an empty string, which differs from no value.
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine
