/*
 * Moves each row between two places: it waits in tempSideBarInformationIdList or is live as a
 * child of the component. StartSpawn runs the timer while the switch is on and there is room,
 * Spawn turns a random waiting row into an offer and announces it, and Remove gives the row back.
 * No offer outlasts a save, so both a new component and a loaded one begin with every row waiting.
 */
#include "features/offers/side_bar_information.h"

#include "config/config.h"
#include "core/assets/asset_management_helper.h"
#include "core/serialization/restored.h"
#include "engine/draw/sprite.h"
#include "features/feature_parts.h"
#include "model/rules/config_id.h"
#include "model/rules/timers.h"
#include "model/world/publish.h"

namespace game {

void SideBarInformation::Awake(int id) { configId = id; }

const DocSideBarInformation& SideBarInformation::DocData() const { return Config().TbSideBarInformation.Get(configId); }

namespace SideBarInformationSystem {

double GetRewardValue(const SideBarInformation& self) {
    return self.IsDisposed() ? 0 : IncomeOfSeconds(self.DocData().Value);
}

// RewardValue is a multiplier here: an offer worth 100 with a RewardValue of 3 pays 300 after the
// advertisement.
double GetAdRewardValue(const SideBarInformation& self) { return GetRewardValue(self) * self.DocData().RewardValue; }

KoTask<const engine::Sprite*> GetSprite(SideBarInformation& self) {
    return AssetManagementHelper::LoadAssetAsync<engine::Sprite>(self.DomainScene(), self.DocData().SpritePath);
}

void Remove(SideBarInformation& self) {
    if (auto* offers = self.GetParent<SideBarInformationComponent>()) {
        SideBarInformationComponentSystem::Remove(*offers, self);
    }
}

}  // namespace SideBarInformationSystem

void SideBarInformationComponent::Awake() {
    WrapFeatureComponentFactory::NewComponent(*this, Config().TbSideBarInformationConfig.SideBarInformationFeatureId);
    WrapRepeatedTimerFactory::NewComponent(*this);
    SideBarInformationComponentSystem::OnInit(*this);
}

// The timer and the dictionary have to exist before StartSpawn, which counts the live offers and
// then requires the timer.
void SideBarInformationComponent::Deserialize() {
    WrapRepeatedTimerFactory::NewComponent(*this);
    SideBarInformationComponentSystem::OnInit(*this);
    SideBarInformationComponentSystem::StartSpawn(*this);
}

void SideBarInformationComponent::Verify() const { Restored::RequireComponents<WrapFeatureComponent>(*this); }

namespace SideBarInformationComponentSystem {

namespace Live = ConfigIdChildDictNotSerializeComponentSystem;

void OnInit(SideBarInformationComponent& self) {
    self.configIdChildDictNotSerializeComponent = ConfigIdChildDictNotSerializeComponentFactory::NewComponent(self);
    // The list holds the addresses of the table's own rows, so the table must stay in place as
    // long as the component.
    for (const DocSideBarInformation& row : Config().TbSideBarInformation.DataList()) {
        self.tempSideBarInformationIdList.push_back(&row);
    }
}

void Activate(SideBarInformationComponent& self, int producerId, int level) {
    if (WrapFeatureComponentSystem::Activate(self.Require<WrapFeatureComponent>(), producerId, level)) StartSpawn(self);
}

void StartSpawn(SideBarInformationComponent& self) {
    const auto* feature = self.GetComponent<WrapFeatureComponent>();
    if (!feature || !feature->active) return;
    const DocSideBarInformationConfig& config = Config().TbSideBarInformationConfig;
    // With a maximum of 3 and 3 offers live the timer is left alone; a removal brings the count to
    // 2 and the next call gets past this check.
    if (Live::GetValueCount(*self.configIdChildDictNotSerializeComponent) >= config.SideBarInformationMaxCount) return;
    WrapRepeatedTimerSystem::Start(self.Require<WrapRepeatedTimer>(), TimerInvokeType::SideBarInformationSpawn,
                                   SecondsToMilliseconds(config.SideBarInformationInterval));
}

void StopSpawn(SideBarInformationComponent& self) { WrapRepeatedTimerSystem::Stop(self.Require<WrapRepeatedTimer>()); }

void Spawn(SideBarInformationComponent& self) {
    if (self.tempSideBarInformationIdList.empty()) return;
    const DocSideBarInformation* row = TakeAtRandom(self.tempSideBarInformationIdList);
    PublishAbout<SideBarInformationSpawnEvent>(
        Live::AddToDict<SideBarInformation>(*self.configIdChildDictNotSerializeComponent, self, row->Id));
    // StartSpawn returns without touching the timer once the maximum is reached, so the stop has
    // to come first. Otherwise the timer would go on repeating after the last offer that fits.
    StopSpawn(self);
    StartSpawn(self);
}

void Remove(SideBarInformationComponent& self, SideBarInformation& offer) {
    // Keeps a second call from putting the row back twice, which would let a row be drawn while
    // its offer is still live.
    if (offer.IsDisposed()) return;
    Live::Remove(*self.configIdChildDictNotSerializeComponent, offer.configId);
    self.tempSideBarInformationIdList.push_back(&offer.DocData());
    StartSpawn(self);
}

}  // namespace SideBarInformationComponentSystem
}  // namespace game
