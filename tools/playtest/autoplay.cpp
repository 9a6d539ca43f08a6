// A sensible player, by which the tables are tuned. It reads the model to decide, and acts by taps alone.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <set>

#include <fmt/core.h>

#include "config/config.h"
#include "features/achievements/achievement.h"
#include "features/research/research.h"
#include "model/economy/numerical_calculation.h"
#include "model/player/player_info.h"
#include "model/rules/level.h"
#include "model/rules/unlock.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/world.h"
#include "tools/playtest/autoplay_hands.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

using namespace game;

// An infinite price stands for nothing to buy. It loses every comparison for the cheapest, and
// TakeTurn finds it above the money in hand, so the null `buy` that goes with it is not called.
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kFirstHour = 3600;

double IncomePerSecond() { return NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(); }
// What the player could spend after a collection. Plans are weighed against this sum, but a
// purchase needs the money in hand alone.
double Wealth() { return Player().Money() + CurrentWorld().saleMoney; }

struct Purchase {
    double price = kNever;
    void (Hands::*buy)(int) = nullptr;
    int id = 0;
};

// The next truck or street. One that is being built has no price, and can only be opened once it is ready.
Purchase NextExpansion() {
    // The first street that is not finished settles the answer, so a later street is not
    // considered while an earlier one still lacks a truck.
    for (const auto* line : MembersOf<ProductionLine>(CurrentWorld().Require<ProductionLineComponent>())) {
        const int id = ConfigIdOf(*line);
        if (!IsUnlock(*line)) return {ProductionLineSystem::GetUnlockCost(*line).moneyValue, &Hands::BuyStreet, id};
        if (!ProductionLineSystem::IsAvailable(*line)) return {};
        // The price of 0 lets TakeTurn go straight to the tap without saving or collecting.
        if (!ProductionLineSystem::IsManualAvailable(*line)) return {0, &Hands::OpenStreet, id};
        for (const auto* truck : MembersOf<Producer>(line->Require<ProducerComponent>())) {
            if (IsUnlock(*truck)) continue;
            return {ProducerSystem::GetUnlockCost(*truck).moneyValue, &Hands::BuyTruck, ConfigIdOf(*truck)};
        }
    }
    return {};
}

struct LevelUps {
    Purchase best;  // the one that is soonest paid for and paid back
    double cheapest = kNever;
};

// Scores each working truck below its top level by the seconds until the level-up is affordable
// plus the seconds until it has paid for itself, and keeps the lowest score.
LevelUps CompareLevelUps(int truckAtHand) {
    LevelUps found;
    double bestSeconds = kNever;
    for (const Producer* truck : BoughtProducers()) {
        if (!FeatureGroup::IsManualAvailable(*truck) || LevelOf(*truck) >= truck->DocData().MaxLevel) continue;
        const double price = ProducerSystem::GetLevelUpCost(*truck).moneyValue;
        const double rate = NumericalCalculationComponentProducerSystem::GetProducerIncome(*truck) /
                            NumericalCalculationComponentProducerOperatorSystem::GetAProductFinishTime(*truck);
        // Income is taken as proportional to level: a truck at level 4 that brings in 10 a second
        // is expected to gain 10 / 5 = 2.
        const double gain = rate / (LevelOf(*truck) + 1);  // as a player would guess it
        const double saving = std::max(0.0, price - Wealth()) / IncomePerSecond();
        // Nobody crosses the town for a slightly better buy.
        const double bother = ConfigIdOf(*truck) == truckAtHand ? 1 : 2;
        // With a price of 300, wealth of 100, an income of 10 and a gain of 2, this is 20 + 150 =
        // 170 s, or 340 s for a truck whose panel is not open.
        const double seconds = (saving + price / gain) * bother;
        // Noted before the test below, since the cheapest level-up counts for NoteWait even when
        // it is not the best one.
        found.cheapest = std::min(found.cheapest, price);
        if (seconds >= bestSeconds) continue;
        bestSeconds = seconds;
        found.best = {price, &Hands::LevelUp, ConfigIdOf(*truck)};
    }
    return found;
}

bool HasLevelledUp() {
    return std::ranges::any_of(BoughtProducers(),
                               [](const Producer* truck) { return LevelOf(*truck) > 1 || ResetCountOf(*truck) > 0; });
}

// All that the game has come to so far.
std::set<std::string> Milestones() {
    std::set<std::string> reached;
    if (HasLevelledUp()) reached.insert("first level-up");
    for (const Producer* truck : BoughtProducers()) {
        // Trucks of one street give the same text, which the set keeps once.
        reached.insert(fmt::format("street {}", truck->DocData().ProductionLineId));
        reached.insert(fmt::format("truck {}", ConfigIdOf(*truck)));
        if (ResetCountOf(*truck) > 0) reached.insert("first reset");
    }
    for (const int id : ActiveFeatures()) reached.insert(fmt::format("feature {}", id));
    for (const auto* item : AllOf<ResearchItem>()) {
        if (ResearchItemSystem::IsMax(*item)) reached.insert(fmt::format("research {}", item->configId));
    }
    for (const auto* award : AllOf<Achievement>()) {
        if (AchievementSystem::IsMax(*award)) reached.insert(fmt::format("achievement {}", award->configId));
    }
    return reached;
}

class Autoplayer {
public:
    Autoplayer(Session& session, bool watchesAds) : session_(session), hands_(session, watchesAds) {}

    // Each pass either answers a popup or takes one turn, then does the bookkeeping. A pass that
    // has begun is finished even if it runs over the end.
    void Play(double minutes) {
        const double end = session_.Seconds() + minutes * 60;
        while (session_.Seconds() < end) {
            const double began = session_.Seconds();
            // Read before the turn, so that a purchase in this pass does not raise what was
            // promised for it. A rate of 50 over a pass of 0.6 s promises 30.
            const double rate = IncomePerSecond();
            if (!hands_.AnswerPopup()) TakeTurn();
            // Time has to move on even when the turn tapped nothing, or the loop would not end.
            session_.Wait(0.1);
            promised_ += rate * (session_.Seconds() - began);
            NoteMilestones();
            session_.FailOnErrors();
        }
        // Popups left at the end are answered for up to a minute more.
        while (hands_.AnswerPopup() && session_.Seconds() < end + 60) {
        }
        ReportEarnings();
        Report(
            fmt::format("stopped; the longest wait with nothing to buy in the first hour was {:.0f} s", longestWait_));
    }

private:
    void TakeTurn() {
        const Purchase expansion = NextExpansion();
        const LevelUps levels = CompareLevelUps(hands_.PanelTruck());
        NoteWait(std::min(expansion.price, levels.cheapest));
        if (TendFeatures()) return;

        // The further the game has come, the longer a player will save up for the next truck.
        const double patience = 110 + session_.Seconds() * 0.03;
        // After 1000 s patience is 140 s, so with an income of 50 the player saves up when less
        // than 7000 is lacking. An expansion without a price is infinitely far off and gives way
        // to a level-up, if there is one.
        const bool savesUp = !levels.best.buy || expansion.price - Wealth() < IncomePerSecond() * patience;
        // Before the first level-up, levelling comes first however cheap the expansion is.
        const Purchase& next = savesUp && HasLevelledUp() ? expansion : levels.best;
        if (next.price > Player().Money()) {
            // The pause is only for when collecting would not be enough either. Otherwise the
            // collection alone makes the purchase affordable next turn.
            if (next.price > Wealth()) session_.Wait(2);
            return Collect();
        }
        (hands_.*next.buy)(next.id);
    }

    // True when there was something to do.
    bool TendFeatures() {
        // Resets are looked for every turn, ahead of the timed round below, and one reset uses up
        // the turn.
        for (const Producer* truck : BoughtProducers()) {
            if (!ProducerSystem::CanReset(*truck)) continue;
            hands_.Reset(ConfigIdOf(*truck));
            return true;
        }
        if (session_.Seconds() < nextRound_) return false;
        constexpr double kSecondsBetweenRounds = 15;
        // Set before the taps, so a round that misses its buttons also waits 15 s for the next.
        // The round uses up the turn whether or not it tapped anything.
        nextRound_ = session_.Seconds() + kSecondsBetweenRounds;

        const World& world = CurrentWorld();
        if (AchievementComponentSystem::GetTotalRedDotCount(world.Require<AchievementComponent>()) > 0)
            hands_.ClaimAward();
        if (ResearchComponentSystem::GetTotalRedDotCount(world.Require<ResearchComponent>()) > 0) hands_.Research();
        hands_.TakeOffers();
        return true;
    }

    void Collect() {
        const double before = Player().Money();
        hands_.Collect();
        // Only the change across the tap is added, so purchases do not lower the earnings.
        earned_ += Player().Money() - before;
    }

    // The start of the wait moves along with the clock while something is affordable, and after
    // the first hour, so the longest wait stays as it was. If nothing is affordable from 100 s to
    // 130 s, the wait is 30 s.
    void NoteWait(double cheapestPrice) {
        if (cheapestPrice <= Wealth() || session_.Seconds() > kFirstHour) waitBegan_ = session_.Seconds();
        longestWait_ = std::max(longestWait_, session_.Seconds() - waitBegan_);
    }

    void NoteMilestones() {
        for (const std::string& milestone : Milestones()) {
            // What had been reached before the run is already in the set and is not printed.
            if (!reached_.insert(milestone).second) continue;
            Report(milestone);
            if (milestone.starts_with("truck")) ReportEarnings();
        }
    }

    // Starting with 40 uncollected, earned_ is -40. Collecting 140 makes it 100, and 20 still
    // lying there makes 120. Against 150 promised, that is 80%.
    void ReportEarnings() {
        const double uncollected = CurrentWorld().saleMoney;
        if (promised_ > 0) {
            Report(fmt::format("earned {:.0f}% of the income on the bar, which is now {:.2g}",
                               100 * (earned_ + uncollected) / promised_, IncomePerSecond()));
        }
        // Money already lying there was counted above, so it is taken off the next stretch, in
        // which it will be collected.
        earned_ = -uncollected;
        promised_ = 0;
    }

    void Report(const std::string& line) const {
        fmt::print("{:7.1f} min  {}\n", session_.Seconds() / 60, line);
        std::fflush(stdout);
    }

    Session& session_;
    Hands hands_;
    std::set<std::string> reached_ = Milestones();
    double nextRound_ = 0;
    // This initialiser reads session_, which must therefore stay declared above it.
    double waitBegan_ = session_.Seconds();
    double longestWait_ = 0;
    double earned_ = -CurrentWorld().saleMoney;  // since the last truck
    double promised_ = 0;                        // by the bar, over the same time
};

}  // namespace

void AddAutoplayCommand(Commands& commands) {
    commands.Add("autoplay MIN [ads]", "plays sensibly for MIN minutes by taps alone, and prints each milestone",
                 [](Session& session, const Arguments& arguments) {
                     if (arguments.Has(1) && arguments[1] != "ads") throw Failure("usage: autoplay MIN [ads]");
                     Autoplayer(session, arguments.Has(1)).Play(arguments.Number(0));
                 });
}

}  // namespace playtest
