// The framework's singletons, and the walks that give them the frame, the focus and the quit.
#pragma once

#include <memory>
#include <string_view>

#include "core/has_instance.h"

namespace game {

struct ISingleton {
    virtual ~ISingleton() = default;

    virtual void Register() = 0;
    virtual void Destroy() = 0;
    [[nodiscard]] virtual bool IsDisposed() const = 0;
    [[nodiscard]] virtual TypeId Type() const = 0;

    virtual void Awake() {}
    virtual void StartFrame() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Focus(bool /*hasFocus*/) {}
    virtual void Pause(bool /*pauseStatus*/) {}
    // False calls the quit off.
    [[nodiscard]] virtual bool WantsToQuit() { return true; }
};

[[noreturn]] void ThrowRegisteredTwice(std::string_view typeName);

template <class T>
class Singleton : public ISingleton, public HasInstance<T> {
public:
    void Register() final {
        if (this->TryInstance()) ThrowRegisteredTwice(ShortTypeName<T>());
        this->SetInstance();
    }

    void Destroy() final {
        if (isDisposed_) return;
        isDisposed_ = true;
        Dispose();
        this->ClearInstance();
    }

    [[nodiscard]] bool IsDisposed() const final { return isDisposed_; }
    [[nodiscard]] TypeId Type() const final { return TypeIdOf<T>(); }

private:
    friend T;
    Singleton() = default;
    virtual void Dispose() {}

    bool isDisposed_ = false;
};

namespace Game {

void AddSingleton(std::unique_ptr<ISingleton> singleton);

template <class T>
T& AddSingleton() {
    AddSingleton(std::make_unique<T>());
    return T::Instance();
}

// Oldest singleton first. A failure is logged and the walk goes on.
// Comes before any other game code of the frame, input included.
void StartFrame();
void Update();
// Ends the frame too: entities that nothing holds any more are freed.
void LateUpdate();

// Newest singleton first. A failure is logged and the walk goes on.
void Focus(bool hasFocus);
void Pause(bool pauseStatus);

// Newest singleton first, until one calls the quit off. One that fails is logged and agrees.
[[nodiscard]] bool WantsToQuit();

// Destroys the singletons, newest first. A failure stops it there and is passed on.
void Close();

// Frees all that is left, whether or not Close got to its end, and runs no game code. A new game can start after it.
void Release() noexcept;

}  // namespace Game
}  // namespace game
