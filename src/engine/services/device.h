// The ways of reaching the player other than picture and sound: haptics and the system's own dialogs.
#pragma once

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

// Both calls return when the player has answered, or at once when there is no display.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void ShowMessage(std::string_view text) = 0;
    virtual void ShowRatingPrompt() = 0;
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

    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    void ShowRatingPrompt() override { ++ratingPrompts; }
};

}  // namespace engine
