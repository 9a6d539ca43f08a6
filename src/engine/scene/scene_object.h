// A named node of the scene: its place in the tree, its transform and its behaviours.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"

namespace engine {

class Scene;
struct Template;

// Made by Scene::Create and Scene::Instantiate, and owned by its parent.
class SceneObject final : public Tracked {
public:
    ~SceneObject();

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The names from the top of the tree down to this one, joined by '/'.
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    [[nodiscard]] Scene& OwningScene() const { return scene_; }

    // Disables and destroys the whole subtree and takes it out of the tree. Handles empty at once; the memory
    // lasts until the end of the frame. A second call does nothing.
    void Destroy();
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

    // Activation

    [[nodiscard]] bool IsActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The tree

    [[nodiscard]] Handle<SceneObject> Parent() const { return IsTopLevel() ? nullptr : parent_; }
    // Becomes the last child of `parent`, or a top-level object if that is empty. Without `keepWorld` the local
    // values stay as they are. Throws if `parent` is this object or lies below it.
    void SetParent(Handle<SceneObject> parent, bool keepWorld);
    // Also true of the object itself.
    [[nodiscard]] bool IsWithin(const SceneObject& ancestor) const;

    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    // Throws when out of range.
    [[nodiscard]] SceneObject& Child(int index) const;
    // Not to be walked while children are added, moved or destroyed: use ChildSnapshot for that.
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    [[nodiscard]] std::vector<Handle<SceneObject>> ChildSnapshot() const;

    [[nodiscard]] int SiblingIndex() const;
    // Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Follows child names joined by '/', active or not. ".." is the parent; an empty path or "." is this object.
    [[nodiscard]] Handle<SceneObject> Find(std::string_view path) const;
    // The first descendant of that name at any depth, active or not, depth first.
    [[nodiscard]] Handle<SceneObject> FindDescendant(std::string_view name) const;

    // The transform. z only adds up along the tree and orders drawing: larger is further away.

    [[nodiscard]] Vec3 LocalPosition() const { return localPosition_; }
    [[nodiscard]] Vec3 LocalScale() const { return localScale_; }
    [[nodiscard]] float LocalRotation() const { return localRotation_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalScale(Vec3 scale);
    void SetLocalRotation(float degrees);
    // A further scale, kept apart from LocalScale so that it and the tweens of that never undo one another: a
    // button's squash, a canvas's units.
    void SetScaleFactor(float factor);
    [[nodiscard]] Affine LocalToParent() const {
        return Affine::From(localPosition_.XY(), localRotation_, localScale_.XY() * scaleFactor_);
    }

    [[nodiscard]] Vec3 Position() const { return {LocalToWorld().origin, worldZ_}; }
    [[nodiscard]] Vec3 WorldScale() const;
    [[nodiscard]] float Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(float degrees);

    [[nodiscard]] const Affine& LocalToWorld() const {
        if (worldStale_) RefreshWorld();
        return localToWorld_;
    }
    [[nodiscard]] Vec3 ToWorld(Vec3 localPoint) const;
    [[nodiscard]] Vec3 ToLocal(Vec3 worldPoint) const;

    // Behaviours. T may be a base class of the behaviour looked for.

    // On an active object, the create and enable steps run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    [[nodiscard]] Handle<T> Get() const {
        for (const auto& behaviour : behaviours_) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        const Handle<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    // This object first, then its descendants depth first, skipping those switched off unless asked not to.
    template <class T>
    [[nodiscard]] Handle<T> GetInChildren(bool includeInactive = false) const {
        if (Handle<T> own = Get<T>()) return own;
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (Handle<T> found = child->template GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<Handle<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        Collect(found, includeInactive);
        return found;
    }

    // This object first, then its ancestors, active or not.
    template <class T>
    [[nodiscard]] Handle<T> GetInParent() const {
        for (const SceneObject* object = this; object; object = object->parent_) {
            if (Handle<T> found = object->Get<T>()) return found;
        }
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }

private:
    friend class Behaviour;
    friend class Scene;
    friend class TemplateBuilder;

    SceneObject(Scene& scene, std::string name);

    template <class T>
    void Collect(std::vector<Handle<T>>& found, bool includeInactive) const {
        for (const auto& behaviour : behaviours_) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
        }
        for (const auto& child : children_) {
            if (includeInactive || child->activeSelf_) child->Collect(found, includeInactive);
        }
    }

    // Top-level objects hang under the scene's unnamed root, which is never handed out.
    [[nodiscard]] bool IsTopLevel() const { return !parent_ || !parent_->parent_; }

    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivation();
    void SpreadActivation(std::vector<Behaviour*>& affected);
    void GatherBehaviours(std::vector<Behaviour*>& all) const;
    void MarkDestroyed();
    void Expire();
    void NotifyChildrenChanged();
    [[nodiscard]] Vec3 InheritedScale() const;
    void MarkWorldStale();
    void RefreshWorld() const;

    Scene& scene_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    mutable Affine localToWorld_;
    mutable float worldZ_ = 0;
    Vec3 localPosition_;
    Vec3 localScale_ = kUnitScale;
    float localRotation_ = 0;
    float scaleFactor_ = 1;
    int layer_ = kDefaultLayer;
    mutable bool worldStale_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    const Template* origin_ = nullptr;
    std::string name_;
};

}  // namespace engine
