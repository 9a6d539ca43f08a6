// A sound of the packaged assets.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;

// Only its header is read here; the samples are the business of whatever plays it.
struct AudioClip {
    // `path` is "sound/money" for the recipe content/sound/money.yaml.
    static std::unique_ptr<AudioClip> Load(Assets& assets, std::string_view path);

    std::string name;
    std::string file;  // The full path of its WAV file.
    float seconds = 0;
};

}  // namespace engine
