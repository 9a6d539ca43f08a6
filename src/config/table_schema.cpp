/*
 * Supplies the names of enumeration members and builds the key under which a table's file is
 * looked up. The name lists are chosen by overload on the enumeration type alone.
 */
#include "config/table_schema.h"

#include <cctype>

namespace game {

// The parameter has no name because its value is not used: any member gives the same whole list.
EnumNames NamesOf(AchievementItemType) {
    return {0, {"TheProductionSpeedOfAllItems", "ThePriceOfAllTheItems", "CustomerIncrease"}};
}
EnumNames NamesOf(AdType) { return {0, {"None", "Reward", "Interstitial"}}; }
EnumNames NamesOf(CurrencyType) { return {0, {"None", "Money", "Gem"}}; }
// The first name belongs to 1 here, not 0: 1 is SpeedUp and 3 is AutomaticCollection.
EnumNames NamesOf(EFlyingObjectType) { return {1, {"SpeedUp", "FreeMoney", "AutomaticCollection"}}; }
EnumNames NamesOf(ERewardType) { return {0, {"None", "Money", "Gem"}}; }
EnumNames NamesOf(ESideBarAdType) { return {1, {"DoubleIncome", "DoubleSpeed"}}; }
EnumNames NamesOf(ESideBarInformationType) {
    return {0, {"None", "TimeSpeedUp", "PopularityExplodes", "GetInvestment"}};
}
EnumNames NamesOf(ESideBarSelectiveFeatureType) { return {1, {"DoubleIncome", "ReduceTimes"}}; }
EnumNames NamesOf(ResearchItemType) {
    return {0,
            {"TheProbabilityOfAnItemFlashing", "ThePriceOfAllTheItems", "TheProductionSpeedOfAllItems",
             "ProductionLinePrice", "ProductionLineSpeed", "MinecarSpeedUp"}};
}
EnumNames NamesOf(ResearchPageType) { return {0, {"One", "Two"}}; }
EnumNames NamesOf(TrashCanStateType) { return {0, {"None", "Half", "Full", "Overflow"}}; }

std::string FileKey(std::string_view tableName, std::string_view rowTypeName) {
    // Only the part before the first dot counts as the group: table "TbWorld" with a row type in
    // "WorldConfig." gives "worldconfig_tbworld", and without a dot "TbItem" gives "tbitem".
    const std::size_t groupEnd = rowTypeName.find('.');
    std::string key = groupEnd == std::string_view::npos ? "" : std::string(rowTypeName.substr(0, groupEnd)) + '_';
    key += tableName;
    // std::tolower is undefined for negative values, which a plain char can have, hence the detour
    // through unsigned char.
    for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return key;
}

}  // namespace game
