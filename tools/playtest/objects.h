// Finding objects of the running game by a script's paths, and seeing them as a player does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace playtest {

using Object = engine::Handle<engine::SceneObject>;

// A path is names joined by '/', each a descendant (at any depth) of the one before. In the order of the tree.
std::vector<Object> Matches(std::string_view path);
// The first match that is shown, or an empty handle.
Object FindShown(std::string_view path);

// These three throw a Failure when there is none.
Object RequireShown(std::string_view path);
// A shown match if there is one, else a hidden one.
Object RequireAny(std::string_view path);
// The object of the first shown button at or below a match.
Object RequireButton(std::string_view path);

// In layout pixels. An object with no rectangle is a point.
engine::Rect ScreenRectOf(const engine::SceneObject& object);
// A point at which a finger would press that button, if there is one.
std::optional<engine::Vec2> ReachablePoint(const engine::SceneObject& button);

// The shown texts at or below the object, without their inline sprites and outer blanks.
std::vector<std::string> ShownTexts(const engine::SceneObject& object);

}  // namespace playtest
