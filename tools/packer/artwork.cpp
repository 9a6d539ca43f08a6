/*
 * Finds the sprites below a folder of SVG files and turns them into cropped bitmaps. FindArtwork
 * comes first: it makes one entry for each file and one more for each variant that the root tag
 * names, with pivot and border read from the tag's attributes. Render then fills in sizes and
 * pixels, with several threads drawing indices from one shared counter. The drawing itself is done
 * by the rsvg-convert program, whose pictures are kept in a cache under a hash of their source
 * text. Problems are thrown as exceptions that name the file.
 */
#include "tools/packer/artwork.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <thread>

#include <SDL_image.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace packer {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& file, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), problem));
}

std::string TextOf(const fs::path& path) {
    std::ifstream file(path);
    if (!file) Fail(path, "cannot be read");
    // An empty file sets the stream's fail bit here, but the result is still an empty string.
    return (std::ostringstream() << file.rdbuf()).str();
}

std::string RootTagOf(const fs::path& svg) {
    const std::string text = TextOf(svg);
    const auto start = text.find("<svg");
    if (start == std::string::npos) Fail(svg, "has no <svg> element");
    return text.substr(start, text.find('>', start) - start);
}

// The name must be followed directly by the equals sign and a quote. For data-pivot="0.5 0" at
// position 0, `quote` is 11 and the closing quote is at 17, which leaves 17 - 11 - 1 = 5
// characters. Whichever quote character opens the value must also close it.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    const auto at = tag.find(name + '=');
    if (at == std::string::npos) return std::nullopt;
    const auto quote = at + name.size() + 1;
    return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
}

template <std::size_t Count>
void ReadNumbers(const fs::path& svg, const std::string& tag, const std::string& name, std::array<float, Count>& into) {
    const auto text = Attribute(tag, name);
    // A missing attribute leaves the defaults of Artwork in place.
    if (!text) return;
    std::istringstream numbers(*text);
    for (float& number : into) numbers >> number;
    // With two numbers wanted, "0.5" fails at the second read, and "0.5 0 1" fails because "1" is
    // left over.
    if (std::string rest; !numbers || numbers >> rest) Fail(svg, fmt::format("{} needs {} numbers", name, Count));
}

fs::path StyleSheetOf(const fs::path& svg, const std::string& variant, const fs::path& folder) {
    // A style sheet beside the SVG wins over one in the shared folder.
    for (const fs::path& place : {svg.parent_path(), folder / "styles"}) {
        if (fs::path sheet = place / (variant + ".css"); fs::exists(sheet)) return sheet;
    }
    Fail(svg, fmt::format("there is no {}.css", variant));
}

void AddSprites(const fs::path& svg, const fs::path& folder, std::vector<Artwork>& all) {
    const std::string tag = RootTagOf(svg);
    // The name is the path below the folder without its extension: ui/star.svg becomes ui/star.
    Artwork plain{svg.lexically_relative(folder).replace_extension(), svg};
    // The packer's index separates its fields by spaces, so a space in a name would shift those
    // after it.
    if (plain.name.find(' ') != std::string::npos) Fail(svg, "a sprite's name cannot hold a space");
    ReadNumbers(svg, tag, "data-pivot", plain.pivot);
    ReadNumbers(svg, tag, "data-border", plain.border);
    all.push_back(plain);

    std::istringstream variants(Attribute(tag, "data-variants").value_or(""));
    for (std::string variant; variants >> variant;) {
        // The reference holds only until the next emplace_back, which may move the entries.
        Artwork& styled = all.emplace_back(plain);
        styled.name += '@' + variant;
        styled.styleSheet = StyleSheetOf(svg, variant, folder);
    }
}

bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into `command`, which therefore has to outlive the call. No shell is
    // involved, so paths with spaces need no quoting.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // The status is 0 only if the program exited by itself with code 0; a signal counts as failure
    // too.
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

fs::path CachedPng(const Artwork& art, const fs::path& cache) {
    const std::string source = TextOf(art.svg) + (art.styleSheet.empty() ? "" : TextOf(art.styleSheet));
    // Only the text counts, not the path: a moved file keeps its picture, while a change to the
    // SVG or its style sheet gives a new name and a new rendering.
    const fs::path png = cache / fmt::format("{:016x}.png", std::hash<std::string>{}(source));
    if (fs::exists(png)) return png;

    // Another build may share the cache, so a picture appears in it whole or not at all.
    const std::string unfinished = fmt::format("{}.{}", png.string(), gettid());
    std::vector<std::string> command{"rsvg-convert", "--output", unfinished, fs::absolute(art.svg)};
    if (!art.styleSheet.empty()) command.push_back("--stylesheet=" + art.styleSheet.string());
    if (!Run(command)) Fail(art.svg, "rsvg-convert cannot render it");
    // Within one folder a rename replaces its target in one step, so two threads rendering the
    // same text do no harm to each other.
    fs::rename(unfinished, png);
    return png;
}

void RenderOne(Artwork& art, const fs::path& cache) {
    const Bitmap whole = Bitmap::LoadPng(CachedPng(art, cache));
    // The size is that of the whole picture, and `visible` tells where in it the cropped bitmap
    // lay.
    art.width = whole.width;
    art.height = whole.height;
    art.visible = whole.VisibleArea();
    art.bitmap = whole.Cropped(art.visible);
}

}  // namespace

std::vector<Artwork> FindArtwork(const fs::path& folder) {
    std::vector<Artwork> all;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") AddSprites(entry.path(), folder, all);
    }
    return all;
}

void Render(std::vector<Artwork>& artwork, const fs::path& cache) {
    fs::create_directories(cache);
    IMG_Init(IMG_INIT_PNG);  // Loading does this too, but not safely from several threads.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each index goes to one worker only, so no two threads write the same entry.
        for (std::size_t i = next++; i < artwork.size(); i = next++) RenderOne(artwork[i], cache);
    };
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Rethrows what a worker threw. The futures left over then wait in their destructors, so no
    // worker outlives the variables it refers to.
    for (auto& worker : workers) worker.get();
}

}  // namespace packer
