/*
 * Pins down the life of entities: attaching, moving, restoring, updating, pooling and disposing,
 * together with the ids they receive. Small entity types write to the trace from their callbacks,
 * and the tests compare the trace to prove the order. The fixture keeps a framework alive and adds
 * entities to its root scene. Frames advance only when a test runs them.
 */
#include "core/entity/id_generator.h"
#include "tests/support/bare_framework.h"
#include "tests/support/traced_test.h"

namespace game {
namespace {

// The number serves to make distinct types, since an entity takes one component of a type. Destroy
// also reports whether the parent and domain were already gone, so the expected traces prove that
// they are still reachable at that moment.
template <int Kind>
struct Node final : Entity, ISerializeToEntity {
    void Awake(std::string text) { name = std::move(text); }
    void Deserialize() { Trace("restore " + name); }
    void Destroy() { Trace("destroy " + name + (GetParent() && Domain() ? "" : " without its parent")); }
    std::string name;
};
using Plain = Node<0>;
using Other = Node<1>;

// Without ISerializeToEntity it stays out of the persistent sets. The field shows whether a pooled
// object was reused.
struct Unsaved final : Entity {
    int kept = 0;
};

struct Ticking final : Entity {
    void Awake(std::function<void(Ticking&)> action) { step = std::move(action); }
    void Update() { step(*this); }
    std::function<void(Ticking&)> step;
};

// Builds a node as reading a save would leave it: id and sets are filled in, but it belongs to no
// scene. Attaching it brings the whole subtree to life. A set left at its default is absent, which
// differs from an empty one.
Owned<Entity> Restored(std::string name, std::int64_t id, EntitySet children = {}, EntitySet components = {}) {
    auto node = Entity::CreateRestored<Plain>();
    node->name = std::move(name);
    node->Id = id;
    node->childrenDB = std::move(children);
    node->componentsDB = std::move(components);
    return node;
}

struct EntityTest : TracedTest {
    BareFramework game;
    EntityScene& scene = Root::Scene();
};

TEST_F(EntityTest, DisposesComponentsThenChildrenThenItselfOnce) {
    auto& top = scene.AddChild<Plain>("top");
    const Ref<Plain> child = top.AddChild<Plain>("child");
    top.AddComponent<Other>("first");
    top.AddComponent<Plain>("second");

    top.Dispose();
    // The second call must do nothing, or the trace would hold the lines twice.
    top.Dispose();

    EXPECT_EQ(TakeTrace(), (Lines{"destroy first", "destroy second", "destroy child", "destroy top"}));
    EXPECT_FALSE(child);
    EXPECT_FALSE(Ref<Plain>(top));
    // Going through a reference to a disposed entity throws instead of touching the old object.
    EXPECT_THROW(child->Dispose(), std::logic_error);
    EXPECT_TRUE(scene.Children().empty());
}

TEST_F(EntityTest, RefusesBadAttachmentsAndChangesNothing) {
    auto& top = scene.AddChild<Plain>("top");
    auto& first = top.AddComponent<Unsaved>();
    EXPECT_THAT(FailureOf([&] { top.AddComponent<Unsaved>(); }), testing::StartsWith("entity already has component: "));
    EXPECT_EQ(FailureOf([&] { first.AddChild(first); }), "cant set parent self: Unsaved");
    // An entity that is created but not attached has no domain and cannot take children yet.
    EXPECT_EQ(FailureOf([&] { Entity::CreateRestored<Unsaved>()->AddChild(first); }),
              "cant set parent because parent domain is null: Unsaved Unsaved");
    EXPECT_THROW(scene.AddChildWithId<Unsaved>(top.Id), std::logic_error);
    // After the refusals the component is still in place and its id is unchanged.
    EXPECT_EQ(top.GetComponent<Unsaved>(), &first);
    EXPECT_EQ(first.Id, 0);
}

TEST_F(EntityTest, PersistentSetsFollowMovesAndGoAbsentOnlyOnNewParents) {
    auto& fresh = scene.AddChild<Plain>("fresh");
    auto& restored = scene.AddChild(*Restored("restored", 1));
    fresh.AddChild<Unsaved>();
    EXPECT_FALSE(fresh.childrenDB);

    auto& child = fresh.AddChild<Plain>("child");
    const auto instanceId = child.InstanceId();
    restored.AddChild(child);
    // The set appeared when the child was added and is absent again now that the child has moved
    // away.
    EXPECT_FALSE(fresh.childrenDB);
    EXPECT_EQ(restored.GetChild<Plain>(child.Id), &child);
    EXPECT_EQ(child.InstanceId(), instanceId);

    child.Dispose();
    // A restored parent came with no set either, but keeps the one it gained as an empty set after
    // its last child is gone.
    ASSERT_TRUE(restored.childrenDB);
    EXPECT_TRUE(restored.childrenDB->empty());
}

TEST_F(EntityTest, RestoresBottomUpAndNeverIssuesARestoredIdAgain) {
    // An id 9999 seconds ahead of the current one, in process 1 with value 7, as a save from a
    // later clock would hold.
    const std::int64_t futureId = IdStruct(IdStruct(scene.AddChild<Unsaved>().Id).Time + 9999, 1, 7).ToLong();
    const auto child = Restored("child", 2, std::vector{Restored("grandchild", futureId)});
    scene.AddChild(*Restored("top", 1, std::vector{child}, std::vector{Restored("component", 0)}));

    // Children come before components and both before their owner, so Deserialize finds everything
    // below it restored.
    EXPECT_EQ(TakeTrace(), (Lines{"restore grandchild", "restore child", "restore component", "restore top"}));
    // The generator has jumped to the second of the restored id and goes on with value 8.
    EXPECT_EQ(scene.AddChild<Unsaved>().Id, futureId + 1);
}

// Keeps a plain reference to the entity while it waits, so the object must not be handed out anew
// before the routine ends.
KoVoid Hold(Unsaved& entity, KoTask<> gate) {
    co_await gate;
    Trace(entity.IsDisposed() ? "gone" : "still there");
}

TEST_F(EntityTest, APooledEntityIsReusedOnlyOnceNoRoutineHoldsIt) {
    auto& row = scene.AddChild<Unsaved>(isFromPool);
    row.kept = 5;
    const Ref<Unsaved> old = row;
    const auto gate = KoTask<>::Create();
    Hold(row, gate);
    row.Dispose();
    game.RunFrames(1);
    // The waiting routine still holds the disposed row, so a different object with 0 is given out.
    EXPECT_EQ(scene.AddChild<Unsaved>(isFromPool).kept, 0);

    gate.SetResult();
    game.RunFrames(1);
    EXPECT_EQ(TakeTrace(), Lines{"gone"});
    // With the routine finished the old object returns. Its field still holds 5, so reuse does not
    // reset fields. The earlier reference stays empty although the object is in use again.
    EXPECT_EQ(scene.AddChild<Unsaved>(isFromPool).kept, 5);
    EXPECT_FALSE(old);
}

TEST_F(EntityTest, UpdatesRunInOrderSurviveFailuresAndTakeNewcomersNextFrame) {
    // Adds an entity, disposes itself and throws, all within one update. The failure is logged,
    // the second entity still runs in that frame, and the newcomer has its first turn in the next.
    scene.AddChild<Ticking>([](Ticking& self) {
        self.DomainScene().AddChild<Ticking>([](Ticking&) { Trace("newcomer"); });
        self.Dispose();
        throw std::runtime_error("first");
    });
    scene.AddChild<Ticking>([](Ticking&) { Trace("second"); });
    game.RunFrames(2);
    EXPECT_EQ(TakeTrace(), (Lines{"error: first", "second", "second", "newcomer"}));
}

TEST_F(EntityTest, IdsCountWithinASecondAndBorrowTheNext) {
    game.RunFrames(8);
    auto& ids = IdGenerator::Instance();
    const IdStruct first(ids.GenerateId());
    EXPECT_EQ(first.ToString(), "process: 1, time: " + std::to_string(first.Time) + ", value: 0");
    // Together with the first id this uses up values 0 to 65534 of the second. The next request
    // takes value 0 of the following second and logs the overflow once.
    for (int i = 1; i < 65535; ++i) ids.GenerateId();

    EXPECT_EQ(ids.GenerateId(), IdStruct(first.Time + 1, 1, 0).ToLong());
    EXPECT_THAT(TakeTrace(), testing::ElementsAre(testing::StartsWith("error: id count per sec overflow: ")));
    // The zone has room for 0 to 1023, so 1024 is refused.
    EXPECT_EQ(UnitIdStruct::GetUnitZone(ids.GenerateUnitId(1023)), 1023);
    EXPECT_THROW(ids.GenerateUnitId(1024), std::out_of_range);
}

}  // namespace
}  // namespace game
