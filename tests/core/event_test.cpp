/*
 * Tests how events reach their handlers, how saving is tied to focus and quitting, and how numeric
 * watchers hear of changes. Each test registers its handlers in a TypeList while the framework is
 * being built, then triggers them by publishing, changing focus, setting numbers or ending the
 * framework. Results are read from the trace.
 */
#include "core/events/entity_event_system.h"
#include "core/util/numeric_component.h"
#include "tests/support/bare_framework.h"
#include "tests/support/traced_test.h"

namespace game {
namespace {

using EventTest = TracedTest;

struct Ping {};

void FailAtOnce(EntityScene&, const Ping&) { throw std::runtime_error("at once"); }

// Takes the event by value: the coroutine outlives the publishing statement, and a reference to
// its temporary Ping would dangle after the wait.
KoTask<> FailLater(EntityScene&, Ping) {
    Trace("waiting");
    co_await WaitScaled(100);
    throw std::runtime_error("later");
}

void Succeed(EntityScene&, const Ping&) { Trace("last"); }

TEST_F(EventTest, HandlersStartInOrderAndTheirFailuresAreOnlyLogged) {
    BareFramework game([](TypeList& types) {
        types.Event(FailAtOnce);
        types.Event(FailLater);
        types.Event(Succeed);
    });
    const auto published = EntityEventSystem::PublishAsync(Root::Scene(), Ping{});
    // The handlers start in the order of registration, and none waits for the one before: the last
    // runs while the second is still waiting.
    EXPECT_EQ(TakeTrace(), (Lines{"error: at once", "waiting", "last"}));
    EXPECT_FALSE(published.IsCompleted());
    // One frame is enough to end the wait of 100.
    game.RunFrames(1);
    EXPECT_EQ(TakeTrace(), Lines{"error: later"});
    EXPECT_NO_THROW(published.GetResult());
}

// Attached through the save hooks, it marks in the trace the moment the scene is disposed.
struct Witness final : Entity {
    void Destroy() { Trace("disposed"); }
};

// The quit hook captures nothing, so it finds the save function here. ListSaving has to set it
// before the game ends.
void (*savedBy)() = nullptr;

void ListSaving(TypeList& types, void (*save)()) {
    savedBy = save;
    types.Add(SaveHooks{.addSaveIO = [](EntityScene& scene) { scene.AddComponent<Witness>(); },
                        .saveImmediate = save,
                        .saveAtQuit =
                            [](bool /*canBeCalledOff*/) {
                                savedBy();
                                return true;
                            }});
    // The plus turns the lambda into a plain function pointer, from which the event type can be
    // deduced.
    types.Event(+[](EntityScene&, const AppFocusEvent& event) { Trace(event.isFocus ? "focus" : "blur"); });
}

TEST_F(EventTest, SavesOnLosingFocusAndBeforeTheSceneIsDisposed) {
    {
        BareFramework game([](TypeList& types) { ListSaving(types, [] { Trace("save"); }); });
        game.engine.SetFocused(false);
        game.engine.SetFocused(true);
    }
    // Losing focus gives blur and then save, and regaining it gives focus alone. Leaving the block
    // saves once more before the scene is disposed.
    EXPECT_EQ(TakeTrace(), (Lines{"blur", "save", "focus", "save", "disposed"}));
}

TEST_F(EventTest, AFailedSaveAtQuitIsLoggedAndAnotherGameCanStart) {
    for (int run = 0; run < 2; ++run) {
        // The framework is a temporary, so it starts and quits within this statement. The second
        // run shows that a failed save leaves nothing behind to block a new start.
        BareFramework([](TypeList& types) { ListSaving(types, [] { throw std::runtime_error("full"); }); });
        EXPECT_THAT(TakeTrace(), testing::ElementsAre(testing::HasSubstr("full")));
    }
}

TEST_F(EventTest, AWatcherHearsOfADerivedAttribute) {
    const BareFramework game([](TypeList& types) {
        types.Event(NumericChangeEventNotifyWatcher);
        types.Add(NumericWatcherAttribute{NumericTypeExample::Speed,
                                          [](const NumericChange& change) { Trace(std::to_string(change.newValue)); }});
    });
    Root::Scene().AddComponent<NumericWatcherComponent>();
    auto& numbers = Root::Scene().AddComponent<NumericComponent>();
    // The watcher listens to Speed, which is derived from the values set here: 10, then 10 + 10 =
    // 20, then 20 * 150 / 100 = 30.
    NumericComponentSystem::Set(numbers, NumericTypeExample::SpeedBase, 10);
    NumericComponentSystem::Set(numbers, NumericTypeExample::SpeedAdd, 10);
    NumericComponentSystem::Set(numbers, NumericTypeExample::SpeedPercent, 50);
    EXPECT_EQ(TakeTrace(), (Lines{"10", "20", "30"}));
}

}  // namespace
}  // namespace game
