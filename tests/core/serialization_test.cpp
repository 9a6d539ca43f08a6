/*
 * Fixes the binary layout of saved entities byte by byte, and the errors for input that breaks it.
 * Two entity types list their members for the archive, and the fixture registers them in a union
 * with their tags. Tests compare written bytes with hex texts and read such texts back. An entity
 * that has been read is not alive until it is attached.
 */
#include "core/serialization/entity_union.h"
#include "core/serialization/serialize_helper.h"
#include "tests/support/bare_framework.h"
#include "tests/support/hex.h"
#include "tests/support/traced_test.h"

namespace game {
namespace {

// A negative value shows that the sign survives: -2 is written as FEFFFFFF.
enum class Shade { Dark = -2 };

struct Leaf final : Entity, ISerializeToEntity {
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id, weight); }
    int weight = 9;
};

struct Branch final : Entity, ISerializeToEntity {
    // The order of this list is the order of the bytes, so moving or removing an entry makes
    // existing data unreadable. Fields may be added at the end, as a shorter body is accepted.
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id, flag, shade, small, large, leaf, leaves); }
    bool flag = true;
    Shade shade = Shade::Dark;
    float small = 1;
    double large = -2;
    Owned<Leaf> leaf;
    std::vector<Owned<Leaf>> leaves;
};

// Deliberately left out of the union below.
struct Untagged final : Entity, ISerializeToEntity {};

class Serialization : public TracedTest {
    BareFramework game_{[](TypeList& types) {
        EntityUnion saved;
        saved.Add<Branch>(1);
        // Large enough to need the wide form of a tag: FA followed by AE17, which is 0x17AE =
        // 6062. Tag 1 fits in one byte.
        saved.Add<Leaf>(6062);
        types.Add(std::move(saved));
    }};
};

Owned<Branch> Read(const std::string& hex) { return SerializeHelper::Deserialize<Branch>(FromHex(hex)); }

TEST_F(Serialization, EveryKindOfMemberHasItsBytesAndComesBack) {
    auto& branch = Root::Scene().AddComponent<Branch>();
    branch.leaf = branch.AddChildWithId<Leaf>(0x0102);
    branch.leaves = {branch.leaf};
    // Four members: both sets absent, shown as count -1, then id 0x0102 with its low byte first,
    // and weight 9.
    const std::string leaf = " 04 FFFFFFFF FFFFFFFF 0201000000000000 09000000 ";
    // The same leaf is written three times: as a child with its tag, then as a member and as a
    // list entry, both without one.
    const std::string hex = "09 FFFFFFFF 01000000 FAAE17" + leaf + "0000000000000000" +
                            "01 FEFFFFFF 0000803F 00000000000000C0" + leaf + "01000000" + leaf;
    EXPECT_EQ(SerializeHelper::Serialize(branch), FromHex(hex));

    const Owned<Branch> read = Read(hex);
    EXPECT_EQ(SerializeHelper::Serialize(*read), FromHex(hex));
    EXPECT_TRUE(read->IsDisposed()) << "it is not alive until it is attached";
    // Being written once per place, the leaf comes back as separate objects.
    EXPECT_NE(read->leaf.Get(), read->childrenDB.value().at(0).Get());
}

TEST_F(Serialization, AnOlderBodyLeavesTheRestZeroAndAnEmptySetIsNotAbsent) {
    // One member was given, an empty component set, and it stays at count 0 while the child set is
    // absent. The rest is zero and not the initial values, so flag is 00 rather than true.
    EXPECT_EQ(SerializeHelper::Serialize(*Read("01 00000000")),
              FromHex("09 00000000 FFFFFFFF 0000000000000000 00 00000000 00000000 0000000000000000 FF 00000000"));
    EXPECT_FALSE(Read("FF"));
}

TEST_F(Serialization, UnsoundBytesAreRefused) {
    std::string nested;
    // Each round adds a body with one member: a component set holding one entry with tag 1,
    // another Branch.
    for (int depth = 0; depth < 1000; ++depth) nested += "01 01000000 01";
    // Counts are checked against the bytes left, so FFFFFF7F, or 2147483647 entries, is refused at
    // once. The two children share an id because their bodies are empty and both ids read as 0.
    const std::pair<std::string, const char*> cases[] = {
        {"", "end too soon"},
        {"03 FFFFFFFF FFFFFFFF 00", "end too soon"},
        {"00 00", "1 bytes follow"},
        {"0A", "Branch has 9 members, not 10"},
        {"01 01000000 FAAF17 00", "invalid tag 6063"},
        {"01 FEFFFFFF", "invalid count -2"},
        {"01 FFFFFF7F 01 00", "invalid count"},
        {"01 01000000 FB", "holds a null"},
        {"01 01000000 01 FF", "holds a null"},
        {"09 FFFFFFFF FFFFFFFF 0000000000000000 00 00000000 00000000 0000000000000000 FF 01000000 FF", "holds a null"},
        {"01 02000000 FAAE17 00 FAAE17 00", "two components of one type"},
        {"02 FFFFFFFF 02000000 01 00 FAAE17 00", "two children with one id"},
        {nested + "00", "nested too deeply"},
    };
    for (const auto& [hex, complaint] : cases) {
        EXPECT_THAT([&] { Read(hex); }, testing::ThrowsMessage<SerializationError>(testing::HasSubstr(complaint)));
    }
}

TEST_F(Serialization, ATypeWithoutATagFailsTheWrite) {
    auto& branch = Root::Scene().AddComponent<Branch>();
    branch.AddChild<Untagged>();
    // The failure names the type and the union, which points to the missing registration.
    EXPECT_EQ(FailureOf([&] { return SerializeHelper::Serialize(branch); }), "Untagged is not in the union of Entity");
}

}  // namespace
}  // namespace game
