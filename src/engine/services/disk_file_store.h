// The file store of a real folder.
#pragma once

#include "engine/services/file_store.h"

namespace engine {

// Joins each bare name to one folder and works on the result with system calls. Copying is barred
// because two stores would close the same lock descriptor.
class DiskFileStore final : public FileStore {
public:
    // The folder must exist.
    explicit DiskFileStore(std::string folder);
    ~DiskFileStore() override;
    DiskFileStore(const DiskFileStore&) = delete;
    DiskFileStore& operator=(const DiskFileStore&) = delete;

    [[nodiscard]] std::string PathOf(std::string_view name) const override;
    [[nodiscard]] bool Exists(std::string_view name) override;
    [[nodiscard]] std::optional<Bytes> Read(std::string_view name) override;
    void Write(std::string_view name, std::span<const std::uint8_t> bytes) override;
    std::size_t Append(std::string_view name, std::string_view text) override;
    void Rename(std::string_view from, std::string_view to) override;
    void Remove(std::string_view name) override;
    [[nodiscard]] bool TryLock() override;

private:
    std::string folder_;  // ends in '/'
    // The locked folder's descriptor, or -1 until TryLock succeeds. It stays open as long as the
    // store does, since closing it gives up the claim.
    int lock_ = -1;
};

}  // namespace engine
