// The buttons that hide the window they are in.
#pragma once

#include "ui/kit/widgets/button_widget.h"

namespace game {

struct CloseButtonView : BoundView {
    Bound<Button> E_CloseButtonButton{*this, "E_CloseButton"};
    Bound<Image> E_CloseButtonImage{*this, "E_CloseButton"};
};

struct CloseButton : Entity {
    [[nodiscard]] virtual CloseButtonView& View() const = 0;
    [[nodiscard]] const Bound<Button>& MainButton() const { return View().E_CloseButtonButton; }

    TypeId windowId = nullptr;
};

template <class ViewType>
struct CloseButtonWith : CloseButton {
    using ViewComponent = ViewType;
    [[nodiscard]] ViewType& View() const override { return Require<ViewType>(); }
};

namespace CloseButtonSystem {

using namespace ButtonWidgetSystem;
void RegisterUIEvent(CloseButton& self);
// Remembers the window when the context is its record. Until then a click hides nothing.
void ShowWindow(CloseButton& self, Entity* context);
void OnClose(CloseButton& self);

}  // namespace CloseButtonSystem

// The cross in a popup's corner.
struct ESCloseBtn1ViewComponent final : CloseButtonView {};
struct ESCloseBtn1 final : CloseButtonWith<ESCloseBtn1ViewComponent> {};
namespace ESCloseBtn1System = CloseButtonSystem;

// A button with a word on it.
struct ESCloseBtn2ViewComponent final : CloseButtonView {
    Bound<Text> E_CloseTextText{*this, "E_CloseButton/E_CloseText"};
};
struct ESCloseBtn2 final : CloseButtonWith<ESCloseBtn2ViewComponent> {};
namespace ESCloseBtn2System = CloseButtonSystem;

}  // namespace game
