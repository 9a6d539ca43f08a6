// What a window is made of: a view, a logic component, and a handler that states only what differs from the usual.
//
//   struct UISettingViewComponent final : WindowView {
//       Bound<Text> E_TitleText{*this, "E_Title"};
//   };
//   struct UISetting final : Widget<UISettingViewComponent> {};
//
//   IAUIEventHandler UISettingEventHandler() {      // app/type_list.cpp: types.Add(UISettingEventHandler());
//       return WindowHandler<UISetting>{.registerUIEvent = UISettingSystem::RegisterUIEvent,
//                                       .show = UISettingSystem::ShowWindow};
//   }
#pragma once

#include "ui/kit/bound_view.h"
#include "ui/kit/ui_component.h"

namespace game {

// The record that a window's logic component hangs under.
[[nodiscard]] inline UIWindow& WindowOf(const Entity& logic) { return logic.RequireParent<UIWindow>(); }

struct WindowView : BoundView {
    void Awake() { uiTransform = WindowOf(RequireParent()).UITransform(); }
};

// Steps that are left out do nothing. The template of UISetting has the key "UI_Setting".
template <class Logic>
struct WindowHandler {
    UIWindowType layer = UIWindowType::Normal;
    void (*registerUIEvent)(Logic&) = nullptr;
    void (*show)(Logic&, Entity* context) = nullptr;
    KoTask<> (*showAsync)(Logic&, Entity* context) = nullptr;  // for a show step that waits
    void (*hide)(Logic&) = nullptr;
    void (*beforeUnload)(Logic&) = nullptr;

    operator IAUIEventHandler() const {
        return {
            .WindowID = TypeIdOf<Logic>(),
            .WindowPath = std::string(ShortTypeName<Logic>()).insert(2, "_"),
            .OnInitWindowData = [layer = layer](UIWindow& window) { window.WindowType = layer; },
            .OnInitComponentAsync = AddComponents,
            .OnRegisterUIEvent = OnLogic(registerUIEvent),
            .OnShowWindowAsync = [*this](UIWindow& window, Entity* context) { return Show(window, context); },
            .OnHideWindow = OnLogic(hide),
            .BeforeUnload = OnLogic(beforeUnload),
        };
    }

private:
    static KoTask<> AddComponents(UIWindow& window) {
        window.AddComponent<Logic>().template AddComponent<typename Logic::ViewComponent>();
        return KoTask<>::CompletedTask();
    }

    static auto OnLogic(void (*step)(Logic&)) {
        return [step](UIWindow& window) {
            if (step) step(window.Require<Logic>());
        };
    }

    KoTask<> Show(UIWindow& window, Entity* context) const {
        if (show) show(window.Require<Logic>(), context);
        return showAsync ? showAsync(window.Require<Logic>(), context) : KoTask<>::CompletedTask();
    }
};

}  // namespace game
