/*
 * Keeps one record per window type and takes it through load, show, hide and unload, calling the
 * type's handler at each stage. ShowWindow loads on first use and then starts RealShowWindow;
 * HideWindow starts RealHideWindow, which may wait for a close animation. The flags IsLoading and
 * isVisible and the token closeWait tell overlapping calls what is under way. Since loads and
 * animations suspend, a window can be unloaded in between, and code that resumes tests for that.
 */
#include "ui/kit/ui_component.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/assets/asset_management_helper.h"
#include "core/events/entity_event_system.h"
#include "core/launcher.h"
#include "core/root.h"
#include "core/time/time_scale_component.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

// A locked window still stops touches, so the second tap of a double tap reaches nothing behind it either.
void AllowTaps(UIWindow& window, bool allowed) {
    if (window.IsLoad()) window.UIGameObject->GetOrAdd<engine::CanvasGroup>().interactable = allowed;
}

// Gives the seconds to wait: the length of the state that was playing before the trigger.
float StartCloseAnimation(const UIWindow& window) {
    const auto panel = window.IsLoad() ? window.UIGameObject->Find("Panel") : nullptr;
    const auto animator = panel ? panel->Get<engine::Animator>() : nullptr;
    // Without a panel or an animator the wait is 0, and the hide completes at once.
    if (!animator) return 0;
    animator->SetTrigger("Close");
    return animator->CurrentStateLength();
}

}  // namespace

UIComponent& Windows() { return Root::Scene().Require<UIComponent>(); }

void UIComponent::Awake() {
    for (const IAUIEventHandler* handler : EntityEventSystem::GetTypes<IAUIEventHandler>()) {
        // Lookups return the first match, so a second handler for the same type would never be
        // used. It is refused at startup instead.
        if (GetUIEventHandler(handler->WindowID)) {
            throw std::logic_error(fmt::format("{} has two handlers", handler->WindowID->name));
        }
        uiEventHandlers_.push_back(handler);
    }
    const Launcher& launcher = *GlobalComponent::Instance().Global;
    UnderRoot = launcher.uiUnderRoot;
    NormalRoot = launcher.uiNormalRoot;
    FixedRoot = launcher.uiFixedRoot;
    PopUpRoot = launcher.uiPopupRoot;
    OtherRoot = launcher.uiOtherRoot;
}

void UIComponent::Dispose() {
    // The list is emptied before the loop, so a BeforeUnload step that looks up a window finds
    // none.
    for (const Owned<UIWindow>& window : std::exchange(allWindows_, {})) UnloadAsset(*window);
    Entity::Dispose();
}

KoTask<Ref<UIWindow>> UIComponent::ShowWindow(TypeId id, Entity* context) {
    Ref<UIWindow> window = GetWindow(id);
    // Cancelling the wait lets a hide in progress run to its end, which clears isVisible.
    // Otherwise the next line would take the closing window for a shown one and return it.
    if (window) window->closeWait.Cancel();
    if (window && window->isVisible) co_return window;

    if (!window) {
        if (!GetUIEventHandler(id)) co_return nullptr;
        // The record joins the list before the load starts, so a second call made meanwhile finds
        // it and does not load the window twice.
        window = *allWindows_.emplace_back(AddChild<UIWindow>());
        window->WindowId = id;
        try {
            co_await LoadWindowObject(*window);
        } catch (...) {
            // The window may have been unloaded during the load, which leaves this reference
            // empty. Otherwise the half-loaded record is dropped, so the next show starts afresh.
            if (window) Forget(*window);
            throw;
        }
    }
    // Skipped if the window was unloaded during its load, or if another call is still loading it.
    // In the latter case that call shows the window, with its own context.
    if (window && !window->IsLoading) {
        // Listeners hear of the window before its object is activated and its show step runs.
        EntityEventSystem::Publish(DomainScene(), ShowWindowEvent{window});
        RealShowWindow(*window, context);
    }
    co_return window;
}

KoTask<> UIComponent::ShowWindowVoid(TypeId id, Entity* context) { co_await ShowWindow(id, context); }

KoTask<> UIComponent::LoadWindowObject(UIWindow& window) {
    const IAUIEventHandler& handler = HandlerOf(window);
    window.IsLoading = true;
    window.UIGameObject = co_await AssetManagementHelper::InstantiateAsync(DomainScene(), handler.WindowPath);
    window.UIGameObject->SetName(handler.WindowPath);
    // This step can set WindowType, which the next line reads to choose the layer. Left alone, the
    // type stays Under.
    handler.OnInitWindowData(window);
    SetRoot(window, GetTargetRoot(window.WindowType));
    window.UIGameObject->SetAsLastSibling();
    co_await handler.OnInitComponentAsync(window);
    // Listeners are attached only once the components have been set up.
    handler.OnRegisterUIEvent(window);
    window.IsLoading = false;
}

KoVoid UIComponent::RealShowWindow(UIWindow& window, Entity* context) {
    // Undoes the lock that the last hide put on the window.
    AllowTaps(window, true);
    BehaviourExtension::SetActive(window.UIGameObject, true);
    try {
        co_await HandlerOf(window).OnShowWindowAsync(window, context);
    } catch (...) {
        // It is on screen all the same, and only a visible window can be hidden.
        LogPrinter::Error(std::current_exception());
    }
    window.isVisible = true;
}

void UIComponent::HideWindow(TypeId id) {
    UIWindow* window = GetWindow(id);
    if (window && window->IsOpen()) RealHideWindow(*window);
}

KoVoid UIComponent::RealHideWindow(UIWindow& window) {
    // From here IsClosing is true and IsOpen false, which makes HideWindow ignore a second call.
    window.closeWait = KoCancellationToken::Create();
    AllowTaps(window, false);
    // A length of 0.5 s gives a wait of 500 ms, cut short when closeWait is cancelled. A length of
    // 0 skips the wait.
    if (const auto wait = ToMilliseconds(StartCloseAnimation(window))) co_await WaitScaled(wait, window.closeWait);
    // An unload during the animation disposes the record, and then there is nothing left to hide.
    if (window.IsDisposed()) co_return;

    BehaviourExtension::SetActive(window.UIGameObject, false);
    LogPrinter::Guard([&] { HandlerOf(window).OnHideWindow(window); });
    window.isVisible = false;
    window.closeWait = {};
    // Sent last, when the window already counts as hidden and no longer as closing.
    EntityEventSystem::Publish(DomainScene(), HideWindowEvent{window});
}

void UIComponent::CloseWindow(TypeId id) {
    HideWindow(id);
    // Ends the animation wait early, so the hide can finish while the window's object still
    // exists. UnloadWindow releases that object next.
    if (const UIWindow* window = GetWindow(id)) window->closeWait.Cancel();
    UnloadWindow(id);
}

void UIComponent::UnloadWindow(TypeId id) {
    UIWindow* window = GetWindow(id);
    if (!window) return;
    UnloadAsset(*window);
    Forget(*window);
}

void UIComponent::UnloadAsset(UIWindow& window) {
    LogPrinter::Guard([&] { HandlerOf(window).BeforeUnload(window); });
    AssetManagementHelper::ReleaseInstance(DomainScene(), window.UIGameObject);
}

void UIComponent::Forget(UIWindow& window) {
    // A failed load comes straight here without passing through UnloadAsset, so the object has to
    // be released here too.
    AssetManagementHelper::ReleaseInstance(DomainScene(), window.UIGameObject);
    // Taken off the list before it is disposed, so that no lookup returns a dead record.
    std::erase(allWindows_, Owned<UIWindow>(window));
    window.Dispose();
}

UIWindow* UIComponent::GetWindow(TypeId id) const {
    const auto found = std::ranges::find(allWindows_, id, [](const auto& window) { return window->WindowId; });
    return found == allWindows_.end() ? nullptr : found->Get();
}

bool UIComponent::IsWindowInVisible(TypeId id) const {
    const UIWindow* window = GetWindow(id);
    return window && window->isVisible;
}

bool UIComponent::HasWindowInVisible() const {
    return std::ranges::any_of(allWindows_, [](const auto& window) { return window->isVisible; });
}

const IAUIEventHandler* UIComponent::GetUIEventHandler(TypeId id) const {
    const auto found = std::ranges::find(uiEventHandlers_, id, &IAUIEventHandler::WindowID);
    return found == uiEventHandlers_.end() ? nullptr : *found;
}

const IAUIEventHandler& UIComponent::HandlerOf(const UIWindow& window) const {
    // Records are created only for types that have a handler, so one is expected here.
    return Checked(GetUIEventHandler(window.WindowId));
}

Handle<SceneObject> UIComponent::GetTargetRoot(UIWindowType windowType) const {
    switch (windowType) {
        case UIWindowType::Under:
            return UnderRoot;
        case UIWindowType::Normal:
            return NormalRoot;
        case UIWindowType::Fixed:
            return FixedRoot;
        case UIWindowType::PopUp:
            return PopUpRoot;
        case UIWindowType::Other:
            return OtherRoot;
    }
    // Reached only by a value outside the enumeration.
    throw std::out_of_range("windowType");
}

void UIComponent::SetRoot(UIWindow& window, Handle<SceneObject> root) {
    if (!window.IsLoad() || !root) return;
    window.UIGameObject->SetParent(root, false);
    window.UIGameObject->SetLocalScale(engine::kUnitScale);
}

}  // namespace game
