/*
 * Loads, measures, crops, halves and pastes pictures held as rows of pixels without gaps. LoadPng
 * multiplies colour by alpha at once, so Halved can average each channel plainly without the
 * colour of clear pixels bleeding in. Halved and Paste both reach past the edge and rely on
 * Nearest to repeat the outermost pixels.
 */
#include "tools/packer/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace packer {
namespace {

// Enough to leave one clear pixel at half the size, which is what keeps a rotated edge smooth.
constexpr int kClearMargin = 2;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Bitmap Bitmap::LoadPng(const std::filesystem::path& path) {
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    // RGBA32 fixes the byte order that Pixel is read in. A failed load stays null, so one check
    // covers both steps.
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(path.string() + ": " + SDL_GetError());
    Bitmap bitmap(rgba->w, rgba->h);
    const auto* pixels = static_cast<const Pixel*>(rgba->pixels);
    std::transform(pixels, pixels + bitmap.pixels.size(), bitmap.pixels.begin(), Premultiplied);
    return bitmap;
}

Pixel Bitmap::Nearest(int x, int y) const {
    // Needs a bitmap of at least one pixel, or there is nothing to clamp to.
    return pixels[std::size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
}

PixelRect Bitmap::VisibleArea() const {
    // `right` and `bottom` lie one past the last visible pixel, so 0 means that none was found.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[std::size_t(y) * width + x].a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // A fully clear picture still gets one pixel, so that later steps never meet an empty bitmap.
    if (right == 0) return {0, 0, 1, 1};
    // Visible columns 1 to 4 of 10 give left = 0 and right = 7, a width of 7.
    left = std::max(left - kClearMargin, 0);
    top = std::max(top - kClearMargin, 0);
    return {left, top, std::min(right + kClearMargin, width) - left, std::min(bottom + kClearMargin, height) - top};
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
    Bitmap cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        // The area must lie inside the picture, as nothing here checks it.
        std::copy_n(&pixels[std::size_t(area.y + y) * width + area.x], area.width, &cropped.At(0, y));
    }
    return cropped;
}

Bitmap Bitmap::Halved() const {
    // Rounds up: 5 columns become 3, and the last of them averages column 4 with itself.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel a = Nearest(2 * x, 2 * y), b = Nearest(2 * x + 1, 2 * y);
            const Pixel c = Nearest(2 * x, 2 * y + 1), d = Nearest(2 * x + 1, 2 * y + 1);
            const auto mean = [&](auto channel) {
                return std::uint8_t((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// Writes one pixel beyond the source on each side, so the caller must leave that room: 3 columns
// pasted at left = 1 fill columns 0 to 4.
void Bitmap::Paste(const Bitmap& source, int left, int top) {
    for (int y = -1; y <= source.height; ++y) {
        for (int x = -1; x <= source.width; ++x) At(left + x, top + y) = source.Nearest(x, y);
    }
}

}  // namespace packer
