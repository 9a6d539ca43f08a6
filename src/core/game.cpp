/*
 * Owns the singletons in a list ordered by adding and passes the frame, focus, pause and quit to
 * those not yet disposed. A game goes through AddSingleton, the frame walks, Close and then
 * Release; Close only disposes, while Release frees, newest first, so a singleton outlives those
 * that were added after it.
 */
#include "core/game.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/entity/entity.h"
#include "core/log_printer.h"
#include "core/tasks/ko_task.h"

namespace game {

void ThrowRegisteredTwice(std::string_view typeName) {
    throw std::logic_error("singleton register twice! " + std::string(typeName));
}

namespace Game {
namespace {

// In the order of adding. Destroyed ones stay until Release, so nothing they own is freed under a running caller.
std::vector<std::unique_ptr<ISingleton>> singletons;

// A step must not add a singleton, since growth of the list would invalidate these iterators.
template <class Iterator, class Step>
void Walk(Iterator first, Iterator last, Step step) {
    for (; first != last; ++first) {
        ISingleton& singleton = **first;
        if (!singleton.IsDisposed()) LogPrinter::Guard([&] { step(singleton); });
    }
}

}  // namespace

void AddSingleton(std::unique_ptr<ISingleton> singleton) {
    for (const auto& other : singletons) {
        if (other->Type() == singleton->Type() && !other->IsDisposed()) {
            throw std::logic_error("already exist singleton: " + std::string(other->Type()->name));
        }
    }
    ISingleton& added = *singletons.emplace_back(std::move(singleton));
    // Registered before Awake, so that Awake can already reach the singleton through Instance.
    added.Register();
    added.Awake();
}

void StartFrame() {
    Walk(singletons.begin(), singletons.end(), [](ISingleton& singleton) { singleton.StartFrame(); });
}

void Update() {
    Walk(singletons.begin(), singletons.end(), [](ISingleton& singleton) { singleton.Update(); });
}

void LateUpdate() {
    Walk(singletons.begin(), singletons.end(), [](ISingleton& singleton) { singleton.LateUpdate(); });
    Entity::FreeReleased();
}

void Focus(bool hasFocus) {
    Walk(singletons.rbegin(), singletons.rend(), [=](ISingleton& singleton) { singleton.Focus(hasFocus); });
}

void Pause(bool pauseStatus) {
    Walk(singletons.rbegin(), singletons.rend(), [=](ISingleton& singleton) { singleton.Pause(pauseStatus); });
}

bool WantsToQuit() {
    bool agreed = true;
    // Once one has said no, the && skips the question for the rest, though the walk still passes
    // over them.
    Walk(singletons.rbegin(), singletons.rend(),
         [&](ISingleton& singleton) { agreed = agreed && singleton.WantsToQuit(); });
    return agreed;
}

void Close() {
    for (auto singleton = singletons.rbegin(); singleton != singletons.rend(); ++singleton) (*singleton)->Destroy();
}

void Release() noexcept {
    DestroySuspendedRoutines();
    while (!singletons.empty()) {
        singletons.pop_back();
        // Entities that this one let go are freed while the older singletons still stand.
        Entity::FreeReleased();
    }
}

}  // namespace Game
}  // namespace game
