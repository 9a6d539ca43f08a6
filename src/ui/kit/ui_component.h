// The window manager: loads a window on its first show, puts it in its layer and drives its handler.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

enum class UIWindowType { Under, Normal, Fixed, PopUp, Other };

// The record of a window that has been shown. Its logic component hangs under it.
struct UIWindow final : Entity {
    [[nodiscard]] Handle<SceneObject> UITransform() const { return UIGameObject; }
    [[nodiscard]] bool IsLoad() const { return static_cast<bool>(UIGameObject); }
    // From the start of a hide until its close animation has ended.
    [[nodiscard]] bool IsClosing() const { return static_cast<bool>(closeWait); }
    // Shown, and not on its way out: a tap on it or a new amount in it still counts.
    [[nodiscard]] bool IsOpen() const { return isVisible && !IsClosing(); }

    TypeId WindowId = nullptr;  // the type of its logic component
    Handle<SceneObject> UIGameObject;
    UIWindowType WindowType = UIWindowType::Under;
    bool IsLoading = false;
    bool isVisible = false;  // its show step has finished, and it has not been hidden since
    KoCancellationToken closeWait;
};

struct ShowWindowEvent {
    Ref<UIWindow> data;
};

struct HideWindowEvent {
    Ref<UIWindow> data;
};

// A window as the type list is given it. WindowHandler (window.h) makes one.
struct IAUIEventHandler {
    TypeId WindowID = nullptr;
    std::string WindowPath;  // the key of its template

    std::function<void(UIWindow&)> OnInitWindowData;
    std::function<KoTask<>(UIWindow&)> OnInitComponentAsync;
    std::function<void(UIWindow&)> OnRegisterUIEvent;
    std::function<KoTask<>(UIWindow&, Entity* context)> OnShowWindowAsync;
    std::function<void(UIWindow&)> OnHideWindow;
    std::function<void(UIWindow&)> BeforeUnload;
};

// To show or hide a window its type need only be declared, so a lower layer can do it.
class UIComponent final : public Entity {
public:
    void Awake();
    void Dispose() override;

    // Ends once the show step has started. A visible window ignores the context; a closing one finishes its hide
    // first. The result is empty for a type that is no window.
    KoTask<Ref<UIWindow>> ShowWindow(TypeId id, Entity* context = nullptr);
    template <class T>
    KoTask<Ref<UIWindow>> ShowWindow(Entity* context = nullptr) {
        return ShowWindow(TypeIdOf<T>(), context);
    }
    KoTask<> ShowWindowVoid(TypeId id, Entity* context);

    // Returns before the close animation has ended. From here on the window takes no new tap and no second hide.
    void HideWindow(TypeId id);
    template <class T>
    void HideWindow() {
        HideWindow(TypeIdOf<T>());
    }

    // Hides without waiting for the animation, then unloads.
    void CloseWindow(TypeId id);
    void UnloadWindow(TypeId id);

    // Null for a window that was never shown; a hidden one is found.
    [[nodiscard]] UIWindow* GetWindow(TypeId id) const;
    template <class T>
    [[nodiscard]] T* GetWindow() const {
        const UIWindow* window = GetWindow(TypeIdOf<T>());
        return window ? window->GetComponent<T>() : nullptr;
    }
    // In the order they were loaded.
    [[nodiscard]] const std::vector<Owned<UIWindow>>& AllWindows() const { return allWindows_; }

    [[nodiscard]] bool IsWindowInVisible(TypeId id) const;
    template <class T>
    [[nodiscard]] bool IsWindowInVisible() const {
        return IsWindowInVisible(TypeIdOf<T>());
    }
    [[nodiscard]] bool HasWindowInVisible() const;

    [[nodiscard]] const IAUIEventHandler* GetUIEventHandler(TypeId id) const;
    [[nodiscard]] Handle<SceneObject> GetTargetRoot(UIWindowType windowType) const;
    static void SetRoot(UIWindow& window, Handle<SceneObject> root);

    Handle<SceneObject> UnderRoot;
    Handle<SceneObject> NormalRoot;
    Handle<SceneObject> PopUpRoot;
    Handle<SceneObject> FixedRoot;
    Handle<SceneObject> OtherRoot;

private:
    [[nodiscard]] const IAUIEventHandler& HandlerOf(const UIWindow& window) const;
    KoTask<> LoadWindowObject(UIWindow& window);
    KoVoid RealShowWindow(UIWindow& window, Entity* context);
    KoVoid RealHideWindow(UIWindow& window);
    void UnloadAsset(UIWindow& window);
    void Forget(UIWindow& window);

    std::vector<Owned<UIWindow>> allWindows_;
    std::vector<const IAUIEventHandler*> uiEventHandlers_;
};

// The root scene's window manager.
[[nodiscard]] UIComponent& Windows();

}  // namespace game
