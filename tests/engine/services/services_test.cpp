/*
 * Checks the engine's services: local days, the decimal separator, files on disk, the event log
 * and advertisements. Some tests change state that belongs to the whole process, such as
 * environment variables, the file size limit and a signal's handler, and scoped objects put it
 * back even when an assertion leaves the test early. The disk tests work in a fresh temporary
 * folder. Analytics runs on virtual services whose clock and disk the test controls, and the
 * advertisements are stepped and closed by hand.
 */
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/services/disk_file_store.h"
#include "engine/services/numeric_locale.h"
#include "engine/services/virtual_services.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Sets a variable of the environment, or unsets it for null, until it goes out of scope.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        // Copied, because the pointer from getenv need not survive the setenv that follows.
        if (const char* previous = std::getenv(name)) previous_ = previous;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentVariable() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(Clock, ADayRunsFromItsFirstInstantAcrossDaylightSaving) {
    // The rules are written out in POSIX form, so no time zone database is needed. M3.5.0 is the
    // last Sunday of March, and a slash gives the hour of the change: with /0 the clock jumps from
    // 00:00 to 01:00, so 9 March begins at 1 and has 23 hours.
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
        const EnvironmentVariable zone("TZ", day.zone);
        const std::int64_t noon = FromLocalTime({2025, day.month, day.day, 12});
        const std::int64_t start = LocalMidnight(noon);
        EXPECT_EQ(LocalMidnight(noon, 1) - start, day.hoursLong * 3'600'000);
        EXPECT_EQ(ToLocalTime(start).hour, day.firstHour);
        EXPECT_EQ(ToLocalTime(start).day, day.day);
        // The millisecond before belongs to the previous day, whose next midnight must be this
        // same start, also where 00:00 comes twice.
        EXPECT_EQ(LocalMidnight(start - 1, 1), start);
    }
}

TEST(Clock, VirtualFramesDoNotDrift) {
    VirtualClock clock;
    const std::int64_t start = clock.Now();
    // A frame is 16.67 ms. Rounding each one to 17 would give 10,200 after 600 frames and cutting
    // each to 16 would give 9,600, so the clock has to carry the fraction.
    for (int frame = 0; frame < 600; ++frame) clock.AdvanceSeconds(1.0 / 60);
    EXPECT_EQ(clock.Now() - start, 10'000);
}

// A locale that separates decimals by `point` and is otherwise the classic one, as if it were installed.
std::locale SeparatingBy(wchar_t point) {
    struct Punctuation final : std::numpunct<wchar_t> {
        explicit Punctuation(wchar_t mark) : mark(mark) {}
        wchar_t do_decimal_point() const override { return mark; }
        wchar_t mark;
    };
    // The locale takes over the facet and deletes it with its last copy. Punctuation inherits the
    // id of numpunct, so it replaces the classic one.
    return {std::locale::classic(), new Punctuation(point)};
}

TEST(NumericLocale, TheSeparatorIsTheWholeCharacterOrAPoint) {
    // Zero, a lone surrogate, the value just past the last code point and -1 cannot be written as
    // a separator, so they fall back to the point.
    const std::pair<wchar_t, const char*> cases[] = {
        {L',', ","},
        {L'.', "."},
        {L'\u066B', "٫"},
        {L'\u202F', "\u202F"},  // a narrow no-break space
        {L'\0', "."},
        {static_cast<wchar_t>(0xD800), "."},
        {static_cast<wchar_t>(0x110000), "."},
        {static_cast<wchar_t>(-1), "."},
    };
    for (const auto& [point, text] : cases) {
        EXPECT_EQ(DecimalSeparator(SeparatingBy(point)), text) << static_cast<int>(point);
    }
    EXPECT_EQ(DecimalSeparator(std::locale::classic()), ".");
}

TEST(NumericLocale, IsTheOneTheEnvironmentNamesForNumbersAndInstalled) {
    constexpr const char* kMissing = "xx_NOWHERE.UTF-8";
    // A null leaves the variable unset. The rows follow the order of precedence: LC_ALL, then
    // LC_NUMERIC, then LANG.
    const struct {
        const char *all, *numeric, *language, *chosen;
    } cases[] = {
        {nullptr, nullptr, nullptr, "C"},            // none named
        {nullptr, nullptr, "C.UTF-8", "C.UTF-8"},    // LANG is the default
        {nullptr, "C.UTF-8", kMissing, "C.UTF-8"},   // the numbers' own over LANG
        {"C.UTF-8", kMissing, kMissing, "C.UTF-8"},  // LC_ALL over both
        {"", "C.UTF-8", nullptr, "C.UTF-8"},         // empty counts as unset
        {kMissing, "C.UTF-8", "C.UTF-8", "C"},       // not installed: the classic one, not the next in line
        {nullptr, kMissing, "C.UTF-8", "C"},         // the same
    };
    const auto shown = [](const char* name) { return name ? name : "unset"; };
    for (const auto& names : cases) {
        SCOPED_TRACE(testing::Message() << shown(names.all) << ' ' << shown(names.numeric) << ' '
                                        << shown(names.language));
        const EnvironmentVariable all("LC_ALL", names.all);
        const EnvironmentVariable numeric("LC_NUMERIC", names.numeric);
        const EnvironmentVariable language("LANG", names.language);
        const std::locale chosen = EnvironmentNumericLocale();
        EXPECT_EQ(chosen.name(), names.chosen);
        EXPECT_EQ(DecimalSeparator(chosen), ".");
        // Parsers elsewhere rely on the process reading numbers as it did.
        EXPECT_EQ(std::locale().name(), "C");
        EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    }
}

// Files that this process writes stop growing at the limit, as on a disk that is full.
class FileSizeLimit {
public:
    // A write past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
    // the write fail with an error that the store can report.
    explicit FileSizeLimit(rlim_t bytes) : ignoredSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered, since an unprivileged process could not raise the hard
        // one again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, ignoredSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*ignoredSignal_)(int);
};

class DiskStore : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }

    // mkdtemp writes the final name into this buffer, so it has to be initialised before the
    // folder, which in turn comes before the store.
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

TEST_F(DiskStore, AWriteThatTheDiskCutsShortFailsAndLeavesNothingOfItself) {
    store.Write("save", Bytes{1, 2, 3});
    {
        // The first 4096 of the 13,000 bytes can still be written, so the failure comes part of
        // the way through. The limit holds for the whole process and ends with this block.
        const FileSizeLimit fullDisk(4096);
        EXPECT_THROW(store.Write("save.tmp", Bytes(13'000, 7)), FileError);
    }
    EXPECT_THAT(Names(), ElementsAre("save"));
    EXPECT_EQ(store.Read("save"), (Bytes{1, 2, 3}));
}

// A pipe with no reader would hold the write up for ever; this one has a reader, so that a write through it is seen.
// Reading the name back while it is still the pipe would wait for ever in its turn.
TEST_F(DiskStore, AWriteReplacesALinkOrAPipeAtItsNameAndWritesThroughNeither) {
    const std::string elsewhere = store.PathOf("elsewhere");
    store.Write("elsewhere", Bytes{9});
    std::filesystem::create_symlink(elsewhere, store.PathOf("link"));
    std::filesystem::create_symlink("/no/such/drive", store.PathOf("lost link"));
    ASSERT_EQ(mkfifo(store.PathOf("pipe").c_str(), 0644), 0);
    // Without O_NONBLOCK this open would wait for a writer.
    const int reader = open(store.PathOf("pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    for (const char* name : {"link", "lost link", "pipe"}) {
        SCOPED_TRACE(name);
        store.Write(name, Bytes{1, 2, 3});
        // symlink_status does not follow links, so a link to a regular file does not pass for one.
        ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(store.PathOf(name))));
        EXPECT_EQ(store.Read(name), (Bytes{1, 2, 3}));
    }
    EXPECT_EQ(store.Read("elsewhere"), Bytes{9});
    std::uint8_t piped = 0;
    // No byte came through: read answers 0 when no writer is left, or -1 when there is one but
    // nothing to read.
    EXPECT_LE(read(reader, &piped, 1), 0);
    close(reader);

    std::filesystem::create_directory(store.PathOf("folder"));
    EXPECT_THROW(store.Write("folder", Bytes{1}), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(store.PathOf("folder")));
}

TEST_F(DiskStore, UnreadableIsNotAbsent) {
    std::filesystem::create_directory(store.PathOf("folder"));
    std::filesystem::create_symlink("/no/such/drive", store.PathOf("link"));
    EXPECT_EQ(store.Read("absent"), std::nullopt);
    EXPECT_THROW((void)store.Read("folder"), FileError);
    // Opening a link that leads nowhere fails as a missing file does, yet the name exists, so it
    // must not be answered as absent.
    EXPECT_THROW((void)store.Read("link"), FileError);
}

TEST_F(DiskStore, OnlyOneStoreHoldsTheFolder) {
    auto first = std::make_unique<DiskFileStore>(folder);
    EXPECT_TRUE(first->TryLock());
    EXPECT_FALSE(store.TryLock());
    // The lock goes with the store that holds it.
    first.reset();
    EXPECT_TRUE(store.TryLock());
}

TEST(FileAnalytics, StaysUnderItsCapAndSurvivesAFailingDisk) {
    VirtualServices services;
    services.clock->Set(5);
    // Each line takes 12 bytes. Two make 24, past the cap of 20, so the third event starts a new
    // file and the fifth starts another, which drops events 1 and 2.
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
    // Both events are lost but one warning is logged, so a lasting failure does not fill the log.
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
        // The text is captured by value, as the callback runs after Note has returned.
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
    // This request is closed without an Update and still reports shown before closed. Left
    // unwatched, it calls neither the reward nor the fail callback.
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
        // Closing as watched must not earn a reward for an ad that was not shown.
        ads.Close(true);
    }
    EXPECT_THAT(heard, ElementsAre("no load", "fail", "no show", "fail", "no show", "fail"));
}

TEST_F(Ads, ASecondRequestLeavesTheOpenOneAlone) {
    ads.ShowInterstitial();
    // With the interstitial open this request fails, and the Close that follows belongs to the
    // interstitial, so no reward comes.
    Request();
    ads.Close(true);
    EXPECT_THAT(heard, ElementsAre("fail", "interstitial closed"));
}

}  // namespace
}  // namespace engine
