// Lets one routine wait for a typed signal that other code sends later. A signal that nobody waits for is lost.
#pragma once

#include <functional>
#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"

namespace game {

namespace WaitTypeError {
inline constexpr int Success = 0;
inline constexpr int Destroy = 1;
inline constexpr int Cancel = 2;
inline constexpr int Timeout = 3;
}  // namespace WaitTypeError

// A signal is a small record with an `int Error`.
template <class T>
concept IWaitType = requires(T signal) { signal.Error = WaitTypeError::Success; };

struct ObjectWait final : Entity {
    // Ends the wait with the signal or, given none, with the error.
    using Finish = std::function<void(const void* signal, int error)>;
    struct ResultCallback {
        TypeId type;
        Finish finish;
    };

    void Destroy();

    std::vector<ResultCallback> tcss;
};

namespace ObjectWaitSystem {

// Throws when that type is already awaited.
void Begin(ObjectWait& self, TypeId type, ObjectWait::Finish finish);
void End(ObjectWait& self, TypeId type, const void* signal, int error);

template <IWaitType T>
void Notify(ObjectWait& self, T signal) {
    End(self, TypeIdOf<T>(), &signal, signal.Error);
}

template <IWaitType T>
KoTask<T> Wait(ObjectWait& self, KoCancellationToken token = {}) {
    const KoTask<T> ended = KoTask<T>::Create();
    Begin(self, TypeIdOf<T>(), [ended](const void* signal, int error) {
        T result = signal ? *static_cast<const T*>(signal) : T{};
        result.Error = error;
        ended.SetResult(result);
    });
    const auto onCancel = token.Add([waits = Ref<ObjectWait>(self)] {
        if (waits) End(*waits, TypeIdOf<T>(), nullptr, WaitTypeError::Cancel);
    });
    T result = co_await ended;
    token.Remove(onCancel);
    co_return result;
}

}  // namespace ObjectWaitSystem
}  // namespace game
