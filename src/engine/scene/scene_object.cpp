/*
 * Keeps the object tree and the state derived from it in step: who owns whom, which objects are
 * active together with all their ancestors, and where each stands in the world. Changes to
 * activation and destruction first set the flags of the whole subtree, then run behaviour steps
 * from a list gathered beforehand, because a step may itself alter the tree. World transforms are
 * worked out on demand: a setter marks the subtree stale, and the next reader refreshes the object
 * after its ancestors. Parents hear of a changed child last.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/scene/behaviour_list.h"
#include "engine/scene/path.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// One negative axis mirrors, two cancel out into a half turn: (-2, 3) gives -6 and is mirrored,
// (-2, -3) gives 6 and is not.
bool IsMirrored(const SceneObject& object) {
    const Vec3 scale = object.WorldScale();
    return scale.x * scale.y < 0;
}

float DivideUnlessZero(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {
    ++scene_.objectCount_;
}

// Runs when the memory goes, not in Destroy, so an object destroyed this frame is still counted
// until it is freed.
SceneObject::~SceneObject() { --scene_.objectCount_; }

std::string SceneObject::Path() const { return IsTopLevel() ? name_ : parent_->Path() + '/' + name_; }

// Lifetime

void SceneObject::Destroy() {
    // Also stops a destroy step that calls Destroy again on this object or on a descendant, which
    // MarkDestroyed has flagged by then.
    if (destroyed_) return;
    MarkDestroyed();
    BehaviourList all(scene_.spareLists_);
    GatherBehaviours(all.items);
    for (Behaviour* behaviour : all.items) behaviour->Retire();
    // Comes after every Retire, so that handles into the subtree still work while the destroy
    // steps run.
    Expire();
    SceneObject& formerParent = *parent_;
    // The caller may be a behaviour of this very object, so the scene takes ownership instead of
    // the memory being freed here.
    scene_.destroyedObjects_.push_back(Detach());
    formerParent.NotifyChildrenChanged();
}

void SceneObject::MarkDestroyed() {
    destroyed_ = true;
    activeInHierarchy_ = false;
    for (const auto& child : children_) child->MarkDestroyed();
}

// Walks the tree as the destroy steps left it, not the list gathered before them, so what they
// added is covered too.
void SceneObject::Expire() {
    destroyed_ = true;  // A destroy step may have added this object after the marking.
    ExpireHandles();
    for (const auto& behaviour : behaviours_) behaviour->ExpireHandles();
    for (const auto& child : children_) child->Expire();
}

Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    // Refers to the behaviour itself, not its slot in the vector, so it survives a step that
    // attaches more and makes the vector grow.
    Behaviour& attached = *behaviours_.emplace_back(std::move(behaviour));
    attached.object_ = this;
    // Something added to a destroyed object must not be reachable through handles, as Expire may
    // already have passed.
    if (destroyed_) attached.ExpireHandles();
    attached.Refresh();
    return attached;
}

void SceneObject::GatherBehaviours(std::vector<Behaviour*>& all) const {
    for (const auto& behaviour : behaviours_) all.push_back(behaviour.get());
    for (const auto& child : children_) child->GatherBehaviours(all);
}

// Activation

void SceneObject::SetActive(bool active) {
    if (destroyed_ || std::exchange(activeSelf_, active) == active) return;
    RefreshActivation();
    // The steps just run may have destroyed this object, which leaves it without a parent.
    if (parent_) parent_->NotifyChildrenChanged();
}

// The whole subtree has its new state before the first step runs.
void SceneObject::RefreshActivation() {
    BehaviourList affected(scene_.spareLists_);
    SpreadActivation(affected.items);
    for (Behaviour* behaviour : affected.items) behaviour->Refresh();
}

void SceneObject::SpreadActivation(std::vector<Behaviour*>& affected) {
    const bool active = activeSelf_ && !destroyed_ && parent_ && parent_->activeInHierarchy_;
    // Stops where nothing changes. A child switched off by its own flag stays inactive when its
    // parent wakes, so nothing below it can change either.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& behaviour : behaviours_) affected.push_back(behaviour.get());
    for (const auto& child : children_) child->SpreadActivation(affected);
}

// The tree

void SceneObject::SetParent(Handle<SceneObject> parent, bool keepWorld) {
    SceneObject& target = scene_.ParentOrRoot(parent);
    if (destroyed_ || &target == parent_) return;
    // Such a move would cut the subtree off from the root and leave it owning itself.
    if (target.IsWithin(*this)) {
        throw std::invalid_argument(fmt::format("cannot put {} under {}", Path(), target.Path()));
    }
    // A destroy step can still name a dying parent; the object then shares its fate instead of
    // living on inside it.
    if (target.destroyed_) return Destroy();

    // Read before Detach, since all three depend on the old parent.
    const Vec3 position = Position();
    const Vec3 scale = WorldScale();
    const float rotation = Rotation();
    SceneObject& formerParent = *parent_;
    target.Adopt(Detach());
    if (keepWorld) {
        // Includes this object's own scale factor. A world scale of 6 under a parent of 2 with a
        // factor of 1.5 becomes a local scale of 6 / 3 = 2.
        const Vec3 inherited = InheritedScale();
        SetLocalScale({DivideUnlessZero(scale.x, inherited.x), DivideUnlessZero(scale.y, inherited.y),
                       DivideUnlessZero(scale.z, inherited.z)});
        SetRotation(rotation);
        SetPosition(position);
    }

    BehaviourList moved(scene_.spareLists_);
    GatherBehaviours(moved.items);
    for (Behaviour* behaviour : moved.items) {
        // Checked at each turn, because an earlier handler may have destroyed a later behaviour.
        if (behaviour->created_ && !behaviour->destroyed_) Guarded([&] { behaviour->OnParentChanged(); });
    }
    if (keepWorld) SetPosition(position);  // Again, because a rectangle has just followed its new anchor.
    RefreshActivation();
    formerParent.NotifyChildrenChanged();
    target.NotifyChildrenChanged();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    child->MarkWorldStale();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise free this object while it is still
    // running.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void SceneObject::NotifyChildrenChanged() {
    // Goes by index and rereads the size, because a handler may add behaviours here and so
    // invalidate iterators.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& behaviour = *behaviours_[i];
        if (behaviour.created_ && !behaviour.destroyed_) Guarded([&] { behaviour.OnChildrenChanged(); });
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *children_[index];
}

std::vector<Handle<SceneObject>> SceneObject::ChildSnapshot() const {
    std::vector<Handle<SceneObject>> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_) snapshot.emplace_back(child.get());
    return snapshot;
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (destroyed_) return;
    SceneObject& parent = *parent_;
    index = std::clamp(index, 0, parent.ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<SceneObject> self = Detach();
    parent_ = &parent;
    // The index counts places after the removal: moving A to 2 in A, B, C, D leaves B, C, D and
    // gives B, C, A, D.
    parent.children_.insert(parent.children_.begin() + index, std::move(self));
    parent.NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    // The root has no parent and yields nothing, which keeps it from being handed out.
    if (path.empty()) return parent_ ? const_cast<SceneObject*>(this) : nullptr;
    const auto [name, rest] = SplitFirstName(path);
    if (name == ".") return Find(rest);
    if (name == "..") return IsTopLevel() ? nullptr : parent_->Find(rest);
    for (const auto& child : children_) {
        // Commits to the first child of that name: if only a second "a" holds "b", the path "a/b"
        // finds nothing.
        if (child->name_ == name) return child->Find(rest);
    }
    return nullptr;
}

Handle<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (const Handle<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

// The transform

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkWorldStale();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation_, degrees) != degrees) MarkWorldStale();
}

void SceneObject::SetScaleFactor(float factor) {
    if (std::exchange(scaleFactor_, factor) != factor) MarkWorldStale();
}

Vec3 SceneObject::WorldScale() const { return InheritedScale() * localScale_; }

// All that multiplies the local scale.
Vec3 SceneObject::InheritedScale() const {
    return (parent_ ? parent_->WorldScale() : kUnitScale) * Vec3{scaleFactor_, scaleFactor_, 1};
}

float SceneObject::Rotation() const {
    if (!parent_) return localRotation_;
    // Under a mirrored parent a turn runs the other way: a parent at 30 with a local 10 gives 20.
    // SetRotation undoes the same rule.
    return parent_->Rotation() + (IsMirrored(*parent_) ? -localRotation_ : localRotation_);
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void SceneObject::SetRotation(float degrees) {
    if (!parent_) return SetLocalRotation(degrees);
    const float turn = degrees - parent_->Rotation();
    SetLocalRotation(IsMirrored(*parent_) ? -turn : turn);
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    // A braced list is evaluated left to right, so LocalToWorld has refreshed worldZ_ before it is
    // read. ToLocal relies on this too.
    return {LocalToWorld().Point(localPoint.XY()), worldZ_ + localPoint.z};
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    return {LocalToWorld().Inverse().Point(worldPoint.XY()), worldPoint.z - worldZ_};
}

// Whatever lies below a stale object is stale already.
void SceneObject::MarkWorldStale() {
    if (std::exchange(worldStale_, true)) return;
    for (const auto& child : children_) child->MarkWorldStale();
}

void SceneObject::RefreshWorld() const {
    localToWorld_ = LocalToParent();
    worldZ_ = localPosition_.z;
    if (parent_) {
        // Refreshes the parent first, which makes its worldZ_ current for the next line and
        // ensures that no fresh object lies below a stale one, as MarkWorldStale assumes.
        localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        worldZ_ += parent_->worldZ_;
    }
    worldStale_ = false;
}

}  // namespace engine
