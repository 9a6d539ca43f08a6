// The names by which templates know the engine's behaviours. Each is described in content/templates/README.md.
#include "engine/assets/behaviour_types.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterBuiltInBehaviours(BehaviourTypes& types) {
    types.Register<Camera>("Camera");
    types.Register<SortingGroup>("SortingGroup");
    types.Register<SpriteRenderer>("Sprite");

    types.Register<Button>("Button");
    types.Register<Canvas>("Canvas");
    types.Register<CanvasGroup>("CanvasGroup");
    types.Register<GridLayoutGroup>("Grid");
    types.Register<HorizontalLayoutGroup>("Row");
    types.Register<Image>("Image");
    types.Register<RectMask>("Mask");
    types.Register<RectTransform>("Rect", {"size", "anchor", "pivot", "inset", "floating"});
    types.Register<ScrollView>("ScrollView");
    types.Register<Text>("Text");
    types.Register<TextField>("TextField");
    types.Register<Toggle>("Toggle");
    types.Register<VerticalLayoutGroup>("Column");
}

}  // namespace engine
