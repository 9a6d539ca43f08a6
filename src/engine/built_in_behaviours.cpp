// The names by which templates know the engine's behaviours. Each is described in content/templates/README.md.
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween_animation.h"
#include "engine/assets/behaviour_types.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/advertisement_card.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace engine {

// TemplateExpander looks a behaviour up by the name given here, less any '#tag', so a changed name
// breaks the templates that use it, while the class can be renamed freely. A name has to start
// with a capital, or Apply would take it for a property. All this must run before a template that
// uses these names is expanded.
void RegisterBuiltInBehaviours(BehaviourTypes& types) {
    types.Register<Animator>("Animator");
    types.Register<AudioSource>("Audio");
    types.Register<Particles>("Particles");
    types.Register<Skeleton>("Skeleton");
    types.Register<Timeline>("Timeline");
    types.Register<TweenAnimation>("Tween");

    types.Register<Collider>("Collider");
    types.Register<RigidBody>("RigidBody");

    types.Register<Camera>("Camera");
    types.Register<SortingGroup>("SortingGroup");
    types.Register<SpriteRenderer>("Sprite");

    types.Register<AdvertisementCard>("AdvertisementCard");
    types.Register<Button>("Button");
    types.Register<Canvas>("Canvas");
    types.Register<CanvasGroup>("CanvasGroup");
    types.Register<GridLayoutGroup>("Grid");
    types.Register<HorizontalLayoutGroup>("Row");
    types.Register<Image>("Image");
    types.Register<RectMask>("Mask");
    // These keys can stand on the object itself: a plain `size` reaches Rect through
    // ApplyProperty, which attaches it if need be. They must not start with a capital, nor repeat
    // a key such as `pos` or `scale` that ApplyProperty handles earlier.
    types.Register<RectTransform>("Rect", {"size", "anchor", "pivot", "inset", "floating"});
    types.Register<ScrollView>("ScrollView");
    types.Register<Text>("Text");
    types.Register<TextField>("TextField");
    types.Register<Toggle>("Toggle");
    types.Register<VerticalLayoutGroup>("Column");
}

}  // namespace engine
