// The game's one scene, the registry of live entities, and what happens on a change of focus and at quit.
#pragma once

#include <unordered_map>

#include "core/entity/entity.h"
#include "core/game.h"

namespace game {

struct AppFocusEvent {
    bool isFocus = false;
};

struct AppPauseEvent {
    bool isPause = false;
};

// How the root reaches the save, which lies in a layer above it. Given to the type list.
struct SaveHooks {
    void (*addSaveIO)(EntityScene& scene);
    void (*saveImmediate)();
    // The last save, which may ask the player what to do when it fails. False where the player called the quit off,
    // which only a quit that can be called off offers.
    bool (*saveAtQuit)(bool canBeCalledOff);
    // At a quit, before the last save: settles what the player has earned and the save does not hold.
    void (*settleBeforeQuit)(EntityScene& scene) = nullptr;
    // The player has called off a quit that had settled: what still shows the settled amounts is put right.
    void (*playOn)(EntityScene& scene) = nullptr;
};

class Root final : public Singleton<Root> {
public:
    // Where every scene-level component hangs.
    [[nodiscard]] static EntityScene& Scene() { return *Instance().scene_; }

    // Throws when the InstanceId is taken.
    void Add(Entity& entity);
    void Remove(std::int64_t instanceId) { allEntities_.erase(instanceId); }
    [[nodiscard]] Entity* Get(std::int64_t instanceId) const;
    [[nodiscard]] const std::unordered_map<std::int64_t, Entity*>& AllEntities() const { return allEntities_; }

    void Awake() override;
    void Focus(bool hasFocus) override;
    void Pause(bool pauseStatus) override;
    bool WantsToQuit() override;

private:
    void Dispose() override;
    [[nodiscard]] bool SaveForQuit(bool canBeCalledOff);

    std::unordered_map<std::int64_t, Entity*> allEntities_;
    Owned<EntityScene> scene_;
    bool isLastSaveDone_ = false;  // or given up, which is as final
};

}  // namespace game
