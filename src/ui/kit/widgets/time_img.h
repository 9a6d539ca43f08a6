// A time on a small plate. Once started it counts the store's profit boost down; other owners just write its text.
#pragma once

#include "ui/kit/widgets/texts.h"

namespace game {

struct WrapRepeatedRestTimer;

struct ESTimeImgViewComponent final : BoundView {
    Bound<Button> E_BgButton{*this, "E_Bg"};
    Bound<Image> E_BgImage{*this, "E_Bg"};
    Nested<game::ESTimeText> ESTimeText{*this, "ES_TimeText"};
};

struct ESTimeImg final : Widget<ESTimeImgViewComponent> {
    Ref<WrapRepeatedRestTimer> timer;
    ETimeFormatType timeFormatType = ETimeFormatType::Four;  // a boost can last for hours
};

namespace ESTimeImgSystem {

// Makes the timer, which ShowWindow, Start and RefreshTime need.
void RegisterUIEvent(ESTimeImg& self);
void ShowWindow(ESTimeImg& self, Entity* context);
void SetActive(ESTimeImg& self, bool active);
void SetText(ESTimeImg& self, ETimeFormatType type, double seconds);
// Does nothing while it is already counting.
void Start(ESTimeImg& self, std::int64_t milliseconds);
// Shows the boost's remaining time while counting, and otherwise hides the widget.
void RefreshTime(ESTimeImg& self);

}  // namespace ESTimeImgSystem

void ESTimeImgTimer(ESTimeImg& self);

}  // namespace game
