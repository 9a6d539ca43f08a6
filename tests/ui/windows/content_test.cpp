// Whatever code, templates and tables name exists. The table compiler has seen to the tables' sprites, templates and
// text keys, and to TextKey; play/templates.play to the sprites and references inside templates.
#include <gmock/gmock.h>

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "core/assets/game_object_pool_container.h"
#include "core/events/entity_event_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "tools/playtest/session.h"
#include "ui/windows/illustrated/ui_illustrated.h"
#include "ui/windows/new_producer_choose_item/es_producer_choose_item.h"
#include "view/producer_view.h"
#include "view/production_effects.h"
#include "view/view_parts.h"

namespace game {
namespace {

struct Content : testing::Test {
    // Puts the shelf to sleep before a test makes anything, so whatever Make places under it has
    // an inactive parent from the start.
    Content() { shelf.SetActive(false); }

    // A name that is not a key is returned as it is, so callers may pass paths as well. A mistyped
    // key therefore shows up only when the asset itself is looked for.
    [[nodiscard]] std::string PathOf(std::string_view key) const {
        const std::string* path = assets.PathOfKey(key);
        return path ? *path : std::string(key);
    }

    // An instance that stays asleep.
    SceneObject& Make(std::string_view key) { return session.GetEngine().Instantiate(PathOf(key), shelf); }

    // Looks up the name in each sprite tag. In "<sprite name=T_钱> 1.23K" the position moves past
    // the tag's opening, and the part up to the closing bracket, T_钱, is the key. Moving on also
    // keeps the next search from finding the same tag again. Without a closing bracket the rest of
    // the text is taken as the name.
    void ExpectInlineSprites(std::string_view text) const {
        constexpr std::string_view kTag = "<sprite name=";
        for (auto at = text.find(kTag); at != std::string_view::npos; at = text.find(kTag, at)) {
            at += kTag.size();
            EXPECT_TRUE(assets.Find<engine::Sprite>(PathOf(text.substr(at, text.find('>', at) - at)))) << text;
        }
    }

    // A missing animator ends only this helper, and the calling test goes on to its next object.
    static void ExpectStates(const SceneObject& object, std::initializer_list<std::string_view> states) {
        const auto animator = object.Get<engine::Animator>();
        ASSERT_TRUE(animator) << object.Path();
        // Turns whatever is logged into a test failure, since an unknown state is reported by a
        // warning. It has to exist before the first Play and stops listening when the helper
        // returns.
        const engine::ScopedLogSink sink([](engine::LogLevel, std::string_view warning) { ADD_FAILURE() << warning; });
        for (const std::string_view state : states) animator->Play(state);
    }

    // Here an unknown animation is reported by an exception, so no log sink is needed. Each name
    // is tried even after an earlier one has failed.
    static void ExpectAnimations(const SceneObject& object, std::initializer_list<std::string_view> animations) {
        const auto figure = object.GetInChildren<engine::Skeleton>(true);
        ASSERT_TRUE(figure) << object.Path();
        for (const std::string_view name : animations) {
            EXPECT_NO_THROW(figure->Play(name, true)) << object.Path() << ": " << name;
        }
    }

    // Declared first because the two references below are taken from its engine.
    playtest::Session session;
    engine::Assets& assets = session.GetEngine().GetAssets();
    SceneObject& shelf = session.GetEngine().GetScene().Create("Shelf");
};

TEST_F(Content, EveryWindowOpensAndFindsAllItsChildren) {
    // The windows come from the registered handlers, so a new window is covered without a change
    // here. An empty list would make the loop pass without testing anything, hence the assertion.
    const auto handlers = EntityEventSystem::GetTypes<IAUIEventHandler>();
    ASSERT_FALSE(handlers.empty());
    session.Wait(1);
    for (const IAUIEventHandler* handler : handlers) {
        SCOPED_TRACE(handler->WindowPath);
        EXPECT_NO_THROW(session.Execute("open " + handler->WindowPath));
        // An open command that does not throw is not enough: the window must also be known to the
        // manager and loaded.
        const UIWindow* window = Windows().GetWindow(handler->WindowID);
        EXPECT_TRUE(window && window->IsLoad());
    }
    // Run once at the end, as the loop closes none of the windows that it opens.
    session.Execute("bindings");
}

TEST_F(Content, EveryAssetKeyLeadsSomewhere) {
    // This key stands for a folder, so it leads to neither a sprite nor a template. The first loop
    // skips it, and the second checks it through the items' paths.
    const std::string dishFolder = "食物切图_Atlas";
    const engine::DataNode keys = assets.ReadData("assets.yaml");
    for (const engine::DataNode& entry : keys.Entries()) {
        if (entry.Key() == dishFolder) continue;
        EXPECT_TRUE(assets.Find<engine::Sprite>(entry.Text()) || assets.Find<engine::Template>(entry.Text()))
            << entry.Key();
    }
    for (const DocItem& item : Config().TbItem.DataList()) {
        // The slash keeps out a folder whose name merely begins with this one.
        EXPECT_THAT(item.SpritePath, testing::StartsWith(PathOf(dishFolder) + '/')) << "nobody could carry it";
    }
}

// The keys of the racks and their carts are left out: the town has none.
TEST_F(Content, TheTemplatesThatCodeAsksForExist) {
    using namespace GameObjectPoolPath;
    // These names come from constants and literals in the code, which no table or template
    // mentions, so they have to be gathered by hand. A new one must be added here to be checked.
    std::vector<std::string_view> keys{MoneyAudio,
                                       UpgradeAudio,
                                       Bgm,
                                       MoneyParticle1,
                                       MoneyParticle3,
                                       MoneyParticle4,
                                       ProductionVFX,
                                       FlyMoneyParticle,
                                       FlyGemParticle,
                                       FlyMoneyText,
                                       CrazyForgingVfx,
                                       ESWorldProgressBarItemPath,
                                       ESProducerChooseItePath};
    keys.insert(keys.end(), {"3DCanvas", "ES_IllustratedItem", "UI飞图鉴特效", "新手引导手势UI", "新手引导手势UI3D",
                             "生产者全局升级界面"});
    // The ordinary and the rare words are lists already, and appending them whole covers later
    // additions too.
    for (const auto& words : {ProducerTextViewComponent::textPathList, ProducerTextViewComponent::rareTextPathList}) {
        keys.insert(keys.end(), words.begin(), words.end());
    }
    // Only a template will do: a key that leads to a sprite fails here, though it passes the check
    // of the asset keys.
    for (const std::string_view key : keys) EXPECT_TRUE(assets.Find<engine::Template>(PathOf(key))) << key;
}

TEST_F(Content, EveryTextKeyAndInlineSpriteExists) {
    // These are paths already, and Make passes them through unchanged. The instances pile up on
    // the shelf until the test ends.
    for (const std::string& path : assets.TemplatePaths()) {
        SCOPED_TRACE(path);
        const SceneObject& object = Make(path);
        for (const auto& label : object.GetAllInChildren<L10NTextBehaviour>(true)) {
            // An empty key is allowed. Any other must have a row in the text table, and the label
            // needs a text on the same object to write to.
            EXPECT_TRUE(label->key.empty() || Config().TbL10N.GetOrDefault(label->key)) << label->key;
            EXPECT_TRUE(label->Object().Get<engine::Text>()) << label->Object().Path();
        }
        for (const auto& text : object.GetAllInChildren<engine::Text>(true)) ExpectInlineSprites(text->GetText());
    }
    // Both languages are joined so that one scan covers them.
    for (const DocL10N& row : Config().TbL10N.DataList()) ExpectInlineSprites(row.TextEn + row.TextCn);
    using namespace RichTextHelper;
    // The formats live in code, so the scans of templates and table rows do not reach them.
    for (const std::string_view format : {moneyFormat, gemFormat, adFormat, timeFormat, adMoneyFormat}) {
        ExpectInlineSprites(format);
    }
}

TEST_F(Content, PeopleAndTrucksHaveTheirAnimations) {
    const Tables& tables = Config();
    // Every pedestrian uses the same three gaits, so each figure must have all of them, whatever
    // its row says.
    const PeopleConfig& gaits = tables.TbPeopleConfig;
    for (const DocPedestrian& row : tables.TbPedestrian.DataList()) {
        ExpectAnimations(Make(tables.TbPeople.Get(row.PeopleId).Path), {gaits.Idle, gaits.Walk, gaits.WalkTake});
    }
    for (const DocProducer& row : tables.TbProducer.DataList()) {
        // The working animation is the row's own, while the waiting one is the default held by a
        // freshly made view and is the same for all producers.
        ExpectAnimations(Make(tables.TbPeople.Get(row.PeopleId).Path),
                         {row.ProductionAnimName, ProducerView().waitForProductionAnimName});
        const SceneObject& truck = *Make(row.Path).Find(LookName::kWorking);
        ExpectStates(truck, {"Unlock", "Reset"});
        ExpectStates(*truck.Find("工作台位置/升级特效"), {"UpgradeStar"});
        // A bench without a skeleton is passed over. One that has it must know the animation of
        // the producer's workstation.
        if (const auto bench = truck.Find("工作台位置"); bench->GetInChildren<engine::Skeleton>(true)) {
            ExpectAnimations(*bench, {tables.TbProducerWorkStation.Get(row.WorkStationId).AnimName});
        }
    }
}

TEST_F(Content, WindowsAndCardsHaveTheirAnimations) {
    for (const IAUIEventHandler* handler : EntityEventSystem::GetTypes<IAUIEventHandler>()) {
        // A window may lack a panel or an animator, and then nothing is asked of it. Where there
        // is an animator, it must have a closing state.
        const auto panel = Make(handler->WindowPath).Find("Panel");
        if (panel && panel->Get<engine::Animator>()) ExpectStates(*panel, {"Close"});
    }
    ExpectStates(Make(GameObjectPoolPath::ESProducerChooseItePath),
                 {CardState::kFaceDown, CardState::kReveal, CardState::kFaceUp, CardState::kPassedOver});

    // A hide waits for as long as the opening state lasts, and a page must be gone before the next is turned to.
    for (const char* page : {"UI_Illustrated", "UI_FoodInfo"}) {
        // Nothing has been played on this fresh instance, so its current state is the one it
        // starts in. The length is in seconds and the limit in milliseconds, hence the factor.
        const float seconds = Make(page).Find("Panel")->Get<engine::Animator>()->CurrentStateLength();
        EXPECT_LT(seconds * 1000, kPageTurnMilliseconds) << page;
    }
}

}  // namespace
}  // namespace game
