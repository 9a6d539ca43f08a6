// A piece of logic or appearance attached to a scene object, and the steps the scene calls on it.
#pragma once

#include <cstdint>

#include "engine/handle.h"

namespace engine {

class Fields;
class SceneObject;

// What a step throws is logged, and the frame goes on.
class Behaviour : public Tracked {
public:
    virtual ~Behaviour() = default;

    // Not yet available in the constructor.
    [[nodiscard]] SceneObject& Object() const { return *object_; }

    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy: true from OnEnable until OnDisable.
    [[nodiscard]] bool IsRunning() const { return running_; }

    // Takes this behaviour off its object. Handles empty at once; the memory lasts until the end of the frame.
    void Destroy();

    // Reads the fields that a template gives it (see fields.h). Every object and behaviour of the instance exists
    // by then, though later ones have not read theirs, and no other step has run.
    virtual void Read(Fields&) {}

protected:
    // Once, when the object is first active in the hierarchy, whether or not the behaviour is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if OnCreate has run.
    virtual void OnDestroy() {}
    // The object, or one of its ancestors, has been given another parent.
    virtual void OnParentChanged() {}
    // A direct child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Before the quit, which it may call off by saying no: the application then goes on as before.
    [[nodiscard]] virtual bool OnApplicationWantsToQuit() { return true; }
    virtual void OnApplicationQuit() {}

private:
    friend class DrawScope;
    friend class Renderer;
    friend class Scene;
    friend class SceneDrawer;
    friend class SceneObject;

    enum class DrawRole : std::uint8_t { None, Renderer, Scope };

    // Every frame while running, in the order the behaviours were enabled. One that does not override these
    // takes itself off the list, and so costs nothing.
    virtual void OnUpdate(float /*deltaTime*/) { updates_ = false; }
    virtual void OnLateUpdate(float /*deltaTime*/) { lateUpdates_ = false; }

    void Refresh();
    void Retire();

    SceneObject* object_ = nullptr;
    int tickSlot_ = -1;
    DrawRole drawRole_ = DrawRole::None;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool destroyed_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace engine
