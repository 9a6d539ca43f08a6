// The money offers that turn up on the side bar, one every so often and a few at a time. They are not saved.
#pragma once

#include <vector>

#include "config/rows/offers.h"
#include "core/serialization/archive.h"
#include "core/tasks/ko_task.h"

namespace engine {
struct Sprite;
}

namespace game {

struct ConfigIdChildDictNotSerializeComponent;

struct SideBarInformation final : Entity {
    void Awake(int id);
    [[nodiscard]] const DocSideBarInformation& DocData() const;

    int configId = 0;
};

struct SideBarInformationSpawnEvent {
    Ref<SideBarInformation> data;
};

namespace SideBarInformationSystem {

// Money, at the present income, without and with an advertisement. An offer that was removed is worth nothing.
[[nodiscard]] double GetRewardValue(const SideBarInformation& self);
[[nodiscard]] double GetAdRewardValue(const SideBarInformation& self);
KoTask<const engine::Sprite*> GetSprite(SideBarInformation& self);
// Disposes it and makes room for another. A second call does nothing.
void Remove(SideBarInformation& self);

}  // namespace SideBarInformationSystem

// A component of the scene. Its children are the live offers.
struct SideBarInformationComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;

    Ref<ConfigIdChildDictNotSerializeComponent> configIdChildDictNotSerializeComponent;
    std::vector<const DocSideBarInformation*> tempSideBarInformationIdList;  // the rows that are not live
};

namespace SideBarInformationComponentSystem {

void OnInit(SideBarInformationComponent& self);
void Activate(SideBarInformationComponent& self, int producerId, int level);
// Only while the switch is on and there is room for another offer.
void StartSpawn(SideBarInformationComponent& self);
void StopSpawn(SideBarInformationComponent& self);
// Does nothing while every row is live.
void Spawn(SideBarInformationComponent& self);
void Remove(SideBarInformationComponent& self, SideBarInformation& offer);

}  // namespace SideBarInformationComponentSystem
}  // namespace game
