// The ways of reaching the player other than picture and sound: haptics and the system's own dialogs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Haptics {
public:
    virtual ~Haptics() = default;
    // One short pulse; both arguments run from 0 to 1.
    virtual void Pulse(float amplitude, float frequency) = 0;
};

// Each call returns when the player has answered, or at once when there is no display.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void ShowMessage(std::string_view text) = 0;
    virtual void ShowRatingPrompt() = 0;
    // True for `yes`, which the Return key also picks. Escape, closing the dialog, and no display at all give `no`.
    [[nodiscard]] virtual bool Ask(std::string_view text, std::string_view yes, std::string_view no) = 0;
};

class RecordedHaptics final : public Haptics {
public:
    int pulses = 0;

    void Pulse(float, float) override { ++pulses; }
};

class RecordedDialogs final : public Dialogs {
public:
    std::vector<std::string> messages;
    int ratingPrompts = 0;
    std::vector<std::string> questions;
    std::function<bool()> answer;  // true for `yes`; without it every answer is `no`

    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    void ShowRatingPrompt() override { ++ratingPrompts; }
    [[nodiscard]] bool Ask(std::string_view text, std::string_view /*yes*/, std::string_view /*no*/) override {
        questions.emplace_back(text);
        return answer && answer();
    }
};

}  // namespace engine
