// What all button widgets share. A button has no logic of its own: its owner decides when it shows and what it does.
#pragma once

#include "ui/kit/controls.h"

namespace game {

// A widget whose main control is that button of its view.
template <auto kButton>
struct ButtonWidget;

template <class ViewType, Bound<Button> ViewType::* kButton>
struct ButtonWidget<kButton> : Widget<ViewType> {
    [[nodiscard]] const Bound<Button>& MainButton() const { return this->View().*kButton; }
};

// Each button's own namespace takes these in.
namespace ButtonWidgetSystem {

// Switches the button, not the widget's root.
void SetActive(auto& self, bool active) { self.MainButton().SetActive(active); }

// Listeners accumulate, and run in the order of adding.
void AddListener(auto& self, std::function<void()> listener) { self.MainButton()->onClick.Add(std::move(listener)); }

// For a button that is recycled: drops the listeners that it has.
void SetListener(auto& self, std::function<void()> listener) {
    self.MainButton()->onClick.Clear();
    AddListener(self, std::move(listener));
}

}  // namespace ButtonWidgetSystem

}  // namespace game
