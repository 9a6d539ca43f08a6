// An engine with both cameras and a screen canvas, and fingers to poke it with.
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace engine {

// The constructor body can already call Spawn, because spawned_ and the other members are
// initialised before it runs. The cameras become template test/1 and the canvas test/2.
class InterfaceFixture : public testing::Test {
protected:
    // The middle of a 1080 by 1920 screen; Send adds it to each point, so Tap({0, 0}) lands on
    // (540, 960).
    static constexpr Vec2 kCenter{540, 960};
    static constexpr float kFrame = 1.0f / 60;

    InterfaceFixture() {
        Spawn("+Main: {Camera: 15}\n+Interface: {Camera: {size: 10, layers: UI, depth: 1}}");
        screen = Spawn("Canvas: screen");
    }

    // The counter gives each call a template path of its own, so a later spawn does not redefine
    // an earlier template.
    SceneObject& Spawn(std::string_view yaml, Handle<SceneObject> parent = nullptr) {
        const std::string path = "test/" + std::to_string(++spawned_);
        engine.GetAssets().DefineTemplate(path, yaml);
        return engine.Instantiate(path, parent);
    }

    // Puts the children that `yaml` describes on the screen.
    SceneObject& Show(std::string_view yaml) {
        // The anchor line is joined to the caller's YAML as one mapping, so the caller's keys must
        // start at the left margin and not repeat anchor.
        SceneObject& window = Spawn("anchor: fill\n" + std::string(yaml), screen);
        Step();
        return window;
    }

    template <class T>
    T& The(std::string_view name) {
        // Both the lookup and the component are dereferenced unchecked, so the name must exist and
        // carry a T.
        return *engine.GetScene().FindAnywhere(name)->Get<T>();
    }

    // Show, Run and Send all advance through this method, so an override changes the frames of
    // each of them.
    virtual void Step() { engine.Step(kFrame); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }

    // Points count from the middle of the screen.
    void Press(Vec2 point, ContactId contact = 0) { Send(&Input::Press, point, contact); }
    void Move(Vec2 point, ContactId contact = 0) { Send(&Input::Move, point, contact); }
    void Release(Vec2 point, ContactId contact = 0) { Send(&Input::Release, point, contact); }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    // Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames) {
        Press(from);
        // Counting starts at 1 because Press has already reported the start. With 4 frames the
        // finger moves to 1/4, 2/4, 3/4 and exactly the end, which takes 5 steps with the press.
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, float(i) / float(frames)));
    }

    Engine engine;
    Handle<SceneObject> screen;

private:
    void Send(void (Input::*report)(Vec2, ContactId), Vec2 point, ContactId contact) {
        (engine.GetInput().*report)(kCenter + point, contact);
        Step();
    }

    int spawned_ = 0;
};

}  // namespace engine
