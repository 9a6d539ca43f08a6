/*
 * Turns each decision of the automatic player into taps on buttons found by object path. Actions
 * in the town first move the view to the truck or street, then tap, and a truck's upgrade panel is
 * opened only if it is not open already. The panel's truck is remembered between calls and
 * forgotten whenever the view moves, a popup appears or a tap on the panel misses, so that the
 * next call opens it afresh.
 */
#include "tools/playtest/autoplay_hands.h"

#include <vector>

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/objects.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

// The ways on from a popup, the best first. The first that a finger can reach is taken.
const std::vector<std::string> kAnswers{
    "UI_ShowChosenItem/ES_GetBtn", "EG_Choosing/E_QuestionMarkButton", "UI_NewProducerChooseItem/ES_GetBtn",
    "UI_ProducerReset/ES_GetBtn",  "UI_ProducerReset/ES_GemBtn",
};
const std::vector<std::string> kAdAnswers{"E_AdCurrencyValueButton", "ES_AdBtn"};
const std::vector<std::string> kWaysOut{"ES_CloseBtn1", "ES_CloseBtn2"};

std::string TruckPath(int truck) { return fmt::format("@producer{}", truck); }

}  // namespace

// Taps the first match that is active, has a button taking input and offers a reachable point.
// When none does, it returns false at once and no time passes.
bool Hands::Tap(const std::string& path, double secondsAfter) {
    for (const Object match : Matches(path)) {
        const auto button = match->IsActiveInHierarchy() ? match->GetInChildren<engine::Button>() : nullptr;
        const auto point = button && button->AcceptsInput() ? ReachablePoint(button->Object()) : std::nullopt;
        if (!point) continue;
        session_.Tap(*point);
        session_.Wait(secondsAfter);
        return true;
    }
    return false;
}

bool Hands::AnswerPopup() {
    const std::vector<std::string> popups = ShownPopups();
    if (popups.empty() && !FindShown("Advertisement")) return false;
    panelTruck_ = 0;

    std::vector<std::string> paths = kAnswers;
    for (const std::string& popup : popups) {
        // Advertisement buttons go ahead of the same popup's close buttons, so closing is the
        // fallback.
        if (watchesAds_) {
            for (const std::string& button : kAdAnswers) paths.push_back(fmt::format("{}/{}", popup, button));
        }
        for (const std::string& button : kWaysOut) paths.push_back(fmt::format("{}/{}", popup, button));
    }
    for (const std::string& path : paths) {
        if (Tap(path, 1.5)) return true;
    }
    // Nothing can be reached yet, perhaps during an advertisement. The result is still true, which
    // keeps the caller from taking a turn underneath.
    session_.Wait(0.5);
    return true;
}

void Hands::Look(const std::string& path) {
    panelTruck_ = 0;
    try {
        session_.Look(RequireShown(path));
    } catch (const Failure&) {
        session_.Wait(0.5);  // A window has come up over the town.
    }
}

void Hands::OpenPanel(int truck) {
    // The title is checked as well, because the panel may have closed since it was noted.
    if (panelTruck_ == truck && FindShown("ES_ProducerUpgradeInfo/E_TitleText")) return;
    Look(TruckPath(truck));
    // Look has set panelTruck_ to 0, and it stays so if this tap misses.
    if (Tap(TruckPath(truck), 0.7)) panelTruck_ = truck;
}

void Hands::Collect() { Tap("UI_Main/ES_SaleBtn", 0.2); }

void Hands::LevelUp(int truck) {
    OpenPanel(truck);
    if (panelTruck_ != truck || !Tap("ES_ProducerUpgradeInfo/ES_MoneyBtn", 0.2)) panelTruck_ = 0;
}

void Hands::Reset(int truck) {
    OpenPanel(truck);
    if (!Tap("ES_ProducerUpgradeInfo/ES_ResetBtn")) panelTruck_ = 0;
}

void Hands::BuyTruck(int truck) {
    Look(TruckPath(truck));
    Tap(TruckPath(truck) + "/ES_MoneyBtn");
}

void Hands::BuyStreet(int street) {
    Look(fmt::format("@line{}/3DCanvas", street));
    Tap(fmt::format("@line{}/ES_ProductionLineUnlockInfo/ES_MoneyBtn", street));
}

void Hands::OpenStreet(int street) {
    Look(fmt::format("@line{}/3DCanvas", street));
    Tap(fmt::format("@line{}/ES_ProductionLineAvailableInfo/ES_GetBtn", street), 1.5);
}

void Hands::Research() {
    if (!Tap("UI_Main/ES_ResearchBtn")) return;
    // Buys until no research button can be reached, then closes the window.
    while (Tap("UI_Research/E_MoneyButton")) {
    }
    Tap("UI_Research/ES_CloseBtn1");
}

void Hands::ClaimAward() {
    if (Tap("UI_Main/ES_AchievementBtn")) Tap("UI_Achievement/ES_GetBtn_Achievement");
}

void Hands::TakeOffers() {
    if (!watchesAds_) return;
    for (const char* offer : {"EG_LeftGroup", "ES_SideBarAdDoubleIncome", "ES_SideBarSelectFeatureReduce"}) {
        // At most one offer is taken in a call, the first that can be tapped.
        if (Tap(offer)) return;
    }
}

}  // namespace playtest
