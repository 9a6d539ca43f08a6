// Awaitable tasks. A routine starts at once when it is called, and resumes inside the call that completes what it
// waits for.
//
//   KoTask<int> Count(Producer& self);   // awaited, or started with .Coroutine()
//   KoVoid Wave(Producer& self);         // fire and forget; a failure is logged
//
// A routine keeps the entities among its arguments in memory, but they may be disposed while it waits: ask afterwards.
#pragma once

#include <array>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/entity/ref.h"
#include "core/tasks/block_pool.h"

namespace game {

enum class AwaiterStatus : std::uint8_t { Pending, Succeeded, Faulted };

// Takes the failures that nobody awaits. It logs them unless another is installed; null drops them.
extern void (*ExceptionHandler)(const std::exception_ptr& failure);
void ReportUnawaited(const std::exception_ptr& failure) noexcept;

// Frees every routine that is still waiting, without resuming it. For the end of a game.
void DestroySuspendedRoutines() noexcept;

namespace detail {

struct FromBlockPool {
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Give(block, size); }
};

struct Outcome : FromBlockPool {
    void Settle(AwaiterStatus outcome);
    void RequirePending() const;
    void RequireSuccess(bool hasValue) const;

    int holders = 1;
    AwaiterStatus status = AwaiterStatus::Pending;
    std::coroutine_handle<> continuation;
    std::exception_ptr failure;
};

struct Nothing {};

template <class Task, class... Args>
struct TaskPromise;

}  // namespace detail

// A shared handle: one copy is completed, one is awaited, and the task goes back to its pool with the last of them.
template <class T = void>
class [[nodiscard]] KoTask {
    using Value = std::conditional_t<std::is_void_v<T>, detail::Nothing, T>;

public:
    // Without a task, which awaits like one that has succeeded.
    KoTask() = default;
    static KoTask Create() { return KoTask(new State); }
    static KoTask CompletedTask() { return {}; }

    KoTask(const KoTask& other) : state_(other.state_) {
        if (state_) ++state_->holders;
    }
    KoTask(KoTask&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    KoTask& operator=(KoTask other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~KoTask() {
        if (state_ && --state_->holders == 0) delete state_;
    }

    [[nodiscard]] bool IsCompleted() const { return !state_ || state_->status != AwaiterStatus::Pending; }

    // Both resume the awaiting routine before they return, and throw when the task is already complete.
    void SetResult(Value value = {}) const {
        Pending().value = std::move(value);
        state_->Settle(AwaiterStatus::Succeeded);
    }
    void SetException(std::exception_ptr failure) const {
        Pending().failure = std::move(failure);
        state_->Settle(AwaiterStatus::Faulted);
    }

    // Takes the value or rethrows the failure. Throws while the task is pending.
    T GetResult() const {
        if (state_) state_->RequireSuccess(!std::is_void_v<T>);
        if constexpr (!std::is_void_v<T>) return state_ ? std::move(state_->value) : T{};
    }

    // Lets the task run on by itself. Its failure goes to the ExceptionHandler.
    void Coroutine() const;

    struct Awaiter;
    Awaiter operator co_await() const { return Awaiter{*this}; }

private:
    template <class, class...>
    friend struct detail::TaskPromise;

    struct State : detail::Outcome {
        Value value{};
    };

    explicit KoTask(State* state) : state_(state) {}

    State& Pending() const {
        Checked(state_).RequirePending();
        return *state_;
    }

    State* state_ = nullptr;
};

template <class T>
struct KoTask<T>::Awaiter {
    bool await_ready() const { return task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> routine) const { task.state_->continuation = routine; }
    T await_resume() const { return task.GetResult(); }

    // A routine that is destroyed while it waits must not be resumed later.
    ~Awaiter() {
        if (task.state_) task.state_->continuation = nullptr;
    }

    KoTask task;
};

// The result of a routine that nobody awaits.
struct KoVoid {};

namespace detail {

// Every live routine is on one list, so that those still waiting at the end of a game can be found.
struct Routine : FromBlockPool {
    Routine() noexcept;
    ~Routine();
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    std::suspend_never initial_suspend() const noexcept { return {}; }

    std::coroutine_handle<> frame;
    Routine* previous = nullptr;
    Routine* next = nullptr;
};

template <class Argument>
constexpr bool kIsEntity = std::is_base_of_v<Counted, std::remove_cvref_t<Argument>>;

template <class Argument>
constexpr bool OutlivesItsCaller() {
    if constexpr (std::is_reference_v<Argument>) {
        return kIsEntity<Argument> || std::is_empty_v<std::remove_cvref_t<Argument>>;
    } else {
        return !std::is_same_v<Argument, std::string_view>;
    }
}

template <class Argument>
Owned<const Counted> HoldIfEntity(const Argument& argument) {
    if constexpr (kIsEntity<Argument>) {
        return &argument;
    } else if constexpr (std::is_convertible_v<Argument, const Counted*>) {
        return static_cast<const Counted*>(argument);
    } else {
        return nullptr;
    }
}

template <class... Args>
struct RoutineOf : Routine {
    static_assert((OutlivesItsCaller<Args>() && ...),
                  "A routine takes entities by reference and all else by value (std::string, not a view), and is "
                  "never a capturing lambda");

    explicit RoutineOf(const Args&... args) : entities{HoldIfEntity(args)...} {}

    std::array<Owned<const Counted>, sizeof...(Args)> entities;
};

template <class... Args>
struct VoidPromise : RoutineOf<Args...> {
    using RoutineOf<Args...>::RoutineOf;

    KoVoid get_return_object() {
        this->frame = std::coroutine_handle<VoidPromise>::from_promise(*this);
        return {};
    }
    void return_void() const {}
    void unhandled_exception() const { ReportUnawaited(std::current_exception()); }
    std::suspend_never final_suspend() const noexcept { return {}; }
};

template <class T>
struct Returns {
    void return_value(T result) { value = std::move(result); }
    T value{};
};

template <>
struct Returns<void> {
    void return_void() const {}
    Nothing value;
};

template <class T, class... Args>
struct TaskPromise<KoTask<T>, Args...> : RoutineOf<Args...>, Returns<T> {
    using RoutineOf<Args...>::RoutineOf;

    // The frame and its locals go first; only then does the awaiting routine go on.
    struct Finish : std::suspend_always {
        void await_suspend(std::coroutine_handle<TaskPromise> routine) const noexcept {
            const KoTask<T> finished = std::move(routine.promise().task);
            finished.state_->value = std::move(routine.promise().value);
            routine.destroy();
            finished.state_->Settle(finished.state_->failure ? AwaiterStatus::Faulted : AwaiterStatus::Succeeded);
        }
    };

    KoTask<T> get_return_object() {
        this->frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
        return task;
    }
    void unhandled_exception() const { task.state_->failure = std::current_exception(); }
    Finish final_suspend() const noexcept { return {}; }

    KoTask<T> task = KoTask<T>::Create();
};

}  // namespace detail
}  // namespace game

template <class... Args>
struct std::coroutine_traits<game::KoVoid, Args...> {
    using promise_type = game::detail::VoidPromise<Args...>;
};

template <class T, class... Args>
struct std::coroutine_traits<game::KoTask<T>, Args...> {
    using promise_type = game::detail::TaskPromise<game::KoTask<T>, Args...>;
};

namespace game {
namespace detail {

template <class T>
KoVoid InnerCoroutine(KoTask<T> task) {
    co_await task;
}

}  // namespace detail

template <class T>
void KoTask<T>::Coroutine() const {
    if (state_ && state_->status != AwaiterStatus::Succeeded) detail::InnerCoroutine(*this);
}

}  // namespace game
