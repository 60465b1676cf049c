#pragma once

#include <string>

#include "platform/render/TextureCache.hpp"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

struct LoadedImage;

// Pictures drawn scaled without rotation (a town's ground at its zoom, a scaled button) are copied from a
// texture made once at the size they are drawn at, rather than scaled on every copy: a frame then costs a
// plain copy (opaque pictures are copied without blending), and a copy clipped to a region of the frame takes
// exactly the pixels the whole copy would (a scaled copy through a clip samples the picture differently).
class PrescaledImages {
  public:
    static constexpr std::size_t kBudgetBytes = 64u << 20;

    explicit PrescaledImages(SDL_Renderer* renderer) : renderer_(renderer), textures_(kBudgetBytes) {}

    // The part `source` of the picture (null for all of it) as a texture of exactly width x height pixels,
    // scaled with the given filter (an SDL_ScaleMode); null when it cannot be made.
    SDL_Texture* at(const LoadedImage& image, const SDL_Rect* source, int width, int height, int scaleMode);
    void clear() { textures_.clear(); }
    void nextFrame() { textures_.nextFrame(); }

  private:
    SDL_Texture* make(const LoadedImage& image, const SDL_Rect* source, int width, int height, int scaleMode);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    std::string key_;  // reused to look textures up without allocating
};

// Whether every pixel of the picture a texture was made from is opaque, remembered on the texture.
void noteOpacity(SDL_Texture* texture, bool opaque);
bool isOpaque(SDL_Texture* texture);

// A blending texture for a picture's pixels (32-bit ARGB), its opacity noted. An opaque picture's texture has
// no alpha channel: fading it by an alpha below 255 then takes the software blitter for one alpha over the
// whole copy, several times faster than the per-pixel one, with the same pixels in the texture.
SDL_Texture* createPictureTexture(SDL_Renderer* renderer, int access, int width, int height, bool opaque);

}  // namespace platform
