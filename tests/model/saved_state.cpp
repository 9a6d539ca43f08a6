/*
 * Turns a loaded save into indented text by walking its entities from the roots down. A table
 * keyed by entity type holds a function that puts the type's own members into a Members, which
 * splits them into plain values and owned entities. StateWriter looks the type up, writes the
 * entity's line, then recurses into the owned entities, the components and the children, in that
 * order. The lines gather in one string that is taken once, after the last root. A type without a
 * table entry ends the walk with an exception, so a saved type needs its entry here before its
 * text can be written.
 */
#include "tests/model/saved_state.h"

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "config/time_text.h"
#include "features/achievements/achievement.h"
#include "features/ads/ad_component.h"
#include "features/boosts/side_bar_ad.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/collection/illustrated.h"
#include "features/gifts/flying_object.h"
#include "features/offers/side_bar_information.h"
#include "features/piggy_bank/piggy_bank.h"
#include "features/rate/rate.h"
#include "features/research/research.h"
#include "features/store/gem_trade.h"
#include "features/store/in_game_store.h"
#include "features/store/profit_boost.h"
#include "features/store/time_wrap.h"
#include "features/time_cycle/time_cycle.h"
#include "model/player/game_stats.h"
#include "model/player/player_info.h"
#include "model/rules/config_id.h"
#include "model/rules/counters.h"
#include "model/rules/feature_switch.h"
#include "model/rules/level.h"
#include "model/rules/rest_timer.h"
#include "model/rules/unlock.h"
#include "model/world/producer.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/production_list.h"
#include "model/world/world.h"
#include "model/world/world_component.h"
#include "model/world/world_progress.h"

namespace game {
namespace {

// The members of one entity: its values on its line, and the entities that it owns in place to be written under it.
struct Members {
    // Starts empty and grows by " name=value", so it can stand directly behind the Id on the
    // entity's line.
    std::string values;
    // Borrowed pointers: the save keeps owning the entities and has to outlive the writing. The
    // names are views too, which holds as long as the descriptions pass string literals.
    std::vector<std::pair<std::string_view, const Entity*>> owned;

    // Takes whatever the two overloads for Owned do not, since those are more specialized and win
    // for their types. Returning the object lets a description chain its members in one
    // expression.
    template <class T>
    Members& operator()(std::string_view name, const T& value) {
        // fmt does not format a scoped enum by itself, so an enum is written as its underlying
        // number.
        if constexpr (std::is_enum_v<T>) {
            Add(name, static_cast<std::underlying_type_t<T>>(value));
        } else {
            Add(name, value);
        }
        return *this;
    }
    // An owned entity gets a line of its own one level down, labelled with the member's name,
    // instead of a value on this line.
    template <class T>
    Members& operator()(std::string_view name, const Owned<T>& member) {
        if (member) {
            owned.emplace_back(name, member.Get());
        } else {
            // An empty member is still named, so one that was lost in loading differs from one
            // that was never described.
            Add(name, "none");
        }
        return *this;
    }
    template <class T>
    Members& operator()(std::string_view name, const std::vector<Owned<T>>& list) {
        // The size goes on the line, so an empty list shows as "name.size=0" rather than leaving
        // no mark.
        Add(fmt::format("{}.size", name), list.size());
        // The elements share the list's name as their label and keep its order. None may be empty,
        // because the writer dereferences the pointers without a test.
        for (const Owned<T>& element : list) owned.emplace_back(name, element.Get());
        return *this;
    }

private:
    void Add(std::string_view name, const auto& value) { values += fmt::format(" {}={}", name, value); }
};

using Describe = std::function<void(const Entity&, Members&)>;

// Pairs a type's key with a describer that takes a plain Entity, so that describers of different
// types fit in one map. T is named at the call, which lets a generic lambda without captures
// convert to the function pointer.
template <class T>
std::pair<const EntityType*, Describe> Of(void (*describe)(const T&, Members&)) {
    // The key is the address of the type's descriptor, and the cast relies on it: the describer is
    // found only through entity.Type(), so the entity it receives was registered as T.
    return {&kEntityType<T>,
            [describe](const Entity& entity, Members& members) { describe(static_cast<const T&>(entity), members); }};
}

// For types with no members of their own to write. They still need an entry, because a missing one
// throws.
void Nothing(const auto&, Members&) {}

// The members that SideBarAd and SideBarSelectiveFeature have in common through TimedBoost, kept
// in one place so that both write them alike.
void BoostMembers(const TimedBoost& boost, Members& members) {
    members("featureComponent", boost.featureComponent)("dailyTimes", boost.dailyTimes)("actionTimer",
                                                                                        boost.actionTimer);
}

// Every saved type with the members that its list writes, apart from the Id and the two sets that all of them write.
const std::unordered_map<const EntityType*, Describe>& Descriptions() {
    // Built once, on the first call, and shared by later ones. The order of the entries has no
    // effect on the text, since the map is only searched by key.
    static const std::unordered_map<const EntityType*, Describe> descriptions{
        Of<AvailableComponent>([](const auto& x, Members& m) {
            m("configId", x.configId)("isAvailable", x.isAvailable)("actionTimer", x.actionTimer);
        }),
        Of<ManualAvailableComponent>([](const auto& x, Members& m) { m("isManualAvailable", x.isManualAvailable); }),
        Of<WrapUnlockComponent>([](const auto& x, Members& m) { m("isUnlock", x.isUnlock); }),
        Of<ConfigIdChildDictComponent>([](const auto& x, Members& m) { m("firstConfigId", x.firstConfigId); }),
        Of<WrapDailyTimes>([](const auto& x, Members& m) { m("times", x.times); }),
        Of<WrapFeatureComponent>([](const auto& x, Members& m) { m("configId", x.configId)("active", x.active); }),
        Of<WrapLevelComponent>([](const auto& x, Members& m) { m("exp", x.exp)("level", x.level); }),
        Of<WrapProgressComponent>(
            [](const auto& x, Members& m) { m("progress", x.progress)("endProgress", x.endProgress); }),
        Of<WrapStarComponent>([](const auto& x, Members& m) { m("star", x.star)("starProgress", x.starProgress); }),
        Of<ConfigIdComponent>([](const auto& x, Members& m) {
            m("configId", x.configId)("preConfigId", x.preConfigId)("nextConfigId", x.nextConfigId);
        }),
        Of<WrapRepeatedRestTimer>([](const auto& x, Members& m) {
            m("restTime", x.restTime)("finishTime", x.finishTime)("hasTimer", x.hasTimer);
        }),
        Of<WrapResetComponent>([](const auto& x, Members& m) { m("reset", x.reset); }),
        Of<WorldProgressComponent>(Nothing),
        Of<WorldProgressRewardInfo>(
            [](const auto& x, Members& m) { m("configId", x.configId)("hasClaimed", x.hasClaimed); }),
        Of<WorldComponent>(Nothing),
        Of<World>(Nothing),
        Of<ProductionLineComponent>(Nothing),
        Of<ProductionLine>(Nothing),
        Of<ProducerComponent>([](const auto& x, Members& m) {
            m("producerRareItemFeatureComponent", x.producerRareItemFeatureComponent);
        }),
        Of<Producer>([](const auto& x, Members& m) { m("hasChooseItem", x.hasChooseItem); }),
        Of<ProductionListComponent>([](const auto& x, Members& m) {
            m("itemId", x.itemId)("chosenItemPriceIncrease", x.chosenItemPriceIncrease)("replaceTimes", x.replaceTimes)(
                "itemReplacePriceIncrease", x.itemReplacePriceIncrease);
        }),
        Of<GameStatsComponent>([](const auto& x, Members& m) {
            m("hasGotMoney", x.hasGotMoney)("hasGotGem", x.hasGotGem)("hasGotSaleMoney", x.hasGotSaleMoney)(
                "hasWorldProgress", x.hasWorldProgress)("hasClickSaleBtn", x.hasClickSaleBtn)(
                "hasClickProducer", x.hasClickProducer)("hasClickTrashCan", x.hasClickTrashCan)(
                "hasClickTrashCanBtn", x.hasClickTrashCanBtn)("hasEnterGame", x.hasEnterGame)(
                "hasClickGreat", x.hasClickGreat)("hasClickGetCashier", x.hasClickGetCashier)(
                "hasPutBagsOnTheShelf", x.hasPutBagsOnTheShelf)("hasClickResearchBtn", x.hasClickResearchBtn)(
                "hasSecondClickSaleBtn", x.hasSecondClickSaleBtn);
        }),
        Of<PlayerInfoComponent>([](const auto& x, Members& m) {
            // Money and gems are read through accessors, unlike the plain fields that follow. The
            // names stay without the brackets.
            m("money", x.Money())("gem", x.Gem())("languageType", x.languageType)("lastLoginTime", x.lastLoginTime)(
                "hasRate", x.hasRate)("musicOn", x.musicOn)("soundOn", x.soundOn)("vibrationOn", x.vibrationOn);
        }),
        Of<InGameStoreComponent>([](const auto& x, Members& m) {
            m("uiMainAdGemFeatureComponent", x.uiMainAdGemFeatureComponent)("uiMainNoAdFeatureComponent",
                                                                            x.uiMainNoAdFeatureComponent);
        }),
        Of<GemTradeAdItem>([](const auto& x, Members& m) { m("claimedRewardTimes", x.claimedRewardTimes); }),
        Of<GemTradeComponent>(Nothing),
        Of<ProfitBoostComponent>([](const auto& x, Members& m) { m("actionTimer", x.actionTimer); }),
        Of<ProfitBoostPurchaseItem>([](const auto& x, Members& m) { m("configId", x.configId); }),
        Of<TimeWrapComponent>(Nothing),
        Of<TimeWrapPurchaseItem>(Nothing),
        Of<AdComponent>(Nothing),
        Of<AdInterstitialComponent>(Nothing),
        Of<SideBarAd>([](const auto& x, Members& m) { BoostMembers(x, m); }),
        Of<SideBarAdComponent>(Nothing),
        Of<ResearchComponent>([](const auto& x, Members& m) {
            m("configId", x.configId)("featureComponent", x.featureComponent)("addOptionFeatureComponent",
                                                                              x.addOptionFeatureComponent);
        }),
        Of<ResearchItem>([](const auto& x, Members& m) { m("configId", x.configId); }),
        Of<ResearchPage>([](const auto& x, Members& m) { m("configId", x.configId); }),
        Of<SideBarInformationComponent>(Nothing),
        Of<IllustratedComponent>(Nothing),
        Of<Illustrated>([](const auto& x, Members& m) { m("HasGetReward", x.HasGetReward); }),
        Of<PiggyBankComponent>(
            [](const auto& x, Members& m) { m("moneySaved", x.moneySaved)("saveTimes", x.saveTimes); }),
        Of<AchievementComponent>(Nothing),
        Of<Achievement>([](const auto& x, Members& m) {
            m("configId", x.configId)("totalAchievementPoint", x.totalAchievementPoint);
        }),
        Of<FlyingObjectComponent>(
            [](const auto& x, Members& m) { m("featureComponent", x.featureComponent)("dailyTimes", x.dailyTimes); }),
        Of<FlyingObject>([](const auto& x, Members& m) { m("actionTimer", x.actionTimer); }),
        Of<SideBarSelectiveFeatureComponent>(Nothing),
        Of<SideBarSelectiveFeature>([](const auto& x, Members& m) {
            // The shared boost members come first, then the two that only this type adds.
            BoostMembers(x, m);
            m("selectedProducerInfos", x.selectedProducerInfos)("hasChoseItems", x.hasChoseItems);
        }),
        Of<EntityInfo>([](const auto& x, Members& m) {
            m("worldConfigId", x.worldConfigId)("ParentConfigId", x.ParentConfigId)("selfConfigId", x.selfConfigId);
        }),
        Of<RateComponent>([](const auto& x, Members& m) { m("featureComponent", x.featureComponent); }),
        // A load sets the next midnight afresh, in the device's time zone. What the file held shows only in whether
        // the day's counts were reset.
        Of<DailyMidnightCycleComponent>([](const auto& x, Members& m) {
            // The comparison uses the midnight that holds when the text is written, so the text of
            // an untouched load does not change from day to day.
            const bool isAfresh = x.expiredTimestamp == TimeFunction::GetTomorrowMidnightTimestamp();
            // Any other timestamp is written as its number, so a wrong one stays visible. Both
            // arms of the choice become a std::string.
            m("expiredTimestamp", isAfresh ? "the coming midnight" : std::to_string(x.expiredTimestamp));
        }),
        Of<TimeCycleComponent>(Nothing),
    };
    return descriptions;
}

// Collects the text of a whole walk. One writer serves all the roots of a save, whose lines follow
// one another in the order of the Write calls.
class StateWriter {
public:
    // Writes the entity and all that is saved below it, depth first. The label is the member name
    // under which an owned entity was found, and stays empty for roots, components and children.
    void Write(const Entity& entity, int depth, std::string_view label = {}) {
        const auto found = Descriptions().find(&entity.Type());
        // Checked before the entity adds anything. The exception leaves SavedStateText altogether,
        // so a caller never gets half a text.
        if (found == Descriptions().end()) {
            throw std::logic_error(fmt::format("{} is saved, but its members are not described", entity.Type().Name()));
        }
        Members members;
        // Fills both parts of members before the line is put together, as the values belong on
        // this line and the owned entities under it.
        found->second(entity, members);
        // The empty string padded to depth * 2 makes the indent. An entity with Id 7 at depth 1, a
        // component owned as "timer" with one value, gives two spaces, then "+ timer: ", its type
        // name and " #7 reset=3".
        text_ += fmt::format("{:{}}{} {}{}{} #{}{}\n", "", depth * 2, entity.IsComponent() ? '+' : '-', label,
                             label.empty() ? "" : ": ", entity.Type().Name(), entity.Id, members.values);
        // Owned entities are written without a test of isPersistent: being named in a description
        // is what puts them in the text.
        for (const auto& [name, owned] : members.owned) {
            Write(*owned, depth + 1, name);
        }
        // Components go before children, so the two sets keep a fixed order under their parent.
        for (const auto& hanging : {entity.Components(), entity.Children()}) {
            for (const Entity* below : hanging) {
                // An entity whose type is not persistent is left out together with everything
                // below it, and so needs no description.
                if (below->Type().isPersistent) Write(*below, depth + 1);
            }
        }
    }

    // Moves the text out, so it is meant to be called once, after the last Write.
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

}  // namespace

// The head line carries the save's own Id and index, and the entities follow as roots at depth 0.
// Nothing is kept between calls, except for the table of descriptions.
std::string SavedStateText(const Save& save) {
    StateWriter writer;
    for (const Owned<Entity>& entity : save.entities.value()) writer.Write(*entity, 0);
    return fmt::format("Save #{} index={}\n{}", save.Id, save.index, writer.Take());
}

}  // namespace game
