// A base for a behaviour that is reached as `T::Instance()`. The first one created is the instance.
#pragma once

#include "core/has_instance.h"
#include "core/util/scene_extensions.h"

namespace game {

template <class T>
class BehaviourSingleton : public engine::Behaviour, public HasInstance<T> {
public:
    Handle<SceneObject> SelfTransform;

private:
    friend T;
    BehaviourSingleton() = default;

    virtual void OnAwake() {}

    void OnCreate() final {
        if (!this->TryInstance()) this->SetInstance();
        SelfTransform = Object();
        OnAwake();
    }
};

}  // namespace game
