// The base of the model's and the features' tests: a game without views in the small town. Call Start() to begin.
// An error in the log fails the test, unless the test takes it out of the trace.
#pragma once

#include "config/config.h"
#include "tests/support/small_town.h"
#include "tests/support/traced_test.h"
#include "tests/support/viewless_game.h"

namespace game {

class GameTest : public TracedTest, public ViewlessGame {
protected:
    GameTest() { tune = UseSmallTown; }

    // These add to what every later start does.
    void Tune(std::function<void(Tables&)> change) { Chain(tune, std::move(change)); }
    void List(BareFramework::Lister lister) { Chain(extraTypes, std::move(lister)); }

    // Puts the name of each of these events in the trace when it is published.
    template <class... Events>
    void TraceEvents() {
        List([](TypeList& types) { (types.Event(TraceName<Events>), ...); });
    }

private:
    template <class Event>
    static void TraceName(EntityScene&, const Event&) {
        Trace(std::string(ShortTypeName<Event>()));
    }

    template <class T>
    static void Chain(std::function<void(T&)>& steps, std::function<void(T&)> next) {
        steps = [earlier = std::move(steps), next = std::move(next)](T& argument) {
            if (earlier) earlier(argument);
            next(argument);
        };
    }
};

}  // namespace game
