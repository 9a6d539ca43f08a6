#include "ui/kit/popup.h"

#include "core/assets/resources_component.h"
#include "core/root.h"
#include "engine/draw/sprite.h"
#include "ui/kit/ui_util.h"

namespace game {
namespace {

constexpr int kFlyingCoins = 10;
constexpr int kFlyingGems = 5;

}  // namespace

void ShowSprite(Image& image, std::string_view key) {
    image.sprite = ResourcesComponentSystem::Load<engine::Sprite>(Root::Scene().Require<ResourcesComponent>(), key);
}

void FlyMoneyFrom(const BoundView& widget) {
    UIUtil::FlyCurrency(widget.DomainScene(), widget.uiTransform->Position(), kFlyingCoins, true);
}

void FlyGemsFrom(const BoundView& widget) {
    UIUtil::FlyCurrency(widget.DomainScene(), widget.uiTransform->Position(), kFlyingGems, false);
}

}  // namespace game
