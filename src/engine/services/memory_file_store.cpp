/*
 * Keeps files as byte vectors in a map and passes each operation on them through Step, which
 * counts it and throws FileError when a planned failure is due.
 */
#include "engine/services/memory_file_store.h"

namespace engine {

void MemoryFileStore::FailAfter(int goodSteps, int failures) {
    lastGoodStep_ = steps_ + goodSteps;
    failures_ = failures;
}

void MemoryFileStore::Step(std::string_view name) {
    // After 5 steps, FailAfter(2, 1) sets the last good step to 7: steps 6 and 7 pass, 8 throws
    // and 9 passes again.
    if (++steps_ <= lastGoodStep_ || failures_ == 0) return;
    --failures_;
    throw FileError("cannot use " + PathOf(name) + ": Input/output error");
}

bool MemoryFileStore::Exists(std::string_view name) {
    Step(name);
    return files.contains(name);
}

std::optional<Bytes> MemoryFileStore::Read(std::string_view name) {
    // Exists has already counted the step, so a read is one step, not two.
    if (!Exists(name)) return std::nullopt;
    return files.find(name)->second;
}

void MemoryFileStore::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
    Bytes& file = files[PathOf(name)];
    // Stored before Step can throw: a failed write of 5 bytes leaves 2.
    const auto half = bytes.first(bytes.size() / 2);
    file.assign(half.begin(), half.end());
    Step(name);
    file.assign(bytes.begin(), bytes.end());
}

std::size_t MemoryFileStore::Append(std::string_view name, std::string_view text) {
    Step(name);
    Bytes& file = files[PathOf(name)];
    file.insert(file.end(), text.begin(), text.end());
    return file.size();
}

void MemoryFileStore::Rename(std::string_view from, std::string_view to) {
    Step(from);
    auto file = files.extract(PathOf(from));
    if (!file) throw FileError("cannot rename " + PathOf(from) + ": No such file or directory");
    files[PathOf(to)] = std::move(file.mapped());
}

void MemoryFileStore::Remove(std::string_view name) {
    Step(name);
    files.erase(PathOf(name));
}

}  // namespace engine
