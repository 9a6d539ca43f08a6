// The packaged assets, found by path. Each is loaded once, and stays where it is until the engine closes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/geometry.h"
#include "engine/type_name.h"

namespace engine {

class Atlas;
class BehaviourTypes;
struct Sprite;
struct Template;

struct ByteAsset {
    std::string name;  // The file's name without its extension.
    std::vector<std::uint8_t> bytes;
};

class Assets {
public:
    Assets(std::string folder, const BehaviourTypes& types);
    ~Assets();

    // What assets.yaml maps the key to, or null.
    [[nodiscard]] const std::string* PathOfKey(std::string_view key) const;
    // A colour of palette.yaml.
    [[nodiscard]] std::optional<Color> PaletteColor(std::string_view name) const;

    [[nodiscard]] const Atlas& GetAtlas();

    // The asset of that type at `path`, or null when there is none. Throws a DataError when it is malformed.
    // Sprites ("dishes/cone") and templates ("ui/button") are built in. Any other type T loads itself, with
    //     static std::unique_ptr<T> Load(Assets& assets, std::string_view path);  // null when missing
    template <class T>
    [[nodiscard]] const T* Find(std::string_view path) {
        if constexpr (std::is_same_v<T, Sprite>) {
            return FindSprite(path);
        } else if constexpr (std::is_same_v<T, Template>) {
            return FindTemplate(path);
        } else {
            const Loader load = [](Assets& assets, std::string_view at) -> Loaded { return T::Load(assets, at); };
            return static_cast<const T*>(FindOrLoad(TypeName<T>(), path, load));
        }
    }

    // As Find, but a missing asset is a DataError too.
    template <class T>
    const T& Get(std::string_view path) {
        if (const T* asset = Find<T>(path)) return *asset;
        FailMissing(TypeName<T>(), path);
    }

    // Makes `text` the source of the template `path`, as if it were a file. For tests and tools.
    void DefineTemplate(std::string_view path, std::string_view text);
    // The paths of all packaged templates, sorted.
    [[nodiscard]] std::vector<std::string> TemplatePaths() const;

    // Has ReadFolder look for `folder` in `elsewhere` instead.
    void Redirect(std::string_view folder, std::string elsewhere);

    // Plain files, by their path below the assets folder, extension included. These are not cached.
    [[nodiscard]] std::string FullPath(std::string_view file) const;
    [[nodiscard]] bool HasFile(std::string_view file) const;
    [[nodiscard]] DataNode ReadData(std::string_view file) const;
    // Every file directly in `folder`, sorted by name; none if there is no such folder.
    [[nodiscard]] std::vector<ByteAsset> ReadFolder(std::string_view folder) const;

private:
    using Loaded = std::shared_ptr<const void>;
    using Loader = Loaded (*)(Assets&, std::string_view);
    struct Store;

    const Sprite* FindSprite(std::string_view path);
    const Template* FindTemplate(std::string_view path);
    const DataNode* FindTemplateSource(std::string_view path);
    const void* FindOrLoad(std::string_view type, std::string_view path, Loader load);
    [[noreturn]] void FailMissing(std::string_view type, std::string_view path) const;

    std::string folder_;
    const BehaviourTypes& types_;
    std::unique_ptr<Store> store_;
};

}  // namespace engine
