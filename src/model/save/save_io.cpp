#include "model/save/save_io.h"

#include <fmt/core.h>

#include "core/root.h"
#include "core/serialization/serialize_helper.h"
#include "core/time/time_scale_component.h"
#include "core/time/timer_invoke_type.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "model/economy/offline_revenue.h"
#include "model/player/player_info.h"
#include "model/save/save_files.h"

namespace game {
namespace SaveIOComponentSystem {
namespace {

// The absence that led up to this start is measured from the old stamp, which has to last until that has been done.
// The absence that goes on behind another window is measured from the stamp of the save made as the player left.
void StampLoginTime(const SaveIOComponent& self) {
    const auto* offline = self.DomainScene().GetComponent<OfflineRevenueComponent>();
    if (offline && offline->countedUntil.has_value() && !self.isPaused) PlayerOf(self).SaveLastLoginTime();
}

// The game is saved by then, so a failure here costs only the older copy, which stays as it was: it is logged, and the
// write counts as done.
void KeepAsPrevious(const std::string& path, const engine::Bytes& previous) {
    try {
        SaveFiles::Replace(SaveFiles::PreviousOf(path), previous);
    } catch (const engine::FileError& error) {
        LogPrinter::Error(fmt::format("IO {0}", error.what()));
    }
}

void Write(SaveIOComponent& self, game::Save& save) {
    StampLoginTime(self);
    const std::string path = GetSaveFilePath(save.index);
    engine::Bytes bytes = SerializeHelper::Serialize(save);
    SaveFiles::Replace(path, bytes);
    const engine::Bytes previous = std::exchange(self.lastGoodBytes, std::move(bytes));
    if (!previous.empty()) KeepAsPrevious(path, previous);
}

// A system dialog does not wrap its lines.
constexpr char kCannotSaveInPlay[] =
    "Your game could not be saved. It will be tried again every minute.\n"
    "You can play on, but if the game closes before a save works,\n"
    "what you play from now on is lost.\n\n{}";
constexpr char kCannotSaveAtQuit[] =
    "Your game could not be saved.\n"
    "If it closes now, what you have played since the last save is lost.\n\n{}";
constexpr char kTryAgain[] = "Try again";
constexpr char kCloseWithoutSaving[] = "Close without saving";
constexpr char kKeepPlaying[] = "Keep playing";

void TellOfFailureInPlay(SaveIOComponent& self, const std::exception& error) {
    if (!HasSaveTimer(self) || std::exchange(self.isFailureTold, true)) return;
    TellPlayer(fmt::format(kCannotSaveInPlay, error.what()));
}

engine::Answer AskAtQuit(const std::exception& error) {
    const std::string text = fmt::format(kCannotSaveAtQuit, error.what());
    return engine::Engine::Current().GetServices().dialogs->Ask(
        {.text = text, .yes = kTryAgain, .no = kCloseWithoutSaving, .cancel = kKeepPlaying});
}

// The player has been told, at the question, that writes fail.
void PlayOn(SaveIOComponent& self) {
    self.isFailureTold = true;
    StartSaveTimer(self);
}

engine::Bytes Read(const std::string& path) {
    try {
        return SaveFiles::Read(path);
    } catch (const engine::FileError& error) {
        LogPrinter::Error(error.what());
        throw;
    }
}

}  // namespace

std::string GetSaveFileName(int index) { return fmt::format("SaveFile{0}.data", index); }

std::string GetSaveFilePath(int index) { return SaveFiles::Store().PathOf(GetSaveFileName(index)); }

bool FileExist(int index) { return SaveFiles::Store().Exists(GetSaveFilePath(index)); }

void Save(SaveIOComponent& self) {
    const Ref<game::Save> save = self.saveComponent ? SaveComponentSystem::GetCurrent(*self.saveComponent) : nullptr;
    if (!save) return;
    try {
        Write(self, *save);
        self.isFailureTold = false;
    } catch (const engine::FileError& error) {
        LogPrinter::Error(fmt::format("IO {0}", error.what()));
        TellOfFailureInPlay(self, error);
        throw;
    } catch (const std::exception& error) {
        LogPrinter::Error(error.what());
        TellOfFailureInPlay(self, error);
        throw;
    }
}

// A write takes no game time, so the period can start again first, where a failure cannot prevent it.
void SaveImmediate(SaveIOComponent& self) {
    if (HasSaveTimer(self)) {
        StopSaveTimer(self);
        StartSaveTimer(self);
    }
    Save(self);
}

// Before play the start-up tells of a failure itself, and closes the game.
bool SaveAtQuit(SaveIOComponent& self, bool canBeCalledOff) {
    const bool isInPlay = HasSaveTimer(self);
    if (isInPlay) StopSaveTimer(self);
    for (;;) {
        try {
            Save(self);
            return true;
        } catch (const std::exception& error) {
            if (!isInPlay) throw;
            const engine::Answer answer = AskAtQuit(error);
            if (answer == engine::Answer::kNo) throw;
            if (answer == engine::Answer::kCancel && canBeCalledOff) {
                PlayOn(self);
                return false;
            }
        }
    }
}

void TellPlayer(std::string_view text) { engine::Engine::Current().GetServices().dialogs->ShowMessage(text); }

void StartSaveTimer(SaveIOComponent& self) {
    if (HasSaveTimer(self)) return;
    self.saveTimerId = ScaleTimerComponentSystem::NewRepeatedTimer(UnscaledTimer(), self.saveInterval,
                                                                   TimerInvokeType::SaveFile, self);
}

void StopSaveTimer(SaveIOComponent& self) { ScaleTimerComponentSystem::Remove(UnscaledTimer(), self.saveTimerId); }

game::Save& Load(SaveIOComponent& self, const std::string& path) { return LoadByte(self, Read(path)); }

game::Save& LoadByte(SaveIOComponent& self, std::span<const std::uint8_t> bytes) {
    const Owned<game::Save> save = SerializeHelper::Deserialize<game::Save>(bytes);
    if (!save) throw SerializationError("the save is null");
    SaveComponentSystem::Load(*self.saveComponent, *save);
    self.lastGoodBytes.assign(bytes.begin(), bytes.end());
    return *save;
}

}  // namespace SaveIOComponentSystem

void SaveFileTimer(SaveIOComponent& io) { SaveIOComponentSystem::Save(io); }

void AppPauseEventHoldLoginTime(EntityScene& scene, const AppPauseEvent& event) {
    if (auto* io = scene.GetComponent<SaveIOComponent>()) io->isPaused = event.isPause;
}

}  // namespace game
