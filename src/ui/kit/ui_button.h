// A button that, once it has been held for a while, repeats an action until it is let go.
#pragma once

#include <functional>

#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "engine/ui/button.h"

namespace game {

class UIButton final : public engine::Button {
public:
    void Read(engine::Fields& fields) override;

    void AddLongPressAction(std::function<void()> action) { longPressAction_.Add(std::move(action)); }
    [[nodiscard]] bool IsLongPress() const { return isLongPress_; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;

    // Real milliseconds: until the first action, and between actions.
    int longPressTime = 300;
    int longPressActionTime = 100;

private:
    void OnDisable() override;
    void OnUpdate(float deltaTime) override;

    static KoVoid ArmAfter(engine::Handle<UIButton> self, int milliseconds, KoCancellationToken press);
    void EndPress();

    KoCancellationToken longPressCancelToken_;  // Ends every wait of the present press.
    bool isLongPress_ = false;
    bool isLongPressAction_ = false;
    engine::Signal<> longPressAction_;
};

}  // namespace game
