/*
 * Checks the life of scene objects and their behaviours through a real engine. A Probe writes each
 * callback it receives, prefixed with its object's name, into the fixture's list, and the tests
 * compare that list with the expected order. Other tests read handles, transforms, paths and the
 * clock directly. TakeSteps empties the list, so each comparison covers what happened since the
 * last one.
 */
#include "engine/scene/scene.h"

#include <functional>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Steps = std::vector<std::string>;

// Notes each step it is given, and then does whatever the test wants done in it.
class Probe : public Behaviour {
public:
    explicit Probe(Steps& steps) : steps_(steps) {}

    std::function<void(std::string_view)> during = [](std::string_view) {};

private:
    void Note(const std::string& step) {
        // The step is noted before the test's action runs, so one that throws or destroys the
        // object is still on record.
        steps_.push_back(Object().Name() + ' ' + step);
        during(step);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override { Note("update"); }
    void OnLateUpdate(float) override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }

    Steps& steps_;
};

class SceneTest : public testing::Test {
protected:
    Steps TakeSteps() { return std::exchange(steps, {}); }

    // Declared before the engine and so destroyed after it: the probes in the scene hold a
    // reference to this list.
    Steps steps;
    Engine engine;
    Scene& scene = engine.GetScene();
};

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(Length(actual - expected), 1e-4f); }

TEST_F(SceneTest, BehavioursFollowInheritedActivation) {
    SceneObject& parent = scene.Create("parent");
    parent.SetActive(false);
    scene.Create("a", parent).Add<Probe>(steps);
    engine.Step(0.1f);
    EXPECT_THAT(TakeSteps(), ElementsAre());

    parent.SetActive(true);
    engine.Step(0.1f);
    EXPECT_THAT(TakeSteps(), ElementsAre("a create", "a enable", "a start", "a update", "a late"));

    parent.SetActive(false);
    engine.Step(0.1f);
    // Start runs once in a life: freed from its inactive parent, a is enabled and updated again
    // but not started again.
    parent.Find("a")->SetParent(nullptr, true);
    engine.Step(0.1f);
    EXPECT_THAT(TakeSteps(), ElementsAre("a disable", "a enable", "a update", "a late"));
}

TEST_F(SceneTest, HandlesEmptyAtOnceAndStayEmptyWhenMemoryIsReused) {
    const Handle<SceneObject> parent = scene.Create("parent");
    const Handle<Behaviour> probe = scene.Create("a", parent).Add<Probe>(steps);
    parent->Destroy();
    EXPECT_FALSE(parent || probe || scene.Find("parent"));

    engine.Step(0.1f);
    EXPECT_EQ(scene.ObjectCount(), 0);
    // New objects may land in the memory just freed, and a handle that compared addresses alone
    // would come back to life.
    for (int i = 0; i < 4; ++i) scene.Create("newcomer");
    EXPECT_FALSE(parent || probe);
    EXPECT_THAT([&] { parent->Destroy(); }, testing::ThrowsMessage<EmptyHandleError>(HasSubstr("SceneObject")));
}

TEST_F(SceneTest, AnyStepMayDestroyItsOwnAncestor) {
    for (const std::string fatalStep : {"start", "update", "late", "disable", "destroy"}) {
        SceneObject& parent = scene.Create("parent");
        Probe& first = scene.Create("a", parent).Add<Probe>(steps);
        scene.Create("b", parent).Add<Probe>(steps);
        const Handle<SceneObject> a = first.Object();
        first.during = [&](std::string_view step) {
            if (step == fatalStep) parent.Destroy();
        };
        engine.Step(0.1f);
        // For the last two fatal steps nothing has been destroyed yet, and this call sets off the
        // chain. For the first three the parent is already gone and the handle is empty.
        if (a) a->Destroy();
        engine.Step(0.1f);

        const Steps seen = TakeSteps();
        for (const char* once : {"a disable", "a destroy", "b disable", "b destroy"}) {
            EXPECT_EQ(std::ranges::count(seen, once), 1) << once << " when destroyed in " << fatalStep;
        }
        EXPECT_EQ(scene.ObjectCount(), 0);
    }
}

TEST_F(SceneTest, AStepThatThrowsIsLoggedAndTheOthersStillRun) {
    std::string logged;
    const ScopedLogSink sink([&](LogLevel, std::string_view message) { logged = message; });
    scene.Create("a").Add<Probe>(steps).during = [](std::string_view step) {
        if (step == "update") throw std::runtime_error("spilt");
    };
    scene.Create("b").Add<Probe>(steps);
    engine.Step(0.1f);
    EXPECT_EQ(logged, "spilt");
    EXPECT_THAT(steps, testing::Contains("b update"));
}

TEST_F(SceneTest, ReparentingKeepsEitherTheWorldOrTheLocalTransform) {
    SceneObject& parent = scene.Create("parent");
    SceneObject& child = scene.Create("child");
    parent.SetLocalPosition({10, 0, 1});
    parent.SetLocalScale({2, 2, 1});
    parent.SetLocalRotation(90);
    child.SetLocalPosition({10, 4, 3});

    // The child is at (0, 4, 2) from the parent. Turned back by 90 degrees that is (4, 0, 2), and
    // divided by the scale (2, 2, 1) it is (2, 0, 2).
    child.SetParent(parent, true);
    ExpectNear(child.LocalPosition(), {2, 0, 2});
    ExpectNear(child.WorldScale(), kUnitScale);
    EXPECT_FLOAT_EQ(child.Rotation(), 0);
    parent.SetLocalPosition({});
    ExpectNear(child.Position(), {0, 4, 2});

    EXPECT_THROW(parent.SetParent(child, true), std::invalid_argument);
    // Without keeping the world position, the local (2, 0, 2) is read from the scene's root and
    // becomes the position itself.
    child.SetParent(nullptr, false);
    ExpectNear(child.Position(), {2, 0, 2});
}

TEST_F(SceneTest, PathsFindInactiveObjectsAndSiblingsKeepTheirOrder) {
    SceneObject& top = scene.Create("top");
    SceneObject& first = scene.Create("产品", top);
    SceneObject& second = scene.Create("产品", top);
    SceneObject& leaf = scene.Create("物品", first);
    first.SetActive(false);
    EXPECT_EQ(scene.Find("top/产品/物品"), leaf);
    EXPECT_EQ(leaf.Find("../.."), top);
    EXPECT_FALSE(top.Find(".."));

    // Both siblings bear one name and Find answers the first in order, so moving that one to the
    // end brings out the other.
    first.SetAsLastSibling();
    EXPECT_EQ(top.Find("产品"), second);
}

// The first frame after a pause measures the whole pause, which is not play.
TEST_F(SceneTest, AFrameCountsAThirdOfASecondAtMost) {
    for (const auto [measured, counted] : {std::pair{0.1f, 0.1f}, {840.0f, 1.0f / 3}, {-1.0f, 0.0f}}) {
        engine.Step(measured);
        EXPECT_EQ(engine.DeltaTime(), counted) << measured;
    }
    // Time adds up the counted frames, not the measured ones: 0.1, a third and 0.
    EXPECT_DOUBLE_EQ(engine.Time(), double(0.1f) + double(1.0f / 3));
}

TEST_F(SceneTest, FocusIsReportedOnlyOnAChangeAndQuitOnlyOnce) {
    scene.Create("a").Add<Probe>(steps);
    TakeSteps();
    // The first true changes nothing, as the engine starts out focused, and neither does the
    // second false.
    for (const bool focused : {true, false, false, true}) engine.SetFocused(focused);
    engine.Quit();
    engine.Quit();
    EXPECT_THAT(TakeSteps(), ElementsAre("a blur", "a focus", "a quit"));
}

}  // namespace
}  // namespace engine
