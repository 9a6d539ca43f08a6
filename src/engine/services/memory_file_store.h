// A file store in memory that can be made to fail at any step, for tests.
#pragma once

#include <climits>
#include <map>

#include "engine/services/file_store.h"

namespace engine {

class MemoryFileStore final : public FileStore {
public:
    std::map<std::string, Bytes, std::less<>> files;
    bool lockedByAnother = false;

    // Lets `goodSteps` more steps succeed and fails the `failures` after them; by default all, as a power cut would.
    // Every call but PathOf and TryLock is a step. A failing Write leaves the first half of its bytes, as a store that
    // cannot tidy up after itself would, so that the callers' own tidying is tested.
    void FailAfter(int goodSteps, int failures = INT_MAX);
    void StopFailing() { failures_ = 0; }
    [[nodiscard]] int StepsTaken() const { return steps_; }

    [[nodiscard]] std::string PathOf(std::string_view name) const override { return std::string(name); }
    [[nodiscard]] bool Exists(std::string_view name) override;
    [[nodiscard]] std::optional<Bytes> Read(std::string_view name) override;
    void Write(std::string_view name, std::span<const std::uint8_t> bytes) override;
    std::size_t Append(std::string_view name, std::string_view text) override;
    void Rename(std::string_view from, std::string_view to) override;
    void Remove(std::string_view name) override;
    [[nodiscard]] bool TryLock() override { return !lockedByAnother; }

private:
    void Step(std::string_view name);

    int steps_ = 0;
    int lastGoodStep_ = 0;
    int failures_ = 0;
};

}  // namespace engine
