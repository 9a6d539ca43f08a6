// What the views of the town share when they put themselves together.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "client/canvas_view.h"
#include "model/rules/unlock.h"
#include "ui/kit/bound_view.h"

namespace game {

// The children that the templates of streets and trucks have in common.
namespace LookName {
inline constexpr std::string_view kLocked = "未解锁";
inline constexpr std::string_view kBuilding = "可用等待中";
inline constexpr std::string_view kWorking = "已解锁";
}  // namespace LookName

// Shows the look of a street's or a truck's view that fits its model. Building shows over the locked look.
void RefreshLooks(const auto& view, const Entity& model) {
    const bool isWorking = FeatureGroup::IsManualAvailable(model);
    BehaviourExtension::SetActive(view.lockedTransform, !isWorking);
    BehaviourExtension::SetActive(view.unlockedTransform, isWorking);
    BehaviourExtension::SetActive(view.availableWaitTransform,
                                  AvailableComponentSystem::HasTimer(model.Require<AvailableComponent>()));
}

// For a child that a view cannot do without.
[[nodiscard]] inline SceneObject& RequireChild(const SceneObject& object, std::string_view path) {
    const Handle<SceneObject> child = object.Find(path);
    if (!child) throw std::runtime_error(object.Path() + " has no " + std::string(path));
    return *child;
}

// A panel of `view`, bound to that child of its canvas.
template <class Panel>
Panel& AddPanel(auto& view, std::string_view name) {
    return AddWidget<Panel>(view, view.wrapCanvas->trans->Find(name));
}

// Runs the operation on the model's View. Does nothing when either is missing.
template <class View, class Result>
void WithView(const Entity* model, Result (*operation)(View&)) {
    auto* view = model ? model->GetComponent<std::remove_const_t<View>>() : nullptr;
    if (view) operation(*view);
}

}  // namespace game
