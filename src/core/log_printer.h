// The game's way to the log.
#pragma once

#include <exception>
#include <memory>
#include <string_view>

namespace game {

struct ILogOutput {
    virtual ~ILogOutput() = default;
    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
};

namespace LogPrinter {

// Null goes back to the engine's log.
void Setup(std::unique_ptr<ILogOutput> output);

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Error(const std::exception_ptr& failure);

// Runs `step`, and logs what it throws so that the caller can go on with the next one.
template <class Step>
void Guard(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
        Error(std::current_exception());
    }
}

}  // namespace LogPrinter
}  // namespace game
