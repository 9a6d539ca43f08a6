// The things that have happened at least once, for the guide fingers and the currency bar. No flag is ever cleared.
#pragma once

#include "core/serialization/archive.h"

namespace game {

struct GameStatsComponent final : Entity, ISerializeToEntity {
    void Members(Archive& archive) {
        archive(componentsDB, hasGotMoney, childrenDB, Id, hasGotGem, hasGotSaleMoney, hasWorldProgress,
                hasClickSaleBtn, hasClickProducer, hasClickTrashCan, hasClickTrashCanBtn, hasEnterGame, hasClickGreat,
                hasClickGetCashier, hasPutBagsOnTheShelf, hasClickResearchBtn, hasSecondClickSaleBtn);
    }

    bool hasGotMoney = false;
    bool hasGotGem = false;
    bool hasGotSaleMoney = false;
    bool hasWorldProgress = false;
    bool hasClickSaleBtn = false;
    bool hasClickProducer = false;
    bool hasClickTrashCan = false;
    bool hasClickTrashCanBtn = false;
    bool hasEnterGame = false;
    bool hasClickGreat = false;
    bool hasClickGetCashier = false;
    bool hasPutBagsOnTheShelf = false;
    bool hasClickResearchBtn = false;
    bool hasSecondClickSaleBtn = false;
};

// Those of the entity's scene. Throws before the save is loaded.
[[nodiscard]] inline GameStatsComponent& GameStatsOf(const Entity& entity) {
    return entity.DomainScene().Require<GameStatsComponent>();
}

namespace GameStatsComponentSystem {

inline void CheckMoney(GameStatsComponent& self, double money) { self.hasGotMoney |= money > 0; }
inline void CheckSaleMoney(GameStatsComponent& self, double money) { self.hasGotSaleMoney |= money > 0; }
inline void CheckGem(GameStatsComponent& self, int gems) { self.hasGotGem |= gems > 0; }
inline void CheckWorldProgress(GameStatsComponent& self, int progress) { self.hasWorldProgress |= progress > 0; }
// A collection of sale money that was above 0.
inline void RecordSaleCollection(GameStatsComponent& self) {
    self.hasSecondClickSaleBtn |= self.hasClickSaleBtn;
    self.hasClickSaleBtn = true;
}

}  // namespace GameStatsComponentSystem
}  // namespace game
