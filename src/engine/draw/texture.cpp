/*
 * Keeps a block of pixels, allocated or mapped from a file, and tracks the part that changed since
 * it was last asked for. Write() copies rows in and widens that part; TakeChangedArea() hands it
 * over and empties it.
 */
#include "engine/draw/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/assets/data_node.h"

namespace engine {
namespace {

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

// The mapping is private, so writes stay in memory and never reach the file. The size is checked
// first because touching mapped pages beyond a file's end raises a bus error.
std::shared_ptr<Pixel[]> MapFile(const std::string& path, std::size_t size) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw DataError(path + ": cannot be read");
    const bool fits = lseek(file, 0, SEEK_END) == static_cast<off_t>(size);
    void* memory = fits ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, file, 0) : MAP_FAILED;
    // A mapping outlives its descriptor, so the file can be closed either way.
    close(file);
    if (memory == MAP_FAILED) throw DataError(path + ": is not a picture of the expected size");
    return {static_cast<Pixel*>(memory), [size](Pixel* pixels) { munmap(pixels, size); }};
}

// The result also covers what lies between the two: {0, 0, 2, 2} and {5, 5, 1, 1} give {0, 0, 6,
// 6}.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.width == 0 || a.height == 0) return b;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(width),
      height_(height),
      id_(NextId()),
      pixels_(new Pixel[std::size_t(width) * height]),
      changed_{0, 0, width, height} {}

Texture::Texture(int width, int height, const std::string& path)
    : width_(width),
      height_(height),
      id_(NextId()),
      pixels_(MapFile(path, sizeof(Pixel) * width * height)),
      changed_{0, 0, width, height} {}

// Compares by subtraction because x + width could overflow an int, while width_ - x cannot once x
// is known not to be negative.
bool Texture::Holds(const PixelRect& area) const {
    return area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 && area.width <= width_ - area.x &&
           area.height <= height_ - area.y;
}

// Rows count from the top, so the bottom corner takes y + height: in a 100 by 100 texture {10, 20,
// 30, 40} gives (0.1, 0.6) and (0.4, 0.2).
UvRect Texture::UvOf(const PixelRect& area) const {
    const auto at = [this](int x, int y) { return Vec2{float(x) / float(width_), float(y) / float(height_)}; };
    return {at(area.x, area.y + area.height), at(area.x + area.width, area.y)};
}

void Texture::Write(const PixelRect& area, const Pixel* pixels) {
    if (!Holds(area)) throw std::out_of_range("a write outside the texture");
    for (int row = 0; row < area.height; ++row) {
        std::copy_n(pixels + row * area.width, area.width, pixels_.get() + (area.y + row) * width_ + area.x);
    }
    changed_ = Union(changed_, area);
}

PixelRect Texture::TakeChangedArea() const { return std::exchange(changed_, {}); }

}  // namespace engine
