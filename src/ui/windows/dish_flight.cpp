/*
 * Takes a flying dish from the object pool, places it at the event's start, gives it the item's
 * sprite and sends it to the collection button. Both early exits come before the fetch, so they
 * leave the pool untouched.
 */
#include "ui/windows/dish_flight.h"

#include "config/config.h"
#include "core/assets/game_object_pool_container.h"
#include "features/collection/illustrated.h"
#include "model/world/world_component.h"
#include "ui/kit/ui_util.h"
#include "ui/windows/main/main_screen.h"

namespace game {
namespace {

constexpr const char* kFlyingDishKey = "UI飞图鉴特效";
// Looked up as a child of the pooled object, so it has to match the name there.
constexpr const char* kPictureName = "图鉴";

}  // namespace

// The event is taken by value, so it stays valid while the fetch is awaited.
KoTask<> ShowReplaceItemCloseEventView(EntityScene& scene, ShowReplaceItemCloseEvent event) {
    const auto& book = CurrentWorldOf(scene)->Require<IllustratedComponent>();
    if (!IllustratedComponentSystem::IsActivate(book)) co_return;
    if (IllustratedComponentSystem::IsIllustratedHasGetRewardById(book, event.id)) co_return;

    const auto& button = Checked(Windows().GetWindow<UIMain>()).View().ESIllustratedBtn->View();
    const auto dish =
        co_await GameObjectPoolContainerSystem::FetchAsync(ScenePool(), kFlyingDishKey, Windows().OtherRoot);
    // Read after the fetch, so the flight starts from where the source is by then.
    dish->SetPosition(event.transform->Position());
    UIWidgetHelper::SetSprite(*dish->Find(kPictureName)->Get<Image>(), Config().TbItem.Get(event.id).SpritePath);
    UIUtil::FlyObjAndPunch(scene, dish, button.E_IconImage->Object().Position(), button.uiTransform);
}

}  // namespace game
