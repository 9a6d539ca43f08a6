// Plays a script against the real game, with no display and as fast as it can. `playtest --help` lists the commands.
#include <cstdio>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "tools/playtest/commands.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

constexpr const char* kUsage = "usage: playtest [--data DIR] [--tables DIR] [--seed N] [--bare] SCRIPT";
constexpr const char* kHelp = R"(
SCRIPT is a file of commands, or - for standard input. --data keeps the save and the clock between runs, --tables
plays with other compiled tables, and --bare sets up the cameras and the canvas but no game.
A PATH is names joined by /, each a descendant of the one before; the first shown match wins.
)";

struct CommandLine {
    Options options;
    std::string script;
};

CommandLine Parse(const Arguments& words) {
    CommandLine line;
    for (std::size_t i = 0; words.Has(i); ++i) {
        const std::string& word = words[i];
        if (word == "--data" && words.Has(i + 1)) {
            line.options.dataFolder = words[++i];
        } else if (word == "--tables" && words.Has(i + 1)) {
            line.options.tablesFolder = words[++i];
        } else if (word == "--seed" && words.Has(i + 1) && words.Number(i + 1) >= 0 &&
                   words.Number(i + 1) <= UINT32_MAX) {
            line.options.seed = static_cast<std::uint32_t>(words.Number(++i));
        } else if (word == "--bare") {
            line.options.bare = true;
        } else if (line.script.empty() && !word.starts_with("--")) {
            line.script = word;
        } else {
            throw Failure(kUsage);
        }
    }
    if (line.script.empty()) throw Failure(kUsage);
    return line;
}

void Play(const CommandLine& line) {
    const bool readsInput = line.script == "-";
    std::ifstream file(line.script);
    if (!readsInput && !file) throw Failure(line.script + ": cannot be read");
    Session session(line.options);
    session.Run(readsInput ? std::cin : file, readsInput ? "input" : line.script);
    session.Quit();
    session.FailOnErrors();
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    using namespace playtest;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // A long run shows its progress, through a pipe too.
    const Arguments words({argv + 1, argv + argc});
    try {
        if (words.Has(0) && words[0] == "--help") {
            fmt::print("{}\n{}\n{}", kUsage, kHelp, Commands::All().Help());
        } else {
            Play(Parse(words));
        }
    } catch (const std::exception& error) {
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
