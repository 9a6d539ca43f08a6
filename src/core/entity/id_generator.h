// The identities of entities: the Id, which is saved, and the InstanceId, which is new at every attachment.
#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"

namespace game {

// From the top bit down: 30 bits of seconds since 2020, 18 of process, 16 of counter.
struct IdStruct {
    IdStruct(std::uint32_t time, int process, std::uint16_t value) : Time(time), Process(process), Value(value) {}
    explicit IdStruct(std::int64_t id);
    [[nodiscard]] std::int64_t ToLong() const;
    [[nodiscard]] std::string ToString() const;

    std::uint32_t Time;
    int Process;
    std::uint16_t Value;
};

// 28 bits of seconds since the year began, 18 of process, 18 of counter.
struct InstanceIdStruct {
    InstanceIdStruct(std::uint32_t time, int process, std::uint32_t value)
        : Time(time), Process(process), Value(value) {}
    InstanceIdStruct(int process, std::uint32_t value) : InstanceIdStruct(0, process, value) {}
    explicit InstanceIdStruct(std::int64_t id);
    [[nodiscard]] std::int64_t ToLong() const;
    [[nodiscard]] std::string ToString() const;

    std::uint32_t Time;
    int Process;
    std::uint32_t Value;
};

// 30 bits of seconds since 2020, 10 of zone, 8 of process mode, 16 of counter.
struct UnitIdStruct {
    [[nodiscard]] std::int64_t ToLong() const;
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] static int GetUnitZone(std::int64_t unitId);

    std::uint32_t Time;
    int Zone;
    int ProcessMode;
    std::uint16_t Value;
};

class IdGenerator final : public Singleton<IdGenerator> {
public:
    static constexpr int Mask18bit = 0x3FFFF;
    static constexpr int MaxZone = 1024;

    IdGenerator();

    std::int64_t GenerateId();
    std::int64_t GenerateInstanceId();
    std::int64_t GenerateUnitId(int zone);

    // Later Ids will be greater than this restored one, even after a restart within the second or a clock set back.
    void ContinueAfter(std::int64_t id);

private:
    // Counts within the current second, and borrows the next second when it runs out.
    struct Counter {
        Counter(const char* idName, const char* secondName, std::int64_t epochTime, std::uint32_t valueLimit);
        void Advance();
        [[nodiscard]] std::uint32_t SecondsNow() const;

        const char* name;
        std::int64_t epoch;
        std::uint32_t limit;
        std::uint32_t second;
        std::uint32_t value = 0;
    };

    Counter instanceIds_;
    Counter ids_;
    Counter unitIds_;
};

}  // namespace game
