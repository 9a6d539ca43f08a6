/*
 * Reads content below one folder and keeps assets in the Store, so that asking again gives the
 * same object. A lookup tries the Store first; on a miss it reads the file, builds the value and
 * stores it, which the const lookups can do too because the Store sits behind a pointer. Templates
 * pass through two caches, the parsed source and then the expanded form, while types that load
 * themselves go through FindOrLoad. For both, a missing asset is not remembered and is looked for
 * again.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "engine/assets/atlas.h"
#include "engine/assets/fields.h"
#include "engine/assets/file.h"
#include "engine/assets/template_expander.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string TemplateFile(std::string_view path) { return fmt::format("templates/{}.yaml", path); }

template <class T>
NameMap<T> ReadNamed(const DataNode& file) {
    NameMap<T> values;
    for (const DataNode& entry : file.Entries()) {
        T value;
        Decode(entry, value);
        // try_emplace keeps the first value of a repeated key, so this compares against that one.
        // Giving a key 5 twice passes, but 5 and then 6 fails at the second entry.
        if (values.try_emplace(entry.Key(), value).first->second != value) entry.Fail("is given two different values");
    }
    return values;
}

}  // namespace

// The three indexes are read when first needed.
struct Assets::Store {
    std::optional<NameMap<std::string>> pathsByKey;
    std::optional<NameMap<Color>> palette;
    std::optional<Atlas> atlas;
    NameMap<std::string> redirects;
    NameMap<DataNode> templateSources;
    NameMap<Template> templates;
    NameMap<NameMap<Loaded>> byTypeAndPath;
};

Assets::Assets(std::string folder, const BehaviourTypes& types)
    : folder_(std::move(folder)), types_(types), store_(std::make_unique<Store>()) {}

// Defined here because the header only declares Store, and unique_ptr needs the whole type to
// delete it.
Assets::~Assets() = default;

const std::string* Assets::PathOfKey(std::string_view key) const {
    if (!store_->pathsByKey) store_->pathsByKey = ReadNamed<std::string>(ReadData("assets.yaml"));
    return FindIn(*store_->pathsByKey, key);
}

std::optional<Color> Assets::PaletteColor(std::string_view name) const {
    if (!store_->palette) {
        store_->palette.emplace();  // Empty while it is read: its own entries cannot be names.
        // A colour that is not hex is looked up through PaletteColor of the current engine's
        // assets, which finds the empty map set above instead of reading the file again without
        // end.
        store_->palette = ReadNamed<Color>(ReadData("palette.yaml"));
    }
    const Color* color = FindIn(*store_->palette, name);
    return color ? std::optional(*color) : std::nullopt;
}

const Atlas& Assets::GetAtlas() {
    if (!store_->atlas) store_->atlas.emplace(FullPath("atlas"));
    return *store_->atlas;
}

const Sprite* Assets::FindSprite(std::string_view path) { return GetAtlas().Find(path); }

const Template* Assets::FindTemplate(std::string_view path) {
    if (const Template* known = FindIn(store_->templates, path)) return known;
    const DataNode* source = FindTemplateSource(path);
    if (!source) return nullptr;
    // Included templates come through the same source cache, so a text given to DefineTemplate is
    // used for them as well.
    TemplateExpander expander(types_, [this](std::string_view included) { return FindTemplateSource(included); });
    return &store_->templates.emplace(path, expander.Expand(path, *source)).first->second;
}

const DataNode* Assets::FindTemplateSource(std::string_view path) {
    if (const DataNode* known = FindIn(store_->templateSources, path)) return known;
    const std::string file = TemplateFile(path);
    return HasFile(file) ? &store_->templateSources.emplace(path, ReadData(file)).first->second : nullptr;
}

void Assets::DefineTemplate(std::string_view path, std::string_view text) {
    // Callers may hold a pointer to an expanded template, which a new source would not change, so
    // only one not yet expanded can be redefined.
    if (FindIn(store_->templates, path)) throw std::logic_error(fmt::format("the template {} is in use", path));
    store_->templateSources[std::string(path)] = DataNode::Parse(text, TemplateFile(path));
}

std::vector<std::string> Assets::TemplatePaths() const {
    const fs::path root = FullPath("templates");
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".yaml")
            paths.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    std::ranges::sort(paths);
    return paths;
}

const void* Assets::FindOrLoad(std::string_view type, std::string_view path, Loader load) {
    if (const auto* ofType = FindIn(store_->byTypeAndPath, type)) {
        if (const Loaded* known = FindIn(*ofType, path)) return known->get();
    }
    const Loaded loaded = load(*this, path);
    // Stored only after the loader returns, as it may itself ask for other assets and add to these
    // maps.
    if (loaded) store_->byTypeAndPath[std::string(type)].emplace(path, loaded);
    return loaded.get();
}

void Assets::FailMissing(std::string_view type, std::string_view path) const {
    // Cuts engine::Atlas down to Atlas. Without a colon rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    throw DataError(fmt::format("{}: there is no such {} in {}", path, type.substr(type.rfind(':') + 1), folder_));
}

void Assets::Redirect(std::string_view folder, std::string elsewhere) {
    store_->redirects[std::string(folder)] = std::move(elsewhere);
}

std::string Assets::FullPath(std::string_view file) const { return fs::path(folder_) / file; }

bool Assets::HasFile(std::string_view file) const {
    std::error_code error;
    return fs::is_regular_file(FullPath(file), error);
}

DataNode Assets::ReadData(std::string_view file) const { return DataNode::Parse(ReadTextFile(FullPath(file)), file); }

std::vector<ByteAsset> Assets::ReadFolder(std::string_view folder) const {
    std::vector<ByteAsset> assets;
    std::error_code missing;
    const std::string* elsewhere = FindIn(store_->redirects, folder);
    // With an error code, a folder that cannot be opened gives an iterator already at its end, so
    // the result is empty. A redirected folder is used as it stands, not below the assets folder.
    for (const auto& entry : fs::directory_iterator(elsewhere ? *elsewhere : FullPath(folder), missing)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = ReadTextFile(entry.path());
        assets.push_back({entry.path().stem(), {bytes.begin(), bytes.end()}});
    }
    std::ranges::sort(assets, {}, &ByteAsset::name);
    return assets;
}

}  // namespace engine
