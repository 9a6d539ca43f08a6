// Touches and mouse buttons as indexed fingers, and typed text.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/signal.h"

namespace engine {

struct Finger {
    int index = 0;          // the lowest that was free when it went down
    Vec2 screenPosition{};  // layout pixels from the bottom left corner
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
    class Receiver {
    public:
        virtual void OnFingerDown(const Finger& finger) = 0;
        virtual void OnFingerMove(const Finger& finger) = 0;
        virtual void OnFingerUp(const Finger& finger, bool cancelled) = 0;
        virtual void OnScroll(Vec2 screenPosition, float notches) = 0;
        virtual void OnCharacter(char32_t character) = 0;

    protected:
        ~Receiver() = default;
    };

    Input();

    // Every finger the screen supports, touching or not.
    [[nodiscard]] std::span<const Finger> Fingers() const { return fingers_; }
    [[nodiscard]] int ActiveFingerCount() const;
    // A finger put down while this is on reaches the interface's controls only: it is neither signalled nor counted.
    void SetInterfaceOnly(bool on) { interfaceOnly_ = on; }

    void Press(Vec2 screenPosition, ContactId contact = 0);
    void Move(Vec2 screenPosition, ContactId contact = 0);
    void Release(Vec2 screenPosition, ContactId contact = 0);
    // Lifts every finger without clicking what it held, for when the application loses the screen.
    void CancelAll();
    // The mouse wheel; away from the player is positive.
    void Scroll(Vec2 screenPosition, float notches);
    // UTF-8; '\b' is the backspace key.
    void Type(std::string_view text);

    // Delivers what was reported since the last call, in order.
    void Dispatch(Receiver& interface);

private:
    enum class Kind { Press, Move, Release, Cancel, Scroll, Character };
    struct Report {
        Kind kind;
        ContactId contact = 0;
        Vec2 position{};
        float notches = 0;
        char32_t character = 0;
    };

    void Deliver(const Report& report, Receiver& interface);
    void PutDown(const Report& report, Receiver& interface);
    void MoveTo(Finger& finger, Vec2 position, Receiver& interface);
    void Lift(Finger& finger, bool cancelled, Receiver& interface);
    Finger* FingerOf(ContactId contact);

    std::array<Finger, kMaxFingers> fingers_;
    std::array<ContactId, kMaxFingers> contacts_{};
    std::array<bool, kMaxFingers> signalled_{};
    bool interfaceOnly_ = false;
    std::vector<Report> reported_;
    std::vector<Report> delivering_;
};

}  // namespace engine
