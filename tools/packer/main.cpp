// packer ART CACHE OUT: renders the SVG files below ART and packs them into the atlas that engine/assets/atlas.h reads.
//
// Each sprite goes in twice, the second time at half the size. A page is large enough for the whole game and ends
// in blank rows for the glyphs, so that pictures and text never cost a draw call of their own.
#include <algorithm>
#include <fstream>
#include <span>
#include <tuple>

#include <fmt/format.h>

#include "tools/packer/artwork.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

constexpr int kPageWidth = 4096;
// The half-size copies take about a third as much again, and every graphics card takes 8192 rows.
constexpr int kFullSizeRows = 5200;
constexpr int kBlankRows = 1024;
constexpr int kRim = 1;

struct Position {
    int x, y;
};

// Lays pictures out in rows, each as tall as its first; so they must come tallest first.
class Shelves {
public:
    Position Place(const Bitmap& bitmap) {
        if (x_ + bitmap.width + 2 * kRim > kPageWidth) StartRow();
        const Position position{x_ + kRim, top_ + kRim};
        x_ += bitmap.width + 2 * kRim;
        bottom_ = std::max(bottom_, top_ + bitmap.height + 2 * kRim);
        return position;
    }

    void StartRow() {
        x_ = 0;
        top_ = bottom_;
    }

    [[nodiscard]] int Height() const { return bottom_; }

private:
    int x_ = 0, top_ = 0, bottom_ = 0;
};

// Replaces the file whole: a running game keeps the old one.
void WriteFile(const fs::path& path, const void* data, std::size_t size) {
    const fs::path unfinished = path.string() + ".new";
    std::ofstream file(unfinished, std::ios::binary);
    if (!file.write(static_cast<const char*>(data), std::streamsize(size)).flush()) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
    fs::rename(unfinished, path);
}

std::size_t CountThatFit(std::span<const Artwork> artwork) {
    Shelves shelves;
    for (std::size_t count = 0; const Artwork& art : artwork) {
        if (art.bitmap.width + 2 * kRim > kPageWidth || art.bitmap.height + 2 * kRim > kFullSizeRows) {
            throw std::runtime_error(art.svg.string() + ": is too large for the atlas");
        }
        shelves.Place(art.bitmap);
        if (shelves.Height() > kFullSizeRows) return count;
        ++count;
    }
    return artwork.size();
}

// Returns the page's lines of the index.
std::string WritePage(std::span<const Artwork> artwork, const fs::path& file) {
    Shelves shelves;
    std::vector<Position> fullAt, halfAt;
    std::vector<Bitmap> halves;
    for (const Artwork& art : artwork) fullAt.push_back(shelves.Place(art.bitmap));
    shelves.StartRow();
    for (const Artwork& art : artwork) halfAt.push_back(shelves.Place(halves.emplace_back(art.bitmap.Halved())));

    Bitmap page(kPageWidth, shelves.Height() + kBlankRows);
    std::string index =
        fmt::format("page {} {} {} {}\n", file.filename().string(), page.width, page.height, kBlankRows);
    for (std::size_t i = 0; i < artwork.size(); ++i) {
        const Artwork& art = artwork[i];
        page.Paste(art.bitmap, fullAt[i].x, fullAt[i].y);
        page.Paste(halves[i], halfAt[i].x, halfAt[i].y);
        index += fmt::format("sprite {} {} {} {} {} {} {} {} {} {} {} {} {}\n", art.name, art.width, art.height,
                             fmt::join(art.pivot, " "), fmt::join(art.border, " "), art.visible.x, art.visible.y,
                             fullAt[i].x, fullAt[i].y, art.visible.width, art.visible.height, halfAt[i].x, halfAt[i].y);
    }
    WriteFile(file, page.pixels.data(), page.pixels.size() * sizeof(Pixel));
    return index;
}

void Pack(const fs::path& artFolder, const fs::path& cache, const fs::path& out) {
    std::vector<Artwork> artwork = FindArtwork(artFolder);
    Render(artwork, cache);
    std::ranges::sort(artwork, std::greater(),
                      [](const Artwork& art) { return std::tie(art.bitmap.height, art.name); });

    fs::create_directories(out);
    std::string index;
    std::span<const Artwork> left = artwork;
    for (int page = 0; !left.empty(); ++page) {
        const std::size_t count = CountThatFit(left);
        index += WritePage(left.first(count), out / fmt::format("page{}.rgba", page));
        left = left.subspan(count);
    }
    WriteFile(out / "index.txt", index.data(), index.size());
}

}  // namespace
}  // namespace packer

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw std::runtime_error("usage: packer ART CACHE OUT");
        packer::Pack(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
