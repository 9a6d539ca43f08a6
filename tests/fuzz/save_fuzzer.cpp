// Any bytes as the save file: the game may refuse them, but once it has attached them it must run and save.
//
// Start it from a folder of real saves. A mutated save would only ever meet its check, so input that begins with the
// check's header is given a header that fits what follows: the mutations then reach the decoding behind the check, as
// every file the game writes does. Other input stands as it is, as a file of the older format without the check.
#include <algorithm>

#include "engine/log.h"
#include "engine/services/checked_file.h"
#include "tests/support/viewless_game.h"

namespace {

engine::Bytes AsSaveFile(std::span<const std::uint8_t> input) {
    using namespace engine::CheckedFile;
    const bool isChecked = input.size() >= kHeaderSize && std::ranges::equal(input.first(kMark.size()), kMark);
    if (isChecked) return Wrap(input.subspan(kHeaderSize));
    return {input.begin(), input.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
    game::ViewlessGame game;
    game.services.files->Write("SaveFile1.data", AsSaveFile({data, size}));
    try {
        game.Start();
    } catch (const std::exception&) {
        return 0;
    }
    game.Wait(2.5);
    game.Restart();  // Throws, which is a finding, when the game cannot load what it has just written.
    return 0;
}
