// Rows that the whole game shares: the common constants, the localised texts and the number units.
#pragma once

#include <string>
#include <vector>

#include "config/row.h"

namespace game {

enum class CurrencyType { None = 0, Money = 1, Gem = 2 };

// Three floats, stored inline.
struct DocVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    TABLE_ROW("DocVector3", x, y, z)
};

struct CommonConfig {
    int FirstWorldId = 0;
    int OriginMoney = 0;

    // The terms of the price and income formulas.
    float BaseUnlockCost = 0;
    float BaseUnlockCostMul = 0;
    float FloorBalanceMul = 0;
    float BaseUpgradeCost = 0;
    float BaseUpgradeCostMul = 0;
    float BaseIncome = 0;
    float LevelIncomeMul = 0;
    int BaseIncomeMul = 0;
    int FixIncome = 0;
    int UnitResetBottomNumber = 0;  // each reset multiplies income and level-up prices by this

    std::string GameShortenedName;  // prefix of advertisement and analytics event names
    std::string BGM;                // template that plays the music
    int SaleBtnStateOne = 0;        // uncollected sales from which the sale button shows its first picture
    int SaleBtnStateTwo = 0;
    int SaleBtnStateThree = 0;
    float MoveSpeed = 0;                          // unused
    float SpeedVolatility = 0;                    // unused
    float ProductionOffset = 0;                   // unused
    float FlyingObjectWaitTime = 0;               // whole seconds between two hover moves
    float FlyingObjectMoveDuration = 0;           // seconds
    float FlyingObjectTotalTime = 0;              // seconds until a gift leaves
    float GenerateLowerLimit = 0;                 // unused
    float GenerateUpperLimit = 0;                 // unused
    float TransportConveyorBaseSpeed = 0;         // unused
    int CustomerCount = 0;                        // kinds of customer with one producer; each further producer adds one
    int CustomerSpeed = 0;                        // world units a second
    float CustomerSpawnDuration = 0;              // unused
    float CustomerQueueInterval = 0;              // world units between neighbours in a queue
    std::vector<int> CustomerWantItemCountRange;  // unused
    int RareItemHammerCountMul = 0;               // a rare item takes this many times the actions...
    int RareItemHammerSpeedMul = 0;               // ...at this many times the speed

    TABLE_ROW("CommonConfig", FirstWorldId, OriginMoney, BaseUnlockCost, BaseUnlockCostMul, FloorBalanceMul,
              BaseUpgradeCost, BaseUpgradeCostMul, BaseIncome, LevelIncomeMul, BaseIncomeMul, FixIncome,
              UnitResetBottomNumber, GameShortenedName, BGM, SaleBtnStateOne, SaleBtnStateTwo, SaleBtnStateThree,
              MoveSpeed, SpeedVolatility, ProductionOffset, FlyingObjectWaitTime, FlyingObjectMoveDuration,
              FlyingObjectTotalTime, GenerateLowerLimit, GenerateUpperLimit, TransportConveyorBaseSpeed, CustomerCount,
              CustomerSpeed, CustomerSpawnDuration, CustomerQueueInterval, CustomerWantItemCountRange,
              RareItemHammerCountMul, RareItemHammerSpeedMul)
};

struct DocL10N {
    std::string Key;
    std::string OriginText;  // unused
    std::string TextCn;
    std::string TextEn;

    TABLE_ROW("DocL10N", Key, OriginText, TextCn, TextEn)
};

struct DocNumberUnit {
    int Id = 0;  // the unit stands for 1000 to the power Id + 1
    std::string Symbol;

    TABLE_ROW("DocNumberUnit", Id, Symbol)
};

}  // namespace game
