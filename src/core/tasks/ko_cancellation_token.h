// Ends waits early. A cancelled wait ends normally, inside Cancel; the routine tells by asking its token.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace game {

// A shared handle. A routine takes its token by value, so its owner can put a new one in the field meanwhile.
class KoCancellationToken {
public:
    using CallbackId = std::uint64_t;

    // Absent: it is never cancelled, and nothing done to it has an effect.
    KoCancellationToken() = default;
    [[nodiscard]] static KoCancellationToken Create();

    // Throws on a cancelled token.
    CallbackId Add(std::function<void()> callback) const;
    void Remove(CallbackId id) const;

    // Runs the callbacks, once. A failure skips the rest of them and goes to the ExceptionHandler.
    void Cancel() const;
    [[nodiscard]] bool IsDispose() const;

    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const KoCancellationToken&) const = default;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace game
