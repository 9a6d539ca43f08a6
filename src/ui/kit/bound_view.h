// Views whose controls are found by path below one scene object. A bound child is one line:
//
//   struct ESMoneyUnlockBtnViewComponent final : BoundView {
//       Bound<Button> E_MoneyUnlockButtonButton{*this, "E_MoneyUnlockButton"};
//       Nested<game::ESMoneyText> ESMoneyText{*this, "E_MoneyUnlockButton/ES_MoneyText"};
//   };
//   struct ESMoneyUnlockBtn final : Widget<ESMoneyUnlockBtnViewComponent> {};
//
//   ESMoneyTextSystem::SetText(*self.View().ESMoneyText, price);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/entity/entity.h"
#include "core/util/scene_extensions.h"

namespace game {

namespace UIFindHelper {

// The path may begin at any depth. A match directly below an object wins over those inside its children.
[[nodiscard]] Handle<SceneObject> FindDeepChild(const SceneObject& target, std::string_view path);

// The object's behaviour of type T, or with SceneObject the object itself.
template <class T>
[[nodiscard]] Handle<T> ControlOf(Handle<SceneObject> object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else {
        return object ? object->Get<T>() : nullptr;
    }
}

template <class T>
[[nodiscard]] Handle<T> FindDeepChild(const SceneObject& target, std::string_view path) {
    return ControlOf<T>(FindDeepChild(target, path));
}

}  // namespace UIFindHelper

class Binding;

// The base of every view component, and of the rows of scroll lists.
class BoundView : public Entity {
public:
    void Awake(Handle<SceneObject> root = nullptr) { uiTransform = root; }
    void Destroy() { DestroyWidget(); }

    // Moves the view to another object. What was found under the old one is forgotten, nested widgets included.
    void BindTrans(Handle<SceneObject> root);
    void DestroyWidget();

    // Looks up every bound child, in nested widgets too, and lists the paths that the template lacks.
    [[nodiscard]] std::vector<std::string> MissingPaths();

    Handle<SceneObject> uiTransform;

private:
    friend class Binding;
    std::vector<Binding*> bindings_;
};

// What the two kinds of bound children share.
class Binding {
public:
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

protected:
    Binding(BoundView& view, const char* path) : view_(view), path_(path) { view.bindings_.push_back(this); }
    ~Binding() = default;

    // Logs when the view has no root.
    [[nodiscard]] bool HasRoot() const;
    [[nodiscard]] Handle<SceneObject> FindObject() const;
    [[noreturn]] void ThrowUnbound() const;

    BoundView& view_;
    const char* path_;

private:
    friend class BoundView;
    virtual void Clear() = 0;
    virtual void ListMissing(std::vector<std::string>& paths) = 0;
};

// One control of an element, or with SceneObject the element itself. Looked up on first use, and again while missing.
template <class T>
class Bound final : public Binding {
public:
    Bound(BoundView& view, const char* path) : Binding(view, path) {}

    // Empty when it is missing.
    [[nodiscard]] Handle<T> Find() const {
        if (!HasRoot()) return nullptr;
        if (!cache_) cache_ = UIFindHelper::ControlOf<T>(FindObject());
        return cache_;
    }
    operator Handle<T>() const { return Find(); }

    // Both throw, naming the path, when it is missing.
    T& operator*() const {
        if (!Find()) ThrowUnbound();
        return *cache_;
    }
    T* operator->() const { return &**this; }

    // Switches the control's object. Does nothing when it is missing.
    void SetActive(bool active) const { BehaviourExtension::SetActive(Find(), active); }

private:
    void Clear() override { cache_ = nullptr; }
    void ListMissing(std::vector<std::string>& paths) override {
        if (!Find()) paths.emplace_back(path_);
    }

    mutable Handle<T> cache_;
};

// The base of a widget's entity and of a window's logic component.
template <class ViewComponentType>
struct Widget : Entity {
    using ViewComponent = ViewComponentType;

    [[nodiscard]] ViewComponent& View() const { return Require<ViewComponent>(); }

    // Whether it has a view, and the view a root object.
    [[nodiscard]] bool IsBound() const {
        const ViewComponent* view = GetComponent<ViewComponent>();
        return view && view->uiTransform;
    }
    void SetRootActive(bool active) const { BehaviourExtension::SetActive(View().uiTransform, active); }
};

// Keeps the context of a show in `data` when it is a T. Any other context, and none, changes nothing.
template <class T>
bool TakeContext(Ref<T>& data, Entity* context) {
    T* match = dynamic_cast<T*>(context);
    if (match) data = match;
    return match != nullptr;
}

// Makes a widget a child of `owner`, bound to `root`.
template <class W>
W& AddWidget(Entity& owner, Handle<SceneObject> root) {
    W& widget = owner.AddChild<W>();
    widget.template AddComponent<typename W::ViewComponent>(root);
    return widget;
}

// A widget inside this view, made on first use as its child.
template <class W>
class Nested final : public Binding {
public:
    Nested(BoundView& view, const char* path) : Binding(view, path) {}

    // Null only when the view has no root.
    [[nodiscard]] W* Find() const {
        if (!HasRoot()) return nullptr;
        if (!cache_) cache_ = AddWidget<W>(view_, FindObject());
        return cache_.Get();
    }

    W& operator*() const {
        if (!Find()) ThrowUnbound();
        return *cache_;
    }
    W* operator->() const { return &**this; }

private:
    void Clear() override {
        if (cache_) cache_->Dispose();
    }
    void ListMissing(std::vector<std::string>& paths) override {
        BoundView& nested = (*this)->View();
        if (!nested.uiTransform) return paths.push_back(path_);
        for (const std::string& path : nested.MissingPaths()) paths.push_back(path_ + ("/" + path));
    }

    mutable Ref<W> cache_;
};

}  // namespace game
