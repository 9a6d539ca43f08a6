#include "model/save/save_files.h"

#include <fmt/core.h>

#include "engine/engine.h"

namespace game::SaveFiles {

engine::FileStore& Store() { return *engine::Engine::Current().GetServices().files; }

void Replace(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temporary = path + ".tmp";
    Store().Write(temporary, bytes);
    Store().Rename(temporary, path);
}

std::string SetAside(const std::string& path, const std::string& reason) {
    for (int number = 1;; ++number) {
        std::string copy = fmt::format("{}.{}-{}", path, reason, number);
        if (Store().Exists(copy)) continue;
        Replace(copy, Store().Read(path).value());
        return copy;
    }
}

}  // namespace game::SaveFiles
