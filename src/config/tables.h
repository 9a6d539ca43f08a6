// Every configuration table of the game. A table of one row is simply that row.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/map_table.h"
#include "config/rows/advertising.h"
#include "config/rows/common.h"
#include "config/rows/offers.h"
#include "config/rows/people.h"
#include "config/rows/production.h"
#include "config/rows/progression.h"
#include "config/rows/store.h"
#include "config/rows/world.h"

namespace game {

// The number units, which can also be found by their symbol.
class NumberUnitTable : public MapTable<DocNumberUnit> {
public:
    // Lets a Tables object start out empty, before LoadTables assigns each table.
    NumberUnitTable() = default;
    // Throws std::invalid_argument when two rows have one id or one symbol.
    explicit NumberUnitTable(std::vector<DocNumberUnit> rows);

    using MapTable::Get;
    using MapTable::GetOrDefault;
    // Goes to ThrowMissingRow for an unknown symbol, where GetOrDefault gives null. Without the
    // using declarations above, these two overloads would hide the inherited ones that take an id.
    [[nodiscard]] const DocNumberUnit& Get(std::string_view symbol) const;
    [[nodiscard]] const DocNumberUnit* GetOrDefault(std::string_view symbol) const;

private:
    // The keys are views and own no characters. The text behind the rows' Symbol must therefore
    // stay in place and unchanged for as long as this map is in use.
    std::unordered_map<std::string_view, int> idsBySymbol_;
};

// In load order.
struct Tables {
    // The member's name is part of the data format: LoadTables turns it into the file key, so
    // TbItem is read from "tbitem". Renaming a member means renaming its file too.
    MapTable<DocAchievement> TbAchievement;
    // A member whose type is a plain row instead of a MapTable has no nested Row type. ReadTable
    // then takes the single-row path and rejects a file whose row count is not 1.
    DocAchievementConfig TbAchievementConfig;
    MapTable<DocAvailable> TbAvailable;
    CommonConfig TbCommonConfig;
    DocDesignEventConfig TbDesignEventConfig;
    MapTable<DocFeature> TbFeature;
    MapTable<DocFlyingObject> TbFlyingObject;
    DocFlyingObjectConfig TbFlyingObjectConfig;
    MapTable<DocItem> TbItem;
    OfflineRevenueConfig TbOfflineRevenueConfig;
    PeopleConfig TbPeopleConfig;
    MapTable<DocPeople> TbPeople;
    MapTable<DocPedestrian> TbPedestrian;
    MapTable<DocDialogue> TbDialogue;
    MapTable<DocEmoji> TbEmoji;
    DocPiggyBankConfig TbPiggyBankConfig;
    DocRateConfig TbRateConfig;
    MapTable<DocResearch> TbResearch;
    MapTable<DocResearchPage> TbResearchPage;
    MapTable<DocResearchItem> TbResearchItem;
    DocResearchConfig TbResearchConfig;
    MapTable<DocSideBarInformation> TbSideBarInformation;
    DocSideBarInformationConfig TbSideBarInformationConfig;
    MapTable<DocGemAd> TbGemAd;
    MapTable<DocTimeWrap> TbTimeWrap;
    MapTable<DocProfitBoost> TbProfitBoost;
    DocStoreConfig TbStoreConfig;
    MapTable<DocTrashCan> TbTrashCan;
    DocTrashCanConfig TbTrashCanConfig;
    MapTable<DocWorld> TbWorld;
    MapTable<DocWorldProgressReward> TbWorldProgressReward;
    DocWorldConfig TbWorldConfig;
    DocAdConfig TbAdConfig;
    DocAdEventConfig TbAdEventConfig;
    MapTable<DocProducer> TbProducer;
    DocProducerConfig TbProducerConfig;
    MapTable<DocProducerSpeed> TbProducerSpeed;
    MapTable<DocProducerReset> TbProducerReset;
    MapTable<DocProducerWorkStation> TbProducerWorkStation;
    MapTable<DocProductionLine> TbProductionLine;
    MapTable<DocSideBarSelectiveFeature> TbSideBarSelectiveFeature;
    MapTable<DocSideBarAd> TbSideBarAd;
    // Passes a key type of its own, a text view; the other MapTable members leave that argument at
    // its default.
    MapTable<DocL10N, std::string_view> TbL10N;
    // ReadTable builds this from the finished rows like any keyed table, as Row is inherited from
    // MapTable. The constructor indexes the symbols on the way, so two rows with one symbol make
    // the whole load fail.
    NumberUnitTable TbNumberUnit;

    // Repeats the members above, name for name and in the same order. A new table needs both the
    // member and its entry here.
    TABLE_ROW("Tables", TbAchievement, TbAchievementConfig, TbAvailable, TbCommonConfig, TbDesignEventConfig, TbFeature,
              TbFlyingObject, TbFlyingObjectConfig, TbItem, TbOfflineRevenueConfig, TbPeopleConfig, TbPeople,
              TbPedestrian, TbDialogue, TbEmoji, TbPiggyBankConfig, TbRateConfig, TbResearch, TbResearchPage,
              TbResearchItem, TbResearchConfig, TbSideBarInformation, TbSideBarInformationConfig, TbGemAd, TbTimeWrap,
              TbProfitBoost, TbStoreConfig, TbTrashCan, TbTrashCanConfig, TbWorld, TbWorldProgressReward, TbWorldConfig,
              TbAdConfig, TbAdEventConfig, TbProducer, TbProducerConfig, TbProducerSpeed, TbProducerReset,
              TbProducerWorkStation, TbProductionLine, TbSideBarSelectiveFeature, TbSideBarAd, TbL10N, TbNumberUnit)
};

}  // namespace game
