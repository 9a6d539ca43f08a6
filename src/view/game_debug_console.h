// A developer's panel that sets the money by hand. A second finger (the right mouse button) opens and closes it.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "core/util/scene_extensions.h"
#include "engine/signal.h"

namespace engine {
class TextField;
}  // namespace engine

namespace game {

class GameDebugConsole final : public engine::Behaviour {
public:
    void Read(engine::Fields& fields) override;

    // The leading digits, and whatever follows them.
    [[nodiscard]] static std::pair<std::string_view, std::string_view> ExtractNumbersAndLetters(std::string_view text);
    // "5k" is 5000. Whatever follows the digits and names no unit is ignored. Empty without leading digits, and for
    // an amount too large to hold.
    [[nodiscard]] static std::optional<double> ParseAmount(std::string_view text);

    // While false the panel never opens. Unless its template says otherwise, only sanitized builds set it.
    bool isActive = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Setup();
    void OnFingerDown();
    void OnMoneyBtn() const;

    Handle<engine::TextField> moneyField_;
    engine::ListenerId downListener_{};
};

}  // namespace game
