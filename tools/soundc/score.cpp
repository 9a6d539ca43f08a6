/*
 * Turns two YAML files, instruments and a recipe, into a flat list of timed notes. The reader
 * walks the sections in playing order with a running step count, cuts each line into steps, and
 * turns each sounding step into one note per pitch, whose layers are sox effect chains with
 * frequency and length written in. Steps become seconds only through TimeOf, so tempo and swing
 * are applied in one place. YAML errors carry a position, to which the outermost call adds the
 * name of the file being read.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <yaml-cpp/yaml.h>

namespace soundc {
namespace {

// A linear factor on top of the mix gain, for steps marked with '~'.
constexpr double kSoftGain = 0.62;

using Words = std::vector<std::string>;

[[noreturn]] void Fail(const YAML::Node& where, const std::string& problem) {
    throw YAML::Exception(where.Mark(), problem);
}

// Amplitude decibels: 0 gives 1, -20 gives 0.1.
double GainOf(double decibels) { return std::pow(10.0, decibels / 20); }

// Blanks separate words as well as `separator` does, and runs of either yield no empty words.
Words Split(std::string text, char separator) {
    std::ranges::replace(text, separator, ' ');
    std::istringstream stream(text);
    Words words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

Words StepsOf(const YAML::Node& line) { return Split(line.as<std::string>(), '|'); }

// Takes a letter, an optional '#' or 'b', and one octave digit. "x" gives 0, for a step without a
// pitch.
double Hertz(const std::string& note, const YAML::Node& line) {
    if (note == "x") return 0;
    // The position in this string is the number of semitones above C: D is 2, F is 5, A is 9.
    const std::size_t letter = std::string_view("C D EF G A B").find(note.front());
    // A third character other than '#' or 'b' leaves this 0, and the size test below then rejects
    // the note.
    const int accidental = note.size() == 3 ? (note[1] == '#') - (note[1] == 'b') : 0;
    if (letter == std::string_view::npos || note.size() != (accidental ? 3 : 2) || !std::isdigit(note.back())) {
        Fail(line, "'" + note + "' is neither a note nor a chord");
    }
    // A4 gives 9 + 0 - 9 + 0 = 0, thus 440 Hz; C4 gives -9, about 261.6 Hz.
    const int semitonesFromA4 = static_cast<int>(letter) + accidental - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

// Replaces each {hz}, {seconds} and {name*factor}.
std::string FillIn(std::string layer, double hertz, double seconds) {
    // Each pass removes one opening brace and puts in a plain number, so the loop ends. With 440
    // Hz, "{hz*0.5}" becomes "220.000000".
    for (std::size_t open; (open = layer.find('{')) != std::string::npos;) {
        const std::size_t close = layer.find('}', open);
        const Words field = Split(layer.substr(open + 1, close - open - 1), '*');
        if (close == std::string::npos || field.empty() || (field[0] != "hz" && field[0] != "seconds")) {
            throw std::runtime_error("only {hz} and {seconds} can be filled in: " + layer);
        }
        const double value = (field[0] == "hz" ? hertz : seconds) * (field.size() > 1 ? std::stod(field[1]) : 1);
        layer.replace(open, close - open + 1, std::to_string(value));
    }
    return layer;
}

class ScoreReader {
public:
    ScoreReader(const YAML::Node& instruments, const YAML::Node& recipe)
        : instruments_(instruments),
          recipe_(recipe),
          stepSeconds_(60 / recipe["tempo"].as<double>() / recipe["stepsPerBeat"].as<double>()),
          swing_(recipe["swing"].as<double>(0.5)) {}

    // Can be called once only, since it moves the notes out.
    Score Read() {
        std::size_t step = 0;
        for (const YAML::Node& name : recipe_["order"]) {
            const YAML::Node section = recipe_["sections"][name.Scalar()];
            if (!section) Fail(name, "no section '" + name.Scalar() + "'");
            step += ReadSection(section, step);
        }
        return {std::move(notes_), TimeOf(step), GainOf(recipe_["peak"].as<double>()), recipe_["loop"].as<bool>(false),
                recipe_["master"].as<std::string>("")};
    }

private:
    [[nodiscard]] double TimeOf(std::size_t step) const {
        // Swing shifts the odd steps alone. At 0.5 the shift is 0; at 0.6 they come 0.2 of a step
        // late.
        return (static_cast<double>(step) + (step % 2 ? 2 * swing_ - 1 : 0)) * stepSeconds_;
    }

    // Returns its length in steps, which is that of its longest line.
    std::size_t ReadSection(const YAML::Node& section, std::size_t firstStep) {
        std::size_t length = 0;
        // The length must be known before any line is read, because shorter lines repeat to fill
        // it: 4 steps play four times in a section of 16.
        for (const auto& part : section) length = std::max(length, StepsOf(part.second).size());
        for (const auto& part : section) {
            const Words steps = StepsOf(part.second);
            if (steps.empty() || length % steps.size() != 0) Fail(part.first, "this line does not fill its section");
            for (std::size_t step = 0; step < length; ++step) {
                // Each "-" lengthens the note before it. The index wraps, so a note at the end of
                // a repeated line runs on into "-" at the line's start, but never past the
                // section.
                std::size_t end = step + 1;
                while (end < length && steps[end % steps.size()] == "-") ++end;
                ReadStep(part.first, steps[step % steps.size()], TimeOf(firstStep + step), TimeOf(firstStep + end));
            }
        }
        return length;
    }

    void ReadStep(const YAML::Node& name, std::string step, double start, double end) {
        if (step == "." || step == "-") return;
        const YAML::Node instrument = instruments_[name.Scalar()];
        const YAML::Node mix = recipe_["mix"][name.Scalar()];
        if (!instrument || !mix) Fail(name, "'" + name.Scalar() + "' must be an instrument and be in the mix");

        // The mark goes first, so that the rest can be looked up as a chord or read as pitches.
        const bool soft = step.starts_with('~');
        if (soft) step.erase(0, 1);
        if (const YAML::Node chords = recipe_["chords"]; chords && chords[step]) step = chords[step].Scalar();

        // Taken before the strum moves `start`, so every pitch of a chord lasts equally long and
        // later ones end later.
        const double seconds = end - start + instrument["ring"].as<double>(0);
        for (const std::string& pitch : Split(step, '+')) {
            Note note{{}, start, GainOf(mix["gain"].as<double>()) * (soft ? kSoftGain : 1), mix["pan"].as<double>(0)};
            for (const YAML::Node& layer : instrument["layers"]) {
                note.layers.push_back(FillIn(layer.Scalar(), Hertz(pitch, name), seconds));
            }
            notes_.push_back(std::move(note));
            start += instrument["strum"].as<double>(0);
        }
    }

    // Looking up an absent key in a const node gives an undefined one and leaves the document
    // alone.
    const YAML::Node instruments_;
    const YAML::Node recipe_;
    double stepSeconds_;
    double swing_;
    std::vector<Note> notes_;
};

template <class Step>
auto NamingFile(const std::string& file, Step step) {
    try {
        return step();
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0.
        throw std::runtime_error(file + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

}  // namespace

Score ReadScore(const std::string& instrumentsFile, const std::string& recipeFile) {
    const YAML::Node instruments = NamingFile(instrumentsFile, [&] { return YAML::LoadFile(instrumentsFile); });
    return NamingFile(recipeFile, [&] { return ScoreReader(instruments, YAML::LoadFile(recipeFile)).Read(); });
}

}  // namespace soundc
