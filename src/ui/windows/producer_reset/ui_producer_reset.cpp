/*
 * Offers a producer's reset, with its pictures, its multiplier and the buttons that fit its state.
 * ShowWindow stores the producer, and RefreshButton picks between a single get button and the pair
 * of gem and advertisement. Accepted offers all run through Accept, which hides the upgrade panel,
 * applies the reset it was given and closes. OnClose drops the producer, so it has to come last.
 */
#include "ui/windows/producer_reset/ui_producer_reset.h"

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "config/text_keys.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_view.h"
#include "model/economy/numerical_calculation.h"
#include "model/rules/level.h"
#include "model/world/producer.h"
#include "ui/kit/panels/producer_upgrade_info.h"
#include "ui/kit/ui_button_group_helper.h"
#include "view/producer_upgrade_control.h"

namespace game {
namespace UIProducerResetSystem {
namespace {

using PictureMap = std::map<int, std::string>;

// The member pointer selects the map, so both pictures come from the same row, that of the coming
// reset: a producer with no resets yet uses row 1. The image is hidden if the row is missing or
// has no entry for this producer.
void ShowPicture(const Bound<Image>& image, const Producer& producer, PictureMap DocProducerReset::* pictures) {
    const DocProducerReset* row = Config().TbProducerReset.GetOrDefault(ResetCountOf(producer) + 1);
    const bool hasPicture = row && (row->*pictures).contains(ConfigIdOf(producer));
    image.SetActive(hasPicture);
    if (hasPicture) UIWidgetHelper::SetSprite(*image, (row->*pictures).at(ConfigIdOf(producer)));
}

void Accept(UIProducerReset& self, const std::function<void(Producer&)>& reset) {
    HideUpgrade3DView(self);
    // The producer is tested here because the reference may be empty by the time an
    // advertisement's callback runs.
    if (self.producer) reset(*self.producer);
    OnClose(self);
}

}  // namespace

void RegisterUIEvent(UIProducerReset& self) {
    const auto& view = self.View();
    ESCloseBtn1System::RegisterUIEvent(*view.ESCloseBtn1);
    ESCloseBtn1System::AddListener(*view.ESCloseBtn1, Calling(OnCloseBtn, self));
    ESAdBtnSystem::AddListener(*view.ESAdBtn, Calling(OnAd, self));
    ESGemBtnSystem::AddListener(*view.ESGemBtn, Calling(OnGem, self));
    ESGetBtnSystem::AddListener(*view.ESGetBtn, Calling(OnGet, self));
}

void ShowWindow(UIProducerReset& self, Entity* context) {
    const auto& view = self.View();
    ESCloseBtn1System::ShowWindow(*view.ESCloseBtn1, &WindowOf(self));
    // The close button is set up before this check, so it is ready even when there is no producer
    // to show.
    if (!TakeContext(self.producer, context)) return;

    const Producer& producer = *self.producer;
    ShowPicture(view.E_ResetNowImageImage, producer, &DocProducerReset::ResetIconPathMap);
    ShowPicture(view.E_ResetINextLevelImageImage, producer, &DocProducerReset::NextResetIconPathMap);
    const double multiplier = NumericalCalculationComponentProducerSystem::GetProducerResetMulValue(producer);
    RichTextHelper::SetTextL10N(view.E_ResetNextLevelTextText, TextKey::kNextResetLevel, {ResetCountOf(producer) + 1});
    // The multiplier is shown as a percentage: 1.5 becomes 150.
    RichTextHelper::SetTextL10N(view.E_DescTextText, TextKey::kResetMultiplier, {multiplier * 100});
    RefreshButton(self);
}

void RefreshButton(UIProducerReset& self) {
    if (!self.producer) return;
    const Producer& producer = *self.producer;
    const auto& view = self.View();
    const bool canReset = ProducerSystem::CanReset(producer);
    // Free only for the first producer's first reset, and only when it can be reset at all. If it
    // cannot, the gem and advertisement group shows instead.
    const bool isFree = canReset && ResetCountOf(producer) == 0 && ConfigIdOf(producer) == kFirstProducerId;
    UIButtonGroupHelper::SetGroupPattern(
        isFree ? EUIButtonGroupPattern::Get : EUIButtonGroupPattern::GemAndAd,
        {.get = &*view.ESGetBtn, .gem = &*view.ESGemBtn, .gemGray = &*view.ESGemGrayBtn, .ad = &*view.ESAdBtn});
    // The get button carries no price, so the gem button's state matters only for the other group.
    if (isFree) return;
    const double price = ProducerSystem::GetResetCost(producer).gemValue;
    UIButtonGroupHelper::SetGemBtnActive(*view.ESGemBtn, *view.ESGemGrayBtn, canReset, price);
}

void OnGet(UIProducerReset& self) { Accept(self, ProducerSystem::Reset); }

void OnGem(UIProducerReset& self) { OnGet(self); }

void OnAd(UIProducerReset& self) {
    // The advertisement takes the place of the price, so this passes DoReset where the other two
    // buttons pass Reset.
    ShowRewardedAd(self, Config().TbAdEventConfig.ProducerResetReward,
                   [&self] { Accept(self, ProducerSystem::DoReset); });
}

// OnClose belongs to accepted offers and is not called from here.
void OnCloseBtn(UIProducerReset& self) { CountDeclinedOffer(self); }

void OnClose(UIProducerReset& self) {
    // Once this is cleared, a further Accept resets nothing and RefreshButton returns at once.
    self.producer = nullptr;
    Windows().HideWindow<UIProducerReset>();
}

void HideUpgrade3DView(UIProducerReset& self) {
    const ProducerUpgrade3DViewControl* control = UpgradeControlOf(self);
    // There may be no upgrade view, and then nothing needs hiding. The task is not awaited, so
    // Accept goes on to the reset without waiting for the panel to finish hiding.
    if (control) ESProducerUpgradeInfoSystem::HideWindow(*control->esProducerUpgradeInfo).Coroutine();
}

}  // namespace UIProducerResetSystem

IAUIEventHandler UIProducerResetEventHandler() {
    return WindowHandler<UIProducerReset>{.registerUIEvent = UIProducerResetSystem::RegisterUIEvent,
                                          .show = UIProducerResetSystem::ShowWindow};
}

}  // namespace game
