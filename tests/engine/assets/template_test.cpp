/*
 * Templates are defined from YAML text, instantiated, and compared by the objects and fields that
 * come out, or by the error that is thrown. A small Label behaviour stands for the game's own
 * types and covers text, number, reference and colour fields. Make gives each text a path of its
 * own, and most tests build on the shared frame template by including it.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/behaviour_types.h"
#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Label : Behaviour {
    void Read(Fields& fields) override {
        fields("words", words);
        fields("weight", weight);
        fields("target", target);
        fields("ink", ink);
    }

    std::string words;
    int weight = 0;
    Handle<SceneObject> target;
    Color ink;
};

class TemplateTest : public testing::Test {
protected:
    TemplateTest() {
        // Listing weight here lets a template write it directly on the object, as "/Title:
        // {weight: 7}" does, as well as inside Label.
        engine.GetBehaviourTypes().Register<Label>("Label", {"weight"});
        engine.GetAssets().DefineTemplate("frame", R"(
params: {title: Untitled}
+Panel:
  pos: [1, 2]
  +Title: {Label: {words: "$title!", weight: 3, target: Close}}
  +Close:
  +Shadow:
)");
    }

    SceneObject& Make(std::string_view yaml) {
        // The paths run t1, t2 and so on within a test, and the expected error messages contain
        // them.
        const std::string path = "t" + std::to_string(++made);
        engine.GetAssets().DefineTemplate(path, yaml);
        return engine.Instantiate(path);
    }

    static std::string ChildNames(const SceneObject& parent) {
        std::string names;
        for (const auto& child : parent.Children()) names += child->Name() + ' ';
        return names;
    }

    Engine engine;
    int made = 0;
};

TEST_F(TemplateTest, AnIncludeIsOverriddenFieldByField) {
    // The override reaches Title by name alone although it lies inside Panel. Its new weight and
    // ink leave the words and target of the frame as they were. In "$$$i" the first two signs make
    // one plain "$" and "$i" is the number of the copy, counted from 1, so the second slot reads
    // "$2".
    const SceneObject& shop = Make(R"(
include: frame
with: {title: Shop}
/Title: {weight: 7, Label: {ink: gold/0.5}}
/Panel/Shadow: remove
+Panel/Slot$i: {repeat: 2, before: Close, Label: "$$$i"}
)");
    const Label& title = *shop.Find("Panel/Title")->Get<Label>();
    EXPECT_EQ(title.words, "Shop!");
    EXPECT_EQ(title.weight, 7);
    EXPECT_EQ(title.ink, Color::FromRgb(0xFFC93C, 0.5f));
    EXPECT_EQ(shop.Find("Panel")->LocalPosition(), Vec3(1, 2));
    EXPECT_EQ(ChildNames(*shop.Find("Panel")), "Title Slot1 Slot2 Close ");
    EXPECT_EQ(shop.Find("Panel/Slot2")->Get<Label>()->words, "$2");

    // Instantiating the frame again shows that the overrides changed only the including template.
    EXPECT_EQ(engine.Instantiate("frame").GetInChildren<Label>()->words, "Untitled!");
    EXPECT_EQ(Make("{include: frame, /Title: {Label: Short}}").GetInChildren<Label>()->words, "Short");
}

TEST_F(TemplateTest, ReferencesPointIntoTheirOwnInstance) {
    SceneObject& pair = Make("{+A: {include: frame}, +B: {include: frame}}");
    const SceneObject& copy = engine.GetScene().Clone(*pair.Find("A"), pair);
    // All three pointers must have the same type for the list to be deduced, hence the const views
    // of the children.
    for (const SceneObject* frame : {&std::as_const(pair.Child(0)), &std::as_const(pair.Child(1)), &copy}) {
        EXPECT_EQ(frame->GetInChildren<Label>()->target, frame->Find("Panel/Close"));
    }
}

TEST_F(TemplateTest, MistakesNameTheirFileLineAndKeyAndLeaveNothingBehind) {
    // The order matters: the case in place n is defined as tn, and the third even includes itself
    // by that name. A new case belongs at the end, or the numbers after it must change too.
    const std::pair<const char*, const char*> cases[] = {
        {"+A:\n  Label: {wieght: 1}", "templates/t1.yaml:2: wieght: unknown key of Label"},
        {"+A:\n  Lable: x", "t2.yaml:2: Lable: unknown behaviour"},
        {"include: t3", "t3.yaml:1: include: 't3' includes itself"},
        {"\npos: [1, x]", "t4.yaml:2: pos: expected a number"},
        {"pos: [1, 2\n+A:", "t5.yaml:2: "},
        {"include: frame\n/Panel/Nope: {}", "t6.yaml:2: /Panel/Nope: there is no"},
        {"include: frame\nwith: {titel: x}", "t7.yaml:2: titel: "},
        {"Label: {target: Nobody}", "t8.yaml:1: target: there is no object 'Nobody'"},
        {"Sprite: no/such", "t9.yaml:1: Sprite: there is no sprite 'no/such'"},
        {"Label: $missing", "there is no parameter 'missing'"},
        {"include: nowhere", "there is no template 'nowhere'"},
        {"weight: 1.5", "expected a whole number"},
        {"scale: .nan", "expected a number"},
        {"Label: {ink: mauve}", "'mauve' is not a colour"},
        {"[1, 2]", "expected keys and values"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { Make(yaml); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
    EXPECT_THROW(engine.Instantiate("nowhere"), DataError);
    // Objects built before the mistake was met must be gone again, so that a failed template
    // leaves no half-made tree in the scene.
    EXPECT_TRUE(engine.GetScene().TopLevel().empty());
}

}  // namespace
}  // namespace engine
