// A sound recipe, read into the notes it plays. content/sound/README.md describes the text.
#pragma once

#include <string>
#include <vector>

namespace soundc {

struct Note {
    std::vector<std::string> layers;  // sox effect chains, with pitch and length filled in
    double start = 0;                 // seconds
    double gain = 1;
    double pan = 0;
};

struct Score {
    std::vector<Note> notes;
    double seconds = 0;
    double peakGain = 1;
    bool loop = false;
    std::string master;
};

// Throws, naming the file and line, on anything it cannot read.
[[nodiscard]] Score ReadScore(const std::string& instrumentsFile, const std::string& recipeFile);

}  // namespace soundc
