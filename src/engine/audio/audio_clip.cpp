/*
 * Finds a clip's WAV file and works out its length from the header alone. A missing file gives
 * null, an unexpected header a DataError.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/assets/assets.h"

namespace engine {

// The build writes plain PCM, whose header always has this one layout.
std::unique_ptr<AudioClip> AudioClip::Load(Assets& assets, std::string_view path) {
    constexpr std::size_t kHeaderSize = 44, kBytesPerSecondAt = 28, kDataTagAt = 36, kDataSizeAt = 40;

    const std::string name = std::string(path) + ".wav";
    if (!assets.HasFile(name)) return nullptr;
    const std::string file = assets.FullPath(name);
    std::array<char, kHeaderSize> header{};
    // A file that cannot be opened leaves zeros, which fail the tag test below.
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());

    const auto tagAt = [&](std::size_t at) { return std::string_view(&header[at], 4); };
    const auto numberAt = [&](std::size_t at) {
        std::uint32_t number = 0;
        // The lowest byte is stored first, so they are taken from the last: 44 AC 00 00 gives
        // 0xAC44, or 44100.
        for (std::size_t i = 4; i-- > 0;) number = number << 8 | static_cast<std::uint8_t>(header[at + i]);
        return static_cast<double>(number);
    };
    if (tagAt(0) != "RIFF" || tagAt(kDataTagAt) != "data" || numberAt(kBytesPerSecondAt) == 0) {
        throw DataError(name + ": not a plain WAV file");
    }
    // 176400 bytes at 88200 a second last 2 seconds.
    const auto seconds = static_cast<float>(numberAt(kDataSizeAt) / numberAt(kBytesPerSecondAt));
    return std::make_unique<AudioClip>(std::string(path), file, seconds);
}

}  // namespace engine
