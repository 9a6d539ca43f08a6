// The tree of scene objects: makes them, runs their behaviours' steps, and frees them at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();

    // In all three an empty `parent` makes a top-level object, and the local values are kept under the parent.
    SceneObject& Create(std::string name, Handle<SceneObject> parent = nullptr);
    // Throws a DataError, leaving nothing behind, if a behaviour refuses its fields.
    SceneObject& Instantiate(const Template& source, Handle<SceneObject> parent = nullptr);
    // Another instance of an object that came from a template (at any depth of it). The copy is as authored, but
    // for the name, transform and active flag of its top object, which are the original's present ones.
    SceneObject& Clone(const SceneObject& original, Handle<SceneObject> parent = nullptr);

    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& TopLevel() const { return root_->Children(); }
    // A path that starts with a top-level object's name.
    [[nodiscard]] Handle<SceneObject> Find(std::string_view path) const { return root_->Find(path); }
    [[nodiscard]] Handle<SceneObject> FindAnywhere(std::string_view name) const { return root_->FindDescendant(name); }
    template <class T>
    [[nodiscard]] Handle<T> FindBehaviour(bool includeInactive = false) const {
        return root_->GetInChildren<T>(includeInactive);
    }
    [[nodiscard]] int ObjectCount() const { return objectCount_; }

    // The engine calls these.
    void Update(float deltaTime);
    void LateUpdate(float deltaTime);
    void FreeDestroyed();
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    // Asks until one says no. One that fails is logged and agrees.
    [[nodiscard]] bool AskToQuit();
    void NotifyQuit();
    void DestroyAll();

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class TemplateBuilder;

    SceneObject& ParentOrRoot(Handle<SceneObject> parent) const;
    void StartTicking(Behaviour& behaviour);
    void StopTicking(Behaviour& behaviour);
    void CompactTicking();
    void StartPending();
    template <class Step>
    void ForEachRunning(Step step);

    int objectCount_ = -1;  // The root does not count.
    std::unique_ptr<SceneObject> root_;
    std::vector<Behaviour*> ticking_;
    std::vector<std::vector<Behaviour*>> spareLists_;
    std::vector<std::unique_ptr<SceneObject>> destroyedObjects_;
    std::vector<std::unique_ptr<Behaviour>> destroyedBehaviours_;
};

}  // namespace engine
