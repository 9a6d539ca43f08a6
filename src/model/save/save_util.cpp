#include "model/save/save_util.h"

#include <fmt/core.h>

#include "core/serialization/restored.h"
#include "engine/engine.h"
#include "features/ads/ad_component.h"
#include "features/boosts/side_bar_ad.h"
#include "features/gifts/flying_object.h"
#include "features/offers/side_bar_information.h"
#include "features/piggy_bank/piggy_bank.h"
#include "features/rate/rate.h"
#include "features/store/in_game_store.h"
#include "features/time_cycle/time_cycle.h"
#include "model/player/game_stats.h"
#include "model/player/player_info.h"
#include "model/save/save_files.h"
#include "model/save/save_io.h"
#include "model/world/world_component.h"

namespace game::SaveUtil {
namespace {

// Told in a system dialog, as any failure of the save is.
constexpr char kAlreadyRunning[] = "The game is already running. This copy will close, to keep your saved game safe.";
constexpr char kCannotUseFile[] = "Your saved game could not be read or written, so the game will close.\n\n{}";
constexpr char kOtherVersion[] =
    "Your saved game was made by another version of the game. It has been left as it is, and the game will "
    "close.\n\n{}";
constexpr char kPreviousLoaded[] =
    "Your saved game was damaged, so the one from just before it has been loaded.\n\nThe damaged file is kept as {}";
constexpr char kNewGameStarted[] =
    "Your saved game was damaged and there is no earlier one, so a new game has been started.\n\n"
    "The damaged file is kept as {}";

using SaveIOComponentSystem::TellPlayer;

void TellPlayerAndQuit(std::string_view text) {
    TellPlayer(text);
    engine::Engine::Current().RequestQuit();
}

// How far a file got. A sound file that names rows the tables lack is kept apart from a damaged one: it may be
// another version's, and must then be left as it is.
struct Attempt {
    Save* save = nullptr;
    std::string missingRow;  // not empty when that was the reason
};

Attempt TryLoad(SaveIOComponent& io, const std::string& path) {
    try {
        return {&SaveIOComponentSystem::Load(io, path)};
    } catch (const SerializationError& error) {
        LogPrinter::Warning(fmt::format("{} is damaged: {}", path, error.what()));
        return {};
    } catch (const std::out_of_range& missingRow) {
        LogPrinter::Warning(fmt::format("{} names rows that the tables lack: {}", path, missingRow.what()));
        return {nullptr, missingRow.what()};
    }
}

// The file that failed keeps its name until a good one takes its place, so a start that is cut short ends up here
// again and is never mistaken for a first one. Where neither loads and either names rows that the tables lack, both
// may be another version's game: they are left for it, and the failure is passed on.
Save& Recover(SaveIOComponent& io, const std::string& path, const Attempt& failed) {
    const std::string previous = SaveFiles::PreviousOf(path);
    const bool hasPrevious = SaveFiles::Store().Exists(previous);
    const Attempt fallback = hasPrevious ? TryLoad(io, previous) : Attempt{};
    if (fallback.save) {
        // Nothing may be written until the failed file is safe.
        const Ref<SaveComponent> saves = std::exchange(io.saveComponent, nullptr);
        const std::string copy = SaveFiles::SetAside(path, "damaged");
        io.saveComponent = saves;
        SaveFiles::Replace(path, io.lastGoodBytes);
        TellPlayer(fmt::format(kPreviousLoaded, copy));
        return *fallback.save;
    }
    for (const Attempt* attempt : {&failed, &fallback}) {
        if (!attempt->missingRow.empty()) throw std::out_of_range(attempt->missingRow);
    }
    if (hasPrevious) SaveFiles::SetAside(previous, "damaged");
    TellPlayer(fmt::format(kNewGameStarted, SaveFiles::SetAside(path, "damaged")));
    return SaveComponentSystem::CreateSave(*io.saveComponent, io.saveComponent->currentIndex);
}

Save& LoadOrCreate(SaveIOComponent& io) {
    const int index = io.saveComponent->currentIndex;
    const std::string path = SaveIOComponentSystem::GetSaveFilePath(index);
    if (SaveIOComponentSystem::FileExist(index)) {
        const Attempt attempt = TryLoad(io, path);
        return attempt.save ? *attempt.save : Recover(io, path, attempt);
    }
    // Without the file it is a new game, whose writes must not wipe out the last trace of an older one.
    const std::string previous = SaveFiles::PreviousOf(path);
    if (SaveFiles::Store().Exists(previous)) SaveFiles::SetAside(previous, "kept");
    return SaveComponentSystem::CreateSave(*io.saveComponent, index);
}

template <class T>
void CheckSaveEntity(EntityScene& scene, Save& save, bool& needSave) {
    if (scene.GetComponent<T>()) return;
    SaveSystem::AddEntity(save, scene.AddComponent<T>());
    needSave = true;
}

}  // namespace

void CheckLocalSave(EntityScene& scene) {
    try {
        if (!SaveFiles::Store().TryLock()) {
            TellPlayerAndQuit(kAlreadyRunning);
            throw std::runtime_error("another copy of the game holds the save");
        }
        CheckSave(scene, LoadOrCreate(scene.Require<SaveIOComponent>()));
    } catch (const engine::FileError& error) {
        TellPlayerAndQuit(fmt::format(kCannotUseFile, error.what()));
        throw;
    } catch (const std::out_of_range& missingRow) {
        TellPlayerAndQuit(fmt::format(kOtherVersion, missingRow.what()));
        throw;
    }
}

// A load attaches them in this order too, and each sees only those before it.
void CheckSave(EntityScene& scene, Save& save) {
    bool needSave = false;
    CheckSaveEntity<GameStatsComponent>(scene, save, needSave);
    CheckSaveEntity<AdComponent>(scene, save, needSave);
    CheckSaveEntity<SideBarAdComponent>(scene, save, needSave);
    CheckSaveEntity<SideBarInformationComponent>(scene, save, needSave);
    CheckSaveEntity<PiggyBankComponent>(scene, save, needSave);
    CheckSaveEntity<PlayerInfoComponent>(scene, save, needSave);
    CheckSaveEntity<InGameStoreComponent>(scene, save, needSave);
    CheckSaveEntity<WorldComponent>(scene, save, needSave);
    CheckSaveEntity<TimeCycleComponent>(scene, save, needSave);
    CheckSaveEntity<RateComponent>(scene, save, needSave);
    CheckSaveEntity<FlyingObjectComponent>(scene, save, needSave);
    if (needSave) SaveIOComponentSystem::SaveImmediate(scene.Require<SaveIOComponent>());
}

}  // namespace game::SaveUtil
