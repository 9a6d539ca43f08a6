// Any bytes as the save file: the game may refuse them, but once it has attached them it must run and save.
#include "engine/log.h"
#include "tests/support/viewless_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
    game::ViewlessGame game;
    game.services.files->Write("SaveFile1.data", {data, size});
    try {
        game.Start();
    } catch (const std::exception&) {
        return 0;
    }
    game.Wait(2.5);
    game.Restart();  // Throws, which is a finding, when the game cannot load what it has just written.
    return 0;
}
