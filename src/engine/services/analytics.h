// Named events with whole-number values. They never leave the device.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Clock;
class FileStore;

class Analytics {
public:
    virtual ~Analytics() = default;
    // Never throws for a failure to record.
    virtual void Track(std::string_view name, std::span<const std::int64_t> values) = 0;
};

// One line an event, "time name value...". A full file takes the place of the one older file that is kept.
class FileAnalytics final : public Analytics {
public:
    static constexpr std::string_view kFile = "analytics.log";
    static constexpr std::string_view kOlderFile = "analytics.old.log";

    FileAnalytics(std::shared_ptr<FileStore> files, std::shared_ptr<Clock> clock, std::size_t maxBytes = 256 * 1024);
    void Track(std::string_view name, std::span<const std::int64_t> values) override;

private:
    std::shared_ptr<FileStore> files_;
    std::shared_ptr<Clock> clock_;
    std::size_t maxBytes_;
    bool warned_ = false;
};

class RecordedAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<std::int64_t> values;
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;

    void Track(std::string_view name, std::span<const std::int64_t> values) override {
        events.push_back({std::string(name), {values.begin(), values.end()}});
    }
};

}  // namespace engine
