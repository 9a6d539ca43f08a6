// The base of the widgets' tests: the small town, and widgets on their real templates with no world view around them.
#pragma once

#include "app/behaviours.h"
#include "core/assets/particle_view_component.h"
#include "tests/support/game_test.h"
#include "ui/kit/panels/world_sounds.h"
#include "ui/kit/widgets/time_img.h"
#include "ui/kit/window.h"

namespace game {

class WidgetTest : public GameTest {
protected:
    void SetUp() override {
        List([](TypeList& types) {
            types.Timer(TimerInvokeType::ESTimeImg, ESTimeImgTimer);
            types.Add(WorldSoundHooks{[](World&) -> AudioPlayerViewComponent* {
                Trace("sound");
                return nullptr;
            }});
        });
        Start();
        RegisterBehaviours(Engine());
        Scene().AddComponent<UIComponent>();
        Scene().AddComponent<ParticleViewComponent>();
    }

    // Fails the test when the template lacks a child that the widget binds.
    template <class W>
    W& Make(const std::string& name) {
        W& widget = AddWidget<W>(Scene(), Engine().Instantiate("ui/" + name));
        EXPECT_EQ(widget.View().MissingPaths(), Lines{}) << name;
        return widget;
    }

    // The names of the elements that a player could press.
    static Lines ShownButtons(const auto& widget) {
        Lines names;
        for (const Handle<Button> button : widget.View().uiTransform->template GetAllInChildren<Button>()) {
            const std::string& name = button->Object().Name();
            if (button->IsRunning() && name.starts_with("E_")) names.push_back(name);
        }
        return names;
    }

    static void Click(const auto& widget, std::string_view name) {
        const auto button = UIFindHelper::FindDeepChild<Button>(*widget.View().uiTransform, name);
        if (!button->AcceptsInput()) throw std::runtime_error(std::string(name) + " is not shown");
        button->Click();
    }

    void EndAdvertisement(bool watched) {
        Wait(0.25);
        services.advertisements->Close(watched);
        Wait(0.25);
    }
};

}  // namespace game
