// What the game relies on in its tables beyond their form. A breach fails the build, never a player's game.
#pragma once

#include <functional>
#include <string>

#include "config/tables.h"
#include "tools/tablec/problems.h"

namespace tablec {

// Runs every check but that of the asset keys. The later ones follow ids, so they run only when all ids are sound.
void CheckTables(const game::Tables& tables, Problems& problems);

// Every id that a row or the code names has its row.
void CheckIds(const game::Tables& tables, Problems& problems);

// Chains end, run the same way backwards, and hold the rows that name their owner.
void CheckChains(const game::Tables& tables, Problems& problems);

// Every text key has its row, and every text can be shown.
void CheckTexts(const game::Tables& tables, Problems& problems);

// The limits of the town's rows: the new game, producers, resets, people and number units.
void CheckTown(const game::Tables& tables, Problems& problems);

// The limits of the features' rows: research, achievements, the store, boosts and advertisements.
void CheckFeatures(const game::Tables& tables, Problems& problems);

enum class AssetKind { Sprite, Template };
using AssetTest = std::function<bool(AssetKind, const std::string& key)>;

// Every asset key that the game loads names an asset of the right kind.
void CheckAssetKeys(const game::Tables& tables, const AssetTest& exists, Problems& problems);

}  // namespace tablec
