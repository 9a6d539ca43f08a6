/*
 * Checks the numbers behind worlds, producers, people and number names against what the game's
 * start, windows and countdowns can cope with. CheckTown passes the same Problems to four
 * independent groups, and a failed rule rarely stops the others. Rows named by an id are mostly
 * fetched with Get, so CheckIds has to come first; rows that are counted up to a maximum are
 * looked up one at a time, as no earlier check covers them.
 */
#include <algorithm>
#include <cctype>
#include <limits>
#include <set>

#include "tools/tablec/checks.h"

namespace tablec {
namespace {

using namespace game;

// Expands to one Require per field, so each bad value gets its own message. It takes whole numbers
// and fractions alike.
void RequirePositive(Problems& problems, const auto&... fields) {
    (problems.Require(fields > 0, fields, "must be above 0"), ...);
}

// A new game buys its first line and producer by itself, before any window could ask the player.
void CheckNewGame(const Tables& tables, Problems& problems) {
    // Follows the same path as a new game: first world, its first line, that line's first
    // producer. Only these three rows must meet the rules below; later ones may cost money and
    // time.
    const DocWorld& world = tables.TbWorld.Get(tables.TbCommonConfig.FirstWorldId);
    const DocProductionLine& line = tables.TbProductionLine.Get(world.ProductionLineId);
    const DocProducer& producer = tables.TbProducer.Get(line.FirstChildId);
    problems.Require(line.UnlockCost == 0, line.UnlockCost, "the first line must be free");
    problems.Require(tables.TbAvailable.Get(line.AvailableId).CostTime == 0, line.AvailableId,
                     "the first line must have no build time");
    problems.Require(!producer.NeedChooseCard, producer.NeedChooseCard, "the first producer cannot choose a card");
}

void CheckItems(const Tables& tables, const DocProducer& producer, Problems& problems) {
    const std::vector<int>& items = producer.ItemIdList;
    problems.Require(items.size() >= 2, items, "needs two items or more, so that one can be the rare one");
    // A set drops repeats, so {4, 7, 4} shrinks from three to two.
    problems.Require(std::set(items.begin(), items.end()).size() == items.size(), items, "names an item twice");
    for (const int id : items) {
        const std::vector<int>& lines = tables.TbItem.Get(id).DialogueIdList;
        problems.Require(!lines.empty(), lines, "the cook needs something to say");
    }
    constexpr std::size_t kCardSlots = 3;
    // The limit holds only for producers that offer the choice; others may have more than three
    // items.
    problems.Require(!producer.NeedChooseCard || items.size() <= kCardSlots, items,
                     "the dish choice has room for {} cards", kCardSlots);
    const std::vector<float>& increases = tables.TbProducerConfig.ProducerChooseItemPriceIncreaseList;
    // One increase per card. The list is shared by all producers, hence the producer's id in the
    // message.
    problems.Require(!producer.NeedChooseCard || increases.size() >= items.size(), increases,
                     "needs a value for each of the {} cards of producer {}", items.size(), producer.Id);
}

// Speeds are looked up by level, so a MaxLevel of 20 needs the rows 1 to 20. It stops at the first
// gap, so a mistyped maximum gives one message and not thousands.
void CheckLevels(const Tables& tables, const DocProducer& producer, Problems& problems) {
    for (int level = 1; level <= producer.MaxLevel; ++level) {
        const bool hasSpeed = tables.TbProducerSpeed.GetOrDefault(level) != nullptr;
        if (!problems.Require(hasSpeed, producer.MaxLevel, "there is no DocProducerSpeed {}", level)) return;
    }
}

void CheckResets(const Tables& tables, const DocProducer& producer, Problems& problems) {
    // The loop below does nothing for 0 or less, so without this line an unlimited producer would
    // pass unchecked.
    problems.Require(producer.MaxReset > 0, producer.MaxReset, "unlimited resets would run out of pictures");
    for (int step = 1; step <= producer.MaxReset; ++step) {
        const DocProducerReset* reset = tables.TbProducerReset.GetOrDefault(step);
        if (!problems.Require(reset != nullptr, producer.MaxReset, "there is no DocProducerReset {}", step)) return;
        // Both maps of every step need a picture of this producer: a MaxReset of 3 means six
        // pictures.
        for (const auto* pictures : {&reset->ResetIconPathMap, &reset->NextResetIconPathMap}) {
            problems.Require(pictures->contains(producer.Id), *pictures, "has no picture of producer {}", producer.Id);
        }
    }
}

void CheckProducers(const Tables& tables, Problems& problems) {
    const DocProducerConfig& config = tables.TbProducerConfig;
    // The first two cards each draw among three values.
    problems.Require(config.ProducerChooseItemPriceIncreaseList.size() >= 4, config.ProducerChooseItemPriceIncreaseList,
                     "needs four values or more");
    // These values are shared by all producers, so they are checked once, outside the loop.
    RequirePositive(problems, config.ProducerStarInterval, config.ProducerItemStackALayerMaxCountBase,
                    tables.TbCommonConfig.RareItemHammerSpeedMul);
    for (const DocProducer& producer : tables.TbProducer.DataList()) {
        // A MaxLevel of 0 would make CheckLevels pass without looking at anything, so it is caught
        // here.
        RequirePositive(problems, producer.Floor, producer.MaxLevel);
        CheckItems(tables, producer, problems);
        CheckLevels(tables, producer, problems);
        CheckResets(tables, producer, problems);
    }
    for (const auto& speed : tables.TbProducerSpeed.DataList()) RequirePositive(problems, speed.Speed);
    for (const auto& line : tables.TbProductionLine.DataList()) RequirePositive(problems, line.ProductionBaseTime);
    for (const DocAvailable& wait : tables.TbAvailable.DataList()) {
        // A row without a wait may have any currency, since there is nothing to skip.
        problems.Require(wait.CostTime <= 0 || wait.CostType == CurrencyType::Gem, wait.CostType,
                         "must be Gem, or skipping the wait is free");
        // In milliseconds, unlike the boosts' RewardDuration, which is in seconds.
        problems.Require(wait.CostTime < 3'600'000, wait.CostTime, "must be under an hour: its countdown drops hours");
    }
}

void CheckPeople(const Tables& tables, Problems& problems) {
    const PeopleConfig& people = tables.TbPeopleConfig;
    RequirePositive(problems, people.ItemStackCount, people.DialogueLineWordCount, tables.TbCommonConfig.CustomerSpeed,
                    tables.TbWorldConfig.ProducerPeopleCount);
    for (const std::vector<int>* range : {&people.DialogueIntervalRange, &people.EmojiIntervalRange}) {
        // The size is tested first, because the two elements are read only if they exist. Equal
        // bounds are allowed, and anything after the second is ignored.
        problems.Require(range->size() >= 2 && (*range)[0] <= (*range)[1], *range, "needs a lower and an upper bound");
    }
    // CheckIds has tested the ids in these lists, but an empty list has none to test and passes
    // there.
    for (const std::vector<int>* emojis : {&people.HappyEmojiList, &people.AngryEmojiList}) {
        problems.Require(!emojis->empty(), *emojis, "needs an emoji");
    }
    problems.Require(!tables.TbPedestrian.DataList().empty(), tables.TbPedestrian, "needs a row");
}

void CheckNumberUnits(const NumberUnitTable& table, Problems& problems) {
    // One for every step of a thousand in a double, and one more since the last is never used.
    constexpr int kRowsNeeded = std::numeric_limits<double>::max_exponent10 / 3 + 1;
    // Signed, so that it compares properly with ids, which may be negative.
    const auto rowCount = std::ssize(table.DataList());
    // max_exponent10 is 308 and 308 / 3 rounds down to 102, so 103 rows are needed.
    problems.Require(rowCount >= kRowsNeeded, table, "needs {} rows to name any number", kRowsNeeded);
    for (const DocNumberUnit& unit : table.DataList()) {
        // As long as no id occurs twice, n ids that all lie between 0 and n - 1 leave no gap.
        problems.Require(unit.Id >= 0 && unit.Id < rowCount, unit.Id, "ids must count up from 0");
        const bool isShort = unit.Symbol.size() == 1;
        // Takes an unsigned char because isupper and islower are undefined for negative values,
        // which a plain char can have.
        const auto hasRightCase = [&](unsigned char letter) {
            return isShort ? std::isupper(letter) : std::islower(letter);
        };
        // all_of is true for an empty symbol, hence the separate test. "K" and "aa" pass; "k",
        // "AA" and "Ka" do not.
        problems.Require(!unit.Symbol.empty() && std::ranges::all_of(unit.Symbol, hasRightCase), unit.Symbol,
                         "must be one upper-case letter or several lower-case ones, as the debug console reads them");
    }
}

}  // namespace

// Call it only after CheckIds has found nothing wrong, as CheckTables does.
void CheckTown(const Tables& tables, Problems& problems) {
    CheckNewGame(tables, problems);
    CheckProducers(tables, problems);
    CheckPeople(tables, problems);
    CheckNumberUnits(tables.TbNumberUnit, problems);
}

}  // namespace tablec
