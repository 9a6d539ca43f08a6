// `ShowIncomeText:` in a template: replays the tweens at and below the root of a text that pops up over a sale.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class TweenAnimation;
}

namespace game {

class ShowIncomeText final : public engine::Behaviour {
public:
    void ReStart();
    void ReWind();

    // Milliseconds until the last of the tweens is over.
    [[nodiscard]] std::int64_t GetLDuration() const;

private:
    void OnCreate() override;

    std::vector<engine::Handle<engine::TweenAnimation>> tweens_;
    float duration_ = 0;
};

}  // namespace game
