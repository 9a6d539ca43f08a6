/*
 * Splits a script line into words, finds the command whose usage begins with the first word,
 * checks the number of words against that usage and runs the action with the rest. The usage text
 * is thus both the help and the rule for the arguments. Blank and comment lines do nothing, and
 * each mistake is thrown as a Failure.
 */
#include "tools/playtest/commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "tools/playtest/session.h"

namespace playtest {
namespace {

std::vector<std::string> WordsOf(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // The blanks are skipped before the peek, so that # is seen only at the start of a word. The
    // line `open "A B" # x` gives two words.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

// The name counts as a word on both sides: "open WINDOW [TYPE]" allows 2 or 3, and "expect PATH
// TEXT..." 3 or more.
bool Fits(std::size_t wordCount, const std::string& usage) {
    const std::size_t most = WordsOf(usage).size();
    const std::size_t least = most - std::ranges::count(usage, '[');
    return wordCount >= least && (wordCount <= most || usage.find("...") != std::string::npos);
}

}  // namespace

const Commands& Commands::All() {
    static const Commands all = [] {
        Commands commands;
        AddPlayerCommands(commands);
        AddInspectionCommands(commands);
        AddStagingCommands(commands);
        AddGameCommands(commands);
        AddAutoplayCommand(commands);
        AddMonkeyCommand(commands);
        return commands;
    }();
    return all;
}

void Commands::Add(std::string usage, std::string help, Action action) {
    commands_.push_back({std::move(usage), std::move(help), std::move(action)});
}

void Commands::Execute(Session& session, std::string_view line) const {
    const std::vector<std::string> words = WordsOf(line);
    if (words.empty()) return;
    for (const Command& command : commands_) {
        if (command.usage.substr(0, command.usage.find(' ')) != words.front()) continue;
        if (!Fits(words.size(), command.usage)) throw Failure("usage: " + command.usage);
        return command.action(session, Arguments({words.begin() + 1, words.end()}));
    }
    throw Failure("there is no command " + words.front());
}

std::string Commands::Help() const {
    std::string text;
    for (const Command& command : commands_) text += fmt::format("  {:26}{}\n", command.usage, command.help);
    return text;
}

double Arguments::Number(std::size_t index) const {
    const std::string_view word = (*this)[index];
    double number = 0;
    const auto [stop, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "12s" fails, and so does "inf", which from_chars accepts.
    if (error != std::errc{} || stop != word.end() || !std::isfinite(number)) {
        throw Failure(fmt::format("'{}' is not a number", word));
    }
    return number;
}

std::string Arguments::From(std::size_t index) const {
    // The index is held to the word count, so a start past the end gives an empty string.
    return fmt::to_string(fmt::join(words_.begin() + std::min(index, words_.size()), words_.end(), " "));
}

}  // namespace playtest
