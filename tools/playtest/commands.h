// The commands of a playtest script. A line is a command's name and its arguments, separated by blanks; double quotes
// keep blanks in an argument, and a word that starts with # begins a comment.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

class Session;

class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    [[nodiscard]] bool Has(std::size_t index) const { return index < words_.size(); }
    [[nodiscard]] const std::string& operator[](std::size_t index) const { return words_.at(index); }
    // Fails on anything but a finite number.
    [[nodiscard]] double Number(std::size_t index) const;
    // That word and all after it, joined by blanks.
    [[nodiscard]] std::string From(std::size_t index) const;

private:
    std::vector<std::string> words_;
};

class Commands {
public:
    using Action = std::function<void(Session&, const Arguments&)>;

    static const Commands& All();

    // `usage` is the name and one word for each argument, as in "spawn TEMPLATE [PARENT]". Brackets mark one that
    // may be left out, and "..." one that takes the rest of the line. The count is checked before `action` runs.
    void Add(std::string usage, std::string help, Action action);

    void Execute(Session& session, std::string_view line) const;
    [[nodiscard]] std::string Help() const;

private:
    struct Command {
        std::string usage;
        std::string help;
        Action action;
    };

    std::vector<Command> commands_;
};

// The groups of commands, each in a file of its own. Commands::All lists them.
void AddPlayerCommands(Commands& commands);
void AddInspectionCommands(Commands& commands);
void AddStagingCommands(Commands& commands);
void AddGameCommands(Commands& commands);
void AddAutoplayCommand(Commands& commands);
void AddMonkeyCommand(Commands& commands);

}  // namespace playtest
