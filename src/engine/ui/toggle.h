// A button that switches between on and off.
#pragma once

#include "engine/ui/button.h"

namespace engine {

class Toggle : public Button {
public:
    void Read(Fields& fields) override;

    [[nodiscard]] bool IsOn() const { return isOn_; }
    // A change is reported just as a tap's is; setting the value it has does nothing.
    void SetOn(bool on);

    Signal<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnClicked() override { SetOn(!isOn_); }

private:
    void OnUpdate(float deltaTime) override;
    void ShowState();

    bool isOn_ = false;
    Handle<SceneObject> whenOn_;
    Handle<SceneObject> whenOff_;
    Handle<SceneObject> knob_;  // Slides to x = travel_ when on, and to -travel_ when off.
    float travel_ = 40;
    bool knobPlaced_ = false;
};

}  // namespace engine
