/*
 * Checks that what the tables name exists: rows by id, rows along linked chains, texts and asset
 * files. CheckTables fixes the order. Ids come first, and any problem there ends the run, because
 * the later checks follow those ids without testing them again. CheckAssetKeys is not part of that
 * sequence, since it also needs a function that can tell which assets exist.
 */
#include <algorithm>
#include <set>
#include <stdexcept>

#include "config/text_format.h"
#include "config/text_keys.h"
#include "tools/tablec/checks.h"

namespace tablec {
namespace {

using namespace game;

// Ids that are fixed in the game's code.
constexpr int kCollectionBookFeatureId = 19;
// No table field holds these two ids, so a missing row is reported on the table as a whole.
constexpr int kFirstItemId = 1;
constexpr int kGemAdId = 1;

// Bundles the tables and the problem list so that each rule reads as "these ids name rows of that
// table". It looks rows up with GetOrDefault alone, so it can run on tables with broken ids.
struct IdChecker {
    // `field` is the id itself unless another is given.
    template <class Table, class Field>
    void Names(const Table& table, const Field& field, int id) const {
        problems.Require(table.GetOrDefault(id) != nullptr, field, "there is no {} {}", Table::Row::kTypeName, id);
    }
    void Names(const auto& table, const int& id) const { Names(table, id, id); }
    void Names(const auto& table, const std::vector<int>& ids) const {
        // Each missing id is reported on its own, but on the list as a whole.
        for (const int id : ids) Names(table, ids, id);
    }
    void Has(const auto& table, int id) const { Names(table, table, id); }

    // Worlds, lines and producers point at each other in both directions. Here each id only has to
    // name some row; whether the two directions agree is left to CheckChains.
    void Town() const {
        Names(tables.TbWorld, tables.TbCommonConfig.FirstWorldId);
        for (const DocWorld& world : tables.TbWorld.DataList()) {
            Names(tables.TbProductionLine, world.ProductionLineId);
            Names(tables.TbResearch, world.ResearchId);
            Names(tables.TbAchievement, world.AchievementId);
            Names(tables.TbWorldProgressReward, world.ProgressRewardIdList);
        }
        for (const DocProductionLine& line : tables.TbProductionLine.DataList()) {
            Names(tables.TbWorld, line.WorldId);
            // FollowChain needs this row to exist, so every line must have at least one producer.
            Names(tables.TbProducer, line.FirstChildId);
            Names(tables.TbAvailable, line.AvailableId);
        }
        for (const DocProducer& producer : tables.TbProducer.DataList()) {
            Names(tables.TbWorld, producer.WorldId);
            Names(tables.TbProductionLine, producer.ProductionLineId);
            Names(tables.TbItem, producer.ItemIdList);
            Names(tables.TbAvailable, producer.AvailableId);
            Names(tables.TbPeople, producer.PeopleId);
            Names(tables.TbProducerWorkStation, producer.WorkStationId);
        }
        Has(tables.TbItem, kFirstItemId);
        for (const DocItem& item : tables.TbItem.DataList()) Names(tables.TbDialogue, item.DialogueIdList);
    }

    void People() const {
        for (const DocPedestrian& kind : tables.TbPedestrian.DataList()) Names(tables.TbPeople, kind.PeopleId);
        Names(tables.TbEmoji, tables.TbPeopleConfig.HappyEmojiList);
        Names(tables.TbEmoji, tables.TbPeopleConfig.AngryEmojiList);
    }

    void Research() const {
        for (const DocResearch& research : tables.TbResearch.DataList()) Names(tables.TbResearchPage, research.Page1Id);
        for (const DocResearchPage& page : tables.TbResearchPage.DataList()) {
            // A page covers the ids from ItemStartId to ItemEndId, both included. The walk stops
            // at the first gap or at the last id, and the line after it tests that one id. With 1
            // to 5 and no row 3, it stops at 3 and reports only that.
            int id = page.ItemStartId;
            while (id < page.ItemEndId && tables.TbResearchItem.GetOrDefault(id)) ++id;
            // False only for a page whose start lies beyond its end; such a page has no items to
            // check.
            if (id <= page.ItemEndId) Names(tables.TbResearchItem, page.ItemEndId, id);
        }
    }

    void Gates() const {
        const auto& gates = tables.TbFeature;
        // Pointers rather than values, so that each problem lands on the config field that holds
        // the id.
        for (const int* id :
             {&tables.TbProducerConfig.ProducerRareItemFeatureId, &tables.TbWorldConfig.WorldProgressFeatureId,
              &tables.TbAchievementConfig.AchievementFeatureId, &tables.TbResearchConfig.ResearchFeatureId,
              &tables.TbResearchConfig.ResearchAddOptionFeatureId, &tables.TbStoreConfig.StoreFeatureId,
              &tables.TbStoreConfig.UIMainNoAdFeatureId, &tables.TbStoreConfig.UIMainAdGemFeatureId,
              &tables.TbAdConfig.AdInterstitialFeatureId,
              &tables.TbSideBarInformationConfig.SideBarInformationFeatureId,
              &tables.TbFlyingObjectConfig.FlyingObjectFeatureId, &tables.TbPiggyBankConfig.PiggyBankFeatureId,
              &tables.TbRateConfig.RateFeatureId}) {
            Names(gates, *id);
        }
        for (const auto& boost : tables.TbSideBarAd.DataList()) Names(gates, boost.FeatureId);
        for (const auto& boost : tables.TbSideBarSelectiveFeature.DataList()) Names(gates, boost.FeatureId);
        Has(gates, kCollectionBookFeatureId);
        // The reverse direction: each gate must in turn name an existing producer.
        for (const DocFeature& gate : gates.DataList()) Names(tables.TbProducer, gate.ActiveId);
    }

    const Tables& tables;
    Problems& problems;
};

// The rows from `firstId` along NextId, up to the first id without a row or the first one met twice.
template <class Row>
std::vector<const Row*> FollowChain(const MapTable<Row>& table, int firstId, Problems& problems) {
    std::vector<const Row*> chain;
    for (const Row* row = table.GetOrDefault(firstId); row; row = table.GetOrDefault(row->NextId)) {
        if (chain.empty()) {
            // Zero or any negative number counts as "none".
            problems.Require(row->PreId <= 0, row->PreId, "the first row of a chain has no previous one");
        } else {
            const Row& previous = *chain.back();
            const bool isNew = std::ranges::find(chain, row) == chain.end();
            // Returning here keeps the loop finite. It also skips the test of the chain's end,
            // which would wrongly say that the next row is missing. A row whose NextId is its own
            // id is caught too, as it is already in the chain.
            if (!problems.Require(isNew, previous.NextId, "the chain comes back to row {}", row->Id)) return chain;
            problems.Require(row->PreId == previous.Id, row->PreId, "the row before it is {}", previous.Id);
        }
        chain.push_back(row);
    }
    const int& end = chain.back()->NextId;
    // The loop ended because this id has no row. That is right for 0 or less, but a positive id
    // was meant to lead somewhere.
    problems.Require(end <= 0, end, "there is no {} {}; 0 ends a chain", Row::kTypeName, end);
    return chain;
}

// Walks the world's lines and each line's producers, and compares the ids that point back up with
// the path taken down. If two worlds led to one line, its WorldId could match only one of them.
void CheckWorldChains(const Tables& tables, const DocWorld& world, std::set<const void*>& reached, Problems& problems) {
    for (const DocProductionLine* line : FollowChain(tables.TbProductionLine, world.ProductionLineId, problems)) {
        // Marked before its fields are compared, so a line with a wrong WorldId is not reported as
        // unreachable as well.
        reached.insert(line);
        problems.Require(line->WorldId == world.Id, line->WorldId, "the line is in world {}", world.Id);
        for (const DocProducer* producer : FollowChain(tables.TbProducer, line->FirstChildId, problems)) {
            reached.insert(producer);
            problems.Require(producer->WorldId == world.Id, producer->WorldId, "the producer is in world {}", world.Id);
            problems.Require(producer->ProductionLineId == line->Id, producer->ProductionLineId,
                             "the producer is in line {}", line->Id);
        }
    }
    constexpr std::size_t kListedAchievements = 4;
    // Four achievements pass; a fifth would never be shown.
    problems.Require(FollowChain(tables.TbAchievement, world.AchievementId, problems).size() <= kListedAchievements,
                     world.AchievementId, "only {} achievements are ever listed", kListedAchievements);
}

// Turns FormatText's exception into an answer, so texts are judged by the same code that formats
// them. The values do not matter, only how many there are.
bool CanFill(const std::string& text, TextArguments arguments) {
    try {
        (void)FormatText(text, arguments);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// `check` gets each of a row's two texts.
void ForBothLanguages(const DocL10N& row, const auto& check) {
    check(row.TextEn);
    check(row.TextCn);
}

}  // namespace

void CheckTables(const Tables& tables, Problems& problems) {
    CheckIds(tables, problems);
    // Later checks call Get and FollowChain on these ids, so they must not run on broken ones.
    // Problems that were already in the list before the call stop the run here too.
    if (!problems.IsEmpty()) return;
    CheckChains(tables, problems);
    CheckTexts(tables, problems);
    CheckTown(tables, problems);
    CheckFeatures(tables, problems);
}

// Must come before the other checks, which take these ids for granted.
void CheckIds(const Tables& tables, Problems& problems) {
    const IdChecker ids{tables, problems};
    ids.Town();
    ids.People();
    ids.Research();
    ids.Gates();
    ids.Has(tables.TbGemAd, kGemAdId);
}

void CheckChains(const Tables& tables, Problems& problems) {
    // Holds row addresses, so one set serves worlds, lines and producers alike. The test below
    // finds a row only if DataList and GetOrDefault give out the same objects.
    std::set<const void*> reached;
    for (const DocWorld* world : FollowChain(tables.TbWorld, tables.TbCommonConfig.FirstWorldId, problems)) {
        reached.insert(world);
        CheckWorldChains(tables, *world, reached, problems);
    }
    // A row outside every chain has valid ids and still never appears in the game, which CheckIds
    // alone cannot notice.
    const auto requireReached = [&](const auto& table) {
        for (const auto& row : table.DataList())
            problems.Require(reached.contains(&row), row.Id, "no chain reaches it");
    };
    requireReached(tables.TbWorld);
    requireReached(tables.TbProductionLine);
    requireReached(tables.TbProducer);
}

void CheckTexts(const Tables& tables, Problems& problems) {
    // Takes any number of pointers to string members and looks up each row's value as a key in
    // TbL10N.
    const auto requireKeys = [&](const auto& table, auto... fields) {
        for (const auto& row : table.DataList()) {
            // Addresses again, so that Require gets the row's own field and no copy of the string.
            for (const std::string* key : {&(row.*fields)...}) {
                problems.Require(tables.TbL10N.GetOrDefault(*key) != nullptr, *key, "there is no text '{}'", *key);
            }
        }
    };
    requireKeys(tables.TbProducer, &DocProducer::Title, &DocProducer::Desc);
    requireKeys(tables.TbItem, &DocItem::ItemName, &DocItem::ItemDesc);
    requireKeys(tables.TbDialogue, &DocDialogue::Content);
    requireKeys(tables.TbAchievement, &DocAchievement::Title, &DocAchievement::Desc);
    requireKeys(tables.TbResearchItem, &DocResearchItem::Title, &DocResearchItem::Desc);
    requireKeys(tables.TbSideBarInformation, &DocSideBarInformation::Title, &DocSideBarInformation::Desc);
    requireKeys(tables.TbSideBarSelectiveFeature, &DocSideBarSelectiveFeature::UITitle,
                &DocSideBarSelectiveFeature::UIDesc);

    for (const DocL10N& row : tables.TbL10N.DataList()) {
        ForBothLanguages(row, [&](const std::string& text) {
            problems.Require(!text.empty(), text, "is empty, and the other language is no fallback");
            // Two arguments are the most that a table text may use. Using one or none passes as
            // well.
            problems.Require(CanFill(text, {0, 0}), text, "only {{0}} and {{1}} can be filled");
        });
    }
    for (const std::string_view key : TextKey::kAll) {
        const DocL10N* row = tables.TbL10N.GetOrDefault(key);
        // The message goes to the table, as there is no row to put it on; without the `continue`
        // the null row would be used below.
        if (!problems.Require(row != nullptr, tables.TbL10N, "there is no text '{}', which the code names", key))
            continue;
        ForBothLanguages(*row, [&](const std::string& text) {
            // The text must work with one argument and fail with none, which proves that it uses
            // {0}. "Level {0}" passes; "Level" fails the second half and "{0} of {1}" the first.
            problems.Require(CanFill(text, {0}) && !CanFill(text, {}), text, "the code fills {{0}} and nothing else");
        });
    }
}

// Reads no table by id, so it does not depend on CheckIds. The caller's `exists` decides what
// counts as present.
void CheckAssetKeys(const Tables& tables, const AssetTest& exists, Problems& problems) {
    const auto requireSprite = [&](const std::string& key) {
        problems.Require(exists(AssetKind::Sprite, key), key, "there is no sprite '{}'", key);
    };
    const auto requireTemplate = [&](const std::string& key) {
        problems.Require(exists(AssetKind::Template, key), key, "there is no template '{}'", key);
    };
    // Calls `require` on each listed field of each row, so one line below covers a whole table.
    const auto forRows = [](const auto& table, const auto& require, auto... fields) {
        for (const auto& row : table.DataList()) (require(row.*fields), ...);
    };

    requireTemplate(tables.TbCommonConfig.BGM);
    forRows(tables.TbWorld, requireTemplate, &DocWorld::Path);
    forRows(tables.TbProductionLine, requireTemplate, &DocProductionLine::Path);
    forRows(tables.TbProducer, requireTemplate, &DocProducer::Path);
    forRows(tables.TbItem, requireTemplate, &DocItem::ItemPath);
    forRows(tables.TbPeople, requireTemplate, &DocPeople::Path);
    forRows(tables.TbFlyingObject, requireTemplate, &DocFlyingObject::PrefabPath);
    forRows(tables.TbSideBarInformation, requireTemplate, &DocSideBarInformation::Path);

    forRows(tables.TbProducer, requireSprite, &DocProducer::UnlockAvatarPath);
    forRows(tables.TbItem, requireSprite, &DocItem::SpritePath, &DocItem::MaskSpritePath);
    forRows(tables.TbEmoji, requireSprite, &DocEmoji::Emoji);
    forRows(tables.TbResearchItem, requireSprite, &DocResearchItem::IconPath);
    forRows(tables.TbSideBarInformation, requireSprite, &DocSideBarInformation::SpritePath);
    forRows(tables.TbSideBarSelectiveFeature, requireSprite, &DocSideBarSelectiveFeature::SpritePath);
    // Looks only at the pictures that are listed. Whether each producer has one is up to
    // CheckResets.
    const auto requireSprites = [&](const std::map<int, std::string>& pictures) {
        for (const auto& [producerId, key] : pictures) requireSprite(key);
    };
    forRows(tables.TbProducerReset, requireSprites, &DocProducerReset::ResetIconPathMap,
            &DocProducerReset::NextResetIconPathMap);
}

}  // namespace tablec
