/*
 * Checks the table compiler from two sides. One fixture reads the game's sources into memory,
 * spoils one value at a time and expects a problem naming the place; the other copies the source
 * files to a temporary folder, rewrites some of them and reads the folder again. Both collect
 * messages in a Problems object, and patterns are matched against what is taken from it. One test
 * also encodes the tables, loads them as the game would and compares the result with the start.
 */
#include <filesystem>
#include <fstream>
#include <utility>

#include <gmock/gmock.h>
#include <unistd.h>

#include "config/row_text.h"
#include "config/table_loader.h"
#include "config/text_keys.h"
#include "tools/tablec/asset_sources.h"
#include "tools/tablec/checks.h"
#include "tools/tablec/source_reader.h"
#include "tools/tablec/table_writer.h"

namespace tablec {
namespace {

namespace fs = std::filesystem;
using namespace game;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Relative, so the tests must run from the directory that holds content. The refusal patterns also
// expect this very prefix in the messages.
constexpr const char* kSources = "content/tables";

// The game's own tables, spoiled one value at a time.
class Tablec : public testing::Test {
protected:
    // The unspoiled tables must pass first, otherwise a later problem could not be put down to the
    // spoiled value. A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_THAT(Check(), IsEmpty()); }

    // Problems left by ReadSources sit in the same collector, so the first call, made from SetUp,
    // reports those of reading as well as those of checking.
    std::vector<std::string> Check() {
        CheckTables(tables, problems);
        return problems.Take();
    }

    // Puts a wrong value in one field, checks all tables and restores the field. The
    // type_identity_t keeps the value out of deduction, so Field comes from the first argument
    // alone and callers can pass a braced list, {} or a literal.
    template <class Field>
    void ExpectRefused(Field& field, std::type_identity_t<Field> value, const std::string& pattern) {
        // Kept alive, and so in place, while the field holds the other value.
        Field original = std::exchange(field, std::move(value));
        // One spoiled value may upset several checks, so other problems are allowed beside the
        // expected one. Being an EXPECT, a mismatch does not return early and the field is still
        // restored below.
        EXPECT_THAT(Check(), Contains(ContainsRegex(pattern)));
        field = std::move(original);
    }

    // The order of these three members matters: ReadSources fills problems while owner is
    // initialised, and tables is bound to what owner holds.
    Problems problems;
    std::unique_ptr<Tables> owner = ReadSources(kSources, problems);
    Tables& tables = *owner;
};

// Goes from tables to encoded files, to loaded tables and to encoded files again.
TEST_F(Tablec, TheGameReadsBackWhatWasWritten) {
    const auto files = EncodeTables(tables);
    EXPECT_EQ(files.size(), 44U);
    EXPECT_TRUE(files.contains("tbl10n") && files.contains("worldconfig_tbworldconfig"));

    // The loader asks for each file by key, and at() throws for a key the writer did not produce,
    // which fails the test.
    const auto loaded = LoadTables([&](const std::string& key) { return ConfigBuffer(files.at(key)); });
    // Equal bytes show that loading and writing agree with each other. A value the writer left out
    // would be absent from both sides, so two tables are also compared as text with the ones read
    // from the sources.
    EXPECT_EQ(EncodeTables(*loaded), files);
    EXPECT_EQ(ToString(loaded->TbResearchItem.DataList()), ToString(tables.TbResearchItem.DataList()));
    EXPECT_EQ(ToString(loaded->TbProducerConfig), ToString(tables.TbProducerConfig));
}

TEST_F(Tablec, RefusesIdsAndKeysThatNameNothing) {
    // Anchored at both ends to fix the whole message: file, line, row, field, then the complaint.
    // The later patterns name just the part that tells their case apart.
    ExpectRefused(tables.TbProducer.Get(3).PeopleId, 999,
                  "^content/tables/producer.yaml:[0-9]+: row 3, field PeopleId: there is no DocPeople 999$");
    ExpectRefused(tables.TbProducer.Get(3).ItemIdList, {7, 999}, "row 3, field ItemIdList: .*999");
    ExpectRefused(tables.TbRateConfig.RateFeatureId, 999, "rate_config.yaml.*RateFeatureId");
    ExpectRefused(tables.TbFeature.Get(19).ActiveId, 999, "row 19, field ActiveId");
    ExpectRefused(tables.TbResearchPage.Get(1).ItemEndId, 999, "field ItemEndId");
    // An empty value wipes a whole table, so the message has a file but no row to name.
    ExpectRefused(tables.TbGemAd, {}, "gem_ad.yaml: there is no DocGemAd 1");
    ExpectRefused(tables.TbItem.Get(2).ItemDesc, "nothing", "row 2, field ItemDesc: .*'nothing'");
    // The text for this key has to carry exactly the placeholder {0}. Refused are an empty text,
    // one without a placeholder, one left unclosed and one that asks for a second argument.
    DocL10N& level = tables.TbL10N.Get(TextKey::kProducerLevel);
    for (const char* text : {"", "Level", "Level {0", "Level {0} of {1}"})
        ExpectRefused(level.TextCn, text, "field TextCn");
}

TEST_F(Tablec, RefusesBrokenChains) {
    // Row 6 now points back to row 2, so following NextId would never end.
    ExpectRefused(tables.TbProductionLine.Get(6).NextId, 2, "row 6, field NextId: the chain comes back");
    ExpectRefused(tables.TbAchievement.Get(4).NextId, 999, "row 4, field NextId");
    ExpectRefused(tables.TbProducer.Get(4).PreId, 1, "row 4, field PreId");
    ExpectRefused(tables.TbProducer.Get(4).ProductionLineId, 1, "row 4, field ProductionLineId");
    // A NextId of 0 ends the chain at row 3. The problem is reported on row 4, which nothing leads
    // to any more, and not on the row that was spoiled.
    ExpectRefused(tables.TbProducer.Get(3).NextId, 0, "row 4, field Id: no chain reaches it");
}

// These values are well formed one by one, but the opening state or the fixed sizes of the game
// rule them out.
TEST_F(Tablec, RefusesATownThatCannotBePlayed) {
    DocProducer& first = tables.TbProducer.Get(1);
    ExpectRefused(tables.TbProductionLine.Get(1).UnlockCost, 1, "field UnlockCost");
    ExpectRefused(tables.TbProductionLine.Get(1).AvailableId, 2, "field AvailableId");
    ExpectRefused(first.NeedChooseCard, true, "field NeedChooseCard");
    ExpectRefused(first.ItemIdList, {1}, "field ItemIdList");
    ExpectRefused(first.MaxLevel, 9999, "field MaxLevel");
    // Both ends of the range are tried: 0 is too few and 99 too many.
    ExpectRefused(first.MaxReset, 0, "field MaxReset");
    ExpectRefused(first.MaxReset, 99, "field MaxReset");
    ExpectRefused(tables.TbProducerReset.Get(2).NextResetIconPathMap, {}, "row 2, field NextResetIconPathMap");
    ExpectRefused(tables.TbProducerConfig.ProducerChooseItemPriceIncreaseList, {1, 2, 3}, "four values");
    // The two lists break different limits: nine cards are too many for the producer, while four
    // already exceed a place that has room for 3.
    ExpectRefused(tables.TbProducer.Get(2).ItemIdList, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "9 cards of producer 2");
    ExpectRefused(tables.TbProducer.Get(2).ItemIdList, {1, 2, 3, 4}, "room for 3 cards");
    // A range whose lower end, 5, lies above its upper end, 4.
    ExpectRefused(tables.TbPeopleConfig.EmojiIntervalRange, {5, 4}, "field EmojiIntervalRange");
    ExpectRefused(tables.TbNumberUnit, {}, "number_unit.yaml: needs 103 rows");
}

TEST_F(Tablec, RefusesFeaturesThatWouldMisbehave) {
    ExpectRefused(tables.TbResearchItem.Get(1).CostType, CurrencyType::Gem, "row 1, field CostType");
    ExpectRefused(tables.TbResearchItem.Get(1).Condition, 99, "row 1, field Condition");
    ExpectRefused(tables.TbResearchPage.Get(1).Type, ResearchPageType::Two, "field Page1Id");
    // Two settings of one config must not name the same feature, so each of these two lines copies
    // the id of a neighbouring field.
    ExpectRefused(tables.TbResearchConfig.ResearchFeatureId, tables.TbResearchConfig.ResearchAddOptionFeatureId,
                  "sibling");
    ExpectRefused(tables.TbStoreConfig.UIMainNoAdFeatureId, tables.TbStoreConfig.UIMainAdGemFeatureId, "sibling");
    ExpectRefused(tables.TbTimeWrap.Get(1).RewardSet.RewardList, {}, "field RewardList");
    // The type is what gets spoiled, yet the message points at Id, the field the check holds
    // against it.
    ExpectRefused(tables.TbSideBarAd.Get(1).Type, ESideBarAdType::DoubleSpeed, "row 1, field Id");
    ExpectRefused(tables.TbSideBarAd.Get(1).RewardDuration, 3600, "field RewardDuration");
    ExpectRefused(tables.TbFlyingObject, {}, "flying_object.yaml: needs a row for FreeMoney");
    ExpectRefused(tables.TbSideBarInformationConfig.SideBarInformationMaxCount, 99, "number of offers");
    ExpectRefused(tables.TbDesignEventConfig.ResearchAd, "", "field ResearchAd");
}

// First tries the lookup built from a fixture file, then the check that runs table keys through
// such a lookup.
TEST_F(Tablec, ChecksAssetKeysAgainstTheContent) {
    const AssetTest exists = AssetSources(FIXTURES_DIR "/tablec/assets.yaml");
    EXPECT_TRUE(exists(AssetKind::Sprite, "dot"));
    EXPECT_TRUE(exists(AssetKind::Sprite, "dot@locked"));
    EXPECT_TRUE(exists(AssetKind::Template, "点"));
    // The part after @ must match in full, and a name counts for one kind of asset: dot is a
    // sprite but not a template.
    EXPECT_FALSE(exists(AssetKind::Sprite, "dot@lock"));
    EXPECT_FALSE(exists(AssetKind::Template, "dot"));

    // This lookup denies a single key, so exactly one problem may come out, on the field that uses
    // the key.
    CheckAssetKeys(tables, [](AssetKind, const std::string& key) { return key != "dishes/cone@locked"; }, problems);
    EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("row 1, field MaskSpritePath")));
}

// A copy of the game's sources, to be spoiled file by file.
class TablecSources : public testing::Test {
protected:
    // The folder member is initialised before this body runs, so the path is ready. Each test gets
    // a fresh copy and may overwrite or delete files without touching the real sources.
    TablecSources() { fs::copy(kSources, folder, fs::copy_options::recursive); }
    ~TablecSources() override { fs::remove_all(folder); }

    // With the default mode the file is replaced; std::ios::app adds to its end instead. The
    // stream is a temporary, so the text is on disk when the call returns.
    void Write(const std::string& file, const std::string& text, std::ios::openmode mode = {}) const {
        std::ofstream(folder / file, std::ios::out | mode) << text;
    }

    // Reads the folder and expects one problem for each pattern. Tables are checked only when
    // reading found nothing, so a test of malformed files sees no follow-up complaints. The size
    // comparison catches problems that no pattern mentions.
    void ExpectProblems(std::initializer_list<const char*> patterns) const {
        Problems problems;
        const auto tables = ReadSources(folder, problems);
        if (problems.IsEmpty()) CheckTables(*tables, problems);
        const std::vector<std::string> found = problems.Take();
        for (const char* pattern : patterns) EXPECT_THAT(found, Contains(ContainsRegex(pattern)));
        EXPECT_EQ(found.size(), patterns.size()) << testing::PrintToString(found);
    }

    // The process id keeps test programs running side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("tablec_test_" + std::to_string(getpid()));
};

TEST_F(TablecSources, NamesEveryMalformedField) {
    Write("available.yaml",
          "defaults: {Cost: 0, CostReduce: 0}\n"
          "rows:\n"
          "  - {Id: 1, CostTime: 1.5, CostType: Gem}\n"
          "  - {Id: 2, CostTime: 3000000000, CostType: Gold}\n"
          "  - {Id: 3, CostTime: 0, CostTime: 1, Price: 4}\n"
          "  - 7\n");
    Write("producer_work_station.yaml", "- {Id: 1, PathList: none, AnimName: [a]}");
    Write("emoji.yaml", "- {Id: 1");
    // The extra s makes this a file that belongs to no table, while emoji.yaml above is cut off in
    // the middle of a row.
    Write("emojis.yaml", "[]");
    fs::remove(folder / "trash_can.yaml");
    ExpectProblems({
        "available.yaml:3: row 1, field CostTime: expected a whole number.*'1.5'",
        "available.yaml:4: row 2, field CostTime: expected a whole number",
        "available.yaml:4: row 2, field CostType: expected one of None, Money, Gem",
        "available.yaml:5: row 3, field CostTime: given twice",
        "available.yaml:5: row 3, field Price: unknown",
        "available.yaml:5: row 3, field CostType: missing",
        "available.yaml:6: row number 4: expected fields",
        "field PathList: expected a list",
        "field AnimName: expected a text",
        "emoji.yaml:1: ",
        "emojis.yaml: is the source of no table",
        "trash_can.yaml",
    });
}

TEST_F(TablecSources, KeysAreUniqueAcrossTheFilesOfAFolder) {
    // The key is unique within this file and clashes with a row from another file of the l10n
    // folder.
    Write("l10n/zoo.yaml", "- {Key: dish/cone/name, OriginText: '', TextEn: a, TextCn: b}");
    ExpectProblems({"l10n/zoo.yaml:1: row dish/cone/name, field Key: an earlier row has this key"});
}

TEST_F(TablecSources, RefusesMoreRowsThanTheWindowsShow) {
    // Appended, so the rows already there stay valid and the added one exceeds the slots.
    Write("time_wrap.yaml",
          "- {Id: 99, Price: 1, RewardSet: {ImagePath: '', Desc: '',"
          " RewardList: [{ImagePath: '', Type: Money, IntValue: 60}]}}",
          std::ios::app);
    std::string achievements =
        "defaults: {Type: CustomerIncrease, Title: dish/cone/name, Desc: dish/cone/desc, AchievementPoint: 1,"
        " Condition: 0, RewardValue: 0}\nrows:\n";
    // Builds a sound chain so that its length is the sole complaint: PreId runs from 0 to 4 and
    // NextId from 2 to 5, then (5 + 1) % 6 = 0 ends it.
    for (int id = 1; id <= 5; ++id)
        achievements += fmt::format("- {{Id: {}, PreId: {}, NextId: {}}}\n", id, id - 1, (id + 1) % 6);
    Write("achievement.yaml", achievements);
    ExpectProblems({"time_wrap.yaml: the store has 3 slots", "field AchievementId: only 4"});
}

}  // namespace
}  // namespace tablec
