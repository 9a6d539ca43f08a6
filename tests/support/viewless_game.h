// The real model and features without any view, started and closed as often as wanted on one clock and one disk.
#pragma once

#include <functional>
#include <optional>

#include "config/tables.h"
#include "model/player/player_info.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/world_component.h"
#include "tests/support/bare_framework.h"

namespace game {

class ViewlessGame {
public:
    // Both apply to every later start: changes to the packaged tables, and further handlers or hooks.
    std::function<void(Tables&)> tune;
    BareFramework::Lister extraTypes;

    engine::VirtualServices services;

    // Runs the start-up sequence and passes on its failure. A running game is quit first.
    void Start();
    // Saves, past the point where the player could call the quit off.
    void Quit() { framework_.reset(); }
    // Asks to quit, as closing the window does: true where the game has closed, false where the player called the
    // quit off and plays on.
    bool Close() {
        Engine().RequestQuit();
        if (!Engine().ConfirmQuit()) return false;
        Quit();
        return true;
    }
    // Ends the game with the disk as it is.
    void Crash();
    void Restart(double secondsLater = 0);

    // Frames of an eighth of a second.
    void Wait(double seconds);
    // Loses the focus, and regains it that much later.
    void GoAway(double seconds);

    [[nodiscard]] engine::Engine& Engine() { return framework_.value().engine; }
    [[nodiscard]] static EntityScene& Scene() { return Root::Scene(); }
    [[nodiscard]] static PlayerInfoComponent& Player() { return PlayerOf(Scene()); }
    [[nodiscard]] static WorldComponent& Worlds() { return Scene().Require<WorldComponent>(); }
    [[nodiscard]] static World& GetWorld(int id = 1) { return *WorldComponentSystem::GetChild(Worlds(), id); }
    [[nodiscard]] static ProductionLine& GetLine(int id);
    [[nodiscard]] static Producer& GetProducer(int id);

    // These go through the rules and publish their events, but leave the money as it was.
    // Buys, builds and confirms the producer, and its line and world if need be.
    static Producer& Open(int producerId);
    static void LevelTo(Producer& producer, int level);

private:
    std::optional<BareFramework> framework_;
};

}  // namespace game
