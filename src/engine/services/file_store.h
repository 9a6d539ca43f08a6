// The player's data folder, as the primitive steps from which a safe write is built.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// A step of the store failed. The text names the file and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file is named by a bare name, or by the path that PathOf gives for it. Every step throws FileError when it fails;
// a file that is not there is an answer, not a failure.
class FileStore {
public:
    virtual ~FileStore() = default;

    [[nodiscard]] virtual std::string PathOf(std::string_view name) const = 0;
    [[nodiscard]] virtual bool Exists(std::string_view name) = 0;
    // Empty only when there is no such file.
    [[nodiscard]] virtual std::optional<Bytes> Read(std::string_view name) = 0;
    // Creates or replaces the file and flushes it to the disk. Whatever else stands at the name, a link or a pipe say,
    // is replaced too; a folder is a failure. Not atomic: a failure once the file is open leaves none of it, and no
    // old file either. A power cut may leave part of it.
    virtual void Write(std::string_view name, std::span<const std::uint8_t> bytes) = 0;
    // Creates or extends the file without waiting for the disk. Returns its new size.
    virtual std::size_t Append(std::string_view name, std::string_view text) = 0;
    // Atomic and durable; replaces `to`.
    virtual void Rename(std::string_view from, std::string_view to) = 0;
    virtual void Remove(std::string_view name) = 0;
    // Claims the folder for as long as this store lives. False when another store, in any process, has it.
    [[nodiscard]] virtual bool TryLock() = 0;
};

}  // namespace engine
