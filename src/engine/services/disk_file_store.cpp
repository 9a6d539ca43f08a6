#include "engine/services/disk_file_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& action, const std::string& path) {
    const char* cause = std::strerror(errno);
    throw FileError("cannot " + action + " " + path + ": " + cause);
}

class OpenFile {
public:
    OpenFile(std::string path, int flags)
        : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor_ < 0) Fail("open", path_);
    }
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    [[nodiscard]] int Descriptor() const { return descriptor_; }
    [[nodiscard]] int Release() { return std::exchange(descriptor_, -1); }

    [[nodiscard]] Bytes ReadAll() const {
        Bytes bytes;
        std::uint8_t block[16 * 1024];
        while (const ssize_t count = read(descriptor_, block, sizeof block)) {
            if (count > 0) bytes.insert(bytes.end(), block, block + count);
            if (count < 0 && errno != EINTR) Fail("read", path_);
        }
        return bytes;
    }

    void WriteAll(std::span<const std::byte> bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
            if (count > 0) bytes = bytes.subspan(static_cast<std::size_t>(count));
            if (count < 0 && errno != EINTR) Fail("write", path_);
        }
    }

    // EINVAL is a file system that has no flushing to offer.
    void Flush() const {
        if (fsync(descriptor_) != 0 && errno != EINVAL) Fail("flush", path_);
    }

private:
    std::string path_;
    int descriptor_;
};

}  // namespace

DiskFileStore::DiskFileStore(std::string folder) : folder_(std::move(folder)) {
    if (!folder_.ends_with('/')) folder_ += '/';
}

DiskFileStore::~DiskFileStore() {
    if (lock_ >= 0) close(lock_);
}

std::string DiskFileStore::PathOf(std::string_view name) const {
    return name.starts_with(folder_) ? std::string(name) : folder_ + std::string(name);
}

bool DiskFileStore::Exists(std::string_view name) {
    const std::string path = PathOf(name);
    struct stat status{};
    // A link to a drive that is not mounted is a file that cannot be read, not one that is absent.
    if (lstat(path.c_str(), &status) == 0) return true;
    if (errno != ENOENT) Fail("look for", path);
    return false;
}

std::optional<Bytes> DiskFileStore::Read(std::string_view name) {
    if (!Exists(name)) return std::nullopt;
    return OpenFile(PathOf(name), O_RDONLY).ReadAll();
}

// Whatever stood at the name is replaced, not written through: a link would carry the bytes elsewhere, and a pipe would
// hold the write up until something read from it. What a full disk or a lost drive let through is of no use to
// anyone, and would only take up the space.
void DiskFileStore::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::string path = PathOf(name);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("replace", path);
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
    try {
        file.WriteAll(std::as_bytes(bytes));
        file.Flush();
    } catch (const FileError&) {
        unlink(path.c_str());
        throw;
    }
}

std::size_t DiskFileStore::Append(std::string_view name, std::string_view text) {
    const OpenFile file(PathOf(name), O_WRONLY | O_CREAT | O_APPEND);
    file.WriteAll(std::as_bytes(std::span(text)));
    const off_t size = lseek(file.Descriptor(), 0, SEEK_END);
    if (size < 0) Fail("measure", PathOf(name));
    return static_cast<std::size_t>(size);
}

void DiskFileStore::Rename(std::string_view from, std::string_view to) {
    const std::string source = PathOf(from);
    if (std::rename(source.c_str(), PathOf(to).c_str()) != 0) Fail("rename", source);
    OpenFile(folder_, O_RDONLY | O_DIRECTORY).Flush();
}

void DiskFileStore::Remove(std::string_view name) {
    const std::string path = PathOf(name);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

// The kernel drops the lock with the process, so a crash never leaves a stale one.
bool DiskFileStore::TryLock() {
    if (lock_ >= 0) return true;
    OpenFile folder(folder_, O_RDONLY | O_DIRECTORY);
    if (flock(folder.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return false;
        Fail("lock", folder_);
    }
    lock_ = folder.Release();
    return true;
}

}  // namespace engine
