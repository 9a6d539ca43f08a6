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

// A question as a desktop asks one about unsaved work: the answer that throws something away is never the one given
// by a key or by closing the dialog.
struct Question {
    std::string_view text;
    std::string_view yes;     // also the Return key's
    std::string_view no;      // only its own button's, or where no dialog can be shown
    std::string_view cancel;  // also Escape's and closing the dialog's: nothing is done
};

enum class Answer { kYes, kNo, kCancel };

// Each call returns when the player has answered, or at once when there is no display.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void ShowMessage(std::string_view text) = 0;
    virtual void ShowRatingPrompt() = 0;
    [[nodiscard]] virtual Answer Ask(const Question& question) = 0;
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
    std::function<Answer()> answer;  // without it every answer is `no`, as with no display

    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    void ShowRatingPrompt() override { ++ratingPrompts; }
    [[nodiscard]] Answer Ask(const Question& question) override {
        questions.emplace_back(question.text);
        return answer ? answer() : Answer::kNo;
    }
};

}  // namespace engine
