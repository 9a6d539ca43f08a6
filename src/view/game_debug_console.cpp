/*
 * Lets a developer type an amount such as "5k" and set the player's money to it. OnCreate hides
 * the panel and, where it is active, wires up the button and listens for fingers, which then
 * toggle the panel. A press of the button passes the field's text through ParseAmount, which
 * splits off the digits, scales them by the unit and yields nothing for unusable input.
 */
#include "view/game_debug_console.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "config/config.h"
#include "core/root.h"
#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/text_field.h"
#include "model/player/player_info.h"
#include "ui/kit/bound_view.h"

namespace game {
namespace {

constexpr bool kIsSanitizedBuild = __has_feature(address_sanitizer);

engine::Input& Touches() { return engine::Engine::Current().GetInput(); }

// Symbols of one letter are capitals, longer ones are not.
std::string UnitSymbol(std::string_view text) {
    std::string symbol;
    // The letters are unsigned because toupper and tolower are undefined for negative values. "k"
    // becomes "K", and "AB" becomes "ab".
    for (const unsigned char letter : text) {
        symbol += static_cast<char>(text.size() == 1 ? std::toupper(letter) : std::tolower(letter));
    }
    return symbol;
}

}  // namespace

void GameDebugConsole::Read(engine::Fields& fields) {
    // The default goes in first, so that a value in the template can replace it.
    isActive = kIsSanitizedBuild;
    fields("isActive", isActive);
}

std::pair<std::string_view, std::string_view> GameDebugConsole::ExtractNumbersAndLetters(std::string_view text) {
    // When only digits are present, the search returns npos, and min turns that into the full
    // length: "500" splits into "500" and an empty rest.
    const std::size_t digitCount = std::min(text.find_first_not_of("0123456789"), text.size());
    return {text.substr(0, digitCount), text.substr(digitCount)};
}

std::optional<double> GameDebugConsole::ParseAmount(std::string_view text) {
    const auto [digits, rest] = ExtractNumbersAndLetters(text);
    if (digits.empty()) return std::nullopt;
    double amount = std::strtod(std::string(digits).c_str(), nullptr);
    if (const auto* unit = Config().TbNumberUnit.GetOrDefault(UnitSymbol(rest))) {
        // Ids count from 0: Id 0 multiplies by a thousand, Id 1 by a million.
        amount *= std::pow(1000.0, unit->Id + 1);
    }
    // Overlong digits or a large unit can overflow to infinity, which is turned away here.
    return std::isfinite(amount) ? std::optional(amount) : std::nullopt;
}

void GameDebugConsole::OnCreate() {
    // Hidden before the check, so an inactive panel does not stay on screen.
    Object().SetActive(false);
    if (!isActive) return;
    KeepAcrossScenes(Object());
    Setup();
    downListener_ = Touches().fingerDown.Add([this](const engine::Finger&) { OnFingerDown(); });
}

void GameDebugConsole::Setup() {
    moneyField_ = UIFindHelper::FindDeepChild<engine::TextField>(Object(), "MoneyTextField");
    UIFindHelper::FindDeepChild<engine::Button>(Object(), "MoneyBtn")->onClick.Add([this] { OnMoneyBtn(); });
}

void GameDebugConsole::OnDestroy() { Touches().fingerDown.Remove(downListener_); }

void GameDebugConsole::OnFingerDown() {
    if (Touches().ActiveFingerCount() >= 2) Object().SetActive(!Object().IsActiveSelf());
}

void GameDebugConsole::OnMoneyBtn() const {
    // Text without a usable amount leaves the money as it is.
    if (const auto amount = ParseAmount(moneyField_->Value())) PlayerOf(Root::Scene()).SetMoney(*amount);
}

}  // namespace game
