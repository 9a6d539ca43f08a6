// Touches and mouse buttons as indexed fingers, and typed text.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/signal.h"

namespace engine {

struct Finger {
    int index = 0;               // the lowest that was free when it went down
    glm::vec2 screenPosition{};  // pixels from the bottom left corner
    bool isDown = false;
};

// What a device calls one of its contacts: any number that stays the same from down to up.
using ContactId = std::int64_t;

// The window (or a test) reports what happens as it happens; the engine hands it on at the start of the next frame.
class Input {
public:
    static constexpr int kMaxFingers = 10;

    Signal<const Finger&> fingerDown;
    Signal<const Finger&> fingerMove;  // at most once a frame for each finger
    Signal<const Finger&> fingerUp;

    // The interface's own notifications. Each comes before the one above, so that the game's listeners see the
    // selection that the same touch made.
    class Interface {
    public:
        virtual void OnFingerDown(const Finger& finger) = 0;
        virtual void OnFingerMove(const Finger& finger) = 0;
        virtual void OnFingerUp(const Finger& finger, bool cancelled) = 0;
        virtual void OnScroll(glm::vec2 screenPosition, float notches) = 0;
        virtual void OnCharacter(char32_t character) = 0;

    protected:
        ~Interface() = default;
    };

    Input();

    // Every finger the screen supports, touching or not.
    [[nodiscard]] std::span<const Finger> Fingers() const { return fingers_; }
    [[nodiscard]] int ActiveFingerCount() const;

    void Press(glm::vec2 screenPosition, ContactId contact = 0);
    void Move(glm::vec2 screenPosition, ContactId contact = 0);
    void Release(glm::vec2 screenPosition, ContactId contact = 0);
    // Lifts every finger without clicking what it held, for when the application loses the screen.
    void CancelAll();
    // The mouse wheel; away from the player is positive.
    void Scroll(glm::vec2 screenPosition, float notches);
    // UTF-8; '\b' is the backspace key.
    void Type(std::string_view text);

    // Delivers what was reported since the last call, in order.
    void Dispatch(Interface& interface);

private:
    enum class Kind { Press, Move, Release, Cancel, Scroll, Character };
    struct Report {
        Kind kind;
        ContactId contact = 0;
        glm::vec2 position{};
        float notches = 0;
        char32_t character = 0;
    };

    void Deliver(const Report& report, Interface& interface);
    void PutDown(const Report& report, Interface& interface);
    void MoveTo(Finger& finger, glm::vec2 position, Interface& interface);
    void Lift(Finger& finger, bool cancelled, Interface& interface);
    Finger* FingerOf(ContactId contact);

    std::array<Finger, kMaxFingers> fingers_;
    std::array<ContactId, kMaxFingers> contacts_{};
    std::vector<Report> reported_;
    std::vector<Report> delivering_;
};

}  // namespace engine
