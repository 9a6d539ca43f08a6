/*
 * Builds a predicate that looks for an asset's source file on disk. The key map is loaded once and
 * kept inside the returned function, which turns a key into a path and then tests for an SVG, with
 * its variant if one is named, or for a YAML template.
 */
#include "tools/tablec/asset_sources.h"

#include <fstream>
#include <iterator>

#include <yaml-cpp/yaml.h>

namespace tablec {
namespace {

namespace fs = std::filesystem;

// "dishes/cone@locked" is dishes/cone.svg, provided that lists "locked" among its data-variants.
bool HasSprite(const fs::path& art, const std::string& path) {
    const std::size_t at = path.find('@');
    std::ifstream file(art / (path.substr(0, at) + ".svg"));
    // Without "@" the file's existence is the whole answer.
    if (!file || at == std::string::npos) return file.is_open();

    const std::string svg(std::istreambuf_iterator<char>(file), {});
    const std::string attribute = "data-variants=\"";
    const std::size_t found = svg.find(attribute);
    if (found == std::string::npos) return false;
    const std::size_t start = found + attribute.size();
    // The blanks at both ends make the search match whole words, so "lock" is not found in
    // "locked".
    const std::string variants = ' ' + svg.substr(start, svg.find('"', start) - start) + ' ';
    return variants.find(' ' + path.substr(at + 1) + ' ') != std::string::npos;
}

}  // namespace

AssetTest AssetSources(const fs::path& keyMap) {
    const YAML::Node paths = YAML::LoadFile(keyMap.string());
    return [paths, content = keyMap.parent_path()](AssetKind kind, const std::string& key) {
        // An empty key map is no YAML map, and then each key is its own path.
        const std::string path = paths.IsMap() && paths[key] ? paths[key].Scalar() : key;
        if (kind == AssetKind::Sprite) return HasSprite(content / "art", path);
        return fs::is_regular_file(content / "templates" / (path + ".yaml"));
    };
}

}  // namespace tablec
