/*
 * Builds a tree of pages and items under a world's research component, where an item counts as
 * researched once its level is at the maximum. A purchase goes through LevelUp, after which the
 * page rebuilds its list and the event goes out. Sums and red dots are gathered downwards from the
 * component over its pages, while an item finds its world upwards through its parents. The item
 * lists and the page dictionary are not saved, so they are filled again from the children after a
 * load.
 */
#include "features/research/research.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/feature_parts.h"
#include "model/rules/level.h"
#include "model/world/publish.h"
#include "model/world/world.h"

namespace game {
namespace {

constexpr int kResearchedLevel = 2;
constexpr std::size_t kListedItems = 4;

void AnnounceUpgrade(ResearchItem& item) {
    // The list is rebuilt before the event, so a listener that reads it no longer finds the item
    // that was just researched.
    ResearchPageSystem::PopulateToUpgradeList(item.RequireParent<ResearchPage>());
    PublishAbout<ResearchUpgradeEvent>(item);
}

}  // namespace

void ResearchItem::Awake(int id) {
    configId = id;
    AddComponent<WrapLevelComponent>().maxLevel = kResearchedLevel;
}

// The maximum is set again after a load, so it follows the constant and not the save.
void ResearchItem::Deserialize() { Require<WrapLevelComponent>().maxLevel = kResearchedLevel; }

void ResearchItem::Verify() const {
    Restored::RequireComponents<WrapLevelComponent>(*this);
    // The row itself is not needed; the call is made for the lookup of the saved id.
    std::ignore = DocData();
}

const DocResearchItem& ResearchItem::DocData() const { return Config().TbResearchItem.Get(configId); }

namespace ResearchItemSystem {

// Only the money price grows with the world: a Cost of 50 at a multiplier of 4 asks for 200, while
// CostGem is taken as it stands. Any other currency gives a default CurrencyInfo.
CurrencyInfo GetCostValue(const ResearchItem& self, CurrencyType currencyType) {
    const DocResearchItem& row = self.DocData();
    switch (currencyType) {
        case CurrencyType::Gem:
            return {row.CostType, 0, row.CostGem};
        case CurrencyType::Money:
            return {row.CostType, row.Cost * WorldSystem::GetMulValue(GetWorld(self)), 0};
        default:
            return {};
    }
}

bool CanLevelUp(const ResearchItem& self, CurrencyType currencyType) {
    return LevelContext::CanLevelUp(self.Require<WrapLevelComponent>(), GetCostValue(self, currencyType));
}

bool LevelUp(ResearchItem& self, CurrencyType currencyType) {
    if (!LevelContext::LevelUp(self.Require<WrapLevelComponent>(), GetCostValue(self, currencyType))) return false;
    AnnounceUpgrade(self);
    return true;
}

void DoLevelUp(ResearchItem& self) {
    // Goes straight to the level component, past the price, but still announces the upgrade so
    // that the page's list keeps up.
    WrapLevelComponentSystem::DoLevelUp(self.Require<WrapLevelComponent>());
    AnnounceUpgrade(self);
}

bool IsMax(const ResearchItem& self) { return WrapLevelComponentSystem::IsMax(self.Require<WrapLevelComponent>()); }

World& GetWorld(const ResearchItem& self) { return ResearchPageSystem::GetWorld(self.RequireParent<ResearchPage>()); }

}  // namespace ResearchItemSystem

void ResearchPage::Awake(int id) {
    configId = id;
    const DocResearchPage& row = DocData();
    // Both ends belong to the page: ids 10 to 13 make four items. An end below the start makes
    // none.
    for (int itemId = row.ItemStartId; itemId <= row.ItemEndId; ++itemId) {
        childList.emplace_back(AddChild<ResearchItem>(itemId));
    }
    ResearchPageSystem::PopulateToUpgradeList(*this);
}

void ResearchPage::Deserialize() {
    // The order in which the children come does not matter, because the list by cost is sorted
    // before it is read.
    for (ResearchItem* item : Children<ResearchItem>()) childList.emplace_back(item);
    ResearchPageSystem::PopulateToUpgradeList(*this);
}

void ResearchPage::Verify() const { std::ignore = DocData(); }

const DocResearchPage& ResearchPage::DocData() const { return Config().TbResearchPage.Get(configId); }

namespace ResearchPageSystem {

// ByType leaves the list as it was. Each named order returns from the switch, so the throw is
// reached only by a value outside the enum.
void PopulateToUpgradeList(ResearchPage& self) {
    switch (self.populateUpgradeListType) {
        case ResearchPagePopulateUpgradeListType::ByCost:
            return PopulateToUnlockListByCost(self);
        case ResearchPagePopulateUpgradeListType::ByType:
            return;
    }
    throw std::out_of_range("unknown order of a research page");
}

void PopulateToUnlockListByCost(ResearchPage& self) {
    SortList(self);
    self.childToUpradeList.clear();
    // The items are sorted by now, so the first four that are not researched are the cheapest
    // left. With six items and the two cheapest researched, the third to the sixth are listed;
    // with fewer left the list is shorter.
    for (const Ref<ResearchItem>& item : self.childList) {
        if (self.childToUpradeList.size() == kListedItems) break;
        if (!ResearchItemSystem::IsMax(*item)) self.childToUpradeList.push_back(item);
    }
}

void SortList(ResearchPage& self) {
    // The key is the Cost in the table, without the world's multiplier, and then the id.
    std::ranges::sort(self.childList, {},
                      [](const Ref<ResearchItem>& item) { return std::pair(item->DocData().Cost, item->configId); });
}

// Type and condition must both match, and an item that is not researched adds nothing. Two
// researched matches of 0.5 and 0.25 give 0.75, and no match gives 0.
float GetOneTypeSum(const ResearchPage& self, ResearchItemType type, int condition) {
    float sum = 0;
    for (const Ref<ResearchItem>& item : self.childList) {
        if (!ResearchItemSystem::IsMax(*item)) continue;
        const DocResearchItem& row = item->DocData();
        if (row.Type == type && row.Condition == condition) sum += row.AddValue;
    }
    return sum;
}

int GetRedDotCount(const ResearchPage& self) {
    // Only the listed items are looked at, so a page adds at most four however many more the
    // player could pay for. The count is right only while the list is current.
    return static_cast<int>(std::ranges::count_if(self.childToUpradeList, [](const Ref<ResearchItem>& item) {
        return ResearchItemSystem::CanLevelUp(*item, CurrencyType::Money);
    }));
}

World& GetWorld(const ResearchPage& self) {
    return ResearchComponentSystem::GetWorld(self.RequireParent<ResearchComponent>());
}

}  // namespace ResearchPageSystem

void ResearchComponent::Awake(int id) {
    configId = id;
    // The page has to be created first, since AddPage files it under the type in its row, which is
    // found by the page's configId.
    ResearchComponentSystem::AddPage(*this, AddChild<ResearchPage>(DocData().Page1Id));
    const DocResearchConfig& config = Config().TbResearchConfig;
    featureComponent = WrapFeatureComponentFactory::NewChild(*this, config.ResearchFeatureId);
    addOptionFeatureComponent = WrapFeatureComponentFactory::NewChild(*this, config.ResearchAddOptionFeatureId);
}

void ResearchComponent::Deserialize() {
    for (ResearchPage* page : Children<ResearchPage>()) ResearchComponentSystem::AddPage(*this, *page);
    // Both switches are children of the same type, so the feature id is what tells them apart here
    // and in Verify.
    featureComponent = FeatureChildOf(*this, Config().TbResearchConfig.ResearchFeatureId);
    addOptionFeatureComponent = FeatureChildOf(*this, Config().TbResearchConfig.ResearchAddOptionFeatureId);
}

void ResearchComponent::Verify() const {
    Restored::RequireChildren<ResearchPage>(*this);
    Restored::RequireFeatureChild(*this, Config().TbResearchConfig.ResearchFeatureId);
    Restored::RequireFeatureChild(*this, Config().TbResearchConfig.ResearchAddOptionFeatureId);
    std::ignore = DocData();
}

const DocResearch& ResearchComponent::DocData() const { return Config().TbResearch.Get(configId); }

namespace ResearchComponentSystem {

void AddPage(ResearchComponent& self, ResearchPage& page) {
    // emplace keeps the page that is already there and reports false, so a second page of a type
    // is refused and does not replace the first.
    if (!self.researchPageDict.emplace(page.DocData().Type, page).second) {
        throw std::invalid_argument("two research pages are of one type");
    }
}

Ref<ResearchPage> GetPage(const ResearchComponent& self, ResearchPageType pageType) {
    const auto found = self.researchPageDict.find(pageType);
    // A type without a page gives a null Ref, so the caller has to check before using it.
    return found == self.researchPageDict.end() ? nullptr : found->second;
}

World& GetWorld(const ResearchComponent& self) { return self.RequireParent<World>(); }

void Activate(ResearchComponent& self, int producerId, int level) {
    ActivateAndPublish(*self.featureComponent, producerId, level, ResearchFeatureActivateEvent{});
}

void ActivateAddOption(ResearchComponent& self, int producerId, int level) {
    // Unlike Activate, this publishes no ResearchFeatureActivateEvent.
    WrapFeatureComponentSystem::Activate(*self.addOptionFeatureComponent, producerId, level);
}

float GetTotalOneTypeSum(const ResearchComponent& self, ResearchItemType type, int condition) {
    float sum = 0;
    for (const auto& [_, page] : self.researchPageDict)
        sum += ResearchPageSystem::GetOneTypeSum(*page, type, condition);
    return sum;
}

int GetTotalRedDotCount(const ResearchComponent& self) {
    int count = 0;
    for (const auto& [_, page] : self.researchPageDict) count += ResearchPageSystem::GetRedDotCount(*page);
    return count;
}

bool IsAllResearchItemMax(const ResearchComponent& self) {
    for (const auto& [_, page] : self.researchPageDict) {
        // Walks childList and not the list for the window, which is cut off at four items. A page
        // without items does not stand in the way of true.
        for (const Ref<ResearchItem>& item : page->childList) {
            if (!ResearchItemSystem::IsMax(*item)) return false;
        }
    }
    return true;
}

}  // namespace ResearchComponentSystem
}  // namespace game
