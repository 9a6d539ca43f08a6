// A dish that has just come onto a menu flies from its window to the collection book's button.
#pragma once

#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

class EntityScene;

struct ShowReplaceItemCloseEvent {
    Handle<SceneObject> transform;  // where the flight starts
    int id = 0;                     // the item
};

// Nothing flies while the book is switched off, or once the item's entry has paid its reward.
KoTask<> ShowReplaceItemCloseEventView(EntityScene& scene, ShowReplaceItemCloseEvent event);

}  // namespace game
