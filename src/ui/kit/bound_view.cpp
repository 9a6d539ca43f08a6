/*
 * Finds a view's controls by path and manages what its bindings have cached. Bindings register
 * themselves with their view, which clears them when its root changes and asks them for missing
 * paths.
 */
#include "ui/kit/bound_view.h"

#include <fmt/core.h>

#include "engine/log.h"

namespace game {

Handle<SceneObject> UIFindHelper::FindDeepChild(const SceneObject& target, std::string_view path) {
    // The whole path is tried here before any child is searched, depth first, so the nearest match
    // on a branch wins.
    if (const auto direct = target.Find(path)) return direct;
    for (const auto& child : target.Children()) {
        if (const auto deeper = FindDeepChild(*child, path)) return deeper;
    }
    return nullptr;
}

void BoundView::BindTrans(Handle<SceneObject> root) {
    // Binding the same root again keeps what was found.
    if (root != uiTransform) DestroyWidget();
    uiTransform = root;
}

void BoundView::DestroyWidget() {
    for (Binding* binding : bindings_) binding->Clear();
    uiTransform = nullptr;
}

std::vector<std::string> BoundView::MissingPaths() {
    std::vector<std::string> paths;
    for (Binding* binding : bindings_) binding->ListMissing(paths);
    return paths;
}

bool Binding::HasRoot() const {
    if (view_.uiTransform) return true;
    engine::LogError("uiTransform is null.");
    return false;
}

// Needs a root, so callers ask HasRoot first.
Handle<SceneObject> Binding::FindObject() const { return UIFindHelper::FindDeepChild(*view_.uiTransform, path_); }

void Binding::ThrowUnbound() const { ThrowMissing(fmt::format("'{}' of {}", path_, view_.Type().Name())); }

}  // namespace game
