/*
 * Passes bytes to and from the engine's file store, wrapping a check round them on the way out,
 * and verifying and stripping it on the way in. SetAside goes round the check and copies raw
 * bytes, so that a file which Read refuses can still be kept.
 */
#include "model/save/save_files.h"

#include <fmt/core.h>

#include "core/serialization/restored.h"
#include "engine/engine.h"
#include "engine/services/checked_file.h"

namespace game::SaveFiles {
namespace {

engine::Bytes ReadWhole(const std::string& path) {
    std::optional<engine::Bytes> bytes = Store().Read(path);
    if (!bytes) throw engine::FileError("there is no file " + path);
    return *std::move(bytes);
}

// A write that fails leaves nothing beside the file, whatever the store left of it. A failure to tidy up is left, as a
// power cut would leave it.
void ReplaceWhole(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temporary = path + ".tmp";
    try {
        Store().Write(temporary, bytes);
        Store().Rename(temporary, path);
    } catch (const engine::FileError&) {
        try {
            Store().Remove(temporary);
        } catch (const engine::FileError&) {
        }
        // Passes on the failure of the write or the rename; one from the tidying has already been
        // swallowed.
        throw;
    }
}

}  // namespace

engine::FileStore& Store() { return *engine::Engine::Current().GetServices().files; }

void Replace(const std::string& path, std::span<const std::uint8_t> record) {
    ReplaceWhole(path, engine::CheckedFile::Wrap(record));
}

engine::Bytes Read(const std::string& path) {
    const engine::Bytes file = ReadWhole(path);
    const auto record = engine::CheckedFile::Unwrap(file);
    if (!record) throw SerializationError("its check does not match what it holds");
    return {record->begin(), record->end()};
}

std::string SetAside(const std::string& path, const std::string& reason) {
    for (int number = 1;; ++number) {
        std::string copy = fmt::format("{}.{}-{}", path, reason, number);
        // Names in use are passed over, since the rename would replace them: with -1 and -2 taken,
        // the copy becomes -3.
        if (Store().Exists(copy)) continue;
        ReplaceWhole(copy, ReadWhole(path));
        return copy;
    }
}

}  // namespace game::SaveFiles
