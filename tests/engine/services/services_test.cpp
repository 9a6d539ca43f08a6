#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/log.h"
#include "engine/services/disk_file_store.h"
#include "engine/services/virtual_services.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        setenv("TZ", rule, 1);
    }
    ~TimeZone() { previous_ ? setenv("TZ", previous_->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> previous_;
};

TEST(Clock, ADayRunsFromItsFirstInstantAcrossDaylightSaving) {
    const struct {
        const char* zone;
        int month, day, hoursLong, firstHour;
    } days[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", 6, 11, 24, 0},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 3, 30, 23, 0},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 10, 26, 25, 0},
        {"CST5CDT,M3.2.0/0,M11.1.0/1", 3, 9, 23, 1},   // 00:00 is skipped
        {"CST5CDT,M3.2.0/0,M11.1.0/1", 11, 2, 25, 0},  // 00:00 comes twice
        {"<+14>-14", 12, 31, 24, 0},
    };
    for (const auto& day : days) {
        SCOPED_TRACE(testing::Message() << day.zone << ' ' << day.month << '/' << day.day);
        const TimeZone zone(day.zone);
        const std::int64_t noon = FromLocalTime({2025, day.month, day.day, 12});
        const std::int64_t start = LocalMidnight(noon);
        EXPECT_EQ(LocalMidnight(noon, 1) - start, day.hoursLong * 3'600'000);
        EXPECT_EQ(ToLocalTime(start).hour, day.firstHour);
        EXPECT_EQ(ToLocalTime(start).day, day.day);
        EXPECT_EQ(LocalMidnight(start - 1, 1), start);
    }
}

TEST(Clock, VirtualFramesDoNotDrift) {
    VirtualClock clock;
    const std::int64_t start = clock.Now();
    for (int frame = 0; frame < 600; ++frame) clock.AdvanceSeconds(1.0 / 60);
    EXPECT_EQ(clock.Now() - start, 10'000);
}

class DiskStore : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string pattern = testing::TempDir() + "storeXXXXXX";
    std::string folder = mkdtemp(pattern.data());
    DiskFileStore store{folder};
};

TEST_F(DiskStore, WritesReplaceAndRenamesMove) {
    store.Write("save", Bytes(40'000, 7));
    EXPECT_EQ(store.Read("save"), Bytes(40'000, 7));
    store.Write("next", Bytes{1, 2, 3});
    store.Write("next", Bytes{4});
    store.Rename("next", "save");
    EXPECT_EQ(store.Read(store.PathOf("save")), Bytes{4});
    EXPECT_FALSE(store.Exists("next"));
    EXPECT_THROW(store.Rename("next", "save"), FileError);
    store.Remove("save");
    EXPECT_NO_THROW(store.Remove("save"));
}

TEST_F(DiskStore, UnreadableIsNotAbsent) {
    std::filesystem::create_directory(store.PathOf("folder"));
    std::filesystem::create_symlink("/no/such/drive", store.PathOf("link"));
    EXPECT_EQ(store.Read("absent"), std::nullopt);
    EXPECT_THROW((void)store.Read("folder"), FileError);
    EXPECT_THROW((void)store.Read("link"), FileError);
}

TEST_F(DiskStore, OnlyOneStoreHoldsTheFolder) {
    auto first = std::make_unique<DiskFileStore>(folder);
    EXPECT_TRUE(first->TryLock());
    EXPECT_FALSE(store.TryLock());
    first.reset();
    EXPECT_TRUE(store.TryLock());
}

TEST(FileAnalytics, StaysUnderItsCapAndSurvivesAFailingDisk) {
    VirtualServices services;
    services.clock->Set(5);
    FileAnalytics analytics(services.files, services.clock, 20);
    for (const std::int64_t level : {1, 2, 3, 4, 5}) analytics.Track("level", std::array{std::int64_t{7}, level});
    const auto text = [&](std::string_view name) {
        const Bytes bytes = services.files->Read(name).value();
        return std::string(bytes.begin(), bytes.end());
    };
    EXPECT_EQ(text(FileAnalytics::kOlderFile), "5 level 7 3\n5 level 7 4\n");
    EXPECT_EQ(text(FileAnalytics::kFile), "5 level 7 5\n");

    int warnings = 0;
    const ScopedLogSink sink([&](LogLevel, std::string_view) { ++warnings; });
    services.files->FailAfter(0);
    analytics.Track("lost", {});
    analytics.Track("lost", {});
    EXPECT_EQ(warnings, 1);
}

class Ads : public testing::Test {
protected:
    Ads() {
        ads.Listen(AdKind::Rewarded, AdNotice::Shown, Note("shown"));
        ads.Listen(AdKind::Rewarded, AdNotice::Closed, Note("closed"));
        ads.Listen(AdKind::Rewarded, AdNotice::LoadFailed, Note("no load"));
        ads.Listen(AdKind::Rewarded, AdNotice::FailedToShow, Note("no show"));
        ads.Listen(AdKind::Interstitial, AdNotice::Closed, Note("interstitial closed"));
    }
    Advertisements::Action Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    void Request() { ads.ShowRewarded("boost", Note("reward"), Note("fail")); }

    Advertisements ads;
    std::vector<std::string> heard;
};

TEST_F(Ads, TheRewardComesOnceAfterClosedAndOnlyWhenWatched) {
    Request();
    EXPECT_FALSE(ads.IsReady());
    EXPECT_TRUE(heard.empty());
    ads.Update();
    ads.Update();
    ads.Close(true);
    ads.Close(true);
    Request();
    ads.Close(false);
    EXPECT_THAT(heard, ElementsAre("shown", "closed", "reward", "shown", "closed"));
    EXPECT_TRUE(ads.IsReady());
}

TEST_F(Ads, EveryRequestThatCannotShowFails) {
    const ScopedLogSink quiet([](LogLevel, std::string_view) {});
    ads.SetPresenter([](AdKind) { throw std::runtime_error("no card"); });
    for (const AdSupply supply : {AdSupply::None, AdSupply::Fail, AdSupply::Ready}) {
        ads.SetSupply(supply);
        Request();
        ads.Close(true);
    }
    EXPECT_THAT(heard, ElementsAre("no load", "fail", "no show", "fail", "no show", "fail"));
}

TEST_F(Ads, ASecondRequestLeavesTheOpenOneAlone) {
    ads.ShowInterstitial();
    Request();
    ads.Close(true);
    EXPECT_THAT(heard, ElementsAre("fail", "interstitial closed"));
}

}  // namespace
}  // namespace engine
