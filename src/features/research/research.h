// A world's research: items that are bought once each and add to the sums that the economy reads.
#pragma once

#include <map>
#include <vector>

#include "config/rows/progression.h"
#include "core/serialization/archive.h"
#include "model/player/currency_info.h"
#include "model/rules/feature_switch.h"

namespace game {

struct World;

// Its WrapLevelComponent is at level 1 until it is researched, then at 2.
struct ResearchItem final : Entity, ISerializeToEntity {
    void Awake(int id);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, configId, childrenDB, Id); }
    void Verify() const;
    [[nodiscard]] const DocResearchItem& DocData() const;

    int configId = 0;
};

struct ResearchUpgradeEvent {
    Ref<ResearchItem> data;
};
struct ResearchFeatureActivateEvent {};

namespace ResearchItemSystem {

// `currencyType` picks the amount; the price is always in the row's own currency.
[[nodiscard]] CurrencyInfo GetCostValue(const ResearchItem& self, CurrencyType currencyType);
[[nodiscard]] bool CanLevelUp(const ResearchItem& self, CurrencyType currencyType);
// False, with nothing changed, when it is researched already or too dear.
bool LevelUp(ResearchItem& self, CurrencyType currencyType);
// For free.
void DoLevelUp(ResearchItem& self);
// Researched.
[[nodiscard]] bool IsMax(const ResearchItem& self);
[[nodiscard]] World& GetWorld(const ResearchItem& self);

}  // namespace ResearchItemSystem

enum class ResearchPagePopulateUpgradeListType { ByCost = 0, ByType = 1 };

struct ResearchPage final : Entity, ISerializeToEntity {
    void Awake(int id);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, configId, childrenDB, Id); }
    void Verify() const;
    [[nodiscard]] const DocResearchPage& DocData() const;

    int configId = 0;
    ResearchPagePopulateUpgradeListType populateUpgradeListType = ResearchPagePopulateUpgradeListType::ByCost;
    std::vector<Ref<ResearchItem>> childList;
    // What the window lists: the four cheapest that are left. Any payment may rebuild it, so walk a copy while paying.
    std::vector<Ref<ResearchItem>> childToUpradeList;
};

namespace ResearchPageSystem {

void PopulateToUpgradeList(ResearchPage& self);
void PopulateToUnlockListByCost(ResearchPage& self);
// Equal costs go by id, so sorting again never moves an item.
void SortList(ResearchPage& self);
[[nodiscard]] float GetOneTypeSum(const ResearchPage& self, ResearchItemType type, int condition);
// The listed items that money can buy now.
[[nodiscard]] int GetRedDotCount(const ResearchPage& self);
[[nodiscard]] World& GetWorld(const ResearchPage& self);

}  // namespace ResearchPageSystem

// A component of a World.
struct ResearchComponent final : Entity, ISerializeToEntity {
    void Awake(int id);
    void Deserialize();
    void Members(Archive& archive) {
        archive(componentsDB, configId, childrenDB, Id, featureComponent, addOptionFeatureComponent);
    }
    void Verify() const;
    [[nodiscard]] const DocResearch& DocData() const;

    int configId = 0;
    Owned<WrapFeatureComponent> featureComponent;
    Owned<WrapFeatureComponent> addOptionFeatureComponent;  // research for an advertisement
    std::map<ResearchPageType, Ref<ResearchPage>> researchPageDict;
};

namespace ResearchComponentSystem {

// Throws when it has a page of that type.
void AddPage(ResearchComponent& self, ResearchPage& page);
[[nodiscard]] Ref<ResearchPage> GetPage(const ResearchComponent& self, ResearchPageType pageType);
[[nodiscard]] World& GetWorld(const ResearchComponent& self);

void Activate(ResearchComponent& self, int producerId, int level);
void ActivateAddOption(ResearchComponent& self, int producerId, int level);

// `condition` is the line's id for the two types that act on one line, else 0.
[[nodiscard]] float GetTotalOneTypeSum(const ResearchComponent& self, ResearchItemType type, int condition = 0);
[[nodiscard]] int GetTotalRedDotCount(const ResearchComponent& self);
[[nodiscard]] bool IsAllResearchItemMax(const ResearchComponent& self);

}  // namespace ResearchComponentSystem
}  // namespace game
