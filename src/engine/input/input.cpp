/*
 * Queues reports of contacts, scrolling and typing, and delivers them in order when Dispatch() is
 * called. Delivery turns contacts into a fixed set of fingers. The receiver hears of each finger
 * event first; the matching signal follows only for fingers marked in signalled_.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace engine {

Input::Input() {
    // The index ties a finger to its entries in contacts_ and signalled_.
    for (int i = 0; i < kMaxFingers; ++i) fingers_[i].index = i;
}

// Leaves out fingers that were pressed while interfaceOnly_ was set, although they are down.
int Input::ActiveFingerCount() const { return static_cast<int>(std::ranges::count(signalled_, true)); }

void Input::Press(Vec2 screenPosition, ContactId contact) {
    reported_.push_back({Kind::Press, contact, screenPosition});
}

void Input::Move(Vec2 screenPosition, ContactId contact) {
    // A mouse reports many times a frame. Only the last of a run of moves matters.
    for (auto earlier = reported_.rbegin(); earlier != reported_.rend() && earlier->kind == Kind::Move; ++earlier) {
        // Moves of other contacts are passed over, so two fingers moving in turn keep one report
        // each. The loop stops at any other kind of report, so a move never slips back past a
        // press or release.
        if (earlier->contact != contact) continue;
        earlier->position = screenPosition;
        return;
    }
    reported_.push_back({Kind::Move, contact, screenPosition});
}

void Input::Release(Vec2 screenPosition, ContactId contact) {
    // The final position travels as a move, because Lift() takes no position.
    Move(screenPosition, contact);
    reported_.push_back({Kind::Release, contact});
}

void Input::CancelAll() { reported_.push_back({Kind::Cancel}); }

void Input::Scroll(Vec2 screenPosition, float notches) {
    reported_.push_back({.kind = Kind::Scroll, .position = screenPosition, .notches = notches});
}

void Input::Type(std::string_view text) {
    while (!text.empty()) reported_.push_back({.kind = Kind::Character, .character = TakeCharacter(text)});
}

void Input::Dispatch(Receiver& interface) {
    delivering_.clear();
    // Reports made by handlers during delivery go to the other vector and wait for the next
    // dispatch, so the loop's vector stays unchanged. A handler must not call Dispatch() itself,
    // which would clear it.
    std::swap(reported_, delivering_);
    for (const Report& report : delivering_) {
        if (IsFinite(report.position)) Deliver(report, interface);
    }
}

void Input::Deliver(const Report& report, Receiver& interface) {
    // Null for a contact that is not down, so the moves of a mouse with no button pressed are
    // ignored.
    Finger* finger = FingerOf(report.contact);
    switch (report.kind) {
        case Kind::Press:
            if (finger) Lift(*finger, true, interface);  // its release never reached us
            PutDown(report, interface);
            break;
        case Kind::Move:
            if (finger) MoveTo(*finger, report.position, interface);
            break;
        case Kind::Release:
            if (finger) Lift(*finger, false, interface);
            break;
        case Kind::Cancel:
            for (Finger& each : fingers_) {
                if (each.isDown) Lift(each, true, interface);
            }
            break;
        case Kind::Scroll:
            interface.OnScroll(report.position, report.notches);
            break;
        case Kind::Character:
            interface.OnCharacter(report.character);
            break;
    }
}

void Input::PutDown(const Report& report, Receiver& interface) {
    const auto finger = std::ranges::find(fingers_, false, &Finger::isDown);
    // With every finger taken the press is dropped, and so are that contact's later moves and
    // release, since FingerOf() will not find it.
    if (finger == fingers_.end()) return;
    contacts_[finger->index] = report.contact;
    finger->screenPosition = report.position;
    finger->isDown = true;
    // Decided at the press and kept until the lift, so a change of interfaceOnly_ in between
    // cannot separate a fingerDown from its fingerUp.
    signalled_[finger->index] = !interfaceOnly_;
    interface.OnFingerDown(*finger);
    if (signalled_[finger->index]) fingerDown.Emit(*finger);
}

void Input::MoveTo(Finger& finger, Vec2 position, Receiver& interface) {
    // Also drops the move that Release() queues when the contact has not moved.
    if (position == finger.screenPosition) return;
    finger.screenPosition = position;
    interface.OnFingerMove(finger);
    if (signalled_[finger.index]) fingerMove.Emit(finger);
}

void Input::Lift(Finger& finger, bool cancelled, Receiver& interface) {
    finger.isDown = false;
    // Cleared before anyone is told, so handlers already find the finger missing from
    // ActiveFingerCount(); the old value decides whether to signal.
    const bool signalled = std::exchange(signalled_[finger.index], false);
    interface.OnFingerUp(finger, cancelled);
    if (signalled) fingerUp.Emit(finger);
}

// The isDown test is needed because contacts_ keeps its old entry after a lift.
Finger* Input::FingerOf(ContactId contact) {
    const auto found = std::ranges::find_if(
        fingers_, [&](const Finger& finger) { return finger.isDown && contacts_[finger.index] == contact; });
    return found != fingers_.end() ? &*found : nullptr;
}

}  // namespace engine
