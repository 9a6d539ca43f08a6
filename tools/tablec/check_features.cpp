/*
 * Checks the rows behind research, achievements, the store, the side bar, flying objects and event
 * names for values that the game could load but not use properly. CheckFeatures runs the groups
 * one after another, and all of them add to the same Problems, so one run reports as many mistakes
 * as it can. Page rows are fetched with Get, which counts on CheckIds having passed before, as
 * CheckTables arranges.
 */
#include "config/table_schema.h"
#include "tools/tablec/checks.h"

namespace tablec {
namespace {

using namespace game;

// A load finds two switches of one owner again by their ids alone.
void RequireOwnGate(const int& featureId, int otherFeatureId, Problems& problems) {
    problems.Require(featureId != otherFeatureId, featureId, "a load could not tell this switch from its sibling");
}

void CheckResearch(const Tables& tables, Problems& problems) {
    RequireOwnGate(tables.TbResearchConfig.ResearchAddOptionFeatureId, tables.TbResearchConfig.ResearchFeatureId,
                   problems);
    for (const DocResearch& research : tables.TbResearch.DataList()) {
        problems.Require(tables.TbResearchPage.Get(research.Page1Id).Type == ResearchPageType::One, research.Page1Id,
                         "the window shows only a page of type One");
    }
    for (const DocResearchItem& item : tables.TbResearchItem.DataList()) {
        problems.Require(item.CostType == CurrencyType::Money, item.CostType, "must be Money, or the item is free");
        // What Condition means depends on Type: these two kinds name the production line that they
        // improve, so it must exist.
        if (item.Type == ResearchItemType::ProductionLinePrice || item.Type == ResearchItemType::ProductionLineSpeed) {
            problems.Require(tables.TbProductionLine.GetOrDefault(item.Condition) != nullptr, item.Condition,
                             "there is no DocProductionLine {}", item.Condition);
        } else {
            problems.Require(item.Condition == 0, item.Condition, "must be 0, or the item has no effect");
        }
    }
}

// Only the first reward is looked at; later ones may hold any value.
void RequireRewards(const auto& table, Problems& problems) {
    for (const auto& offer : table.DataList()) {
        const std::vector<DocReward>& rewards = offer.RewardSet.RewardList;
        problems.Require(!rewards.empty() && rewards.front().IntValue > 0, rewards, "needs a first reward above 0");
    }
}

// Fewer rows than slots are fine; a fourth row is a problem.
void CheckShelf(const auto& table, Problems& problems) {
    constexpr std::size_t kSlots = 3;
    problems.Require(table.DataList().size() <= kSlots, table, "the store has {} slots for these", kSlots);
    RequireRewards(table, problems);
}

void CheckStore(const Tables& tables, Problems& problems) {
    RequireOwnGate(tables.TbStoreConfig.UIMainAdGemFeatureId, tables.TbStoreConfig.UIMainNoAdFeatureId, problems);
    RequireRewards(tables.TbGemAd, problems);
    CheckShelf(tables.TbTimeWrap, problems);
    CheckShelf(tables.TbProfitBoost, problems);
}

// The game finds a boost's or gift's row by its kind, and takes for granted that every kind has one.
template <class Row>
void CheckBoosts(const MapTable<Row>& table, Problems& problems) {
    // The value-initialised enum only selects the type. NamesOf gives the first value and the
    // names, and the loop counts up from there, so the kinds must be numbered without gaps.
    const auto [firstKind, kindNames] = NamesOf(decltype(Row::Type){});
    int kind = firstKind;
    for (const std::string_view name : kindNames) {
        problems.Require(table.GetOrDefault(kind++) != nullptr, table, "needs a row for {}", name);
    }
    for (const Row& boost : table.DataList()) {
        const int type = static_cast<int>(boost.Type);
        // The loop above searches by id alone, so this ties the id to the kind. A row with Id 2
        // and Type 3 would pass there as the row for kind 2, yet fails here.
        problems.Require(boost.Id == type, boost.Id, "must be {}, the value of its Type", type);
        // In seconds, so 3599 is the longest that passes.
        problems.Require(boost.RewardDuration < 3600, boost.RewardDuration,
                         "must be under an hour: its countdown drops hours");
    }
}

// Works on tables that are a single row whose fields are all strings.
void CheckEventNames(const TableRow auto& names, Problems& problems) {
    ForEachField(names, [&](std::string_view, const std::string& name) {
        problems.Require(!name.empty(), name, "an event needs a name");
    });
}

}  // namespace

void CheckFeatures(const Tables& tables, Problems& problems) {
    CheckResearch(tables, problems);
    for (const DocAchievement& achievement : tables.TbAchievement.DataList()) {
        problems.Require(achievement.AchievementPoint > 0, achievement.AchievementPoint, "must be above 0");
    }
    CheckStore(tables, problems);

    CheckBoosts(tables.TbSideBarAd, problems);
    CheckBoosts(tables.TbSideBarSelectiveFeature, problems);
    CheckBoosts(tables.TbFlyingObject, problems);
    // A reference, so that the problem is reported on the field itself.
    const int& liveOffers = tables.TbSideBarInformationConfig.SideBarInformationMaxCount;
    problems.Require(liveOffers <= std::ssize(tables.TbSideBarInformation.DataList()), liveOffers,
                     "exceeds the number of offers");

    const std::string& prefix = tables.TbCommonConfig.GameShortenedName;
    problems.Require(!prefix.empty(), prefix, "event names need their prefix");
    CheckEventNames(tables.TbAdEventConfig, problems);
    CheckEventNames(tables.TbDesignEventConfig, problems);
}

}  // namespace tablec
