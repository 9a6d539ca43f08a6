// What the windows in the shared popup frame have in common.
#pragma once

#include <string_view>

#include "ui/kit/widgets/close_buttons.h"
#include "ui/kit/window.h"

namespace game {

// Binds the frame, the template ui/common/popup.
struct PopupView : WindowView {
    Bound<Image> E_BlackBGImage{*this, "E_BlackBG"};
    Bound<Image> E_BgImage{*this, "Panel/Bg/E_Bg"};
    Bound<Text> E_TitleText{*this, "Panel/Bg/TitleBg/E_Title"};
    Nested<game::ESCloseBtn1> ESCloseBtn1{*this, "Panel/Bg/ES_CloseBtn1"};
};

// A popup with a footnote, the template ui/common/noted_popup.
struct NotedPopupView : PopupView {
    Bound<Text> E_TextText{*this, "Panel/Bg/Image (1)/E_Text"};
};

// A popup with a picture and a few words under it, the template ui/common/offer.
struct OfferView : NotedPopupView {
    void Describe(std::string_view pictureKey, std::string_view titleKey, std::string_view descriptionKey) const;

    Bound<Image> E_BigImageImage{*this, "Panel/E_BigImage"};
    Bound<Text> E_DescText{*this, "Panel/E_Desc"};
};

}  // namespace game
