#include <algorithm>
#include <cmath>
#include <functional>

#include "core/serialization/serialize_helper.h"
#include "engine/assets/file.h"
#include "engine/services/checked_file.h"
#include "features/boosts/side_bar_ad.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/piggy_bank/piggy_bank.h"
#include "model/economy/offline_revenue.h"
#include "model/player/game_stats.h"
#include "model/rules/level.h"
#include "model/save/save_io.h"
#include "model/world/production_list.h"
#include "tests/model/saved_state.h"
#include "tests/support/game_test.h"
#include "tests/support/hex.h"

namespace game {
namespace {

using engine::Bytes;
using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

constexpr char kFile[] = "SaveFile1.data";
constexpr char kPrevious[] = "SaveFile1.data.previous";
constexpr char kSetAside[] = "SaveFile1.data.damaged-1";
constexpr char kSecondSetAside[] = "SaveFile1.data.damaged-2";

Bytes Flipped(Bytes bytes, std::size_t at, std::uint8_t bit) {
    bytes.at(at) ^= bit;
    return bytes;
}

Bytes Inserted(Bytes bytes, std::size_t at) {
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.at(at));
    return bytes;
}

// A file of tests/fixtures/saves.
std::string FixtureText(const std::string& name) { return engine::ReadTextFile(FIXTURES_DIR "/saves/" + name); }

Bytes Fixture(const std::string& name) {
    const std::string text = FixtureText(name);
    return {text.begin(), text.end()};
}

// The encoded save in a file that carries its check.
Bytes RecordIn(const Bytes& file) {
    const auto record = engine::CheckedFile::Unwrap(file);
    EXPECT_TRUE(record && record->size() < file.size()) << "the file carries no check";
    return record ? Bytes(record->begin(), record->end()) : Bytes{};
}

struct SaveFile : GameTest {
    engine::MemoryFileStore& disk = *services.files;

    static SaveIOComponent& IO() { return SaveIOComponent::Instance(); }
    static Save& Current() { return *SaveComponentSystem::GetCurrent(*IO().saveComponent); }
    Lines TakeMessages() { return std::exchange(services.dialogs->messages, {}); }

    // Leaves 200 in the save and 100 in the previous one.
    void PlayTwoSaves() {
        disk.files.clear();
        Start();
        Open(1);
        Player().SetMoney(100);
        SaveIOComponentSystem::Save(IO());
        Player().SetMoney(200);
        Quit();
    }

    // With 200 saved, 40 on the gold button and an open welcome-back offer, which it returns. A failure planted with
    // `disk.FailAfter(0, 1)` then fails a write at its first step, the write of the new bytes, which can tidy up.
    double StartWithWhatAQuitSettles() {
        PlayTwoSaves();
        Restart(120);
        const double offer = Scene().Require<OfflineRevenueComponent>().cacheRewardValue;
        EXPECT_GT(offer, 0);
        GetWorld().saleMoney = 40;
        return offer;
    }

    // The save that the disk holds, with a truck that the tables lack.
    Bytes WithUnknownTruck() {
        Start();
        GetProducer(1).Require<ConfigIdComponent>().configId = 99;
        Bytes file = engine::CheckedFile::Wrap(SerializeHelper::Serialize(Current()));
        Crash();
        return file;
    }

    void ExpectRefusalToStart(const char* message) {
        const auto before = disk.files;
        EXPECT_ANY_THROW(Start());
        EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr(message)));
        EXPECT_TRUE(Engine().IsQuitRequested());
        disk.StopFailing();
        GoAway(1);
        Quit();
        EXPECT_EQ(disk.files, before);
    }
};

TEST_F(SaveFile, AFirstStartWritesTheRootRecordAtOnce) {
    Start();
    ASSERT_THAT(disk.files, ElementsAre(testing::Key(kFile)));
    const Bytes record = RecordIn(disk.files[kFile]);
    const auto slice = [&](int from, int count) { return Bytes(&record[from], &record[from + count]); };
    EXPECT_EQ(slice(0, 13), FromHex("05 FFFFFFFF 01000000 FFFFFFFF"));
    // After the root's id and the count of its entities comes the first of them.
    EXPECT_EQ(slice(25, 34), FromHex("FA2923 11 FFFFFFFF 00 FFFFFFFF 0000000000000000 00000000000000000000000000"));

    Lines names;
    for (const Owned<Entity>& entity : Current().entities.value()) names.emplace_back(entity->Type().Name());
    EXPECT_THAT(names,
                ElementsAre("GameStatsComponent", "AdComponent", "SideBarAdComponent", "SideBarInformationComponent",
                            "PiggyBankComponent", "PlayerInfoComponent", "InGameStoreComponent", "WorldComponent",
                            "TimeCycleComponent", "RateComponent", "FlyingObjectComponent"));
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(SaveFile, AMidGameComesBackAndIsWrittenAgainByteForByte) {
    Start();
    Restart();  // a load marks as built whatever has no wait
    LevelTo(Open(1), 23);
    ProducerSystem::DoReset(Open(2));
    ProducerSystem::AddProductionList(Open(3), ProduceChooseItemInfo{8, 0.15f});
    Player().SetMoney(1e30);
    ProducerComponentSystem::UnlockChild(GetLine(2).Require<ProducerComponent>(), 4);
    Player().musicOn = false;
    GameStatsOf(Scene()).hasSecondClickSaleBtn = true;
    WorldSystem::CheckIllustratedUnlock(GetWorld());  // or the load would catch up on it
    Wait(2);
    Quit();
    const Bytes written = disk.files[kFile];

    Start();
    EXPECT_EQ(std::tuple(Player().Money(), Player().Gem(), Player().musicOn), std::tuple(1e30, 6, false));
    EXPECT_EQ(LevelOf(GetProducer(1)), 23);
    EXPECT_EQ(ResetCountOf(GetProducer(2)), 1);
    EXPECT_EQ(GetProducer(3).Require<ProductionListComponent>().chosenItemPriceIncrease, 0.15f);
    EXPECT_EQ(GetProducer(4).Require<AvailableComponent>().actionTimer->restTime, 3000);
    Quit();
    EXPECT_EQ(disk.files[kFile], written);
}

TEST_F(SaveFile, IsWrittenEveryMinuteOfPlayCountedFromTheLastWrite) {
    Start();
    const auto writesDuring = [&](double seconds) {
        const int steps = disk.StepsTaken();
        Wait(seconds);
        return disk.StepsTaken() != steps;
    };
    EXPECT_FALSE(writesDuring(59));
    EXPECT_TRUE(writesDuring(1));
    Wait(30);

    disk.FailAfter(0, 1);
    GoAway(500);
    EXPECT_THAT(TakeTrace(), ElementsAre(testing::StartsWith("error: IO "), _));
    EXPECT_FALSE(writesDuring(59));
    EXPECT_TRUE(writesDuring(1));
}

// A full disk must not go unnoticed for hours of play, nor be told at every minute.
TEST_F(SaveFile, AFailedWriteInPlayIsToldOnceUntilAWriteWorksAndThePlayGoesOn) {
    // At a first start the start-up tells it in its own words, and closes the game without asking more.
    disk.FailAfter(2);
    EXPECT_ANY_THROW(Start());
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("could not be read or written")));
    EXPECT_TRUE(Engine().IsQuitRequested());
    Quit();
    EXPECT_THAT(services.dialogs->questions, IsEmpty());
    disk.StopFailing();
    trace.clear();

    Start();
    const auto failedWrites = [&] {
        return std::ranges::count_if(TakeTrace(),
                                     [](const std::string& line) { return line.starts_with("error: IO "); });
    };
    disk.FailAfter(0);
    Wait(60);
    EXPECT_EQ(failedWrites(), 1);
    EXPECT_THAT(TakeMessages(), ElementsAre(AllOf(HasSubstr("could not be saved"), HasSubstr("every minute"),
                                                  HasSubstr("Input/output error"))));
    GoAway(30);
    Wait(60);
    EXPECT_EQ(failedWrites(), 2);
    EXPECT_THAT(TakeMessages(), IsEmpty());

    disk.StopFailing();
    Wait(60);
    EXPECT_EQ(failedWrites(), 0);
    disk.FailAfter(0);
    Wait(60);
    EXPECT_EQ(failedWrites(), 1);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("could not be saved")));
    disk.StopFailing();
}

// The takings and an open welcome-back offer are settled once, whether the save then works at the first try again, at
// a later one, or not at all. Nothing that a failed write began is left.
// A quit past the point where the player could call it off, such as one that follows a failure of the window, takes
// Escape's "Keep playing" as a wish not to lose the play: it asks again.
TEST_F(SaveFile, AQuitWhoseWriteFailsAsksUntilItWorksOrThePlayerClosesWithoutIt) {
    using enum engine::Answer;
    struct Answer {
        engine::Answer answer;
        bool diskRecovers;
    };
    const struct {
        const char* quit;
        std::vector<Answer> answers;
    } cases[] = {{"tried again once the disk has recovered", {{kYes, true}}},
                 {"tried again before and after it recovers", {{kYes, false}, {kYes, true}}},
                 {"closed at the second question", {{kYes, false}, {kNo, false}}},
                 {"closed at once", {{kNo, false}}},
                 {"kept on where it cannot be, then closed", {{kCancel, false}, {kNo, false}}},
                 {"kept on where it cannot be, then tried again", {{kCancel, false}, {kYes, true}}}};
    for (const auto& [quit, answers] : cases) {
        SCOPED_TRACE(quit);
        const double offer = StartWithWhatAQuitSettles();
        const auto filesBefore = disk.files;
        disk.FailAfter(0, 1);
        std::size_t asked = 0;
        services.dialogs->answer = [&] {
            const Answer answer = answers.at(asked++);
            if (!answer.diskRecovers) disk.FailAfter(0, 1);
            return answer.answer;
        };
        Quit();
        disk.StopFailing();

        EXPECT_THAT(std::exchange(services.dialogs->questions, {}),
                    ElementsAreArray(std::vector(
                        answers.size(), AllOf(HasSubstr("could not be saved"), HasSubstr("Input/output error")))));
        EXPECT_THAT(TakeMessages(), IsEmpty());
        trace.clear();
        const bool isSaved = answers.back().answer == kYes;
        if (!isSaved) EXPECT_EQ(disk.files, filesBefore);
        Start();
        EXPECT_EQ(Player().Money(), isSaved ? 200 + 40 + offer : 200);
        Quit();
    }
    services.dialogs->answer = nullptr;
}

// Closing the window asks first, and Escape there calls the quit off: the play goes on with what the quit settled
// paid once, the minute's tries go on without telling the failure again, and the next quit settles only what came
// since.
TEST_F(SaveFile, AQuitThatThePlayerCallsOffPlaysOnWithWhatItSettledPaidOnce) {
    const double offer = StartWithWhatAQuitSettles();
    const auto filesBefore = disk.files;
    disk.FailAfter(0, 1);
    services.dialogs->answer = [] { return engine::Answer::kCancel; };

    EXPECT_FALSE(Close());
    services.dialogs->answer = nullptr;  // a quit that cannot be called off would ask again
    EXPECT_FALSE(Engine().IsQuitRequested());
    EXPECT_EQ(services.dialogs->questions.size(), 1U);
    EXPECT_EQ(Player().Money(), 200 + 40 + offer);
    EXPECT_EQ(GetWorld().saleMoney, 0);
    disk.FailAfter(0, 1);
    const int steps = disk.StepsTaken();
    Wait(60);
    EXPECT_NE(disk.StepsTaken(), steps) << "the minute's tries stopped";
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_EQ(disk.files, filesBefore);
    trace.clear();

    disk.StopFailing();
    GetWorld().saleMoney = 7;
    EXPECT_TRUE(Close());
    EXPECT_EQ(services.dialogs->questions.size(), 1U);
    Start();
    EXPECT_EQ(Player().Money(), 200 + 40 + offer + 7);
    Quit();
}

TEST_F(SaveFile, AMissingComponentIsAddedAtOnceWithoutErasingTheAbsence) {
    Start();
    Open(1);
    std::erase_if(Current().entities.value(),
                  [](const Owned<Entity>& entity) { return &entity->Type() == &kEntityType<GameStatsComponent>; });
    Quit();
    const Bytes older = disk.files[kFile];

    Restart(120);
    EXPECT_EQ(disk.files[kFile].size(), older.size() + 34);
    EXPECT_EQ(Current().entities.value().back().Get(), &GameStatsOf(Scene()));
    EXPECT_EQ(Scene().Require<OfflineRevenueComponent>().cacheRewardValue, 70);
}

// Once the game itself is written, a cut while its older copy is replaced fails nothing: the player is told only of a
// write that did not save the game.
TEST_F(SaveFile, APowerCutAtAnyStepOfAWriteLeavesBothFilesWhole) {
    bool wasCut = true;
    int step = 0;
    for (; wasCut; ++step) {
        SCOPED_TRACE(step);
        PlayTwoSaves();
        Start();
        Player().SetMoney(300);
        disk.FailAfter(step);
        const bool isSaved = FailureOf([] { SaveIOComponentSystem::Save(IO()); }) == "no failure";
        wasCut = TakeTrace().size() == 1;
        EXPECT_EQ(TakeMessages().size(), isSaved ? 0U : 1U);
        Crash();

        Start();
        EXPECT_EQ(Player().Money(), isSaved ? 300 : 200);
        EXPECT_THAT(TakeMessages(), IsEmpty());
        EXPECT_NO_THROW(std::ignore = SerializeHelper::Deserialize<Save>(RecordIn(disk.files[kPrevious])));
        Quit();
    }
    EXPECT_GT(step, 4);
}

// Every kind of damage is found, and every record that decodes to a game that cannot be, whether the previous save
// carries the check or was written before saves did. The set-aside copy takes the first name that is free.
TEST_F(SaveFile, ADamagedOrUnusableOneIsKeptAndThePreviousOneLoaded) {
    // Records in the older format, without the check, as a game would have written them.
    const auto spoilt = [this](void (*spoil)()) {
        PlayTwoSaves();
        Start();
        spoil();
        Bytes bytes = SerializeHelper::Serialize(Current());
        Crash();
        return bytes;
    };
    Bytes infiniteMoney = spoilt([] { Player().SetMoney(0x1.23456789p60); });
    const auto money = std::ranges::search(infiniteMoney, FromHex("000090785634B243"));
    ASSERT_FALSE(money.empty());
    std::ranges::copy(FromHex("000000000000F07F"), money.begin());

    using Damage = std::function<Bytes(const Bytes&)>;
    const auto record = [](Bytes bytes) -> Damage { return [bytes](const Bytes&) { return bytes; }; };
    const struct {
        const char* damage;
        Damage spoil;
        bool isSound = false;
    } cases[] = {
        {"a bit of the first byte", [](const Bytes& file) { return Flipped(file, 0, 0x01); }},
        {"a bit in the middle", [](const Bytes& file) { return Flipped(file, file.size() / 2, 0x08); }},
        {"a bit of the last byte", [](const Bytes& file) { return Flipped(file, file.size() - 1, 0x80); }},
        {"a bit of the length", [](const Bytes& file) { return Flipped(file, 4, 0x01); }},
        {"a bit of the check", [](const Bytes& file) { return Flipped(file, 10, 0x20); }},
        {"a byte inserted", [](const Bytes& file) { return Inserted(file, 1000); }},
        {"cut short", [](const Bytes& file) { return Bytes(file.begin(), file.end() - 1); }},
        {"empty", [](const Bytes&) { return Bytes{}; }},
        {"in the older format", [](const Bytes& file) { return RecordIn(file); }, true},
        {"in the older format, cut short",
         [](const Bytes& file) { return Bytes(file.begin() + engine::CheckedFile::kHeaderSize, file.end() - 1); }},
        {"in the older format, a bit of the first byte",
         [](const Bytes& file) { return Flipped(RecordIn(file), 0, 1); }},
        {"in the older format, one byte", record(FromHex("FF"))},
        {"in the older format, with infinite money", record(infiniteMoney)},
        {"in the older format, with the wrong index", record(spoilt([] { Current().index = 2; }))},
        {"in the older format, without entities", record(spoilt([] { Current().entities.reset(); }))},
        {"in the older format, with a type twice", record(spoilt([] { SaveSystem::AddEntity(Current(), Player()); }))},
        {"in the older format, with a truck short of a part",
         record(spoilt([] { GetProducer(1).RemoveComponent<ProductionListComponent>(); }))},
        {"in the older format, with a truck twice",
         record(spoilt([] { GetProducer(2).Require<ConfigIdComponent>().configId = 1; }))},
        {"in the older format, without a line", record(spoilt([] { GetLine(1).Dispose(); }))},
        {"in the older format, without a boost",
         record(spoilt([] { Scene().Require<SideBarAdComponent>().Children().back()->Dispose(); }))},
        {"in the older format, without a chosen boost",
         record(spoilt([] { GetWorld().Require<SideBarSelectiveFeatureComponent>().Children().front()->Dispose(); }))},
        {"in the older format, with a piggy bank that holds no number",
         record(spoilt([] { Scene().Require<PiggyBankComponent>().moneySaved = std::nan(""); }))},
    };
    for (const bool olderPrevious : {false, true}) {
        for (const auto& [damage, spoil, isSound] : cases) {
            SCOPED_TRACE(testing::Message() << damage << (olderPrevious ? ", beside an older previous one" : ""));
            PlayTwoSaves();
            if (olderPrevious) disk.files[kPrevious] = RecordIn(disk.files[kPrevious]);
            const Bytes damaged = spoil(disk.files[kFile]);
            disk.files[kFile] = damaged;
            disk.files[kSetAside] = {1};

            Start();
            if (isSound) {
                EXPECT_EQ(Player().Money(), 200);
                EXPECT_THAT(TakeMessages(), IsEmpty());
                EXPECT_FALSE(disk.files.contains(kSecondSetAside));
            } else {
                EXPECT_EQ(Player().Money(), 100);
                EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("just before")));
                EXPECT_EQ(disk.files.at(kSecondSetAside), damaged);
            }
            EXPECT_EQ(disk.files.at(kSetAside), Bytes{1});
            Quit();
            // What the game wrote since carries the check.
            RecordIn(disk.files[kFile]);
            RecordIn(disk.files[kPrevious]);
            Start();
            EXPECT_THAT(TakeMessages(), IsEmpty());
            Quit();
        }
    }
}

TEST_F(SaveFile, CutShortAnywhereItCountsAsDamaged) {
    PlayTwoSaves();
    Start();
    const Bytes whole = RecordIn(disk.files.at(kFile));
    constexpr std::size_t kStride = 97;  // Every length would take minutes under the sanitizers.
    for (std::size_t length = 0; length < whole.size(); length += kStride) {
        ASSERT_THROW(std::ignore = SerializeHelper::Deserialize<Save>({whole.data(), length}), SerializationError)
            << length;
        Entity::FreeReleased();
    }
}

TEST_F(SaveFile, AFailureAtAnyStepOfTheRecoveryLosesNeitherFile) {
    const Bytes damaged{1, 2, 3};
    bool hasFailed = true;
    for (int step = 0; hasFailed; ++step) {
        SCOPED_TRACE(step);
        PlayTwoSaves();
        disk.files[kFile] = damaged;
        disk.FailAfter(step, 1);
        hasFailed = FailureOf([this] { Start(); }) != "no failure";
        disk.StopFailing();
        trace.clear();

        Restart();
        EXPECT_EQ(Player().Money(), 100);
        EXPECT_EQ(disk.files.at("SaveFile1.data.damaged-1"), damaged);
        Quit();
    }
}

TEST_F(SaveFile, ANewGameNeverWipesOutWhatIsLeftOfTheOldOne) {
    PlayTwoSaves();
    const Bytes previous = disk.files[kPrevious];
    disk.files.erase(kFile);
    Start();
    EXPECT_EQ(Player().Money(), 5);
    Quit();
    EXPECT_EQ(disk.files.at("SaveFile1.data.previous.kept-1"), previous);

    disk.files[kFile] = {1};
    disk.files[kPrevious] = {2};
    Start();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("a new game")));
    Restart();
    EXPECT_EQ(disk.files.at("SaveFile1.data.damaged-1"), Bytes{1});
    EXPECT_EQ(disk.files.at("SaveFile1.data.previous.damaged-1"), Bytes{2});
}

TEST_F(SaveFile, OneThatMayBeSoundButCannotBeUsedStopsTheGameAndIsLeftAlone) {
    PlayTwoSaves();
    disk.lockedByAnother = true;
    ExpectRefusalToStart("already running");
    disk.lockedByAnother = false;

    disk.FailAfter(1);
    ExpectRefusalToStart("could not be read");
    EXPECT_THAT(TakeTrace(), ElementsAre(HasSubstr("Input/output error")));
}

TEST_F(SaveFile, ASoundSaveThatNamesRowsTheTablesLackGivesWayToThePreviousOne) {
    PlayTwoSaves();
    const Bytes unknownTruck = WithUnknownTruck();
    disk.files[kFile] = unknownTruck;

    Start();
    EXPECT_EQ(Player().Money(), 100);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("just before")));
    EXPECT_EQ(disk.files.at(kSetAside), unknownTruck);
    EXPECT_FALSE(Engine().IsQuitRequested());
}

// Where neither file loads and one of them is sound but names rows that the tables lack, both may be another
// version's game: neither is set aside, and no new game is written over them.
TEST_F(SaveFile, WhereNeitherLoadsAndOneNamesRowsTheTablesLackBothAreLeftAlone) {
    enum Kind { Unknown, Damaged, Absent };
    const struct {
        Kind save, previous;
    } cases[] = {{Unknown, Unknown}, {Unknown, Absent}, {Unknown, Damaged}, {Damaged, Unknown}};
    for (const auto& [save, previous] : cases) {
        SCOPED_TRACE(testing::Message() << "save " << save << ", previous " << previous);
        PlayTwoSaves();
        const Bytes unknownTruck = WithUnknownTruck();
        for (const auto& [name, kind] : {std::pair(kFile, save), std::pair(kPrevious, previous)}) {
            if (kind == Absent) disk.files.erase(name);
            if (kind == Damaged) disk.files[name] = Bytes{1, 2, 3};
            if (kind == Unknown) disk.files[name] = unknownTruck;
        }
        ExpectRefusalToStart("another version");
    }

    PlayTwoSaves();
    Tune([](Tables& tables) { tables.TbProducer = MapTable<DocProducer>({tables.TbProducer.Get(2)}); });
    ExpectRefusalToStart("another version");
}

// Saves that earlier builds wrote, loaded with the packaged tables. late_game.data is in the format of the saves
// written before they carried the check.
struct OlderSaveFile : SaveFile {
    OlderSaveFile() { tune = nullptr; }
};

TEST_F(OlderSaveFile, LoadsAsItWasAndIsWrittenAgainWithTheCheck) {
    const Bytes older = Fixture("late_game.data");
    ASSERT_EQ(older.size(), 13008U);
    disk.files[kFile] = older;

    Start();
    EXPECT_EQ(Player().Money(), 3018749422297260);
    EXPECT_EQ(Player().Gem(), 268);
    std::vector<std::pair<int, int>> trucks;
    for (int id = 1; id <= 12; ++id) trucks.emplace_back(LevelOf(GetProducer(id)), ResetCountOf(GetProducer(id)));
    EXPECT_THAT(trucks, ElementsAre(Pair(50, 3), Pair(50, 3), Pair(50, 3), Pair(50, 3), Pair(50, 3), Pair(50, 3),
                                    Pair(50, 3), Pair(50, 3), Pair(48, 0), Pair(28, 0), Pair(1, 0), Pair(1, 0)));
    // Runs of members of one kind, whose order a level or a sum would not show.
    const PlayerInfoComponent& player = Player();
    EXPECT_EQ(std::tuple(player.languageType, player.hasRate, player.musicOn, player.soundOn, player.vibrationOn),
              std::tuple(LanguageType::En, false, true, true, true));
    const GameStatsComponent& stats = GameStatsOf(Scene());
    EXPECT_EQ(
        std::vector<bool>({stats.hasGotMoney, stats.hasGotGem, stats.hasGotSaleMoney, stats.hasWorldProgress,
                           stats.hasClickSaleBtn, stats.hasClickProducer, stats.hasClickTrashCan,
                           stats.hasClickTrashCanBtn, stats.hasEnterGame, stats.hasClickGreat, stats.hasClickGetCashier,
                           stats.hasPutBagsOnTheShelf, stats.hasClickResearchBtn, stats.hasSecondClickSaleBtn}),
        std::vector<bool>({true, true, true, false, true, true, false, false, true, true, false, false, true, true}));
    const auto& piggyBank = Scene().Require<PiggyBankComponent>();
    EXPECT_EQ(std::pair(piggyBank.moneySaved, piggyBank.saveTimes), std::pair(539061559.62114954, 20));
    EXPECT_THAT(TakeMessages(), IsEmpty());
    Quit();
    EXPECT_EQ(RecordIn(disk.files[kFile]).size(), older.size());
}

// Each fixture is a save beside the text of every member that loading it must give. The first is a real late game.
// In the four staged ones boosts, countdowns, replaced dishes and the rest are under way, the members of one kind in
// one type hold different values, and no two switches of one type agree in all five files: so a member read into
// another's place shows. Each is loaded at the second at which it was written, so that no timer of its has run out
// in any time zone.
TEST_F(OlderSaveFile, GivesEverySavedMemberTheValueThatItWasWrittenWith) {
    const struct {
        std::string name;
        std::int64_t writtenAt;  // seconds since 1970
    } fixtures[] = {{"late_game", 1749661201},
                    {"staged_game_1", 1749643214},
                    {"staged_game_2", 1749643215},
                    {"staged_game_3", 1749643216},
                    {"staged_game_4", 1749643217}};
    for (const auto& [name, writtenAt] : fixtures) {
        SCOPED_TRACE(name);
        disk.files.clear();
        disk.files[kFile] = Fixture(name + ".data");
        services.clock->Set(writtenAt * 1000);
        Start();
        EXPECT_EQ(SavedStateText(Current()), FixtureText(name + ".state"));
        EXPECT_THAT(TakeMessages(), IsEmpty());
        Crash();
    }
}

}  // namespace
}  // namespace game
