// The player's wallet and switches.
#pragma once

#include "config/localization.h"
#include "core/serialization/archive.h"
#include "model/player/currency_info.h"

namespace game {

struct DocReward;

// Published by every setting of a currency, changed or not. They carry the value asked for, even below 0.
struct MoneyRefreshEvent {
    double newData = 0;
};

struct GemRefreshEvent {
    int newData = 0;
};

struct PlayerInfoComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Members(Archive& archive) {
        archive(componentsDB, childrenDB, Id, money_, gem_, languageType, lastLoginTime, hasRate, musicOn, soundOn,
                vibrationOn);
    }
    void Verify() const;

    // A finite whole number, at least 0. Halves round to even; not a number leaves the money as it is.
    [[nodiscard]] double Money() const { return money_; }
    void SetMoney(double value);
    void AddMoney(double amount) { SetMoney(money_ + amount); }

    // From 0 to the largest int.
    [[nodiscard]] int Gem() const { return gem_; }
    void SetGem(std::int64_t value);
    void AddGem(int amount) { SetGem(std::int64_t{gem_} + amount); }

    void SaveLastLoginTime();

    LanguageType languageType = LanguageType::En;
    std::int64_t lastLoginTime = 0;  // seconds; an absence is measured from it
    bool hasRate = false;
    bool musicOn = true;
    bool soundOn = true;
    bool vibrationOn = true;

private:
    double money_ = 0;
    int gem_ = 0;
};

// The player of the entity's scene. Throws before the save is loaded.
[[nodiscard]] PlayerInfoComponent& PlayerOf(const Entity& entity);

namespace PlayerInfoComponentSystem {

// A price in no currency can be met, but paying it answers false.
[[nodiscard]] bool CanCost(const PlayerInfoComponent& self, const CurrencyInfo& price);
bool Cost(PlayerInfoComponent& self, const CurrencyInfo& price);

}  // namespace PlayerInfoComponentSystem

namespace RewardHelper {

void GainReward(EntityScene& scene, const DocReward& reward);

}  // namespace RewardHelper
}  // namespace game
