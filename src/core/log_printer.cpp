/*
 * Sends log lines to one replaceable output, by default the engine's log, and turns a caught
 * exception into an error line.
 */
#include "core/log_printer.h"

#include "engine/log.h"

namespace game::LogPrinter {
namespace {

struct EngineLogOutput final : ILogOutput {
    void Info(std::string_view message) override { engine::LogInfo(message); }
    void Warning(std::string_view message) override { engine::LogWarning(message); }
    void Error(std::string_view message) override { engine::LogError(message); }
};

std::unique_ptr<ILogOutput> logOutput;

ILogOutput& Output() {
    // Made at first use, so a message before Setup is not lost.
    if (!logOutput) Setup(nullptr);
    return *logOutput;
}

}  // namespace

void Setup(std::unique_ptr<ILogOutput> output) {
    logOutput = output ? std::move(output) : std::make_unique<EngineLogOutput>();
}

void Info(std::string_view message) { Output().Info(message); }
void Warning(std::string_view message) { Output().Warning(message); }
void Error(std::string_view message) { Output().Error(message); }

void Error(const std::exception_ptr& failure) {
    try {
        // Thrown again because only a catch can read what an exception_ptr holds; a thrown int
        // ends in the last branch.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Error(error.what());
    } catch (...) {
        Error("a failure of unknown type");
    }
}

}  // namespace game::LogPrinter
