// Named clips of which one plays at a time, switched by triggers or by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Starts in its first state whenever its object is activated. Leaving a state undoes what the state changed.
class Animator final : public Behaviour {
public:
    void Read(Fields& fields) override;

    // Enters the state of that name at the next update, so that CurrentStateLength still tells of the state
    // before. Ignored while the object is inactive, and with a warning when there is no such state.
    void SetTrigger(std::string_view name);
    // Enters the state at once, or on activation if the object is inactive. Warns when there is none.
    void Play(std::string_view name);

    [[nodiscard]] const std::string& CurrentState() const { return states_.at(current_).name; }
    // In seconds.
    [[nodiscard]] float CurrentStateLength() const;

private:
    struct State {
        std::string name;
        ClipPlayer player;
        std::optional<std::size_t> next;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float deltaTime) override;

    [[nodiscard]] std::optional<std::size_t> IndexOf(std::string_view name) const;
    void Request(std::string_view name);
    void Enter(std::size_t state);

    std::vector<State> states_;
    std::size_t current_ = 0;
    std::optional<std::size_t> requested_;
};

}  // namespace engine
