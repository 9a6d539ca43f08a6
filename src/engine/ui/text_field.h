// A line of text that the keyboard edits while the field is selected.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"

namespace engine {

class Text;

class TextField : public Button {
public:
    TextField() { squash_ = 0; }

    void Read(Fields& fields) override;

    [[nodiscard]] const std::string& Value() const { return value_; }
    void SetValue(std::string_view value);
    // Appends a character; '\b' takes the last one off.
    void Type(char32_t character);

    Signal<const std::string&> onValueChanged;

protected:
    void OnEnable() override { Show(); }

private:
    void OnUpdate(float deltaTime) override;
    void Show();

    std::string value_;
    int maxBytes_ = 64;
    Handle<Text> label_;
    Handle<SceneObject> placeholder_;  // Shown while the field is empty and not selected.
    bool selected_ = false;
};

}  // namespace engine
