// The piggy bank, which puts a little of the income aside every so often until it is full.
#pragma once

#include "core/serialization/archive.h"

namespace game {

// The filling was asked to start or to stop.
struct PiggyBankSpawn {};

// A component of the scene.
struct PiggyBankComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, moneySaved, childrenDB, Id, saveTimes); }
    void Verify() const;

    double moneySaved = 0;
    int saveTimes = 0;     // filling steps since it was last emptied
    int saveMaxTimes = 0;  // not saved
};

namespace PiggyBankComponentSystem {

void Activate(PiggyBankComponent& self, int producerId, int level);

void StartSpawn(PiggyBankComponent& self);
void StopSpawn(PiggyBankComponent& self);
// Starts the filling when the switch is on and there is room.
void CheckSpawn(PiggyBankComponent& self);
// One filling step.
void Spawn(PiggyBankComponent& self);

// What a step would add now.
[[nodiscard]] double GetAddValue(const PiggyBankComponent& self);
[[nodiscard]] bool CanSave(const PiggyBankComponent& self);
[[nodiscard]] float GetFillAmount(const PiggyBankComponent& self);
// Empties it and starts the filling again. The caller pays the money out first.
void TakeOutMoney(PiggyBankComponent& self);

}  // namespace PiggyBankComponentSystem
}  // namespace game
