/*
 * Creates objects, singly or from templates, and drives their behaviours through each frame.
 * Running behaviours sit in ticking_ in the order they were enabled, and each one's tickSlot_ is
 * its index there. Stopping one leaves a null that both update passes skip, and LateUpdate closes
 * the gaps at its end. Destroyed objects and behaviours wait in two lists until FreeDestroyed, so
 * pointers held during a pass stay valid until then.
 */
#include "engine/scene/scene.h"

#include <stdexcept>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/log.h"
#include "engine/scene/behaviour_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Makes one instance of a template. Nothing in it runs until all of it stands and has read its fields.
class TemplateBuilder {
public:
    // `likeness`, if given, lends the top object its present name, transform and active flag.
    static SceneObject& Build(const Template& source, SceneObject& parent, const SceneObject* likeness) {
        TemplateBuilder builder;
        SceneObject& top = builder.AddObject(source, parent);
        try {
            builder.ReadFields();
        } catch (...) {
            // No OnCreate has run yet, so this removes the half-read instance without calling any
            // OnDestroy.
            top.Destroy();
            throw;
        }
        // Done before activation, so that the copied active flag decides what runs and OnCreate
        // sees the final transform.
        if (likeness) Imitate(top, *likeness);
        top.RefreshActivation();
        parent.NotifyChildrenChanged();
        return top;
    }

private:
    SceneObject& AddObject(const Template& source, SceneObject& parent) {
        SceneObject& object = parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject(parent.scene_, source.name)));
        // Clone builds from this template again, so changes made later to an object's behaviours
        // or children are not carried into the copy.
        object.origin_ = &source;
        object.activeSelf_ = source.active;
        object.layer_ = source.layer;
        object.localPosition_ = source.position;
        object.localScale_ = source.scale;
        object.localRotation_ = source.rotation;
        for (const auto& behaviour : source.behaviours) {
            // Reading waits until the whole tree exists, because a field may refer to an object
            // further on. Parents are listed before their children.
            unread_.emplace_back(&object.Attach(behaviour.make()), &behaviour.fields);
        }
        for (const Template& child : source.children) AddObject(child, object);
        return object;
    }

    void ReadFields() const {
        for (const auto& [behaviour, node] : unread_) {
            Fields fields(*node, &behaviour->Object());
            behaviour->Read(fields);
            // Handled here for every behaviour, so no Read needs to know the field. Nothing is
            // active yet, so this only sets the flag.
            if (bool enabled = true; fields("enabled", enabled)) behaviour->SetEnabled(enabled);
            fields.RefuseUnread();
        }
    }

    static void Imitate(SceneObject& copy, const SceneObject& original) {
        copy.name_ = original.name_;
        copy.activeSelf_ = original.activeSelf_;
        copy.SetLocalPosition(original.localPosition_);
        copy.SetLocalScale(original.localScale_);
        copy.SetLocalRotation(original.localRotation_);
    }

    std::vector<std::pair<Behaviour*, const DataNode*>> unread_;
};

// The root has no parent to make it active, so the flag is set by hand.
Scene::Scene() : root_(new SceneObject(*this, "")) { root_->activeInHierarchy_ = true; }

// Done in the body, while the lists that StopTicking and Destroy use still exist.
Scene::~Scene() { DestroyAll(); }

SceneObject& Scene::ParentOrRoot(Handle<SceneObject> parent) const { return parent ? *parent : *root_; }

SceneObject& Scene::Create(std::string name, Handle<SceneObject> parent) {
    SceneObject& owner = ParentOrRoot(parent);
    SceneObject& object = owner.Adopt(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    object.RefreshActivation();
    owner.NotifyChildrenChanged();
    return object;
}

SceneObject& Scene::Instantiate(const Template& source, Handle<SceneObject> parent) {
    return TemplateBuilder::Build(source, ParentOrRoot(parent), nullptr);
}

SceneObject& Scene::Clone(const SceneObject& original, Handle<SceneObject> parent) {
    if (!original.origin_) throw std::invalid_argument(original.Path() + " did not come from a template");
    SceneObject& copy = TemplateBuilder::Build(*original.origin_, ParentOrRoot(parent), &original);
    // A rectangle's place counts from its anchor, which lies elsewhere under another parent.
    if (const auto rect = original.Get<RectTransform>()) {
        copy.GetOrAdd<RectTransform>().SetAnchoredPosition(rect->AnchoredPosition());
    }
    return copy;
}

void Scene::StartTicking(Behaviour& behaviour) {
    // Both flags start true and are cleared only by the empty default updates, so a behaviour that
    // overrides neither is still listed long enough to get its OnStart.
    if (!behaviour.updates_ && !behaviour.lateUpdates_) return;
    behaviour.tickSlot_ = static_cast<int>(ticking_.size());
    ticking_.push_back(&behaviour);
}

// Leaves a gap, so that it can happen in the middle of an update.
void Scene::StopTicking(Behaviour& behaviour) {
    if (behaviour.tickSlot_ >= 0) ticking_[std::exchange(behaviour.tickSlot_, -1)] = nullptr;
}

void Scene::CompactTicking() {
    // Packs in place and keeps the order; kept never passes the reading position. Four slots
    // holding a ticking behaviour, a gap, another ticking one and one that no longer ticks become
    // two, with slots 0 and 1, and the last gets -1.
    int kept = 0;
    for (Behaviour* behaviour : ticking_) {
        if (!behaviour) continue;
        const bool ticks = behaviour->updates_ || behaviour->lateUpdates_;
        behaviour->tickSlot_ = ticks ? kept : -1;
        if (ticks) ticking_[kept++] = behaviour;
    }
    ticking_.resize(kept);
}

void Scene::StartPending() {
    // The size is read again each time, so a behaviour enabled by an OnStart is started in this
    // same loop. Indices are used because the vector may reallocate.
    for (std::size_t i = 0; i < ticking_.size(); ++i) {
        Behaviour* behaviour = ticking_[i];
        // Marked before the call, so an OnStart that throws is not tried again.
        if (behaviour && !std::exchange(behaviour->started_, true)) Guarded([&] { behaviour->OnStart(); });
    }
}

// In both passes, what is enabled on the way waits for the next pass.
void Scene::Update(float deltaTime) {
    StartPending();
    // The count is fixed beforehand because behaviours added during the pass have not had their
    // OnStart.
    for (std::size_t i = 0, count = ticking_.size(); i < count; ++i) {
        if (ticking_[i] && ticking_[i]->updates_) Guarded([&] { ticking_[i]->OnUpdate(deltaTime); });
    }
}

void Scene::LateUpdate(float deltaTime) {
    StartPending();
    for (std::size_t i = 0, count = ticking_.size(); i < count; ++i) {
        if (ticking_[i] && ticking_[i]->lateUpdates_) Guarded([&] { ticking_[i]->OnLateUpdate(deltaTime); });
    }
    // Safe to shift slots only here, when no loop over ticking_ is under way.
    CompactTicking();
}

// One at a time, because a destructor may destroy more.
void Scene::FreeDestroyed() {
    const auto freeLast = [](auto& destroyed) {
        // The element leaves the list before it is destroyed at the end of the lambda, so its
        // destructor may add to the same list.
        const auto last = std::move(destroyed.back());
        destroyed.pop_back();
    };
    while (!destroyedBehaviours_.empty() || !destroyedObjects_.empty()) {
        // Behaviours go first, so no destroyed object is freed while a behaviour that may point to
        // it is waiting.
        destroyedBehaviours_.empty() ? freeLast(destroyedObjects_) : freeLast(destroyedBehaviours_);
    }
}

template <class Step>
void Scene::ForEachRunning(Step step) {
    // Works on a copy of the list, since a step may change the tree. One destroyed on the way is
    // still in memory but no longer running, so it is skipped.
    BehaviourList all(spareLists_);
    root_->GatherBehaviours(all.items);
    for (Behaviour* behaviour : all.items) {
        if (behaviour->running_) Guarded([&] { step(*behaviour); });
    }
}

void Scene::NotifyFocus(bool focused) {
    ForEachRunning([&](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void Scene::NotifyPause(bool paused) {
    ForEachRunning([&](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

bool Scene::AskToQuit() {
    bool agreed = true;
    // After the first refusal the others are not asked. One that throws leaves the answer as it
    // was.
    ForEachRunning([&](Behaviour& behaviour) { agreed = agreed && behaviour.OnApplicationWantsToQuit(); });
    return agreed;
}

void Scene::NotifyQuit() {
    ForEachRunning([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void Scene::DestroyAll() {
    // Repeats because destructors run by FreeDestroyed may put new objects under the root.
    do {
        while (root_->ChildCount() > 0) root_->Child(0).Destroy();
        FreeDestroyed();
    } while (root_->ChildCount() > 0);
}

}  // namespace engine
