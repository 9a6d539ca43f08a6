// Idle instances of templates by asset key, for what comes and goes all the time: effects, texts, items, sounds.
#pragma once

#include <map>
#include <string>

#include "core/assets/game_object_pool.h"
#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"

namespace game {

namespace GameObjectPoolPath {
inline constexpr const char* MoneyAudio = "钱音效";
inline constexpr const char* UpgradeAudio = "升级音效";
inline constexpr const char* MoneyParticle1 = "钱特效1";
inline constexpr const char* MoneyParticle3 = "钱特效3";
inline constexpr const char* ProductionVFX = "制作特效1";
inline constexpr const char* MoneyParticle4 = "购买给钱特效";
inline constexpr const char* Money = "金币";
inline constexpr const char* FlyMoneyParticle = "UI飞钱特效";
inline constexpr const char* FlyGemParticle = "UI飞钻石特效";
inline constexpr const char* FlyMoneyText = "弹钱文本信息";
inline constexpr const char* CrazyForgingVfx = "锻造台疯狂锻造特效";
inline constexpr const char* Bgm = "主场景音乐";
inline constexpr const char* ESRewardItem1Path = "ES_RewardItem1";
inline constexpr const char* ESWorldProgressBarItemPath = "ES_WorldProgressBarItem";
inline constexpr const char* ESProducerChooseItePath = "ES_ProducerChooseItem";
inline constexpr const char* GhostTail = "运送小猫拖尾";
}  // namespace GameObjectPoolPath

struct GameObjectPoolContainer final : Entity {
    void Awake();
    void Destroy();

    Handle<SceneObject> poolRoot;
    std::map<std::string, IdleObjects, std::less<>> pools;
};

namespace GameObjectPoolContainerSystem {

// An active instance under `parentTrans`, at local position zero. The task is complete when it is returned.
KoTask<Handle<SceneObject>> FetchAsync(GameObjectPoolContainer& self, std::string assetPath,
                                       Handle<SceneObject> parentTrans);
// Leaves alone an object that is gone, is idle already or did not come from here.
void Recycle(GameObjectPoolContainer& self, Handle<SceneObject> object);

void Show(GameObjectPoolContainer& self, PoolObjectBehaviour& object, Handle<SceneObject> parent);
void Hide(GameObjectPoolContainer& self, PoolObjectBehaviour& object);

}  // namespace GameObjectPoolContainerSystem

// The root scene's container.
[[nodiscard]] GameObjectPoolContainer& ScenePool();

}  // namespace game
