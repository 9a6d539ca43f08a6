// Checks the tables' YAML sources and compiles them into the game's binary files. Nothing is written when a check
// fails.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "tools/tablec/asset_sources.h"
#include "tools/tablec/checks.h"
#include "tools/tablec/source_reader.h"
#include "tools/tablec/table_writer.h"

namespace tablec {
namespace {

namespace fs = std::filesystem;

// EncodeTables has built every file in memory before the loop opens the first one. A failure on a
// later file throws and leaves the earlier ones already replaced in the folder.
void WriteFiles(const game::Tables& tables, const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& [fileKey, bytes] : EncodeTables(tables)) {
        const fs::path path = folder / (fileKey + ".bytes");
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        // The stream buffers its bytes, so a full disk may show only when they are pushed out. A
        // failed open or write also leaves the stream in a failed state, so this one test covers
        // all three.
        if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
    }
}

// An empty `keyMap` leaves the asset keys unchecked.
bool Compile(const fs::path& sources, const fs::path& out, const fs::path& keyMap) {
    Problems problems;
    const auto tables = ReadSources(sources, problems);
    // Reading that met a problem leaves the tables incomplete, so the checks wait until it has
    // added none.
    if (problems.IsEmpty()) CheckTables(*tables, problems);
    if (problems.IsEmpty() && !keyMap.empty()) CheckAssetKeys(*tables, AssetSources(keyMap), problems);
    if (!problems.IsEmpty()) {
        for (const std::string& problem : problems.Take()) fmt::print(stderr, "{}\n", problem);
        return false;
    }
    WriteFiles(*tables, out);
    return true;
}

}  // namespace
}  // namespace tablec

// Exits with 0 when the files are written, 1 on problems in the tables or an exception, and 2 on
// wrong usage.
int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // The size is tested first, so `arguments[2]` is read only when it exists.
    const bool checksAssets = arguments.size() == 4 && arguments[2] == "--assets";
    if (arguments.size() != 2 && !checksAssets) {
        std::fputs("usage: tablec SOURCE_DIR OUT_DIR [--assets ASSETS_YAML]\n", stderr);
        return 2;
    }
    try {
        return tablec::Compile(arguments[0], arguments[1], checksAssets ? arguments[3] : "") ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tablec: %s\n", error.what());
        return 1;
    }
}
