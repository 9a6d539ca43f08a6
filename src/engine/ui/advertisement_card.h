// The built-in advertisement: a full-screen card that counts down and then closes itself. It needs no network.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/services/advertisements.h"

namespace engine {

class Button;
class Image;
class Text;

class AdvertisementCard final : public Behaviour {
public:
    static constexpr float kRewardedSeconds = 5;
    static constexpr float kInterstitialSeconds = 3;

    // From now on the running engine shows each advertisement as an instance of this template, whose root has a card.
    static void UseTemplate(std::string path);

    void Read(Fields& fields) override;

private:
    void Begin(AdKind kind, int turn);
    void ShowTimeLeft();
    void Close(bool watchedToTheEnd);
    void OnUpdate(float deltaTime) override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<SceneObject> pitches_;  // Its children take turns.
    Handle<SceneObject> whenRewarded_;
    Handle<SceneObject> whenInterstitial_;
    Handle<Text> countdown_;
    Handle<Image> progress_;
    Handle<Button> leave_;
    float seconds_ = kRewardedSeconds;
    float elapsed_ = 0;
};

}  // namespace engine
