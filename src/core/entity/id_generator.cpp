/*
 * Makes 64-bit ids by packing seconds, a process number and a counter into bit fields. Each kind
 * of id has its own counter, which advances before the id is packed. The counter's pair of second
 * and value does not go back when the clock does, which keeps ids of one kind distinct within a
 * run. ContinueAfter moves the counter for saved Ids up to a restored one, so that new Ids follow
 * it.
 */
#include "core/entity/id_generator.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <tuple>

#include <fmt/core.h>

#include "core/log_printer.h"
#include "core/time/time_info.h"

namespace game {
namespace {

constexpr int kProcess = 1;
constexpr std::uint32_t kIdLimit = 0xFFFF;

std::int64_t NewYearOf(int year) {
    using namespace std::chrono;
    return milliseconds(sys_days(std::chrono::year(year) / January / 1).time_since_epoch()).count();
}

std::uint32_t Bits(std::int64_t id, int lowest, int count) {
    // Shifts as unsigned, so the top bit is not copied down.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(id) >> lowest) & ((1ULL << count) - 1));
}

std::int64_t At(std::uint64_t field, int lowest) { return static_cast<std::int64_t>(field << lowest); }

}  // namespace

IdStruct::IdStruct(std::int64_t id) : IdStruct(Bits(id, 34, 30), Bits(id, 16, 18), Bits(id, 0, 16)) {}
// Time 1, process 1 and value 5 give 2^34 + 2^16 + 5 = 17179934725.
std::int64_t IdStruct::ToLong() const { return At(Time, 34) | At(Process, 16) | Value; }
std::string IdStruct::ToString() const { return fmt::format("process: {}, time: {}, value: {}", Process, Time, Value); }

InstanceIdStruct::InstanceIdStruct(std::int64_t id)
    : InstanceIdStruct(Bits(id, 36, 28), Bits(id, 18, 18), Bits(id, 0, 18)) {}
std::int64_t InstanceIdStruct::ToLong() const { return At(Time, 36) | At(Process, 18) | Value; }
std::string InstanceIdStruct::ToString() const {
    return fmt::format("process: {}, value: {} time: {}", Process, Value, Time);
}

std::int64_t UnitIdStruct::ToLong() const { return At(Time, 34) | At(Zone, 24) | At(ProcessMode, 16) | Value; }
int UnitIdStruct::GetUnitZone(std::int64_t unitId) { return static_cast<int>(Bits(unitId, 24, 10)); }
std::string UnitIdStruct::ToString() const {
    return fmt::format("ProcessMode: {}, value: {} time: {}", ProcessMode, Value, Time);
}

IdGenerator::Counter::Counter(const char* idName, const char* secondName, std::int64_t epochTime,
                              std::uint32_t valueLimit)
    : name(idName), epoch(epochTime), limit(valueLimit), second(SecondsNow()) {
    // second is unsigned and SecondsNow stops at 0, so only 0 gets past this line.
    if (second > 0) return;
    LogPrinter::Warning(fmt::format("{} less than 0: {}", secondName, second));
    second = 1;
}

// A clock set to before the epoch stands at 0; it must not wrap round to the far future.
std::uint32_t IdGenerator::Counter::SecondsNow() const {
    return static_cast<std::uint32_t>(std::max<std::int64_t>(0, (TimeHelper::ClientFrameTime() - epoch) / 1000));
}

void IdGenerator::Counter::Advance() {
    const std::uint32_t now = SecondsNow();
    if (now > second) {
        second = now;
        value = 0;
    } else if (++value >= limit) {
        // For ids_ with now and second at 100 and value at 65534, the next id takes second 101 and
        // value 0. Until the clock passes 101, counting goes on from there.
        value = 0;
        ++second;
        // Far ahead of a clock that was set back, borrowing is the ordinary way to count.
        constexpr std::uint32_t kFarAhead = 60;
        if (second - now < kFarAhead) {
            LogPrinter::Error(fmt::format("{} count per sec overflow: {} {}", name, now, second));
        }
    }
}

// Instance ids are not saved, so their seconds may start afresh each year to fit 28 bits; saved
// Ids need a fixed epoch.
IdGenerator::IdGenerator()
    : instanceIds_("instanceid", "lastInstanceIdTime", NewYearOf(TimeHelper::DateTimeNow().year), Mask18bit),
      ids_("id", "lastIdTime", NewYearOf(2020), kIdLimit),
      unitIds_("unitid", "lastUnitIdTime", NewYearOf(2020), kIdLimit) {}

std::int64_t IdGenerator::GenerateId() {
    ids_.Advance();
    return IdStruct(ids_.second, kProcess, ids_.value).ToLong();
}

std::int64_t IdGenerator::GenerateInstanceId() {
    instanceIds_.Advance();
    return InstanceIdStruct(instanceIds_.second, kProcess, instanceIds_.value).ToLong();
}

std::int64_t IdGenerator::GenerateUnitId(int zone) {
    // The zone has 10 bits: 1024 would shift to 2^34 and change the time field.
    if (zone < 0 || zone >= MaxZone) throw std::out_of_range(fmt::format("there is no zone {}", zone));
    unitIds_.Advance();
    return UnitIdStruct{unitIds_.second, zone, kProcess, static_cast<std::uint16_t>(unitIds_.value)}.ToLong();
}

void IdGenerator::ContinueAfter(std::int64_t id) {
    const IdStruct restored(id);
    const std::uint32_t value = restored.Value;
    // Compares time, then value, and ignores the process. From (100, 7), a restored (100, 9) makes
    // the next value in that second 10, while (100, 3) changes nothing.
    if (std::tie(restored.Time, value) <= std::tie(ids_.second, ids_.value)) return;
    ids_.second = restored.Time;
    ids_.value = value;
}

}  // namespace game
