// A clip authored on an object of a template (`Tween:`), which code can restart and rewind.
#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Unless its template says `auto: false`, it starts afresh whenever its object is activated. Deactivating the
// object stops it and undoes its changes, so a pooled object comes back clean.
class TweenAnimation final : public Behaviour {
public:
    void Read(Fields& fields) override;

    // On an inactive object it starts when the object is next activated.
    void Restart();
    // Stops, showing its first frame.
    void Rewind();

    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] float Duration() const { return player_.GetClip().seconds; }
    [[nodiscard]] float Delay() const { return player_.GetClip().delay; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

    ClipPlayer player_;
    bool automatic_ = true;
    bool scattered_ = false;
    bool playing_ = false;
};

}  // namespace engine
