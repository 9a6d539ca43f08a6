/*
 * Draws a list of textured quads through SDL's accelerated renderer. Each picture goes into a
 * texture of the window's size where possible, and is then copied to the window, so that it can be
 * shown again without the draw list. Engine textures have copies on the card, made at first use
 * and afterwards updated only where they changed. The factory returns nothing when the machine or
 * its renderer does not meet the needs of this drawing, so its caller must be ready for a null
 * result.
 */
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/log.h"
#include "engine/sdl/owned.h"
#include "engine/sdl/presenter.h"

namespace engine {
namespace {

// A renderer whose textures cannot be this tall is turned down in MakeGpuPresenter.
constexpr int kTallestAtlasPage = 8192;

// DrawBatch hands our vertices to SDL by a plain cast, so the two layouts must agree; a change to
// Vertex that breaks this stops the build.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode PremultipliedBlend() {
    // The source colour already carries its alpha and is added whole. White at half alpha is
    // stored as 0.5, and over 0.4 it gives 0.5 + 0.4 * 0.5 = 0.7.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect RectOf(Presenter::Area area) { return {area.left, area.top, area.width, area.height}; }

// Without a card OpenGL still starts, on an emulator that is slower and far larger than our rasteriser. SDL's own
// SDL_RENDER_DRIVER overrules the guess either way.
bool ShouldTryGpu() {
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(driver) != "software";
    std::error_code error;
    for (const char* device : {"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"}) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        if (std::filesystem::exists(device, error)) return true;
    }
    return false;
}

class GpuPresenter final : public Presenter {
public:
    explicit GpuPresenter(Owned<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

    [[nodiscard]] Size SurfaceSize() const override {
        Size size;
        SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
        return size;
    }

    // Drawn into a picture of its own first, where the card can keep one, so that it can be shown again.
    void Present(const DrawList& list, int left, int top) override {
        SDL_Renderer* renderer = renderer_.get();
        // Chooses the render target, so it has to come before everything that draws.
        const bool isKept = KeepNextPicture();
        drawn_ = {left, top, list.Width(), list.Height()};
        const SDL_Rect viewport = RectOf(drawn_);
        const Pixel background = list.Background();
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // Clears the whole target, beyond the viewport too, which leaves black around the picture.
        // The fill below covers only the viewport.
        SDL_RenderClear(renderer);
        SDL_RenderSetViewport(renderer, &viewport);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderFillRect(renderer, nullptr);
        for (const Batch& batch : list.Batches()) DrawBatch(batch, list.Quads()[batch.firstQuad]);
        if (isKept) {
            // Back to the window, where PresentAgain copies the picture and presents it; the other
            // branch has drawn there directly and only presents.
            SDL_SetRenderTarget(renderer, nullptr);
            PresentAgain();
        } else {
            SDL_RenderPresent(renderer);
        }
    }

    // Black where no picture could be kept, and before the first.
    void PresentAgain() override {
        SDL_Renderer* renderer = renderer_.get();
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (lastPicture_) {
            int width = 0, height = 0;
            SDL_QueryTexture(lastPicture_.get(), nullptr, nullptr, &width, &height);
            // The window may have changed size since the picture was drawn, so source and target
            // are worked out afresh from its present size.
            const auto [from, to] = PlaceAgain(drawn_, {width, height}, SurfaceSize());
            const SDL_Rect source = RectOf(from), target = RectOf(to);
            SDL_RenderCopy(renderer, lastPicture_.get(), &source, &target);
        }
        SDL_RenderPresent(renderer);
    }

    // Everything dropped here is made anew by the next Present: textures are uploaded whole, and
    // the picture is created again.
    void ForgetTextures() override {
        copies_.clear();
        lastPicture_.reset();
    }

private:
    // Makes the picture of the window's size the target of the drawing, or leaves the window itself the target where
    // the card cannot keep one, which it is not asked again.
    bool KeepNextPicture() {
        if (!canKeepPictures_) return false;
        const Size size = SurfaceSize();
        int width = 0, height = 0;
        if (lastPicture_) SDL_QueryTexture(lastPicture_.get(), nullptr, nullptr, &width, &height);
        // The texture is kept from frame to frame and replaced only when the window's size
        // differs.
        if (!lastPicture_ || width != size.width || height != size.height) {
            lastPicture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                 size.width, size.height));
            if (lastPicture_) {
                // The finished picture replaces what is below it, whatever alpha the drawing left
                // in it.
                SDL_SetTextureBlendMode(lastPicture_.get(), SDL_BLENDMODE_NONE);
                SDL_SetTextureScaleMode(lastPicture_.get(), SDL_ScaleModeLinear);
            }
        }
        // Having the texture is not enough, as the card may still refuse it as a target. Either
        // failure ends in the lines below, which run once and leave later frames drawing straight
        // to the window.
        if (lastPicture_ && SDL_SetRenderTarget(renderer_.get(), lastPicture_.get()) == 0) return true;
        LogWarning(std::string("a covered window shows black behind a dialog: ") + SDL_GetError());
        lastPicture_.reset();
        canKeepPictures_ = false;
        return false;
    }

    void DrawBatch(const Batch& batch, const Quad& first) {
        // The indices only grow and serve every batch, since each batch counts its vertices from
        // its own first quad. With 12 indices present, filling resumes at quad 2, whose corners
        // are 8, 9, 10, 8, 10, 11.
        for (int quad = int(indices_.size()) / 6; quad < batch.quadCount; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
        }
        const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_RenderGeometry(renderer_.get(), UpToDateCopy(*batch.texture), reinterpret_cast<const SDL_Vertex*>(&first),
                           batch.quadCount * 4, indices_.data(), batch.quadCount * 6);
    }

    SDL_Texture* UpToDateCopy(const Texture& texture) {
        PixelRect changed = texture.TakeChangedArea();
        // A first lookup leaves an empty entry, which is filled below. If that throws, the entry
        // stays empty and the next draw tries again.
        Owned<SDL_Texture>& copy = copies_[texture.Id()];
        if (!copy) {
            copy.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture.Width(), texture.Height()));
            if (!copy) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
            // Textured geometry blends by its texture's mode, not the renderer's, so every copy
            // needs this set.
            SDL_SetTextureBlendMode(copy.get(), PremultipliedBlend());
            SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
            changed = {0, 0, texture.Width(), texture.Height()};
        }
        if (changed.width > 0 && changed.height > 0) {
            const SDL_Rect area{changed.x, changed.y, changed.width, changed.height};
            // Starts at the area's first pixel but steps by full texture rows: in a texture 256
            // wide, an area at (10, 3) begins at pixel 3 * 256 + 10 = 778.
            SDL_UpdateTexture(copy.get(), &area, texture.Pixels() + changed.y * texture.Width() + changed.x,
                              texture.Width() * int(sizeof(Pixel)));
        }
        return copy.get();
    }

    // Declared before the textures so that it is destroyed after them, as SDL textures must not
    // outlive their renderer.
    Owned<SDL_Renderer> renderer_;
    std::unordered_map<std::uint64_t, Owned<SDL_Texture>> copies_;
    Owned<SDL_Texture> lastPicture_;  // of the window's size, with the picture at `drawn_`
    Area drawn_;
    bool canKeepPictures_ = true;
    std::vector<int> indices_;
};

}  // namespace

std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window& window) {
    if (!ShouldTryGpu()) return nullptr;
    // SDL reads this when it creates the renderer, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Owned<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    SDL_RendererInfo info{};
    // The order matters: a null renderer ends the test at once, and the size is looked at only
    // after the query has filled it in. The last call also finds out whether the driver supports
    // the custom blend at all.
    const bool isUsable = renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
                          info.max_texture_height >= kTallestAtlasPage &&
                          SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) == 0;
    return isUsable ? std::make_unique<GpuPresenter>(std::move(renderer)) : nullptr;
}

}  // namespace engine
