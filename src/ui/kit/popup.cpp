/*
 * Fills an offer popup from three keys: one picks the sprite, the others give the localised title
 * and description.
 */
#include "ui/kit/popup.h"

#include "client/rich_text_helper.h"

namespace game {

void OfferView::Describe(std::string_view pictureKey, std::string_view titleKey,
                         std::string_view descriptionKey) const {
    UIWidgetHelper::SetSprite(*E_BigImageImage, pictureKey);
    RichTextHelper::SetTextL10N(E_TitleText, titleKey);
    RichTextHelper::SetTextL10N(E_DescText, descriptionKey);
}

}  // namespace game
