// A player without a plan: taps, double taps, drags, absences, restarts and jumps of the clock.
#include <algorithm>
#include <random>

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "model/economy/numerical_calculation.h"
#include "model/player/player_info.h"
#include "model/rules/config_id.h"
#include "model/rules/unlock.h"
#include "model/world/producer.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/objects.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr double kDay = 86400;

class Monkey {
public:
    explicit Monkey(Session& session) : session_(session), random_(session.GetEngine().GetServices().randomSeed) {}

    void Play(double minutes) {
        constexpr double kSecondsBetweenChecks = 120;
        const double end = session_.Seconds() + minutes * 60;
        while (session_.Seconds() < end) {
            const double nextCheck = std::min(end, session_.Seconds() + kSecondsBetweenChecks);
            while (session_.Seconds() < nextCheck) Act();
            CloseEveryWindow();
            RequireWorkingProducers();
        }
    }

private:
    void Act() {
        const double roll = Between(0, 100);
        if (roll < 64) {
            TapAControl(1);
        } else if (roll < 76) {
            TapAControl(2);
        } else if (roll < 83) {
            session_.Tap(AnyPoint());
        } else if (roll < 95) {
            session_.Drag(AnyPoint(), AnyPoint());
        } else if (roll < 97) {
            session_.Wait(Between(1, 20));
        } else {
            Disturb();
        }
        session_.Wait(Between(0, 1) < 0.4 ? 0 : Between(0, 0.8));
        session_.FailOnErrors();
    }

    void Disturb() {
        using engine::AdSupply;
        switch (static_cast<int>(Between(0, 8))) {
            case 0:
                return session_.Away(Between(0, 1) < 0.5 ? Between(0, 90) : Between(0, 2 * kDay));
            case 1:
                return session_.Restart(Between(-0.2, 2) * kDay);
            case 2:
                return session_.Services().clock->AdvanceSeconds(Between(-400, 400) * kDay);
            case 3:
                return session_.Services().advertisements->SetSupply(Between(0, 1) < 0.5 ? AdSupply::None
                                                                                         : AdSupply::Fail);
            case 4:
            case 5:
                return session_.Services().advertisements->SetSupply(AdSupply::Ready);
            case 6:
                return Player().AddGem(50);
            default:  // So that it gets somewhere.
                return Player().AddMoney(
                    500 + 3000 * game::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond());
        }
    }

    // One that a finger can reach.
    void TapAControl(int times) {
        std::vector<engine::Handle<engine::Button>> buttons;
        for (const auto& top : session_.GetEngine().GetScene().TopLevel()) {
            for (const auto& button : top->GetAllInChildren<engine::Button>()) {
                if (button->AcceptsInput()) buttons.push_back(button);
            }
        }
        std::ranges::shuffle(buttons, random_);
        for (const auto& button : buttons) {
            const std::optional<Vec2> point = ReachablePoint(button->Object());
            if (!point) continue;
            while (times-- > 0) session_.Tap(*point);
            return;
        }
    }

    // Taps at random must lead out of any window.
    void CloseEveryWindow() {
        constexpr int kMostTaps = 400;
        for (int taps = 0, calmTurns = 0; calmTurns < 4; ++taps) {
            const std::vector<std::string> popups = ShownPopups();
            calmTurns = popups.empty() ? calmTurns + 1 : 0;
            if (!popups.empty() && taps >= kMostTaps) throw Failure(popups.back() + " cannot be closed");
            if (!popups.empty()) TapAControl(1);
            session_.Wait(0.6);
            session_.FailOnErrors();
        }
    }

    static void RequireWorkingProducers() {
        for (const game::Producer* producer : BoughtProducers()) {
            if (game::FeatureGroup::IsAvailable(*producer) && !game::FeatureGroup::IsManualAvailable(*producer)) {
                throw Failure(fmt::format("producer {} is paid for and does not work", game::ConfigIdOf(*producer)));
            }
        }
    }

    double Between(double lowest, double highest) { return std::uniform_real_distribution(lowest, highest)(random_); }
    Vec2 AnyPoint() { return session_.GetEngine().ScreenSize() * Vec2{float(Between(0, 1)), float(Between(0, 1))}; }

    Session& session_;
    std::mt19937 random_;
};

}  // namespace

void AddMonkeyCommand(Commands& commands) {
    commands.Add("monkey MIN", "plays at random for MIN minutes, and fails if the game breaks or gets stuck",
                 [](Session& session, const Arguments& arguments) { Monkey(session).Play(arguments.Number(0)); });
}

}  // namespace playtest
