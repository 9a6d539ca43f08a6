// Any bytes as one of the table files, chosen by the first byte: the reader may refuse them, and do nothing worse.
#include <span>

#include "config/table_loader.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<engine::ByteAsset> files = engine::Engine().GetAssets().ReadFolder("Configs");
    if (size == 0) return 0;
    const engine::ByteAsset& replaced = files[data[0] % files.size()];
    try {
        std::ignore = game::LoadTables([&](const std::string& fileKey) -> std::optional<game::ConfigBuffer> {
            if (fileKey == replaced.name) return game::ConfigBuffer(std::span(data + 1, size - 1));
            for (const engine::ByteAsset& file : files) {
                if (file.name == fileKey) return game::ConfigBuffer(file.bytes);
            }
            return std::nullopt;
        });
    } catch (const std::exception&) {
        return 0;
    }
    return 0;
}
