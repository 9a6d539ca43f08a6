/*
 * Shows a sum at a world position on a pooled text, plays its animation once and gives the object
 * back to the pool.
 */
#include "view/money_text.h"

#include "client/canvas_view.h"
#include "client/rich_text_helper.h"
#include "client/show_income_text.h"
#include "config/number_text.h"
#include "core/assets/game_object_pool_container.h"
#include "core/tasks/ko_task_helper.h"
#include "core/time/time_scale_component.h"
#include "engine/ui/text.h"

namespace game {

KoTask<> ShowMoneyText(EntityScene& scene, Vec3 position, double sum, KoCancellationToken token) {
    const auto object = co_await GameObjectPoolContainerSystem::FetchAsync(
        ScenePool(), GameObjectPoolPath::FlyMoneyText, scene.Require<CanvasViewComponent>().threeDCanvasTrans);
    TransformExtension::ResetLocal(*object);
    // Set after the reset, which would otherwise wipe it.
    object->SetPosition(position);

    const auto text = object->GetInChildren<engine::Text>();
    // An earlier use may have left the pooled text faded.
    text->color.a = 1;
    text->SetText(RichTextHelper::GetMoneyFormat("+" + NumberUnitConversion::ToUnit(sum)));

    const auto animation = object->GetInChildren<ShowIncomeText>();
    animation->ReStart();
    co_await WaitScaled(animation->GetLDuration(), token);
    // The animation can vanish during the wait. A cancelled wait skips the rewind, but the object
    // is still recycled.
    if (animation && !KoTaskHelper::IsCancel(token)) animation->ReWind();
    GameObjectPoolContainerSystem::Recycle(ScenePool(), object);
}

}  // namespace game
